// SDL's start and shut-down, owned by the process entry: SDL starts before
// the game builds anything and shuts down after everything the game built
// is gone.
#pragma once

#include <SDL.h>

struct Platform {
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
};

// Hands the pages of freed memory back to the system where it can.
void releaseFreedMemory();

// Blending a pixel that hides what is under it gives the pixel itself, so a
// picture without see-through pixels is drawn by copying instead: the same
// result, far faster. (A browser composites every picture itself.)
void copyWhereOpaque(SDL_Surface* picture);
