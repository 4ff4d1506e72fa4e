#include "pixels/blendPicture.h"

#include <algorithm>

namespace {

// The picture's pixel over the target's, by its alpha, exactly as SDL 1.2
// blends a 32-bit picture with alpha onto a 32-bit surface: the red and the
// blue channels at a time, each within its own 16 bits, and the green; the
// target's alpha stays.
Uint32 over(Uint32 picture, Uint32 target) {
    const Uint32 alpha = picture >> 24;
    if (alpha == 0) {
        return target;
    }
    const Uint32 kept = target & 0xff000000;
    if (alpha == 0xff) {
        return (picture & 0x00ffffff) | kept;
    }
    const Uint32 pictureRedBlue = picture & 0xff00ff;
    const Uint32 targetRedBlue = target & 0xff00ff;
    const Uint32 redBlue =
        (targetRedBlue + ((pictureRedBlue - targetRedBlue) * alpha >> 8)) & 0xff00ff;
    const Uint32 pictureGreen = picture & 0xff00;
    const Uint32 targetGreen = target & 0xff00;
    const Uint32 green = (targetGreen + ((pictureGreen - targetGreen) * alpha >> 8)) & 0xff00;
    return redBlue | green | kept;
}

}  // namespace

void blendPicture(const SDL_Surface* picture, const SDL_Rect* part, SDL_Surface* target,
                  const SDL_Rect& at) {
    SDL_Rect from = part != nullptr ? *part
                                    : SDL_Rect{0, 0, static_cast<Uint16>(picture->w),
                                               static_cast<Uint16>(picture->h)};
    const SDL_Rect& clip = target->clip_rect;
    // The target's rectangle, within the target, its clip and the picture.
    const int left = std::max({int{at.x}, int{clip.x}, at.x - int{from.x}, 0});
    const int top = std::max({int{at.y}, int{clip.y}, at.y - int{from.y}, 0});
    const int right =
        std::min({at.x + int{from.w}, clip.x + int{clip.w}, at.x - from.x + picture->w, target->w});
    const int bottom =
        std::min({at.y + int{from.h}, clip.y + int{clip.h}, at.y - from.y + picture->h, target->h});
    if (left >= right || top >= bottom) {
        return;
    }
    const int sourceX = from.x + (left - at.x);
    const int sourceY = from.y + (top - at.y);
    const bool opaque = (picture->flags & SDL_SRCALPHA) == 0;
    for (int row = 0; row < bottom - top; ++row) {
        const auto* source = reinterpret_cast<const Uint32*>(
                                 static_cast<const Uint8*>(picture->pixels) +
                                 static_cast<ptrdiff_t>(sourceY + row) * picture->pitch) +
                             sourceX;
        auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                               static_cast<ptrdiff_t>(top + row) * target->pitch) +
                     left;
        if (opaque) {
            std::copy(source, source + (right - left), line);
            continue;
        }
        for (int col = 0; col < right - left; ++col) {
            line[col] = over(source[col], line[col]);
        }
    }
}
