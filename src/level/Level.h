// One playing field: a walled grid of 50-pixel cells with its coins and pictures.
#pragma once

#include "display/SharedPicture.h"
#include "level/Box.h"
#include "level/Layer.h"
#include "shared/Facts.h"

#include <cstdint>

struct Display;
struct Game;

// What an edit did: a tile built or removed, nothing to do at the place, or
// refused (the level upside down, the border, the figure in the way).
enum class Edit { done, nothing, refused };

struct Level {
    Layer tiles;        // 1 where the cell is solid
    Layer coins;        // 1 where a coin can still be taken
    Layer coinsBackup;  // the coins as scattered, upright
    int32_t rows;
    int32_t cols;
    int32_t tileSize = facts::tileSize;
    SharedPicture tileImage;
    SharedPicture borderImage;
    SharedPicture coinImage;     // drawn while upside down
    SharedPicture coinRevImage;  // drawn while upright
    SharedPicture infoImage;
    SDL_Rect bounds = {0, 0, 0, 0};  // the world pixels the level covers
    bool inverted = false;

    // A level's rules need no pictures; a level made for them alone loads
    // none and says nothing.
    enum class Pictures { loaded, none };

    // A walled level without coins; the caller scatters them.
    Level(int32_t rowCount, int32_t colCount, Pictures pictures = Pictures::loaded);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // The one rule from world pixels to a row or column: truncating division.
    int32_t cellOf(int32_t pixel) const { return pixel / tileSize; }
    bool isBorder(int32_t row, int32_t col) const;

    // True when the rectangle touches a solid cell or leaves the grid.
    bool collides(int32_t x, int32_t y, int32_t width, int32_t height) const;
    bool collides(const Box& box) const { return collides(box.x, box.y, box.width, box.height); }
    // Sets the inner cell at the world pixel, unless the level is upside
    // down or the box would then touch a tile (or touches one already). The
    // game passes its figure's box.
    Edit placeTile(int32_t x, int32_t y, const Box& keepClear);
    // Clears the inner cell at the world pixel, unless the level is upside down.
    Edit eraseTile(int32_t x, int32_t y);
    // Takes the coins under the rectangle's corner cells, only while upside
    // down; true when there were any.
    bool collectCoins(int32_t x, int32_t y, int32_t width, int32_t height);

    // Turns the tile layer upside down and flips inverted.
    void invertTiles();
    // Turns the coin layer upside down; inverted and the backup stay.
    void invertCoins();
    // Seeds the random source with the time, clears both coin layers and
    // makes ten placements, one a row from row 2 on, in odd columns only;
    // a cell drawn twice counts twice, so 1 to 10 coins result. A source
    // that will not fall on an odd column is given up on after a while.
    void scatterCoins();
    // Gives back every coin taken since the scattering.
    void restoreCoins();

    // Paints what the camera sees of the level onto the world, and its two
    // marks onto the HUD panel.
    void draw(Display& display) const;
    void draw(Game* game) const;

private:
    struct Corners {
        int32_t top;
        int32_t left;
        int32_t bottom;
        int32_t right;
    };
    struct Piece {
        SDL_Surface* sheet;
        int32_t number;
        int32_t sheetRow;
    };
    struct CellRange {
        int32_t firstRow;
        int32_t lastRow;
        int32_t firstCol;
        int32_t lastCol;
    };

    // The cells of (x, y), (x + width, y), (x, y + height) and
    // (x + width, y + height): one pixel beyond the rectangle on the right
    // and below, so a rectangle ending where a cell begins touches it.
    Corners cornersOf(int32_t x, int32_t y, int32_t width, int32_t height) const;
    bool inGrid(const Corners& corners) const;
    bool isInner(int32_t row, int32_t col) const;
    bool solid(int32_t row, int32_t col) const { return tiles[row][col] != 0; }
    bool editable(int32_t x, int32_t y) const;
    void loadPictures();
    Piece pieceAt(int32_t row, int32_t col) const;
    Piece innerPieceAt(int32_t row, int32_t col) const;
    Piece edgePiece(facts::BorderPiece piece, int32_t inwardRow, int32_t inwardCol) const;
    CellRange cellsSeen(const SDL_Rect& camera) const;
    bool coveredByAPiece(int32_t row, int32_t col) const;
    void drawBackground(Display& display, const CellRange& seen) const;
    void drawCells(Display& display, const CellRange& seen) const;
    void drawCoins(Display& display, const CellRange& seen) const;
    void drawMarks(Display& display) const;
};
