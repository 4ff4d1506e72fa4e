// The pictures the game reads, by file name under data/.
#pragma once

#include <string>
#include <vector>

const std::vector<std::string>& pictureNames();
