/*
 * Scans row by row, by the pitch, and stops at the first pixel whose alpha is not full.
 */
#include "pixels/everyPixelOpaque.h"

#include <cstddef>

bool everyPixelOpaque(const SDL_Surface* picture) {
    // With no alpha mask this is 0, and each pixel passes.
    const Uint32 alpha = picture->format->Amask;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                            static_cast<ptrdiff_t>(y) * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            if ((row[x] & alpha) != alpha) {
                return false;
            }
        }
    }
    return true;
}
