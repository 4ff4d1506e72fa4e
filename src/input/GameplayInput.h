// The play state's handling of the window, keys and mouse, the coin count
// and the move to the next level or to the end screen.
#pragma once

struct Input;
struct Game;

// Mouse editing removes tiles instead of placing them; kept for the whole run.
extern bool eraseMode;

// Takes at most one event, then applies the held jump key and mouse button
// and moves on to the next level once the coins are gone.
void handleGameplayInput(Input* input, Game* game);
