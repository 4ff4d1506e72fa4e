// One playing field: a walled grid of 50-pixel cells with its coins and pictures.
#pragma once

#include "display/Picture.h"
#include "level/Layer.h"

#include <cstdint>

struct Display;
struct Game;

struct Level {
    Layer tiles;        // 1 where the cell is solid
    Layer coins;        // 1 where a coin can still be taken
    Layer coinsBackup;  // the coins as scattered, upright
    int32_t rows;
    int32_t cols;
    int32_t tileSize = 50;
    Picture tileImage;
    Picture borderImage;
    Picture coinImage;     // drawn while upside down
    Picture coinRevImage;  // drawn while upright
    Picture infoImage;
    SDL_Rect bounds = {0, 0, 0, 0};  // the world pixels the level covers
    bool inverted = false;

    // A walled level without coins; the caller scatters them.
    Level(int32_t rowCount, int32_t colCount);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // The one rule from world pixels to a row or column: truncating division.
    int32_t cellOf(int32_t pixel) const { return pixel / tileSize; }
    bool isBorder(int32_t row, int32_t col) const;

    // True when the rectangle touches a solid cell or leaves the grid.
    bool collides(int32_t x, int32_t y, int32_t width, int32_t height) const;
    // Sets an inner cell, unless the level is upside down or the character
    // would then touch a tile.
    void placeTile(int32_t x, int32_t y, Game* game);
    void eraseTile(int32_t x, int32_t y);
    // Takes the coins under the rectangle, only while upside down.
    void collectCoins(int32_t x, int32_t y, int32_t width, int32_t height);

    void invertTiles();
    void invertCoins();
    void scatterCoins();
    void restoreCoins();

    // Paints what the camera sees of the level onto the world, and its two
    // marks onto the HUD panel.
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
    Piece pieceAt(int32_t row, int32_t col) const;
    Piece innerPieceAt(int32_t row, int32_t col) const;
    CellRange cellsSeen(const SDL_Rect& camera) const;
    void drawCells(Display& display, const CellRange& seen) const;
    void drawCoins(Display& display, const CellRange& seen) const;
    void drawMarks(SDL_Surface* overlay) const;
};
