#include "TestWorld.h"

#include <gtest/gtest.h>

namespace {

class CollisionTest : public testing::Test {
protected:
    WorkingDirectory dir;
    TestWorld world;

    Level& level() { return world.level(); }
    void placeCharacter(float x, float y) {
        world.character->x = x;
        world.character->y = y;
    }
    int tilesSet() const { return world.game.level->tiles.countSet(); }
};

}  // namespace

TEST_F(CollisionTest, JudgesARectangleByItsFourCornerCells) {
    struct Case {
        int x, y, w, h;
        bool tileAtRow1Column2;
        bool collides;
        const char* why;
    };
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
        level().tiles[1][2] = c.tileAtRow1Column2 ? 1 : 0;
        EXPECT_EQ(level().collides(c.x, c.y, c.w, c.h), c.collides) << c.why;
    }
}

TEST_F(CollisionTest, APlacedTileSetsOneInnerCellOnce) {
    placeCharacter(500, 400);
    level().placeTile(75, 75, &world.game);
    EXPECT_EQ(level().tiles[1][1], 1);
    int before = tilesSet();
    level().placeTile(75, 75, &world.game);
    EXPECT_EQ(tilesSet(), before);
}

TEST_F(CollisionTest, EditingLeavesTheBorderAndTheOutsideAlone) {
    placeCharacter(500, 400);
    int before = tilesSet();
    for (auto [x, y] : {std::pair{25, 75},
                        {75, 25},
                        {725, 75},
                        {75, 575},
                        {-10, 75},
                        {75, -60},
                        {-75, -75},
                        {800, 75},
                        {75, 900}}) {
        level().placeTile(x, y, &world.game);
        level().eraseTile(x, y);
    }
    EXPECT_EQ(tilesSet(), before);
    EXPECT_EQ(level().tiles[0][0], 1);
    EXPECT_EQ(level().tiles[11][14], 1);
}

TEST_F(CollisionTest, NothingIsEditedWhileTheLevelIsUpsideDown) {
    placeCharacter(500, 400);
    level().tiles[3][3] = 1;
    level().inverted = true;
    level().placeTile(75, 75, &world.game);
    level().eraseTile(175, 175);
    EXPECT_EQ(level().tiles[1][1], 0);
    EXPECT_EQ(level().tiles[3][3], 1);
}

TEST_F(CollisionTest, ATileIsNeverLeftWhereTheCharacterTouchesOne) {
    placeCharacter(105, 105);  // pixels 105 to 149, reaching 150 on the right and below
    level().placeTile(120, 120, &world.game);
    level().placeTile(160, 120, &world.game);
    level().placeTile(160, 160, &world.game);
    EXPECT_EQ(level().tiles[2][2], 0);
    EXPECT_EQ(level().tiles[2][3], 0);
    EXPECT_EQ(level().tiles[3][3], 0);

    level().placeTile(210, 120, &world.game);  // clear of the box
    EXPECT_EQ(level().tiles[2][4], 1);
}

TEST_F(CollisionTest, WhileTheCharacterCollidesEveryPlacementIsTakenBack) {
    placeCharacter(5, 100);  // overlapping the left wall
    level().placeTile(375, 375, &world.game);
    EXPECT_EQ(level().tiles[7][7], 0);
}

TEST_F(CollisionTest, ErasingClearsAnInnerCellWhereverTheCharacterIs) {
    placeCharacter(100, 100);
    level().tiles[1][1] = 1;
    level().tiles[2][2] = 1;
    level().eraseTile(75, 75);
    level().eraseTile(120, 120);
    level().eraseTile(175, 175);  // already empty
    EXPECT_EQ(level().tiles[1][1], 0);
    EXPECT_EQ(level().tiles[2][2], 0);
    EXPECT_EQ(level().tiles[3][3], 0);
}

TEST_F(CollisionTest, CoinsAreTakenOnlyWhileUpsideDown) {
    level().coins[2][2] = 1;
    level().coinsBackup[2][2] = 1;
    level().collectCoins(100, 100, 45, 45);
    EXPECT_EQ(level().coins[2][2], 1);

    level().inverted = true;
    level().collectCoins(100, 100, 45, 45);
    EXPECT_EQ(level().coins[2][2], 0);
    EXPECT_EQ(level().coinsBackup[2][2], 1);
}

TEST_F(CollisionTest, OneTouchTakesEveryCoinUnderTheCorners) {
    level().inverted = true;
    level().coins[2][2] = 1;
    level().coins[3][3] = 1;
    level().coins[4][4] = 1;  // beyond the corners
    level().collectCoins(120, 120, 45, 45);
    EXPECT_EQ(level().coins[2][2], 0);
    EXPECT_EQ(level().coins[3][3], 0);
    EXPECT_EQ(level().coins[4][4], 1);
}

TEST_F(CollisionTest, NoCoinIsTakenByARectangleReachingOutOfTheGrid) {
    level().inverted = true;
    level().coins[10][2] = 1;
    level().collectCoins(100, 510, 45, 45);  // bottom row 11 is in the grid
    EXPECT_EQ(level().coins[10][2], 0);
    level().coins[11][2] = 1;
    level().collectCoins(100, 555, 45, 45);  // top row 11, but bottom row 12 is not
    EXPECT_EQ(level().coins[11][2], 1);
}
