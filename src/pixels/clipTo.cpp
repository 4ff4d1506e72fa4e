#include "pixels/clipTo.h"

#include <algorithm>
#include <utility>

namespace {

// Where a span meets the surface's, as SDL_IntersectRect has it: from the
// later start, and of no length where they do not meet.
std::pair<int, int> meet(int start, int length, int wholeLength) {
    const int first = std::max(start, 0);
    const int last = std::min(start + length, wholeLength);
    return {first, std::max(last - first, 0)};
}

}  // namespace

void clipTo(SDL_Surface* surface, const SDL_Rect* rect) {
    SDL_Rect& clip = surface->clip_rect;
    const auto [x, w] =
        rect != nullptr ? meet(rect->x, rect->w, surface->w) : std::pair<int, int>{0, surface->w};
    const auto [y, h] =
        rect != nullptr ? meet(rect->y, rect->h, surface->h) : std::pair<int, int>{0, surface->h};
    clip.x = static_cast<decltype(clip.x)>(x);
    clip.y = static_cast<decltype(clip.y)>(y);
    clip.w = static_cast<decltype(clip.w)>(w);
    clip.h = static_cast<decltype(clip.h)>(h);
}
