// The bitmap lettering, drawn at whole-pixel scales.
#pragma once

#include "Canvas.h"
#include "TextArt.h"

#include <map>
#include <string>

struct Font {
    std::map<char, Canvas> glyphs;
    static constexpr int height = 9;  // rows of a glyph, descenders included

    // Takes the pictures named "glyph x" ("glyph space" for the space).
    explicit Font(const TextArt& art);

    int width(const std::string& text, int scale) const;
    // Draws the glyphs' ink in the colour; x and y are the top-left corner.
    void draw(Canvas& canvas, int x, int y, const std::string& text, Rgba colour, int scale) const;
    void drawCentred(Canvas& canvas, int centreX, int y, const std::string& text, Rgba colour,
                     int scale) const;

private:
    const Canvas& glyph(char letter) const;
};
