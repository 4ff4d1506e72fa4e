/* Preloaded into the game by the tests to make every frame longer, as a
 * slower machine would: each SDL_Delay sleeps SLOW_FRAMES_MS milliseconds
 * more than asked. */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <SDL.h>

#include <dlfcn.h>
#include <stdlib.h>

void SDL_Delay(Uint32 milliseconds) {
    const char* extra = getenv("SLOW_FRAMES_MS");
    void (*real)(Uint32);
    *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_Delay");
    real(milliseconds + (extra != NULL ? (Uint32)atoi(extra) : 0));
}
