#include "pixels/fillRect.h"

#include "platform/Platform.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// Pixels of SDL's own keeping (a surface to lock) are left to SDL; in a
// browser the game's surfaces are its own memory, which the browser's SDL
// never draws on (it would fill its canvas of the surface).
void fillRect(SDL_Surface* surface, const SDL_Rect* rect, Uint32 colour) {
    const bool sdlsPixels = !inABrowser && SDL_MUSTLOCK(surface);
    if (surface->format->BytesPerPixel != 4 || sdlsPixels) {
        SDL_FillRect(surface, const_cast<SDL_Rect*>(rect), colour);
        return;
    }
    const SDL_Rect& clip = surface->clip_rect;
    int left = std::max(0, int{clip.x});
    int top = std::max(0, int{clip.y});
    int right = std::min(surface->w, clip.x + int{clip.w});
    int bottom = std::min(surface->h, clip.y + int{clip.h});
    if (rect != nullptr) {
        left = std::max(left, int{rect->x});
        top = std::max(top, int{rect->y});
        right = std::min(right, rect->x + int{rect->w});
        bottom = std::min(bottom, rect->y + int{rect->h});
    }
    if (left >= right || top >= bottom) {
        return;
    }
    // One row filled, the others copied from it: copies of whole rows are
    // the fastest writes there are, in a browser above all.
    auto* first = static_cast<Uint8*>(surface->pixels) +
                  static_cast<ptrdiff_t>(top) * surface->pitch + left * 4;
    std::fill_n(reinterpret_cast<Uint32*>(first), right - left, colour);
    const size_t bytes = static_cast<size_t>(right - left) * 4;
    for (Uint8* row = first + surface->pitch;
         row < first + static_cast<ptrdiff_t>(bottom - top) * surface->pitch;
         row += surface->pitch) {
        std::memcpy(row, first, bytes);
    }
}
