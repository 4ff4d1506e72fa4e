/*
 * Builds a table of letters from the pictures whose names start with "glyph ", then measures and
 * paints text with it. Measuring and painting both advance by a glyph's width plus one blank
 * column, so they must change together or centred text drifts off its middle.
 */
#include "Font.h"

#include <cstdlib>
#include <iostream>

Font::Font(const TextArt& art) {
    const std::string prefix = "glyph ";
    for (const auto& [name, picture] : art.pictures) {
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        std::string letter = name.substr(prefix.size());
        glyphs.emplace(letter == "space" ? ' ' : letter[0], picture);
    }
}

const Canvas& Font::glyph(char letter) const {
    auto found = glyphs.find(letter);
    // A letter without a glyph ends the program instead of leaving a gap in the text.
    if (found == glyphs.end()) {
        std::cerr << "makeArtwork: the font has no glyph for '" << letter << "'\n";
        std::exit(1);
    }
    return found->second;
}

int Font::width(const std::string& text, int scale) const {
    int columns = 0;
    for (char letter : text) {
        columns += glyph(letter).width + 1;
    }
    // The last blank column follows no letter, so it is dropped: two glyphs 5 wide at scale 2 give
    // (12 - 1) * 2 = 22.
    return text.empty() ? 0 : (columns - 1) * scale;
}

void Font::draw(Canvas& canvas, int x, int y, const std::string& text, Rgba colour,
                int scale) const {
    for (char letter : text) {
        const Canvas& shape = glyph(letter);
        for (int row = 0; row < shape.height; ++row) {
            for (int col = 0; col < shape.width; ++col) {
                if (shape.at(col, row).a != 0) {
                    canvas.fillRect(x + col * scale, y + row * scale, scale, scale, colour);
                }
            }
        }
        x += (shape.width + 1) * scale;
    }
}

void Font::drawCentred(Canvas& canvas, int centreX, int y, const std::string& text, Rgba colour,
                       int scale) const {
    draw(canvas, centreX - width(text, scale) / 2, y, text, colour, scale);
}
