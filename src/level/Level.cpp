/*
 * Keeps the solid cells and coins of one field in layers of equal size, answers collision and edit
 * questions in world pixels, and paints the part the camera sees. Pixels become cells by cellOf,
 * and the grid is checked before a layer is indexed. The constructor makes the border solid, edits
 * reach only inner cells and mirroring maps the border onto itself, so the wall stays closed.
 * Turning the field takes separate calls for tiles and coins, and the inverted flag decides
 * whether edits or coin taking are allowed.
 */
#include "level/Level.h"

#include "display/Display.h"
#include "level/Random.h"
#include "platform/Lines.h"
#include "shared/Assets.h"
#include "shared/Game.h"

#include <algorithm>

// The layers are sized from the parameters, not from rows and cols, because those members are
// declared after the layers and are not yet set when the layers are built.
Level::Level(int32_t rowCount, int32_t colCount, Pictures pictures)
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
    if (pictures == Pictures::loaded) {
        loadPictures();
    }
    // A Uint16 holds up to 65535, so at 50 pixels a cell the level may have at most 1310 cells a
    // side (65500 pixels) before the bounds wrap.
    bounds.w = static_cast<Uint16>(cols * facts::tileSize);
    bounds.h = static_cast<Uint16>(rows * facts::tileSize);
    if (pictures == Pictures::loaded) {
        writeOut("New Level created.\n");
    }
}

void Level::loadPictures() {
    tileImage = sharedPicture(assets::tileSheet.path);
    borderImage = sharedPicture(assets::borderSheet.path);
    coinImage = sharedPicture(assets::coinPicture.path);
    coinRevImage = sharedPicture(assets::ghostCoinPicture.path);
    infoImage = sharedPicture(assets::infoPicture.path);
}

bool Level::isBorder(int32_t row, int32_t col) const {
    return row == 0 || row == rows - 1 || col == 0 || col == cols - 1;
}

// Not the opposite of isBorder: for a cell outside the grid, such as row -1, both can be false.
bool Level::isInner(int32_t row, int32_t col) const {
    return row > 0 && row < rows - 1 && col > 0 && col < cols - 1;
}

// ---------------------------------------------------------------------------
// Collision and editing

Level::Corners Level::cornersOf(int32_t x, int32_t y, int32_t width, int32_t height) const {
    // Corners lists rows before columns, so y comes before x here. With 50-pixel cells, a box at x
    // 100 of width 50 gives columns 2 and 3, though its last own pixel is 149.
    return {cellOf(y), cellOf(x), cellOf(y + height), cellOf(x + width)};
}

bool Level::inGrid(const Corners& corners) const {
    auto inside = [this](int32_t row, int32_t col) {
        return row >= 0 && row < rows && col >= 0 && col < cols;
    };
    // Two opposite corners are enough, since the other two are made of the same rows and columns.
    return inside(corners.top, corners.left) && inside(corners.bottom, corners.right);
}

// Looks at the four corner cells only, so neither side of the box may exceed tileSize; a 60-pixel
// width from x 45 gives columns 0 and 2 and passes over column 1.
bool Level::collides(int32_t x, int32_t y, int32_t width, int32_t height) const {
    Corners c = cornersOf(x, y, width, height);
    if (!inGrid(c)) {
        return true;  // everything outside the grid is solid
    }
    return solid(c.top, c.left) || solid(c.top, c.right) || solid(c.bottom, c.left) ||
           solid(c.bottom, c.right);
}

// Truncating division puts pixels -49 to -1 into cell 0, which is border, so a point just outside
// the level is refused like the wall.
bool Level::editable(int32_t x, int32_t y) const {
    return !inverted && isInner(cellOf(y), cellOf(x));
}

Edit Level::placeTile(int32_t x, int32_t y, const Box& keepClear) {
    if (!editable(x, y)) {
        return Edit::refused;
    }
    int32_t row = cellOf(y);
    int32_t col = cellOf(x);
    // Comes before the box test, so a button held over a tile just built gives nothing on later
    // steps, not refused. It also means the cell was 0, which makes the undo below exact.
    if (solid(row, col)) {
        return Edit::nothing;
    }
    tiles[row][col] = 1;
    if (collides(keepClear)) {
        tiles[row][col] = 0;  // never leave a tile where the box touches one
        return Edit::refused;
    }
    return Edit::done;
}

Edit Level::eraseTile(int32_t x, int32_t y) {
    if (!editable(x, y)) {
        return Edit::refused;
    }
    uint8_t& cell = tiles[cellOf(y)][cellOf(x)];
    Edit edit = cell != 0 ? Edit::done : Edit::nothing;
    cell = 0;
    return edit;
}

bool Level::collectCoins(int32_t x, int32_t y, int32_t width, int32_t height) {
    Corners c = cornersOf(x, y, width, height);
    if (!inverted || !inGrid(c)) {
        return false;
    }
    // A small box may have several corners in one cell, so these pointers can be equal. All are
    // read before any is cleared, and the result says only whether there were coins, not how many.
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
    return anyCoin;
}

// ---------------------------------------------------------------------------
// Inversion and coins

void Level::invertTiles() {
    // The mirroring and the flag change together. The caller must turn the coins too before the
    // next collision or drawing, or they lie in rows that no longer match the tiles.
    tiles.mirrorRows();
    inverted = !inverted;
}

void Level::invertCoins() {
    coins.mirrorRows();
}

// Expects an upright level, as the same cells go into the backup, which is later read as upright.
void Level::scatterCoins() {
    seedRandom();
    coins.clear();
    coinsBackup.clear();
    int32_t row = 2;
    // Ten placements are counted, so a cell drawn twice leaves fewer coins.
    // A source whose draws never fall on an odd column (a damaged
    // recording's) must not hold the game for ever: past mostDraws the
    // placements left are let go. The C library's source never comes near.
    constexpr int32_t mostDraws = 64 * facts::coinPlacements;
    for (int32_t placed = 0, draws = 0; placed < facts::coinPlacements && draws < mostDraws;
         ++draws) {
        // Gives 1 to cols - 2, so never a border column: with 12 columns, 1 to 10, of which the
        // odd ones are kept.
        int32_t col = drawRandom() % (cols - 2) + 1;
        if (col % 2 == 1) {
            coins[row][col] = 1;
            coinsBackup[row][col] = 1;
            ++placed;
        }
        // The row moves on after a rejected draw too. With 12 rows it runs from 2 to 10 and then
        // from 3 again, so row 2 gets at most one coin.
        row = row == rows - 2 ? 3 : row + 1;
    }
}

// Call only when the level is upright again, since the backup is never mirrored. Taken coins
// return, so a level is cleared only by taking them all within one upside-down spell.
void Level::restoreCoins() {
    coins.cells = coinsBackup.cells;
}

// ---------------------------------------------------------------------------
// Drawing

namespace {

SDL_Rect square(int32_t x, int32_t y, int32_t size) {
    return {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(size),
            static_cast<Uint16>(size)};
}

}  // namespace

// Reads all four neighbours without a range check, so the cell must be an inner one; pieceAt
// ensures this by dealing with the border first.
Level::Piece Level::innerPieceAt(int32_t row, int32_t col) const {
    facts::Neighbours neighbours = {solid(row - 1, col), solid(row + 1, col), solid(row, col - 1),
                                    solid(row, col + 1)};
    return {tileImage.get(), facts::innerPieceFor(neighbours), 0};
}

// The inward neighbour is the cell one step towards the middle; if it is solid, the edge is drawn
// from the sheet row that joins it.
Level::Piece Level::edgePiece(facts::BorderPiece piece, int32_t inwardRow,
                              int32_t inwardCol) const {
    bool joined = solid(inwardRow, inwardCol);
    return {borderImage.get(), piece, joined ? facts::joinedRow : facts::facingTheRoomRow};
}

Level::Piece Level::pieceAt(int32_t row, int32_t col) const {
    SDL_Surface* border = borderImage.get();
    int32_t last = rows - 1;
    int32_t lastCol = cols - 1;
    // Corners depend on their place alone, edges on their inward neighbour.
    if (row == 0 && col == 0) {
        return {border, facts::topLeftCorner, facts::joinedRow};
    }
    if (row == last && col == 0) {
        return {border, facts::bottomLeftCorner, facts::joinedRow};
    }
    if (row == 0 && col == lastCol) {
        return {border, facts::topRightCorner, facts::joinedRow};
    }
    if (row == last && col == lastCol) {
        return {border, facts::bottomRightCorner, facts::joinedRow};
    }
    if (row == 0) {
        return edgePiece(facts::topEdge, 1, col);
    }
    if (row == last) {
        return edgePiece(facts::bottomEdge, row - 1, col);
    }
    if (col == 0) {
        return edgePiece(facts::leftEdge, row, 1);
    }
    if (col == lastCol) {
        return edgePiece(facts::rightEdge, row, col - 1);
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

bool Level::coveredByAPiece(int32_t row, int32_t col) const {
    if (!solid(row, col)) {
        return false;
    }
    const SDL_Surface* sheet = pieceAt(row, col).sheet;
    // A missing sheet or one with alpha does not count as cover, so the background is filled
    // beneath it.
    return sheet != nullptr && (sheet->flags & SDL_SRCALPHA) == 0;
}

// The background is filled only where no opaque piece will cover it: in
// each row of cells seen, the runs of cells between such pieces.
void Level::drawBackground(Display& display, const CellRange& seen) const {
    for (int32_t row = seen.firstRow; row <= seen.lastRow; ++row) {
        int32_t col = seen.firstCol;
        while (col <= seen.lastCol) {
            if (coveredByAPiece(row, col)) {
                ++col;
                continue;
            }
            int32_t end = col + 1;
            while (end <= seen.lastCol && !coveredByAPiece(row, end)) {
                ++end;
            }
            // With opaque pieces in columns 0 and 4, the run from column 1 ends at 4 and is 150
            // pixels wide. Its position must fit a Sint16, which at 50 pixels a cell holds up to
            // column 655.
            const SDL_Rect run = {
                static_cast<Sint16>(col * tileSize), static_cast<Sint16>(row * tileSize),
                static_cast<Uint16>((end - col) * tileSize), static_cast<Uint16>(tileSize)};
            display.fillOnWorld(run, facts::levelBackground);
            col = end;
        }
    }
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

void Level::drawMarks(Display& display) const {
    facts::Rect mark = inverted ? facts::upsideDownMark : facts::uprightMark;
    display.drawOnPanel(infoImage.get(), sdlRect(mark), sdlRect(facts::modeMarkPlace));
    int32_t coinsLeft = coins.countSet();
    // With no coins left, no glyph is looked up or drawn.
    if (coinsLeft >= 1) {
        display.drawOnPanel(infoImage.get(), sdlRect(facts::countGlyph(coinsLeft)),
                            sdlRect(facts::countMarkPlace));
    }
}

// The order matters: pieces with alpha need the background under them, and coins go on top of
// both.
void Level::draw(Display& display) const {
    CellRange seen = cellsSeen(display.camera);
    drawBackground(display, seen);
    drawCells(display, seen);
    drawCoins(display, seen);
    drawMarks(display);
}

void Level::draw(Game* game) const {
    draw(*game->display);
}
