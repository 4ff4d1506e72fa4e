/* Preloaded into the game by the tests to make SDL refuse one step of
 * its video work, as a machine without the resources would:
 * VIDEO_FAILURE=window refuses the window, VIDEO_FAILURE=world the
 * world surface (32 bits, masks left to SDL), VIDEO_FAILURE=conversion the
 * conversion of every loaded picture to the window's format,
 * VIDEO_FAILURE=fullscreen every full screen, and VIDEO_FAILURE=later-modes
 * every mode after the first. */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <SDL.h>

#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

static int failing(const char* step) {
    const char* what = getenv("VIDEO_FAILURE");
    return what != NULL && strcmp(what, step) == 0;
}

SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    static int calls = 0;
    ++calls;
    if (failing("window") || (failing("later-modes") && calls > 1)) {
        SDL_SetError("no room for a window here");
        return NULL;
    }
    if (failing("fullscreen") && (flags & SDL_FULLSCREEN) != 0) {
        SDL_SetError("no room for a full screen here");
        return NULL;
    }
    SDL_Surface* (*real)(int, int, int, Uint32);
    *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_SetVideoMode");
    return real(width, height, bpp, flags);
}

SDL_Surface* SDL_CreateRGBSurface(Uint32 flags, int width, int height, int depth, Uint32 rmask,
                                  Uint32 gmask, Uint32 bmask, Uint32 amask) {
    if (failing("world") && depth == 32 && rmask == 0 && gmask == 0 && bmask == 0) {
        SDL_SetError("Out of memory");
        return NULL;
    }
    SDL_Surface* (*real)(Uint32, int, int, int, Uint32, Uint32, Uint32, Uint32);
    *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_CreateRGBSurface");
    return real(flags, width, height, depth, rmask, gmask, bmask, amask);
}

SDL_Surface* SDL_DisplayFormatAlpha(SDL_Surface* surface) {
    if (failing("conversion")) {
        SDL_SetError("Out of memory");
        return NULL;
    }
    SDL_Surface* (*real)(SDL_Surface*);
    *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_DisplayFormatAlpha");
    return real(surface);
}
