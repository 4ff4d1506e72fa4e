// An RGBA picture in memory that the artwork is painted on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Rgba& other) const { return !(*this == other); }
};

struct Canvas {
    int width;
    int height;
    std::vector<Rgba> pixels;  // row by row

    Canvas(int w, int h, Rgba fill = {});

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Writes the pixel as it is; points outside the canvas are dropped.
    void set(int x, int y, Rgba colour);
    // Lays the colour over the pixel by its alpha.
    void blend(int x, int y, Rgba colour);
    void fillRect(int x, int y, int w, int h, Rgba colour);
    // Draws another canvas over this one, each pixel as a scale x scale block.
    void draw(const Canvas& picture, int x, int y, int scale = 1);
    // Copies another canvas in, alpha and all.
    void paste(const Canvas& picture, int x, int y);
    Canvas mirrored() const;
    Canvas part(int x, int y, int w, int h) const;
};
