// What a replayed play came to: its time by the game's clock, and each
// level's from its start (the first one's when play began) to its last
// coin, or to "=" that moved on from it.
#pragma once

#include "shared/Facts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Game;
struct Level;

struct RunSummary {
    struct LevelRun {
        int32_t rows = 0;
        int32_t cols = 0;
        int32_t started = 0;  // the game's time, in milliseconds
        bool finished = false;
        int32_t ended = 0;      // once finished: the game's time then
        int32_t coinsLeft = 0;  // and its coins left then

        int32_t number() const { return rows - facts::firstRows + 1; }
    };

    // After each frame of the play, the first the start-up, with the
    // game's time of the frame.
    void afterFrame(const Game& game, int32_t gameTicks);

    int32_t playTime() const { return last - first; }
    const std::vector<LevelRun>& levels() const { return runs; }
    int32_t levelsCleared() const;

    // The summary's lines for the play of name, recorded at speed percent
    // by the rules version.
    std::string text(const std::string& name, int32_t speed, int32_t rules) const;

private:
    bool begun = false;
    int32_t first = 0;
    int32_t last = 0;
    std::shared_ptr<const Level> inPlay;  // the level of the last run, once play began
    int32_t rowsInPlay = 0;
    std::vector<LevelRun> runs;

    void beginLevel(const Game& game, int32_t gameTicks);
};
