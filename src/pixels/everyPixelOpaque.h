// Whether a 32-bit picture with alpha hides everything under it.
#pragma once

#include <SDL.h>

bool everyPixelOpaque(const SDL_Surface* picture);
