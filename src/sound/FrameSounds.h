// What a frame of play changed, as the player hears it. Taken before the
// frame's input and compared after the input and after the move, so that
// the game's rules know nothing of sound and play the same without it.
#pragma once

#include "shared/GameState.h"

#include <cstdint>

struct Game;
struct Level;

struct FrameSounds {
    explicit FrameSounds(const Game& game);

    // A new level, the pause or the end screen; a turn of the level; a tile
    // built or removed, or a click refused; a take-off.
    void afterInput(const Game& game);
    // A coin taken, heard over a turn in the same frame.
    void afterMove(const Game& game) const;
    // Space in the pause menu goes back to play.
    static void afterMenu(const Game& game, GameState before);

private:
    static bool firstArrivalAtTheEnd(const Game& game);

    const Level* level;
    GameState state;
    bool inverted;
    int32_t tiles;
    int32_t motion;
    int32_t coins = 0;
    bool turned = false;
};
