// Reads one PNG picture and converts it to the window's pixel format with alpha.
#pragma once

#include "display/Picture.h"
#include "shared/Facts.h"

#include <cstdint>
#include <string>

// No picture the game draws is larger than its world.
constexpr uint32_t largestPicture = facts::worldSize;

// Needs the video mode to be set. Only a regular PNG file of at most
// largestPicture pixels each way is read. A file that cannot be read,
// decoded or converted is reported on standard error and gives an empty
// picture.
Picture loadImage(const std::string& path);
// The same without the report, for a picture read ahead of its use.
Picture readPicture(const std::string& path);
// The line that says a picture cannot be read.
void reportUnreadable(const std::string& path);
