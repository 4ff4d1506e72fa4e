// A rectangle in whole world pixels: what the level's rules ask about the
// figure.
#pragma once

#include <cstdint>

struct Box {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};
