// Copies a picture onto a surface of the same pixel format, every pixel as
// a scale x scale block (nearest neighbour, no smoothing), with the
// picture's top-left corner at (x, y). What falls outside the target is cut.
#pragma once

#include <SDL.h>

#include <cstdint>

void copyScaled(SDL_Surface* picture, SDL_Surface* target, int32_t scale, int32_t x, int32_t y);
