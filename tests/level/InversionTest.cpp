/*
 * Checks how a level is turned upside down and back, and how its coins are scattered. Turning the
 * tiles mirrors the rows and flips the level's flag; turning the coins is a separate call that
 * mirrors only the coin layer, so a whole turn takes both. The backup is never mirrored, so
 * restoring from it fits only once the level is upright again. The scattering tests replace the
 * random draws, so that the cells and the number of draws used can be foretold.
 */
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace {

// The rules need no pictures and no video: a bare 12 x 15 level.
class InversionTest : public testing::Test {
protected:
    Level bare{12, 15, Level::Pictures::none};

    Level& level() { return bare; }
};

// Lists the set cells row by row and by column within a row; the expected lists have to be written
// in that order.
std::vector<std::pair<int, int>> coinCells(const Layer& layer) {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < layer.rows; ++r) {
        for (int c = 0; c < layer.cols; ++c) {
            if (layer[r][c] != 0) {
                cells.emplace_back(r, c);
            }
        }
    }
    return cells;
}

}  // namespace

TEST_F(InversionTest, TurningTheTilesMirrorsTheRowsAndKeepsTheBorder) {
    level().tiles[1][5] = 1;
    Layer before = level().tiles;

    level().invertTiles();
    EXPECT_TRUE(level().inverted);
    EXPECT_EQ(level().tiles[1][5], 0);
    // Row r goes to row 11 - r, so row 1 lands in row 10 and the column stays.
    EXPECT_EQ(level().tiles[10][5], 1);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 15; ++c) {
            if (r == 0 || r == 11 || c == 0 || c == 14) {
                EXPECT_EQ(level().tiles[r][c], 1);
            }
        }
    }

    level().invertTiles();
    EXPECT_FALSE(level().inverted);
    EXPECT_EQ(level().tiles.cells, before.cells);
}

TEST_F(InversionTest, TurningTheCoinsLeavesTheFlagAndTheBackupAlone) {
    level().coins[2][7] = 1;
    level().coinsBackup[2][7] = 1;

    level().invertCoins();

    EXPECT_EQ(level().coins[2][7], 0);
    // The coin from row 2 is now in 11 - 2 = 9, while the backup still has it in row 2.
    EXPECT_EQ(level().coins[9][7], 1);
    EXPECT_FALSE(level().inverted);
    EXPECT_EQ(coinCells(level().coinsBackup), (std::vector<std::pair<int, int>>{{2, 7}}));
}

TEST_F(InversionTest, RestoringBringsBackEveryCoinTakenUpsideDown) {
    level().coins[4][3] = level().coinsBackup[4][3] = 1;
    level().coins[6][5] = level().coinsBackup[6][5] = 1;
    level().invertTiles();
    level().invertCoins();
    // The box runs from 155 to 195 and from 355 to 395, all within column 3 and row 7. The other
    // coin, mirrored from row 6 to row 5, is left.
    level().collectCoins(155, 355, 40, 40);  // row 7 column 3: the mirrored (4, 3)
    ASSERT_EQ(level().coins.countSet(), 1);

    // The turn back comes before the restoring, since the backup holds the upright places.
    level().invertTiles();
    level().invertCoins();
    level().restoreCoins();

    EXPECT_EQ(level().coins.cells, level().coinsBackup.cells);
}

TEST_F(InversionTest, ScatteringFollowsTheDrawsRowByRowOnOddColumns) {
    // Columns 2, 3, 5, 2, 3, 5, ... on rows 2 to 10, then from 3 again.
    ScriptedRandom random({1, 2, 4});
    level().scatterCoins();

    EXPECT_EQ(ScriptedRandom::seeds, 1);
    EXPECT_EQ(ScriptedRandom::next, 15u);  // ten placements out of fifteen draws
    EXPECT_EQ(
        coinCells(level().coins),
        (std::vector<std::pair<int, int>>{
            {3, 3}, {4, 3}, {4, 5}, {5, 5}, {6, 3}, {7, 3}, {7, 5}, {8, 5}, {9, 3}, {10, 5}}));
    EXPECT_EQ(level().coinsBackup.cells, level().coins.cells);
}

TEST_F(InversionTest, APlacementOnATakenCellStillCounts) {
    ScriptedRandom random({0});  // always column 1
    level().scatterCoins();
    // Rows 2 to 10, then row 3 a second time: nine coins for ten placements.
    EXPECT_EQ(ScriptedRandom::next, 10u);
    EXPECT_EQ(level().coins.countSet(), 9);
    EXPECT_EQ(level().coins[1][1], 0);
    EXPECT_EQ(level().coins[11][1], 0);
}

TEST_F(InversionTest, ScatteringClearsBothCoinLayersFirst) {
    level().coins.cells.assign(level().coins.cells.size(), 1);
    // The 7 differs from the 1 of a placed coin, so anything left over in the backup would show in
    // the comparison below.
    level().coinsBackup.cells.assign(level().coinsBackup.cells.size(), 7);
    ScriptedRandom random({0});
    level().scatterCoins();
    EXPECT_EQ(level().coins.countSet(), 9);
    EXPECT_EQ(level().coinsBackup.cells, level().coins.cells);
}

TEST_F(InversionTest, ScatteredCoinsLieOnlyOnOddInnerColumnsBelowRowOne) {
    SeededInTurn random;
    for (auto [rows, cols] : {std::pair{12, 15}, std::pair{13, 16}, std::pair{23, 26}}) {
        Level scattered(rows, cols, Level::Pictures::none);
        for (int run = 0; run < 200; ++run) {
            scattered.scatterCoins();
            int coins = scattered.coins.countSet();
            ASSERT_GE(coins, 1);
            // Ten placements give fewer coins when some fall on the same cell.
            ASSERT_LE(coins, 10);
            ASSERT_EQ(scattered.coinsBackup.cells, scattered.coins.cells);
            for (auto [r, c] : coinCells(scattered.coins)) {
                ASSERT_GE(r, 2);
                ASSERT_LE(r, rows - 2);
                ASSERT_GE(c, 1);
                ASSERT_LE(c, cols - 2);
                ASSERT_EQ(c % 2, 1) << "column " << c << " of " << cols;
            }
        }
    }
}
