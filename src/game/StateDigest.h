// A digest of everything the rules carry from one frame to the next, so
// that a replay can tell whether it keeps to the play it replays.
#pragma once

#include <cstdint>

struct Game;

// The state, the level (its size, layers and way up), the level size to
// come, the held keys and buttons, the figure and the frame timing.
uint64_t stateDigest(const Game& game);
