// F11, in every frame: between the window and full screen.
#pragma once

#include <SDL.h>

struct Game;

// True for a press of F11, which it carries out.
bool takeFullscreenKey(Game* game, const SDL_Event& event);
// Between the window and full screen. When the other mode cannot be opened
// the display keeps the one it had; when that cannot be reopened either,
// the game quits (the display then draws nothing more).
void switchTheScreen(Game* game);
