// What the game reads and writes, as the tests expect it.
#pragma once

#include "Palette.h"

#include <string>
#include <vector>

// The pictures the game reads, by file name under data/.
const std::vector<std::string>& pictureNames();
// Its sound effects, the same way.
const std::vector<std::string>& soundNames();

// Standard output from the start to the first menu, with every picture found.
extern const char* const startupLines;

// The game's colours as the tests read pixels.
constexpr Rgba clearColour = palette::clear;
constexpr Rgba levelBackground = palette::levelBackground;
