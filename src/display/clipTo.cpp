/*
 * Limits drawing through SDL, or in a browser by writing clip_rect directly.
 */
#include "display/clipTo.h"

#include <algorithm>

void clipTo(SDL_Surface* surface, const SDL_Rect* rect) {
#ifndef __EMSCRIPTEN__
    SDL_SetClipRect(surface, rect);
#else
    // As SDL does it: the rectangle within the surface.
    int left = 0;
    int top = 0;
    int right = surface->w;
    int bottom = surface->h;
    if (rect != nullptr) {
        left = std::clamp(int{rect->x}, 0, surface->w);
        top = std::clamp(int{rect->y}, 0, surface->h);
        // Clamping from left up keeps the width from going negative and wrapping in Uint16: x 700,
        // w 50 on a surface 600 wide gives left 600, right 600, width 0.
        right = std::clamp(rect->x + int{rect->w}, left, surface->w);
        bottom = std::clamp(rect->y + int{rect->h}, top, surface->h);
    }
    surface->clip_rect = {static_cast<Sint16>(left), static_cast<Sint16>(top),
                          static_cast<Uint16>(right - left), static_cast<Uint16>(bottom - top)};
#endif
}
