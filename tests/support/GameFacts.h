// What the game reads and writes, as the tests expect it.
#pragma once

#include "Palette.h"
#include "shared/Assets.h"

#include <string>
#include <vector>

// The files the game reads, by name under data/, as the tests know them
// apart from the game's own list; only the test of that list reads these.
// Every other test takes the names from the game's list (shared/Assets.h).
const std::vector<std::string>& expectedPictureNames();
const std::vector<std::string>& expectedSoundNames();

// Standard output from the start to the first menu, with every picture found.
extern const char* const startupLines;
// What the game writes for a picture or a sound it cannot read.
std::string pictureErrorLine(const assets::Asset& picture);
std::string soundErrorLine(const assets::Asset& sound);

// The game's colours as the tests read pixels.
constexpr Rgba clearColour = palette::clear;
constexpr Rgba levelBackground = palette::levelBackground;
