#include "level/Level.h"

#include "character/Character.h"
#include "display/Display.h"
#include "display/loadImage.h"
#include "game/Game.h"
#include "level/Random.h"

#include <algorithm>
#include <iostream>

Level::Level(int32_t rowCount, int32_t colCount)
    : tiles(rowCount, colCount),
      coins(rowCount, colCount),
      coinsBackup(rowCount, colCount),
      rows(rowCount),
      cols(colCount) {
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t col = 0; col < cols; ++col) {
            tiles[row][col] = isBorder(row, col) ? 1 : 0;
        }
    }
    tileImage = loadImage("data//tile.png");
    borderImage = loadImage("data//tile2.png");
    coinImage = loadImage("data//coin.png");
    coinRevImage = loadImage("data//coin_rev.png");
    infoImage = loadImage("data//map_info.png");
    bounds.w = static_cast<Uint16>(cols * 50);
    bounds.h = static_cast<Uint16>(rows * 50);
    std::cout << "New Level created.\n";
}

bool Level::isBorder(int32_t row, int32_t col) const {
    return row == 0 || row == rows - 1 || col == 0 || col == cols - 1;
}

bool Level::isInner(int32_t row, int32_t col) const {
    return row > 0 && row < rows - 1 && col > 0 && col < cols - 1;
}

// ---------------------------------------------------------------------------
// Collision and editing

Level::Corners Level::cornersOf(int32_t x, int32_t y, int32_t width, int32_t height) const {
    return {cellOf(y), cellOf(x), cellOf(y + height), cellOf(x + width)};
}

bool Level::inGrid(const Corners& corners) const {
    auto inside = [this](int32_t row, int32_t col) {
        return row >= 0 && row < rows && col >= 0 && col < cols;
    };
    return inside(corners.top, corners.left) && inside(corners.bottom, corners.right);
}

bool Level::collides(int32_t x, int32_t y, int32_t width, int32_t height) const {
    Corners c = cornersOf(x, y, width, height);
    if (!inGrid(c)) {
        return true;  // everything outside the grid is solid
    }
    return solid(c.top, c.left) || solid(c.top, c.right) || solid(c.bottom, c.left) ||
           solid(c.bottom, c.right);
}

bool Level::editable(int32_t x, int32_t y) const {
    return !inverted && isInner(cellOf(y), cellOf(x));
}

void Level::placeTile(int32_t x, int32_t y, Game* game) {
    if (!editable(x, y)) {
        return;
    }
    int32_t row = cellOf(y);
    int32_t col = cellOf(x);
    if (solid(row, col)) {
        return;
    }
    tiles[row][col] = 1;
    const Character& character = *game->character;
    if (collides(static_cast<int32_t>(character.x), static_cast<int32_t>(character.y),
                 character.width, character.height)) {
        tiles[row][col] = 0;  // never leave a tile where the character touches one
    }
}

void Level::eraseTile(int32_t x, int32_t y) {
    if (editable(x, y)) {
        tiles[cellOf(y)][cellOf(x)] = 0;
    }
}

void Level::collectCoins(int32_t x, int32_t y, int32_t width, int32_t height) {
    Corners c = cornersOf(x, y, width, height);
    if (!inverted || !inGrid(c)) {
        return;
    }
    uint8_t* cells[] = {&coins[c.top][c.left], &coins[c.top][c.right], &coins[c.bottom][c.left],
                        &coins[c.bottom][c.right]};
    bool anyCoin = false;
    for (uint8_t* cell : cells) {
        anyCoin = anyCoin || *cell != 0;
    }
    if (anyCoin) {
        for (uint8_t* cell : cells) {
            *cell = 0;
        }
    }
}

// ---------------------------------------------------------------------------
// Inversion and coins

void Level::invertTiles() {
    tiles.mirrorRows();
    inverted = !inverted;
}

void Level::invertCoins() {
    coins.mirrorRows();
}

void Level::scatterCoins() {
    constexpr int32_t coinDraws = 10;
    seedRandom();
    coins.clear();
    coinsBackup.clear();
    int32_t row = 2;
    // Ten placements are counted, so a cell drawn twice leaves fewer coins.
    for (int32_t placed = 0; placed < coinDraws;) {
        int32_t col = drawRandom() % (cols - 2) + 1;
        if (col % 2 == 1) {
            coins[row][col] = 1;
            coinsBackup[row][col] = 1;
            ++placed;
        }
        row = row == rows - 2 ? 3 : row + 1;
    }
}

void Level::restoreCoins() {
    coins.cells = coinsBackup.cells;
}

// ---------------------------------------------------------------------------
// Drawing

namespace {

// Inner pieces by solid neighbours. The sheet's order is not a bit mask, so
// the mask (above 1, below 2, left 4, right 8) is looked up here.
constexpr int32_t innerPieceByNeighbours[16] = {
    0,   // none
    1,   // above
    3,   // below
    10,  // above, below
    4,   // left
    6,   // above, left
    8,   // below, left
    14,  // above, below, left
    2,   // right
    5,   // above, right
    7,   // below, right
    12,  // above, below, right
    9,   // left, right
    13,  // above, left, right
    11,  // below, left, right
    15,  // all four
};

void blit(SDL_Surface* picture, SDL_Rect source, SDL_Surface* target, SDL_Rect destination) {
    SDL_UpperBlit(picture, &source, target, &destination);
}

SDL_Rect square(int32_t x, int32_t y, int32_t size) {
    return {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(size),
            static_cast<Uint16>(size)};
}

}  // namespace

Level::Piece Level::innerPieceAt(int32_t row, int32_t col) const {
    int32_t mask = (solid(row - 1, col) ? 1 : 0) | (solid(row + 1, col) ? 2 : 0) |
                   (solid(row, col - 1) ? 4 : 0) | (solid(row, col + 1) ? 8 : 0);
    return {tileImage.get(), innerPieceByNeighbours[mask], 0};
}

Level::Piece Level::pieceAt(int32_t row, int32_t col) const {
    SDL_Surface* border = borderImage.get();
    int32_t last = rows - 1;
    int32_t lastCol = cols - 1;
    // Corners depend on their place alone, edges on their inward neighbour.
    if (row == 0 && col == 0) {
        return {border, 0, 0};
    }
    if (row == last && col == 0) {
        return {border, 1, 0};
    }
    if (row == 0 && col == lastCol) {
        return {border, 2, 0};
    }
    if (row == last && col == lastCol) {
        return {border, 3, 0};
    }
    if (row == 0) {
        return {border, 4, solid(1, col) ? 0 : 1};
    }
    if (row == last) {
        return {border, 5, solid(row - 1, col) ? 0 : 1};
    }
    if (col == 0) {
        return {border, 6, solid(row, 1) ? 0 : 1};
    }
    if (col == lastCol) {
        return {border, 7, solid(row, col - 1) ? 0 : 1};
    }
    return innerPieceAt(row, col);
}

// The cells that the camera sees, a row or column more where it ends
// inside one; none where it looks past the level.
Level::CellRange Level::cellsSeen(const SDL_Rect& camera) const {
    auto firstCell = [this](int pixel) { return pixel < 0 ? 0 : pixel / tileSize; };
    auto lastCell = [this](int pixel, int count) {
        return pixel < 0 ? -1 : std::min(count - 1, pixel / tileSize);
    };
    return {firstCell(camera.y), lastCell(camera.y + camera.h - 1, rows), firstCell(camera.x),
            lastCell(camera.x + camera.w - 1, cols)};
}

void Level::drawCells(Display& display, const CellRange& seen) const {
    for (int32_t row = seen.firstRow; row <= seen.lastRow; ++row) {
        for (int32_t col = seen.firstCol; col <= seen.lastCol; ++col) {
            if (!solid(row, col)) {
                continue;
            }
            Piece piece = pieceAt(row, col);
            SDL_Rect source = square(piece.number * tileSize, piece.sheetRow * tileSize, tileSize);
            display.drawOnWorld(piece.sheet, &source, col * tileSize, row * tileSize);
        }
    }
}

void Level::drawCoins(Display& display, const CellRange& seen) const {
    SDL_Surface* coin = inverted ? coinImage.get() : coinRevImage.get();
    SDL_Rect source = square(0, 0, tileSize);
    for (int32_t row = seen.firstRow; row <= seen.lastRow; ++row) {
        for (int32_t col = seen.firstCol; col <= seen.lastCol; ++col) {
            if (coins[row][col] != 0) {
                display.drawOnWorld(coin, &source, col * tileSize, row * tileSize);
            }
        }
    }
}

void Level::drawMarks(SDL_Surface* overlay) const {
    blit(infoImage.get(), {static_cast<Sint16>(inverted ? 25 : 0), 0, 22, 21}, overlay,
         {150, 30, 22, 21});
    int32_t coinsLeft = coins.countSet();
    if (coinsLeft >= 1) {
        blit(infoImage.get(), {static_cast<Sint16>(19 * (coinsLeft - 1)), 25, 19, 25}, overlay,
             {500, 30, 19, 25});
    }
}

void Level::draw(Game* game) const {
    Display& display = *game->display;
    SDL_Surface* world = display.world.get();
    display.fillOnWorld(bounds, SDL_MapRGB(world->format, 210, 201, 192));
    CellRange seen = cellsSeen(display.camera);
    drawCells(display, seen);
    drawCoins(display, seen);
    drawMarks(display.overlay.get());
}
