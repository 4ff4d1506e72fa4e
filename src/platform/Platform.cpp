#include "platform/Platform.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include <malloc.h>
#endif

Platform::Platform() {
    SDL_Init(SDL_INIT_NOPARACHUTE);
}

Platform::~Platform() {
    SDL_Quit();
}

namespace {

[[maybe_unused]] bool everyPixelOpaque(SDL_Surface* picture) {
    SDL_LockSurface(picture);
    bool opaque = true;
    const Uint32 alpha = picture->format->Amask;
    for (int y = 0; y < picture->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                            static_cast<ptrdiff_t>(y) * picture->pitch);
        for (int x = 0; x < picture->w && opaque; ++x) {
            opaque = (row[x] & alpha) == alpha;
        }
    }
    SDL_UnlockSurface(picture);
    return opaque;
}

}  // namespace

void copyWhereOpaque([[maybe_unused]] SDL_Surface* picture) {
#ifndef __EMSCRIPTEN__
    if (everyPixelOpaque(picture)) {
        SDL_SetAlpha(picture, 0, SDL_ALPHA_OPAQUE);
    }
#endif
}

void releaseFreedMemory() {
#ifndef __EMSCRIPTEN__
    malloc_trim(0);
#endif
}
