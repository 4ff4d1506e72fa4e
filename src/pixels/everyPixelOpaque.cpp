#include "pixels/everyPixelOpaque.h"

#include <cstddef>

bool everyPixelOpaque(const SDL_Surface* picture) {
    const Uint32 alpha = picture->format->Amask;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                            static_cast<ptrdiff_t>(y) * picture->pitch);
        // A row's pixels together, asked once: the start reads the menus'
        // pictures, a third of a million pixels each, before its first frame.
        Uint32 together = alpha;
        for (int x = 0; x < picture->w; ++x) {
            together &= row[x];
        }
        if (together != alpha) {
            return false;
        }
    }
    return true;
}
