/*
 * Checks what a new level holds: its walls, empty coin layers, pixel bounds, pictures and the line
 * it prints. Pictures are shared, so a level made while the game's level lives takes that level's
 * images, and the files are read only when there is none to take from. The picture tests therefore
 * depend on order: remove the files, keep or drop the game's level, and only then build the new
 * one. The tests of the bare rules load no pictures and need no world.
 */
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace {

class LevelGridTest : public testing::Test {
protected:
    // Declared before the world, so it is set up first and goes last.
    WorkingDirectory dir;
    TestWorld world;
};

}  // namespace

TEST_F(LevelGridTest, IsBuiltWalledEmptyAndUpright) {
    for (auto [rows, cols] : {std::pair{12, 15}, std::pair{23, 26}, std::pair{5, 3}}) {
        // Made anew for each size, so the output compared is that of one level.
        CapturedOutput output;
        Level level(rows, cols);

        EXPECT_EQ(output.out(), "New Level created.\n");
        EXPECT_EQ(level.rows, rows);
        EXPECT_EQ(level.cols, cols);
        EXPECT_EQ(level.tileSize, 50);
        EXPECT_FALSE(level.inverted);
        EXPECT_EQ(level.bounds.x, 0);
        EXPECT_EQ(level.bounds.y, 0);
        EXPECT_EQ(level.bounds.w, cols * 50);
        EXPECT_EQ(level.bounds.h, rows * 50);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                bool border = r == 0 || r == rows - 1 || c == 0 || c == cols - 1;
                EXPECT_EQ(level.tiles[r][c], border ? 1 : 0) << r << ", " << c;
                EXPECT_EQ(level.coins[r][c], 0);
                EXPECT_EQ(level.coinsBackup[r][c], 0);
            }
        }
    }
}

TEST(LevelRulesTest, TurnWorldPixelsIntoCellsByTruncatingDivision) {
    const Level level(12, 15, Level::Pictures::none);
    // Division toward zero makes cell 0 reach from -49 to 49, so a point slightly left of or above
    // the level counts as the border. Nothing is clipped to the grid: 750 gives column 15, one
    // past the last.
    const std::pair<int, int> cases[] = {
        {0, 0},  {49, 0},  {50, 1},   {599, 11}, {749, 14},  {750, 15},
        {-1, 0}, {-49, 0}, {-50, -1}, {-99, -1}, {-100, -2},
    };
    for (auto [pixel, cell] : cases) {
        EXPECT_EQ(level.cellOf(pixel), cell) << pixel;
    }
}

TEST_F(LevelGridTest, AMissingPictureIsReportedInLoadingOrderAndTheLevelIsStillMade) {
    dir.removePicture(assets::coinPicture.name);
    // The game's level holds the pictures it shares; without it they are
    // read from disk again.
    world.game.level.reset();
    // Captures both streams as one text, which lets the test see that the error comes before the
    // creation message.
    CapturedOutput output(true);
    Level level(12, 15);

    EXPECT_EQ(output.merged(), pictureErrorLine(assets::coinPicture) + "New Level created.\n");
    EXPECT_EQ(level.coinImage, nullptr);
    EXPECT_NE(level.tileImage, nullptr);
    EXPECT_NE(level.borderImage, nullptr);
    EXPECT_NE(level.coinRevImage, nullptr);
    EXPECT_NE(level.infoImage, nullptr);
}

TEST_F(LevelGridTest, ANewLevelTakesThePicturesOfTheLevelItReplacesWithoutReadingThemAgain) {
    const Level& current = world.level();
    // With the files gone, the new level can get its pictures only from the current one.
    for (const assets::Asset* picture :
         {&assets::tileSheet, &assets::borderSheet, &assets::coinPicture, &assets::ghostCoinPicture,
          &assets::infoPicture}) {
        dir.removePicture(picture->name);
    }
    CapturedOutput output;
    Level next(13, 16);

    EXPECT_EQ(output.err(), "");
    EXPECT_NE(next.tileImage, nullptr);
    // Equal pointers mean the same surface is shared, not a second copy of it.
    EXPECT_EQ(next.tileImage, current.tileImage);
    EXPECT_EQ(next.borderImage, current.borderImage);
    EXPECT_EQ(next.coinImage, current.coinImage);
    EXPECT_EQ(next.coinRevImage, current.coinRevImage);
    EXPECT_EQ(next.infoImage, current.infoImage);
}

TEST(LevelRulesTest, ALevelForTheRulesAloneLoadsNoPictureAndSaysNothing) {
    CapturedOutput output;
    Level bare(12, 15, Level::Pictures::none);
    EXPECT_EQ(output.out(), "");
    EXPECT_EQ(output.err(), "");
    EXPECT_EQ(bare.tileImage, nullptr);
    EXPECT_EQ(bare.infoImage, nullptr);
    // Two full rows of 15 and the two side columns over the 10 rows between them, so no corner is
    // counted twice.
    EXPECT_EQ(bare.tiles.countSet(), 2 * 15 + 2 * 10);
    EXPECT_EQ(bare.bounds.w, 750);
}
