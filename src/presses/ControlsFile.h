// The player's own controls, from a file of theirs that the game reads once
// and never writes:
//
//   # the walk on the arrows, and a French keyboard's z to jump
//   walk left = left, a
//   walk right = right, d
//   jump = z, up, pad south
//
// Each line names an action (walk left, walk right, jump, turn, pause,
// build, remove) and the inputs that stand for it from now on: keys by
// SDL's names for them (the comma as "comma"), and pad buttons (pad south,
// pad east, pad west, pad north, pad left shoulder, pad right shoulder, pad
// back, pad start). Blank lines and lines starting with # say nothing. F11
// stays the switch between the window and full screen.
#pragma once

#include "presses/Controls.h"

#include <cstddef>
#include <string>
#include <vector>

struct ControlsFile {
    // A file no larger is a controls file; a larger one is something else.
    static constexpr size_t largestFile = 64 * 1024;
    static constexpr size_t longestLine = 256;

    // $XDG_CONFIG_HOME/korvn/controls, or ~/.config/korvn/controls; "" with
    // neither set.
    static std::string defaultPath();

    // The game's own controls, but for the actions the text's lines name,
    // whose inputs the lines replace. A line the game cannot use (an
    // unknown action or input, F11, an input another action has, an action
    // an earlier line gave its inputs, no "=", too long) is left out and
    // said in problems, as "LINE: what is wrong".
    // Key names are SDL's, known once video has started.
    static Controls parse(const std::string& text, std::vector<std::string>& problems);
};
