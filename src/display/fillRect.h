// SDL_FillRect, as fast as the machine can write memory: SDL 1.2 fills a
// 32-bit surface one pixel at a time, and the level's background, filled
// every frame, was a third of the game's time at rest.
#pragma once

#include <SDL.h>

// Fills the rectangle (the whole surface when null), cut to the surface's
// clip rectangle, with a pixel value of its format.
void fillRect(SDL_Surface* surface, const SDL_Rect* rect, Uint32 colour);
