// A copy of the picture last presented, so that a frame that draws the same
// picture again (the game at rest) is not sent to the window again: the
// window shows it already.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

struct ShownPicture {
    // True when the surface's area differs from the copy, which then takes
    // the area's pixels; an area of another size always differs.
    bool changedTo(SDL_Surface* surface, const SDL_Rect& area);
    // The next picture differs, whatever it holds: after the screen is
    // opened again.
    void forget();

private:
    std::vector<uint8_t> pixels;
    SDL_Rect size = {0, 0, 0, 0};
    uint8_t bytesPerPixel = 0;
};
