// Where the game's 600 x 600 picture lies on the screen, and at what scale.
#pragma once

#include "shared/WindowMode.h"

#include <SDL.h>

#include <cstdint>

struct Placement {
    int32_t screenWidth;
    int32_t screenHeight;
    // The screen pixels each way of a picture pixel, when that is whole; 0
    // where the picture is shown between whole scales.
    int32_t scale;
    SDL_Rect picture;  // on the screen; the rest is the surround

    // A window is as large as the scaled picture. Full screen keeps the
    // desktop's own size and centres the picture at the largest whole
    // scale that fits, at least 1, unless that leaves more than a third of
    // the screen's height unused: then the picture fills the height,
    // between whole scales.
    static Placement of(const WindowMode& mode, int32_t desktopWidth, int32_t desktopHeight);

    bool coversScreen() const;
    // The screen pixels of a picture pixel, whole or not.
    float share() const;
    // The frame around the picture, as wide as it is at scale 1 times the
    // share.
    int32_t frameWidth() const;
};
