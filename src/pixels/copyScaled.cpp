#include "pixels/copyScaled.h"

#include <algorithm>
#include <cstring>

namespace {

// The common 32-bit case: each picture pixel written scale times, the first
// and last perhaps fewer where the target cuts them.
void widenRow(const Uint32* from, Uint32* line, int left, int right, int x, int32_t scale) {
    int source = (left - x) / scale;
    int repeat = scale - (left - x) % scale;
    for (int col = left; col < right; repeat = scale) {
        Uint32 pixel = from[source++];
        int copies = std::min(repeat, right - col);
        std::fill_n(line, copies, pixel);
        line += copies;
        col += copies;
    }
}

// A whole row of the picture, each pixel written a fixed number of times:
// a count the compiler knows lets it write the copies without a loop.
template <int32_t scale>
void widenWholeRow(const Uint32* from, Uint32* line, int pixels) {
    for (int i = 0; i < pixels; ++i) {
        const Uint32 pixel = from[i];
        for (int32_t copy = 0; copy < scale; ++copy) {
            line[copy] = pixel;
        }
        line += scale;
    }
}

// The picture's row widened onto the target's columns from left to right.
void widen(const Uint32* from, Uint32* line, int left, int right, int x, int32_t scale) {
    const int pixels = (right - left) / scale;
    if (left == x && pixels * scale == right - left) {
        switch (scale) {
            case 2:
                return widenWholeRow<2>(from, line, pixels);
            case 3:
                return widenWholeRow<3>(from, line, pixels);
            case 4:
                return widenWholeRow<4>(from, line, pixels);
            default:
                break;
        }
    }
    widenRow(from, line, left, right, x, scale);
}

}  // namespace

void copyScaled(SDL_Surface* picture, SDL_Surface* target, int32_t scale, int32_t x, int32_t y) {
    const int bytes = target->format->BytesPerPixel;
    // The target columns and rows that the scaled picture covers.
    const int left = std::max(0, x);
    const int right = std::min(target->w, x + picture->w * scale);
    const int top = std::max(0, y);
    const int bottom = std::min(target->h, y + picture->h * scale);
    if (left >= right || top >= bottom) {
        return;
    }
    SDL_LockSurface(target);
    const auto* source = static_cast<const Uint8*>(picture->pixels);
    auto* pixels = static_cast<Uint8*>(target->pixels);
    const size_t rowBytes = static_cast<size_t>(right - left) * bytes;
    for (int row = top; row < bottom; ++row) {
        Uint8* line = pixels + static_cast<ptrdiff_t>(row) * target->pitch + left * bytes;
        // Each picture row is widened once and then copied for the rows below it.
        if (row > top && (row - y) % scale != 0) {
            std::memcpy(line, line - target->pitch, rowBytes);
            continue;
        }
        const Uint8* from = source + static_cast<ptrdiff_t>((row - y) / scale) * picture->pitch;
        if (bytes == 4) {
            widen(reinterpret_cast<const Uint32*>(from), reinterpret_cast<Uint32*>(line), left,
                  right, x, scale);
        } else {
            for (int col = left; col < right; ++col) {
                std::memcpy(line + (col - left) * bytes, from + (col - x) / scale * bytes,
                            static_cast<size_t>(bytes));
            }
        }
    }
    SDL_UnlockSurface(target);
}
