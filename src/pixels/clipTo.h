// Limits the drawing on a surface to a rectangle (none: the whole surface),
// in the surface's own record of it, as SDL_SetClipRect keeps it. A
// browser's SDL would keep the rectangle to itself, where the game's own
// drawing cannot read it (and gives every new surface the canvas's size).
#pragma once

#include <SDL.h>

void clipTo(SDL_Surface* surface, const SDL_Rect* rect);
