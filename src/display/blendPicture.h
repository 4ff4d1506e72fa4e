// Draws a picture (or a part of it) onto a surface, blending by its alpha
// (copying one marked opaque, without SDL_SRCALPHA), within the surface's
// clip rectangle: both of 32 bits in one format, with alpha in the top byte. In a browser the game
// draws so itself: the browser's SDL draws with canvases, which a frame would have to copy back.
#pragma once

#include <SDL.h>

// The part's top-left corner at (at.x, at.y) of the target; the target's
// alpha is left as it was.
void blendPicture(const SDL_Surface* picture, const SDL_Rect* part, SDL_Surface* target,
                  const SDL_Rect& at);
