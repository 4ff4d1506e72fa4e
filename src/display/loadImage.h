// Reads one PNG picture and converts it to the window's pixel format with alpha.
#pragma once

#include "display/Picture.h"

#include <string>

// Needs the video mode to be set. A file that cannot be read is reported on
// standard error and gives an empty picture.
Picture loadImage(const std::string& path);
