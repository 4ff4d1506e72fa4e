// The level's rules on a bare 12 x 15 level: no video, no pictures.
#include "level/Level.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The corners of this box lie in row 8, column 10 (500 / 50 and 545 / 50 are both 10). No test
// here edits that cell, so a placement made with this box is never refused on the figure's
// account.
constexpr Box farAway = {500, 400, 45, 45};

class CollisionTest : public testing::Test {
protected:
    // Each test gets its own level: rows 0 to 11, columns 0 to 14, 750 x 600 pixels, with the
    // border set and the inside empty.
    Level level{12, 15, Level::Pictures::none};

    // The tile layer with the given inner cells set as well.
    std::vector<uint8_t> tilesWith(std::initializer_list<std::pair<int, int>> cells) const {
        // Works on a copy, so the level under test stays as it is and can be compared with the
        // result.
        Layer expected = level.tiles;
        for (auto [row, col] : cells) {
            expected[row][col] = 1;
        }
        return expected.cells;
    }
    void fillEveryInnerCell() {
        // Stops one short of each edge, so the border keeps what the level's constructor put
        // there.
        for (int r = 1; r < level.rows - 1; ++r) {
            for (int c = 1; c < level.cols - 1; ++c) {
                level.tiles[r][c] = 1;
            }
        }
    }
};

}  // namespace

TEST_F(CollisionTest, JudgesARectangleByItsFourCornerCells) {
    struct Case {
        int x, y, w, h;
        bool tileAtRow1Column2;
        bool collides;
        const char* why;
    };
    // The far corners are taken at x + width and y + height themselves, not one pixel less. So 55
    // + 45 = 100 falls in column 100 / 50 = 2, while 54 + 45 = 99 is still in column 1. A corner
    // in a set cell or outside the grid makes a collision; -10 / 50 truncates to 0, so a corner
    // there is still judged by the border.
    const Case cases[] = {
        {60, 60, 45, 45, false, false, "rows 1-2, columns 1-2 are empty"},
        {5, 5, 45, 45, false, true, "the top-left corner lies in the border"},
        {55, 55, 45, 45, true, true, "x + width = 100 reaches column 2"},
        {54, 55, 45, 45, true, false, "x + width = 99 stays in column 1"},
        {60, 555, 45, 45, false, true, "the bottom row 12 is outside the grid"},
        {-50, 60, 45, 45, false, true, "column -1 is outside the grid"},
        {60, -50, 45, 45, false, true, "row -1 is outside the grid"},
        {-10, 60, 45, 45, false, true, "x -10 is judged by column 0, the border"},
        {100, 504, 45, 45, false, false, "y + height = 549 stays above the floor row"},
        {100, 505, 45, 45, false, true, "y + height = 550 touches the floor row 11"},
        {655, 60, 45, 45, false, true, "x + width = 700 touches the right wall"},
        {654, 60, 45, 45, false, false, "x + width = 699 stays in column 13"},
    };
    for (const Case& c : cases) {
        // Written for each case, so a tile set for one case is gone in the next.
        level.tiles[1][2] = c.tileAtRow1Column2 ? 1 : 0;
        EXPECT_EQ(level.collides(c.x, c.y, c.w, c.h), c.collides) << c.why;
    }
}

TEST_F(CollisionTest, APlacedTileSetsTheOneInnerCellUnderThePointOnce) {
    struct Case {
        int x, y, row, col;
    };
    // 699 / 50 = 13 and 549 / 50 = 10 are the last inner column and row; one pixel further either
    // way would be the border.
    for (const Case& c :
         {Case{75, 75, 1, 1}, Case{50, 50, 1, 1}, Case{699, 549, 10, 13}, Case{349, 200, 4, 6}}) {
        Level fresh(12, 15, Level::Pictures::none);
        Layer expected = fresh.tiles;
        expected[c.row][c.col] = 1;
        fresh.placeTile(c.x, c.y, farAway);
        EXPECT_EQ(fresh.tiles.cells, expected.cells) << c.x << ", " << c.y;
        // A second placement on the same point must not toggle the tile or touch another cell.
        fresh.placeTile(c.x, c.y, farAway);
        EXPECT_EQ(fresh.tiles.cells, expected.cells) << "placed again at " << c.x << ", " << c.y;
    }
}

TEST_F(CollisionTest, AnErasedTileClearsTheOneInnerCellUnderThePoint) {
    fillEveryInnerCell();
    Layer expected = level.tiles;
    expected[3][4] = 0;
    // Row 175 / 50 = 3, column 225 / 50 = 4: y picks the row and x the column.
    level.eraseTile(225, 175);
    EXPECT_EQ(level.tiles.cells, expected.cells);
    level.eraseTile(225, 175);  // already empty
    EXPECT_EQ(level.tiles.cells, expected.cells);
}

TEST_F(CollisionTest, EditingLeavesTheBorderAndTheOutsideAlone) {
    // By cells these are the four sides of the border, then x -10, which truncates to border
    // column 0, and points with a row or column of -1, column 16 and row 18.
    const std::pair<int, int> points[] = {{25, 75},  {75, 25},   {725, 75}, {75, 575}, {-10, 75},
                                          {75, -60}, {-75, -75}, {800, 75}, {75, 900}};
    for (auto [x, y] : points) {
        std::vector<uint8_t> before = level.tiles.cells;
        level.placeTile(x, y, farAway);
        EXPECT_EQ(level.tiles.cells, before) << "placed at " << x << ", " << y;
    }
    // Erasing shows only on set cells, so the inside is filled first; an erase landing in a wrong
    // inner cell would then change the layer.
    fillEveryInnerCell();
    for (auto [x, y] : points) {
        std::vector<uint8_t> before = level.tiles.cells;
        level.eraseTile(x, y);
        EXPECT_EQ(level.tiles.cells, before) << "erased at " << x << ", " << y;
    }
}

TEST_F(CollisionTest, NothingIsEditedWhileTheLevelIsUpsideDown) {
    // Gives the erase below something to remove: (175, 175) is this cell, and (75, 75) is an empty
    // one, so upright both edits would change the layer.
    level.tiles[3][3] = 1;
    level.inverted = true;
    std::vector<uint8_t> before = level.tiles.cells;
    level.placeTile(75, 75, farAway);
    EXPECT_EQ(level.tiles.cells, before);
    level.eraseTile(175, 175);
    EXPECT_EQ(level.tiles.cells, before);
}

TEST_F(CollisionTest, ATileIsNeverLeftWhereTheCharacterTouchesOne) {
    // The corners fall in 105 / 50 = 2 and 150 / 50 = 3, so the box touches rows 2 and 3 and
    // columns 2 and 3. The three points below lie in (2, 2), (2, 3) and (3, 3); the last two count
    // only because the far corner is taken at 150.
    const Box figure = {105, 105, 45, 45};  // pixels 105 to 149, reaching 150 right and below
    std::vector<uint8_t> before = level.tiles.cells;
    level.placeTile(120, 120, figure);
    level.placeTile(160, 120, figure);
    level.placeTile(160, 160, figure);
    EXPECT_EQ(level.tiles.cells, before);

    level.placeTile(210, 120, figure);  // clear of the box
    EXPECT_EQ(level.tiles.cells, tilesWith({{2, 4}}));
}

TEST_F(CollisionTest, WhileTheCharacterCollidesEveryPlacementIsTakenBack) {
    // At x 5 the left corners lie in border column 0, so this box collides whatever is placed. The
    // tile asked for at (7, 7) is nowhere near it and is still refused.
    const Box overlappingTheWall = {5, 100, 45, 45};
    std::vector<uint8_t> before = level.tiles.cells;
    level.placeTile(375, 375, overlappingTheWall);
    EXPECT_EQ(level.tiles.cells, before);
}

TEST_F(CollisionTest, ErasingClearsAnInnerCellWhereverTheCharacterIs) {
    level.tiles[1][1] = 1;
    level.tiles[2][2] = 1;
    // A new level has nothing but its border set, which is what must be left once both tiles are
    // erased.
    Layer expected = Level(12, 15, Level::Pictures::none).tiles;
    level.eraseTile(75, 75);
    level.eraseTile(120, 120);  // under a figure at (100, 100): erasing makes no test
    level.eraseTile(175, 175);  // already empty
    EXPECT_EQ(level.tiles.cells, expected.cells);
}

TEST_F(CollisionTest, CoinsAreTakenOnlyWhileUpsideDown) {
    level.coins[2][2] = 1;
    level.coinsBackup[2][2] = 1;
    // All four corners lie in cell (2, 2), as 145 / 50 is still 2.
    level.collectCoins(100, 100, 45, 45);
    EXPECT_EQ(level.coins[2][2], 1);

    level.inverted = true;
    level.collectCoins(100, 100, 45, 45);
    EXPECT_EQ(level.coins[2][2], 0);
    // Taking a coin leaves the backup alone, so the coin can be brought back later.
    EXPECT_EQ(level.coinsBackup[2][2], 1);
}

TEST_F(CollisionTest, OneTouchTakesEveryCoinUnderTheCorners) {
    level.inverted = true;
    level.coins[2][2] = 1;
    level.coins[3][3] = 1;
    level.coins[4][4] = 1;  // beyond the corners
    // Corners at 120 and 165 fall in rows and columns 2 and 3; the coin in (4, 4) begins at pixel
    // 200.
    level.collectCoins(120, 120, 45, 45);
    EXPECT_EQ(level.coins[2][2], 0);
    EXPECT_EQ(level.coins[3][3], 0);
    EXPECT_EQ(level.coins[4][4], 1);
}

TEST_F(CollisionTest, NoCoinIsTakenByARectangleReachingOutOfTheGrid) {
    level.inverted = true;
    level.coins[10][2] = 1;
    level.collectCoins(100, 510, 45, 45);  // bottom row 11 is in the grid
    EXPECT_EQ(level.coins[10][2], 0);
    level.coins[11][2] = 1;
    // The top corners do lie on the coin, 555 / 50 = 11, but the bottom ones are at 600 / 50 = 12.
    // One corner outside the grid calls off the whole touch.
    level.collectCoins(100, 555, 45, 45);  // top row 11, but bottom row 12 is not
    EXPECT_EQ(level.coins[11][2], 1);
}

// A column past the end of a row would land in the next row unseen.
TEST(LayerTest, ChecksItsIndicesInDebugAndSanitizerBuilds) {
#ifndef KORVN_CHECK_BOUNDS
    GTEST_SKIP() << "indices are checked in the debug and sanitizer builds";
#else
    // In this style the child process starts the test program anew and runs only the death test,
    // instead of going on from a fork.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    Layer layer(3, 4);
    EXPECT_DEATH(layer[0][4] = 1, "column 4 outside 0 to 3");
    EXPECT_DEATH(layer[3][0] = 1, "row 3 outside 0 to 2");
    EXPECT_DEATH(layer[-1][0] = 1, "row -1 outside 0 to 2");
    // The last valid pair: row 2, column 3 is cell 2 * 4 + 3 = 11, the end of the twelve.
    layer[2][3] = 1;
    EXPECT_EQ(layer.cells.back(), 1);
#endif
}
