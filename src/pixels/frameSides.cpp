/*
 * Splits the frame into sides that share no corner.
 */
#include "pixels/frameSides.h"

namespace {

SDL_Rect rect(int32_t x, int32_t y, int32_t w, int32_t h) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                    static_cast<Uint16>(h)};
}

}  // namespace

std::array<SDL_Rect, 4> frameSides(int32_t x, int32_t y, int32_t size, int32_t width) {
    // With size 10 and width 2 the left and right are 2 by 6, starting at y + 2.
    return {rect(x, y, size, width), rect(x, y + size - width, size, width),
            rect(x, y + width, width, size - 2 * width),
            rect(x + size - width, y + width, width, size - 2 * width)};
}
