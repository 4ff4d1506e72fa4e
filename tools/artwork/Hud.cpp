#include "Hud.h"

#include "Palette.h"
#include "Shapes.h"

#include <string>

namespace {

// A sunken frame around the place of a mark; the mark itself covers the inside.
void drawWell(Canvas& panel, const facts::Rect& place) {
    panel.fillRect(place.x - 3, place.y - 3, place.w + 6, place.h + 6, palette::panelRim);
    panel.fillRect(place.x - 2, place.y - 2, place.w + 4, place.h + 4, palette::well);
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
    panel.draw(coin.part(10, 10, 30, 30), 532, 27);
    return panel;
}

Canvas makeInfo(const Font& font, const TextArt& marks) {
    const facts::Rect last = facts::countGlyph(facts::coinPlacements);
    Canvas info(last.x + last.w, last.y + last.h);
    info.paste(marks.picture("upright"), facts::uprightMark.x, facts::uprightMark.y);
    info.paste(marks.picture("upside down"), facts::upsideDownMark.x, facts::upsideDownMark.y);
    for (int n = 1; n <= facts::coinPlacements; ++n) {
        facts::Rect glyph = facts::countGlyph(n);
        info.fillRect(glyph.x, glyph.y, glyph.w, glyph.h, palette::well);
        std::string digits = std::to_string(n);
        int left = glyph.x + (glyph.w - font.width(digits, 2) + 1) / 2;
        font.draw(info, left + 1, glyph.y + 6, digits, palette::goldDark, 2);
        font.draw(info, left, glyph.y + 5, digits, palette::goldLight, 2);
    }
    return info;
}
