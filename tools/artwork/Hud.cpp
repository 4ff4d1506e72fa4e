#include "Hud.h"

#include "Palette.h"
#include "Shapes.h"

#include <string>

namespace {

constexpr int markWidth = 22;
constexpr int markHeight = 21;
constexpr int countWidth = 19;
constexpr int countHeight = 25;

// A sunken frame around a mark; the mark itself covers the inside.
void drawWell(Canvas& panel, int x, int y, int w, int h) {
    panel.fillRect(x - 3, y - 3, w + 6, h + 6, palette::panelRim);
    panel.fillRect(x - 2, y - 2, w + 4, h + 4, palette::well);
}

}  // namespace

Canvas makePanel(const Font& font, const Canvas& coin) {
    Canvas panel(580, 80);
    fillRoundedRect(panel, 0, 0, 580, 80, 10, palette::panelRim);
    fillRoundedRect(panel, 2, 2, 576, 76, 8, palette::panel);
    panel.fillRect(10, 4, 560, 1, {255, 255, 255, 18});
    font.draw(panel, 66, 34, "world", palette::cream, 2);
    drawWell(panel, 150, 30, markWidth, markHeight);
    font.drawCentred(panel, 310, 34, "k o r v ' n", palette::dimCream, 2);
    font.draw(panel, 424, 34, "coins", palette::cream, 2);
    drawWell(panel, 500, 30, countWidth, countHeight);
    panel.draw(coin.part(10, 10, 30, 30), 532, 27);
    return panel;
}

Canvas makeInfo(const Font& font, const TextArt& marks) {
    Canvas info(190, 50);
    info.paste(marks.picture("upright"), 0, 0);
    info.paste(marks.picture("upside down"), 25, 0);
    for (int n = 1; n <= 10; ++n) {
        int x = countWidth * (n - 1);
        info.fillRect(x, 25, countWidth, countHeight, palette::well);
        std::string digits = std::to_string(n);
        int left = x + (countWidth - font.width(digits, 2) + 1) / 2;
        font.draw(info, left + 1, 31, digits, palette::goldDark, 2);
        font.draw(info, left, 30, digits, palette::goldLight, 2);
    }
    return info;
}
