/*
 * Composes the menus and the end screen from a hatched background, lettering, and cells cut from
 * the figure and coin pictures. The main and pause menus share one layout and differ in their
 * texts, with two figures added on the main one; the end screen is laid out on its own. Everything
 * is painted back to front at fixed places, so the order of the calls decides what covers what.
 * Only the list of controls hands its end position on to what follows.
 */
#include "Menus.h"

#include "Palette.h"
#include "Shapes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int windowSize = facts::windowSize;
constexpr int cell = facts::figureSize;

Canvas background() {
    Canvas menu(windowSize, windowSize, palette::clear);
    // Faint diagonal hatching, so the dark reads as a surface.
    for (int y = 0; y < windowSize; ++y) {
        for (int x = 0; x < windowSize; ++x) {
            // The sum is constant along a diagonal rising to the right, so one such diagonal in
            // twelve is tinted.
            if ((x + y) % 12 == 0) {
                menu.set(x, y, {52, 53, 44, 255});
            }
        }
    }
    return menu;
}

void drawTitle(Canvas& menu, const Font& font, const std::string& title, int y) {
    // The dark copy goes first, 3 to the right and 4 down, so that the gold letters cover it and
    // it reads as their shadow.
    font.drawCentred(menu, windowSize / 2 + 3, y + 4, title, palette::goldDark, 7);
    font.drawCentred(menu, windowSize / 2, y, title, palette::gold, 7);
}

void drawCard(Canvas& menu, int y, int height) {
    // Three layers from back to front: a see-through shadow 4 lower, the outline, and the card
    // inset by 3, which leaves a border of that width.
    fillRoundedRect(menu, 26, y + 4, 548, height, 12, {20, 20, 17, 160});
    fillRoundedRect(menu, 24, y, 552, height, 12, palette::stoneOutline);
    fillRoundedRect(menu, 27, y + 3, 546, height - 6, 10, palette::card);
}

// Row 0 of the player sheet faces right, row 1 faces left and row 2 holds the jumps.
Canvas cellOf(const Canvas& sheet, int column, int row) {
    return sheet.part(column * cell, row * cell, cell, cell);
}

// Returns the cap's width, which depends on the label, so that the caller can place the next cap.
// A label 22 wide gives max(30, 22 + 18) = 40, while a narrow one still gets a square cap of 30.
int drawKeyCap(Canvas& menu, const Font& font, int x, int y, const std::string& label) {
    int width = std::max(30, font.width(label, 2) + 18);
    fillRoundedRect(menu, x, y, width, 30, 5, palette::cardInk);
    // The shade is 26 high and the cream over it 22, so 4 rows of shade stay visible as the front
    // of the key.
    fillRoundedRect(menu, x + 2, y + 2, width - 4, 26, 4, palette::cardShade);
    fillRoundedRect(menu, x + 2, y + 2, width - 4, 22, 4, palette::cream);
    font.drawCentred(menu, x + width / 2, y + 6, label, palette::cardInk, 2);
    return width;
}

void drawMouse(Canvas& menu, int x, int y, bool leftButton) {
    fillRoundedRect(menu, x, y, 24, 32, 10, palette::cardInk);
    fillRoundedRect(menu, x + 2, y + 2, 20, 28, 8, palette::cream);
    // The pressed button, then the seams between the buttons and the body.
    for (int row = y + 2; row < y + 14; ++row) {
        for (int col = leftButton ? x + 2 : x + 12; col < (leftButton ? x + 12 : x + 22); ++col) {
            // Only cream is recoloured, which keeps the dark rounded outline intact where the
            // button's rectangle runs over it.
            if (menu.at(col, row) == palette::cream) {
                menu.set(col, row, palette::gold);
            }
        }
    }
    // The seams come last because the upright one covers a column of each button.
    menu.fillRect(x + 2, y + 14, 20, 2, palette::cardInk);
    menu.fillRect(x + 11, y + 2, 2, 12, palette::cardInk);
}

// One control: its keys or mouse button on the left, what it does on the right.
struct Control {
    std::vector<std::string> keys;  // "left mouse" and "right mouse" draw a mouse
    std::string action;
};

const std::vector<Control>& controls() {
    static const std::vector<Control> all = {
        {{"a", "d"}, "walk left and right"},
        {{"w"}, "jump: hold it to go higher"},
        {{"left mouse"}, "build a tile, while upright"},
        {{"right mouse"}, "remove tiles, while upright"},
        {{"space"}, "turn the level upside down"},
        {{"escape"}, "pause"},
        {{"f11"}, "full screen, and back"},
    };
    return all;
}

int drawControls(Canvas& menu, const Font& font, int y) {
    for (const Control& control : controls()) {
        int x = 52;
        for (const std::string& key : control.keys) {
            if (key == "left mouse" || key == "right mouse") {
                drawMouse(menu, x + 4, y - 1, key == "left mouse");
                // Writes the word before the space, "left" or "right", next to the mouse.
                font.draw(menu, x + 36, y + 9, key.substr(0, key.find(' ')), palette::cardSoftInk,
                          2);
            } else {
                x += drawKeyCap(menu, font, x, y, key) + 8;
            }
        }
        // The actions line up in a column of their own, so the keys of a control must end before
        // 214.
        font.draw(menu, 214, y + 8, control.action, palette::cardInk, 2);
        y += 32;
    }
    return y;
}

void drawRule(Canvas& menu, const Font& font, int y, const Canvas* coin, const std::string& text) {
    // A rule without a coin keeps the same text column, so the lines stay aligned.
    if (coin != nullptr) {
        menu.draw(coin->part(10, 10, 30, 30), 48, y - 8);
    }
    font.draw(menu, 92, y, text, palette::cardInk, 2);
}

void drawRules(Canvas& menu, const Font& font, const MenuPictures& pictures, int y) {
    menu.fillRect(44, y - 14, 512, 2, palette::cardShade);
    drawRule(menu, font, y, &pictures.coin, "coins can only be taken upside down.");
    drawRule(menu, font, y + 34, &pictures.ghostCoin, "turned upright, every coin comes back.");
    drawRule(menu, font, y + 68, nullptr, "empty a level to reach a larger one.");
}

// The texts of a menu that shows the controls: its title, a line under the
// title, the card's heading and what the space bar does.
struct ControlsMenu {
    // These are pointers, not copies: the texts must outlive the call, as string literals do.
    const char* title;
    const char* subtitle;
    const char* heading;
    const char* prompt;
};

Canvas controlsMenu(const Font& font, const MenuPictures& pictures, const ControlsMenu& texts) {
    Canvas menu = background();
    drawTitle(menu, font, texts.title, 22);
    font.drawCentred(menu, windowSize / 2, 96, texts.subtitle, palette::dimCream, 2);
    drawCard(menu, 128, 394);
    font.draw(menu, 52, 146, texts.heading, palette::cardInk, 3);
    int y = drawControls(menu, font, 186);
    // Seven controls of 32 rows each end at 186 + 224 = 410, so the rules start at 432 and the
    // last one at 500, inside the card's end at 522. Another control moves the rules down by 32,
    // but not the card's edge or the prompt.
    drawRules(menu, font, pictures, y + 22);
    font.drawCentred(menu, windowSize / 2 + 2, 544 + 3, texts.prompt, palette::goldDark, 3);
    font.drawCentred(menu, windowSize / 2, 544, texts.prompt, palette::goldLight, 3);
    return menu;
}

}  // namespace

Canvas makeMainMenu(const Font& font, const MenuPictures& pictures) {
    Canvas menu = controlsMenu(
        font, pictures,
        {"k o r v ' n", "a sausage in a world that turns", "how to play", "press space to play"});
    // Two sausages look at the title from either side.
    menu.draw(cellOf(pictures.player, 0, 0), 14, 10, 2);
    // At scale 2 a cell of 45 is 90 wide, so this figure spans 496 to 586.
    menu.draw(cellOf(pictures.player, 2, 1), 496, 10, 2);
    return menu;
}

Canvas makePauseMenu(const Font& font, const MenuPictures& pictures) {
    return controlsMenu(
        font, pictures,
        {"paused", "the level waits as you left it", "controls", "press space to go on"});
}

Canvas makeExitMenu(const Font& font, const MenuPictures& pictures) {
    Canvas menu = background();
    drawTitle(menu, font, "the end", 60);
    // The sausage jumps for joy among the coins it took.
    const int coinPlaces[][2] = {{120, 200}, {430, 190}, {170, 330}, {390, 320}, {280, 150}};
    for (const auto& place : coinPlaces) {
        menu.draw(pictures.coin, place[0], place[1]);
    }
    // At scale 3 the figure is 135 wide, so 68 is half of it, rounded up. It is painted after the
    // coins and covers any it meets.
    menu.draw(cellOf(pictures.player, 0, 2), windowSize / 2 - 68, 190, 3);
    font.drawCentred(menu, windowSize / 2, 400, "every level is done:", palette::cream, 3);
    font.drawCentred(menu, windowSize / 2, 440, "thank you for playing!", palette::cream, 3);
    font.drawCentred(menu, windowSize / 2, 520, "close the window to leave,", palette::dimCream, 2);
    font.drawCentred(menu, windowSize / 2, 546, "in full screen, f11 first.", palette::dimCream, 2);
    return menu;
}
