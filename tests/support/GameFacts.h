// What the game reads and writes, as the tests expect it.
#pragma once

#include <string>
#include <vector>

// The pictures the game reads, by file name under data/.
const std::vector<std::string>& pictureNames();

// Standard output from the start to the first menu, with every picture found.
extern const char* const startupLines;
