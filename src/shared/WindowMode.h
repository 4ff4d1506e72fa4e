// How the game's 600 x 600 picture reaches the screen: in a window at a
// whole scale, or full screen at the largest whole scale that fits.
#pragma once

#include <cstdint>

struct WindowMode {
    static constexpr int32_t largestScale = 4;

    int32_t scale = 1;  // of the window; 1 to largestScale
    bool fullscreen = false;
};
