// Every file the game reads, each named once: its pictures and sounds under
// data/, with the layout of the figure's sheet and the sounds' sample rate.
// The game, its artwork and sound tools, the benchmark and the tests all
// take the names from here. Plain data only, so that the tools need no SDL.
#pragma once

#include <cstddef>
#include <cstdint>

namespace assets {

// A file under data/, by its name and by the path the game reads it by,
// relative to the working directory.
struct Asset {
    static constexpr size_t longestPath = 32;

    const char* name;
    char path[longestPath];

    constexpr explicit Asset(const char* fileName) : name(fileName), path{} {
        const char folder[] = "data//";
        size_t at = 0;
        for (const char* c = folder; *c != '\0'; ++c) {
            path[at++] = *c;
        }
        for (const char* c = fileName; *c != '\0'; ++c) {
            path[at++] = *c;  // a name too long for path does not compile
        }
    }
};

// ---------------------------------------------------------------------------
// Pictures

constexpr Asset panelPicture{"static_screen.png"};
constexpr Asset mainMenuPicture{"bg_menuMain.png"};
constexpr Asset pauseMenuPicture{"bg_menuPause.png"};
constexpr Asset endScreenPicture{"bg_menuExit.png"};
constexpr Asset tileSheet{"tile.png"};
constexpr Asset borderSheet{"tile2.png"};
constexpr Asset coinPicture{"coin.png"};           // drawn while upside down
constexpr Asset ghostCoinPicture{"coin_rev.png"};  // drawn while upright
constexpr Asset infoPicture{"map_info.png"};       // the panel's marks and digits
constexpr Asset figureSheet{"player.png"};

constexpr const Asset* pictures[] = {
    &mainMenuPicture, &pauseMenuPicture, &endScreenPicture, &panelPicture, &tileSheet,
    &borderSheet,     &coinPicture,      &ghostCoinPicture, &infoPicture,  &figureSheet,
};

// The figure's sheet: a row of walking frames facing each way and one of
// jumping frames, each frame a cell of the figure's size.
namespace figure {
constexpr int32_t rightRow = 0;
constexpr int32_t leftRow = 1;
constexpr int32_t jumpingRow = 2;
constexpr int32_t rowCount = 3;
constexpr int32_t frameCount = 4;
constexpr int32_t standingFrame = 3;  // a walking frame that also shows it standing
}  // namespace figure

// ---------------------------------------------------------------------------
// Sounds

enum class Effect {
    jump,
    build,
    remove,
    upsideDown,
    upright,
    coin,
    nextLevel,
    endScreen,
    pause,
    resume,
    refuse,  // a click that cannot build or remove there
};
constexpr size_t effectCount = 11;

// By effect, in the order above.
constexpr Asset sounds[effectCount] = {
    Asset{"jump.wav"},    Asset{"build.wav"},  Asset{"remove.wav"},     Asset{"upside_down.wav"},
    Asset{"upright.wav"}, Asset{"coin.wav"},   Asset{"next_level.wav"}, Asset{"end_screen.wav"},
    Asset{"pause.wav"},   Asset{"resume.wav"}, Asset{"refuse.wav"},
};

constexpr const Asset& soundOf(Effect effect) {
    return sounds[static_cast<size_t>(effect)];
}

// 16-bit mono samples at this rate, which the game opens audio with, so
// that SDL_mixer plays the effects unchanged.
constexpr int32_t sampleRate = 22050;

}  // namespace assets
