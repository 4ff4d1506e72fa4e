// Draws a picture (or a part of it) onto a surface within the surface's clip
// rectangle, blending by the picture's alpha as SDL 1.2's blit does, pixel
// for pixel, or copying one marked opaque (without SDL_SRCALPHA). Both of 32
// bits in one format, alpha in the top byte. In a browser the game draws so
// itself: the browser's SDL draws with canvases, which a frame would have to
// copy back. On the desktop it blends so itself, several pixels at a time
// where SDL takes one.
#pragma once

#include <SDL.h>

// Whether the two are of the formats blendPicture draws.
bool canBlendPicture(const SDL_Surface* picture, const SDL_Surface* target);

// The part's top-left corner at (at.x, at.y) of the target; the target's
// alpha is left as it was.
void blendPicture(const SDL_Surface* picture, const SDL_Rect* part, SDL_Surface* target,
                  const SDL_Rect& at);
