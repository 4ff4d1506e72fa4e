// Pixel art written as text: a palette of one-character colours and
// pictures drawn with them, one text line per row of pixels.
//
//   colour . 00000000
//   colour o 3b2320ff
//   picture arrow
//   ..o..
//   .ooo.
//   end
#pragma once

#include "Canvas.h"

#include <map>
#include <string>

struct TextArt {
    std::map<std::string, Canvas> pictures;
    std::string error;  // empty when the file was read whole

    const Canvas& picture(const std::string& name) const;
};

TextArt readTextArt(const std::string& path);
