// makeRecordings: plays the kept recordings' plays anew and records them,
// under the dummy driver and the fake clock, the same every time:
//
//   makeRecordings FOLDER
//
// Made again when a rule changes on purpose (cmake --build build --target
// recordings), so that the replay test holds the rules still otherwise.
#include "RandomPlayer.h"
#include "RunGame.h"
#include "TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// A trail of tiles built with the left button, then taken away again with
// the right, a step a frame.
void dragAcross(size_t step) {
    const int x = 330 + static_cast<int>(step % 15) * 12;
    if (step == 0 || step == 15) {
        warpMouse(x, 180);
        pushMouseButton(step == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT, true);
    } else if (step == 14 || step == 29) {
        pushMouseButton(step == 14 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT, false);
    } else {
        warpMouse(x, 180);
    }
}

// A level won: every coin in column 5, walked to and fallen through upside
// down; then a pause, and random play with "=" now and then, and the end.
void firstLevelWon(size_t frame, RandomPlayer& player) {
    if (frame == 0) {
        pushKey(SDLK_SPACE, true);  // out of the main menu
    } else if (frame == 60) {
        pushKey(SDLK_d, true);
    } else if (frame == 92) {
        pushKey(SDLK_d, false);
    } else if (frame == 130) {
        pushKey(SDLK_SPACE, true);  // upside down, through the coins
    } else if (frame == 300) {
        pushKey(SDLK_ESCAPE, true);
    } else if (frame == 360) {
        pushKey(SDLK_SPACE, true);  // on from the pause
    } else if (frame >= 370 && frame < 400) {
        dragAcross(frame - 370);
    } else if (frame > 400 && frame % 300 == 0) {
        pushKey(SDLK_EQUALS, true);
    } else if (frame > 400 && frame % 300 == 1) {
        pushKey(SDLK_EQUALS, false);
    } else if (frame > 400) {
        player.push();
    }
}

// Random play from the start, "=" now and then, and space often enough to
// leave a pause soon (in play it turns the level).
void randomPlay(size_t frame, RandomPlayer& player) {
    if (frame == 0 || frame % 90 == 0) {
        pushKey(SDLK_SPACE, true);
    } else if (frame % 250 == 0) {
        pushKey(SDLK_EQUALS, true);
    } else if (frame % 250 == 1) {
        pushKey(SDLK_EQUALS, false);
    } else {
        player.push();
    }
}

using Script = void (*)(size_t, RandomPlayer&);

bool record(const std::string& path, Script script, uint32_t seed, size_t frames) {
    WorkingDirectory dir;
    FakeClock clock;
    CapturedOutput quiet;
    RandomPlayer player(seed);
    int status = runGame({"--record", path, "--mute"}, [&](size_t frame) {
        if (frame + 1 == frames) {
            pushQuit();
        } else if (frame + 1 < frames) {
            script(frame, player);
        }
    });
    quiet.stop();
    std::cout << path << ": status " << status << "\n";
    return status == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: makeRecordings FOLDER\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Absolute: the plays run in a working folder of their own.
    const std::string folder = std::filesystem::absolute(argv[1]).string();
    bool made = true;
    {
        ScriptedRandom coins({4});  // every coin in column 5
        made = record(folder + "/level-won.korvnrec", firstLevelWon, 20261216u, 2400) && made;
    }
    {
        SeededInTurn coins;
        made = record(folder + "/random-play.korvnrec", randomPlay, 4242u, 3000) && made;
    }
    return made ? 0 : 1;
}
