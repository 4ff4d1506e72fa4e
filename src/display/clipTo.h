// Limits the drawing on a surface to a rectangle (none: the whole surface).
// A browser's SDL would keep the rectangle to itself, where the game's own
// drawing cannot read it (and gives every new surface the canvas's size):
// there the surface's own record of it is kept.
#pragma once

#include <SDL.h>

void clipTo(SDL_Surface* surface, const SDL_Rect* rect);
