/*
 * Keeps a packed copy of an area's pixels and tells whether the surface now differs from it,
 * updating the copy in the same pass. The area's position is not compared, only its size and pixel
 * depth.
 */
#include "display/ShownPicture.h"

#include <cstring>

bool ShownPicture::changedTo(SDL_Surface* surface, const SDL_Rect& area) {
    const uint8_t bytes = surface->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(area.w) * bytes;
    bool changed = bytes != bytesPerPixel || area.w != size.w || area.h != size.h;
    if (changed) {
        pixels.assign(rowBytes * static_cast<size_t>(area.h), 0);
        size = area;
        bytesPerPixel = bytes;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        // Without the lock the pixels cannot be read, so the area counts as changed.
        return true;
    }
    const auto* from = static_cast<const uint8_t*>(surface->pixels) +
                       static_cast<ptrdiff_t>(area.y) * surface->pitch +
                       static_cast<ptrdiff_t>(area.x) * bytes;
    // Rows are compared until the first that differs; from there they are
    // only copied.
    for (int row = 0; row < area.h; ++row) {
        uint8_t* kept = pixels.data() + rowBytes * row;
        // Surface rows are pitch bytes apart, while kept rows follow each other without padding.
        const uint8_t* now = from + static_cast<ptrdiff_t>(row) * surface->pitch;
        if (changed || std::memcmp(kept, now, rowBytes) != 0) {
            std::memcpy(kept, now, rowBytes);
            changed = true;
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return changed;
}

void ShownPicture::forget() {
    // A zero size matches no real area, so the next call reports a change.
    size = {0, 0, 0, 0};
}
