// Where the game's 600 x 600 picture lies on the screen, and at what scale.
#pragma once

#include "display/WindowMode.h"

#include <SDL.h>

#include <cstdint>

struct Placement {
    int32_t screenWidth;
    int32_t screenHeight;
    int32_t scale;
    SDL_Rect picture;  // on the screen, at scale; the rest is the surround

    // A window is as large as the scaled picture. Full screen keeps the
    // desktop's own size and centres the picture at the largest whole
    // scale that fits, at least 1.
    static Placement of(const WindowMode& mode, int32_t desktopWidth, int32_t desktopHeight);

    // The picture pixel under a screen pixel; false over the surround.
    bool toPicture(int32_t screenX, int32_t screenY, int32_t& x, int32_t& y) const;
    bool coversScreen() const;
};
