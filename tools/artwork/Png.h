// Reading and writing canvases as 8-bit RGBA PNG files.
#pragma once

#include "Canvas.h"

#include <optional>
#include <string>

bool writePng(const std::string& path, const Canvas& canvas);
// Any PNG that libpng reads, expanded to 8-bit RGBA; nothing on failure.
std::optional<Canvas> readPng(const std::string& path);
