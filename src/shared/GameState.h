// The states of the game's main loop.
#pragma once

#include <cstdint>

enum GameState : int32_t {
    MenuMain = 0,
    GamePlay = 1,
    MenuPause = 2,
    MenuExit = 3,
    Quit = 4,
};
