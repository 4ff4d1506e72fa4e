/*
 * Paints the panel, with its lettering, coin and sunken wells, and a separate sheet with the
 * orientation marks and a glyph for each count. Both take their places from the shared facts. The
 * count glyphs are filled with the wells' own colour, so their ground matches the panel's.
 */
#include "Hud.h"

#include "Palette.h"
#include "Shapes.h"

#include <string>

namespace {

// A sunken frame around the place of a mark; the mark itself covers the inside.
void drawWell(Canvas& panel, const facts::Rect& place) {
    // The rim reaches 3 pixels past the place and the well 2, which leaves a rim one pixel wide.
    panel.fillRect(place.x - 3, place.y - 3, place.w + 6, place.h + 6, palette::panelRim);
    panel.fillRect(place.x - 2, place.y - 2, place.w + 4, place.h + 4, palette::well);
}

// Draws the count's digits, scaled, centred in the glyph's place, with a
// shadow below and to the right.
void drawCount(Canvas& info, const TextArt& marks, int count, const facts::Rect& glyph) {
    constexpr int scale = 2;
    std::string digits = std::to_string(count);
    // Starts at -1 to cancel the blank column counted after the last digit.
    int width = -1;
    for (char digit : digits) {
        width += marks.picture(std::string("count ") + digit).width + 1;
    }
    // Two digits 5 wide make 11 columns, or 22 pixels; in a place 30 wide they start (30 - 22 + 1)
    // / 2 = 4 pixels in.
    int left = glyph.x + (glyph.w - width * scale + 1) / 2;
    for (char digit : digits) {
        const Canvas& shape = marks.picture(std::string("count ") + digit);
        for (int row = 0; row < shape.height; ++row) {
            for (int col = 0; col < shape.width; ++col) {
                if (shape.at(col, row).a == 0) {
                    continue;
                }
                int x = left + col * scale;
                int y = glyph.y + 5 + row * scale;
                // A shadow reaches only its own dot and those to the right and below, which are
                // painted later, so it never darkens light ink.
                info.fillRect(x + 1, y + 1, scale, scale, palette::goldDark);
                info.fillRect(x, y, scale, scale, palette::goldLight);
            }
        }
        left += (shape.width + 1) * scale;
    }
}

}  // namespace

Canvas makePanel(const Font& font, const Canvas& coin) {
    const int w = facts::panelSource.w;
    const int h = facts::panelSource.h;
    Canvas panel(w, h);
    fillRoundedRect(panel, 0, 0, w, h, 10, palette::panelRim);
    fillRoundedRect(panel, 2, 2, w - 4, h - 4, 8, palette::panel);
    panel.fillRect(10, 4, w - 20, 1, {255, 255, 255, 18});
    font.draw(panel, 66, 34, "world", palette::cream, 2);
    drawWell(panel, facts::modeMarkPlace);
    font.drawCentred(panel, 310, 34, "k o r v ' n", palette::dimCream, 2);
    font.draw(panel, 424, 34, "coins", palette::cream, 2);
    drawWell(panel, facts::countMarkPlace);
    // The whole coin, its glint too, a little smaller than the level's.
    panel.draw(coin.part(8, 8, 34, 34), 530, 23);
    return panel;
}

Canvas makeInfo(const TextArt& marks) {
    const facts::Rect last = facts::countGlyph(facts::coinPlacements);
    // The last count's glyph fixes the sheet's size, so the marks and the other glyphs must end
    // within its bottom-right corner.
    Canvas info(last.x + last.w, last.y + last.h);
    info.paste(marks.picture("upright"), facts::uprightMark.x, facts::uprightMark.y);
    info.paste(marks.picture("upside down"), facts::upsideDownMark.x, facts::upsideDownMark.y);
    for (int n = 1; n <= facts::coinPlacements; ++n) {
        facts::Rect glyph = facts::countGlyph(n);
        info.fillRect(glyph.x, glyph.y, glyph.w, glyph.h, palette::well);
        drawCount(info, marks, n, glyph);
    }
    return info;
}
