// The game's own main run in-process, under the dummy driver and the fake
// clock, with a script that acts between its frames.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Runs korvn::main with the arguments. Each frame ends in a sleep of the
// fake clock, where betweenFrames is called with the frame's number (from
// 0); a fast replay sleeps not at all. Returns main's status.
int runGame(const std::vector<std::string>& arguments,
            const std::function<void(size_t frame)>& betweenFrames = {});
