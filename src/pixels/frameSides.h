// The four sides of a frame of the given width just inside a square: the
// top and bottom across it, the left and right between them.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

std::array<SDL_Rect, 4> frameSides(int32_t x, int32_t y, int32_t size, int32_t width);
