// What a step of play did, as the player hears it: the rules tell it in the
// game's happened, and the frame has it heard after the step's input and
// after its move. The rules know nothing of sound and play the same
// without it.
#pragma once

#include "shared/GameState.h"

struct Game;

struct FrameSounds {
    // A new level, the pause or the end screen; a turn of the level; a tile
    // built or removed, or a click refused; a take-off.
    static void afterInput(const Game& game);
    // A coin taken, heard over a turn in the same step.
    static void afterMove(const Game& game);
    // Space in the pause menu goes back to play.
    static void afterMenu(const Game& game, GameState before);
};
