// makeScriptedPlays: a short play scripted by the game's own time, recorded
// in-process under the dummy driver and the fake clock, for a
// whole-program test to replay in the real window:
//
//   makeScriptedPlays PLAY FRAME_MILLISECONDS FILE
//
// Every frame of the play lasts FRAME_MILLISECONDS (16 or more), as on a
// machine that slow. The plays:
//   held-jump-rest  out of the main menu and down onto the floor, at rest
//   held-jump-top   the same, then w held down; it ends near the jump's top
#include "RunGame.h"
#include "TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// The figure has long come to rest on the floor by then.
constexpr uint32_t jumpAt = 2000;
// The jump rises for 350 ms; the play ends a frame before.
constexpr uint32_t topAfter = 320;

bool record(const std::string& path, uint32_t frameMilliseconds, bool jumps) {
    WorkingDirectory dir;
    FakeClock clock;
    CapturedOutput quiet;
    ScriptedRandom coins({4});
    const uint32_t start = FakeClock::now;
    const uint32_t end = jumps ? jumpAt + topAfter : jumpAt - frameMilliseconds;
    bool jumped = false;
    bool ended = false;
    int status = runGame({"--record", path, "--mute"}, [&](size_t frame) {
        // Each frame sleeps out its 16 ms; a slower one takes longer still.
        FakeClock::now += frameMilliseconds - 16;
        const uint32_t now = FakeClock::now - start;
        if (frame == 0) {
            pushKey(SDLK_SPACE, true);  // out of the main menu
        } else if (jumps && !jumped && now >= jumpAt) {
            pushKey(SDLK_w, true);
            jumped = true;
        } else if (!ended && now >= end) {
            pushQuit();
            ended = true;
        }
    });
    quiet.stop();
    return status == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string play = argc == 4 ? argv[1] : "";
    const int frameMilliseconds = argc == 4 ? std::atoi(argv[2]) : 0;
    if ((play != "held-jump-rest" && play != "held-jump-top") || frameMilliseconds < 16) {
        std::cerr << "usage: makeScriptedPlays held-jump-rest|held-jump-top FRAME_MILLISECONDS "
                     "FILE\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Absolute: the play runs in a working folder of its own.
    const std::string path = std::filesystem::absolute(argv[3]).string();
    if (!record(path, static_cast<uint32_t>(frameMilliseconds), play == "held-jump-top")) {
        std::cerr << "makeScriptedPlays: the play did not end well\n";
        return 1;
    }
    return 0;
}
