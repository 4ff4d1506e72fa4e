// SDL_FillRect, as fast as the machine can write memory: SDL 1.2 fills a
// 32-bit surface one pixel at a time, this one row, copied to the others
// (whole rows are the fastest writes there are, in a browser above all).
#pragma once

#include <SDL.h>

// Fills the rectangle (the whole surface when null), cut to the surface's
// clip rectangle, with a pixel value of its format.
void fillRect(SDL_Surface* surface, const SDL_Rect* rect, Uint32 colour);
