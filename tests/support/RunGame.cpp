/*
 * Runs the game's main in-process, with a hook on the fake clock's sleeps that counts frames and
 * calls the test's script.
 */
#include "RunGame.h"

#include "TestWorld.h"
#include "game/Main.h"

#include <SDL.h>

int runGame(const std::vector<std::string>& arguments,
            const std::function<void(size_t frame)>& betweenFrames) {
    size_t frame = 0;
    FakeClock::atSleep = [&]() {
        if (betweenFrames) {
            betweenFrames(frame);
        }
        ++frame;
    };
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), "korvn");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int status = korvn::main(static_cast<int>(words.size()), argv.data());
    // The hook refers to this call's locals, so it has to go before they do.
    FakeClock::atSleep = nullptr;
    SDL_Quit();
    return status;
}
