// What the command line asks for. Without options the game plays exactly as
// it always has: a 600 x 600 window.
#pragma once

#include "shared/WindowMode.h"

#include <cstdint>
#include <string>

struct Options {
    enum class Action { play, showHelp, showVersion, refuse };

    Action action = Action::play;
    WindowMode windowMode;
    bool mute = false;
    std::string recordPath;     // --record FILE: the play is written there as it goes
    std::string replayPath;     // --replay FILE: that play is played again
    bool fast = false;          // --fast, with --replay: no sleeping between frames
    bool showInput = false;     // --show-input, with --replay: what the player held, drawn
    bool summaryOnly = false;   // --summary-only, with --replay: fast, muted and without a window
    std::string controlsPath;   // --controls FILE: the player's controls; else the default file
    bool noFocusPause = false;  // --no-focus-pause: play goes on when the window loses the focus
    int32_t speed = 100;        // --speed PERCENT: the game's time as a share of the clock's
    std::string refusal;        // for refuse: the one line for standard error

    static Options parse(int argc, char* argv[]);
    static const char* usage();
};
