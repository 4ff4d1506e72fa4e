// The main loop's one switch on the state: a menu frame in the three menus,
// a gameplay frame in play. The game's main, the tests and the benchmark
// all run frames through it.
#pragma once

struct Game;

// One frame of the current state; nothing in Quit.
void runFrame(Game* game);
