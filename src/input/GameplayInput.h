// The play state's handling of the window, keys and mouse, the coin count
// and the move to the next level or to the end screen.
#pragma once

struct Input;
struct Game;

// Mouse editing removes tiles instead of placing them; kept for the whole run.
extern bool eraseMode;

#include <cstdint>

// Applies the frame's event, input->event: the close request, the mouse
// buttons and the keys.
void applyGameplayEvent(Input* input, Game* game);

// One step of what held input does, at the step's game time: the jump
// while w is held, editing while a button is held, then the coin count and
// the move to the next level or the end screen once the coins are gone.
void applyHeldInput(Input* input, Game* game, int32_t stepTicks);
