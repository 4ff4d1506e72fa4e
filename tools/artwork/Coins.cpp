#include "Coins.h"

#include "Palette.h"
#include "Shapes.h"

namespace {

constexpr int size = facts::tileSize;
constexpr int centre2 = size;  // the coin is centred between pixels 24 and 25
constexpr int radius2 = 30;

}  // namespace

Canvas makeCoin(const Font& font) {
    Canvas coin(size, size);
    fillDisc(coin, centre2, centre2, radius2, palette::goldDark);
    fillDisc(coin, centre2, centre2, radius2 - 2, palette::gold);
    // A lit rim on the upper left, the face sunk a little inside it.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bool rim = inDisc(x, y, centre2, centre2, radius2 - 2) &&
                       !inDisc(x, y, centre2 + 2, centre2 + 2, radius2 - 4);
            if (rim) {
                coin.set(x, y, palette::goldLight);
            }
        }
    }
    fillDisc(coin, centre2, centre2, radius2 - 9, palette::goldDark);
    fillDisc(coin, centre2, centre2, radius2 - 11, palette::gold);
    font.draw(coin, 21, 17, "k", palette::goldDark, 2);
    font.draw(coin, 20, 16, "k", palette::goldShine, 2);
    // A glint on the upper right.
    coin.set(35, 9, palette::goldShine);
    coin.fillRect(34, 10, 3, 1, palette::goldShine);
    coin.set(35, 11, palette::goldShine);
    return coin;
}

Canvas makeGhostCoin(const Font& font) {
    Canvas coin(size, size);
    fillDisc(coin, centre2, centre2, radius2, palette::ghostRim);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (inDisc(x, y, centre2, centre2, radius2 - 2)) {
                coin.set(x, y, palette::ghost);
            }
        }
    }
    // The rim breaks into dashes, so the coin reads as not really there.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bool rim = coin.at(x, y) == palette::ghostRim;
            if (rim && (x + y) % 6 < 2) {
                coin.set(x, y, {});
            }
        }
    }
    font.draw(coin, 20, 16, "k", palette::ghostRim, 2);
    return coin;
}
