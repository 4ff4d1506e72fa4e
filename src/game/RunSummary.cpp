#include "game/RunSummary.h"

#include "input/Input.h"
#include "level/Level.h"
#include "shared/Game.h"

#include <algorithm>

namespace {

std::string digits(int32_t value, size_t width) {
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// Minutes, seconds and milliseconds: "1:02.345".
std::string clockText(int32_t milliseconds) {
    return std::to_string(milliseconds / 60000) + ":" + digits(milliseconds / 1000 % 60, 2) + "." +
           digits(milliseconds % 1000, 3);
}

std::string padded(std::string text, size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

std::string coinsText(int32_t coins) {
    return std::to_string(coins) + (coins == 1 ? " coin" : " coins");
}

std::string howItEnded(const RunSummary::LevelRun& run) {
    return run.coinsLeft == 0 ? "cleared" : "left by \"=\" with " + coinsText(run.coinsLeft);
}

}  // namespace

void RunSummary::afterFrame(const Game& game, int32_t gameTicks) {
    if (!begun) {
        begun = true;
        first = gameTicks;
    }
    last = gameTicks;
    if (inPlay == nullptr) {
        if (game.state == GamePlay) {
            beginLevel(game, gameTicks);
        }
        return;
    }
    // The level moves on only in play, one level at a time, and the frame
    // that moves on leaves the level it ended with no coins (or with "="
    // held), which the run still holds.
    // A return from the end screen moves on past the last level again.
    if (game.input->levelRows == rowsInPlay) {
        return;
    }
    rowsInPlay = game.input->levelRows;
    LevelRun& run = runs.back();
    if (!run.finished) {
        run.finished = true;
        run.ended = gameTicks;
        run.coinsLeft = inPlay->coins.countSet();
    }
    if (game.level != inPlay) {
        beginLevel(game, gameTicks);
    }
}

void RunSummary::beginLevel(const Game& game, int32_t gameTicks) {
    inPlay = game.level;
    rowsInPlay = game.input->levelRows;
    LevelRun run;
    run.rows = inPlay->rows;
    run.cols = inPlay->cols;
    run.started = gameTicks;
    runs.push_back(run);
}

int32_t RunSummary::levelsCleared() const {
    int32_t cleared = 0;
    for (const LevelRun& run : runs) {
        cleared += run.finished && run.coinsLeft == 0 ? 1 : 0;
    }
    return cleared;
}

std::string RunSummary::text(const std::string& name, int32_t speed, int32_t rules) const {
    constexpr size_t column = 20;
    std::string lines = "Summary of " + name + " (rules " + std::to_string(rules) + ", at " +
                        std::to_string(speed) + " % speed):\n";
    lines += "  " + padded("the whole play", column) + clockText(playTime()) + "\n";
    for (const LevelRun& run : runs) {
        const std::string level = "level " + std::to_string(run.number()) + ", " +
                                  std::to_string(run.rows) + " x " + std::to_string(run.cols);
        // The level the play ended in, as far as it went.
        const std::string time = clockText((run.finished ? run.ended : last) - run.started);
        const std::string end =
            run.finished ? howItEnded(run)
                         : "where the play ended, " + coinsText(inPlay->coins.countSet()) + " left";
        lines += "  " + padded(level, column) + time + "  " + end + "\n";
    }
    lines += "  " + padded("levels cleared", column) + std::to_string(levelsCleared()) + "\n";
    return lines;
}
