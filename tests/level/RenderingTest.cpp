/*
 * Draws a level into off-screen surfaces and reads the pixels back to tell which picture each
 * cell, coin and panel mark shows. The fixture writes small made-up pictures to a working
 * directory, builds a world on them, and the tests then set bytes in the level's tile and coin
 * grids before calling draw(). shownAt() works backwards from the pixels to a piece and sheet row,
 * which is compared with the tables in facts. A test that changes the picture files makes a new
 * level afterwards, since the world's first level was built on the old ones.
 */
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Fixture sheets in which every pixel tells its piece and its place in the
// piece, so that a wrong piece or a shifted source rectangle shows.
Canvas numberedSheet(int pieces, int sheetRows, int firstBlue) {
    // Red and green give the place within the 50-pixel piece in steps of 5, at most 245, and blue
    // gives the piece in steps of 6. With 16 pieces from 0 the tile sheet's blue runs from 0 to
    // 90; the border sheet's two rows of 8 from 120 run to 210. The ranges must stay apart and
    // within a byte, or shownAt() could take one piece for another.
    Canvas sheet(pieces * 50, sheetRows * 50);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            int id = x / 50 + pieces * (y / 50);
            sheet.set(x, y,
                      {static_cast<uint8_t>(x % 50 * 5), static_cast<uint8_t>(y % 50 * 5),
                       static_cast<uint8_t>(firstBlue + id * 6), 255});
        }
    }
    return sheet;
}

// Blue names the picture, red and green the place in it. Red is x itself, so each column of the
// 190-pixel info picture differs; a width above 256 would repeat, as would a height above 51.
Canvas gradient(int w, int h, uint8_t blue) {
    Canvas picture(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            picture.set(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y * 5), blue, 255});
        }
    }
    return picture;
}

// What shownAt() finds in a cell. The comparison and the stream operator let EXPECT_EQ check it
// and print a mismatch in words.
struct Shown {
    bool border;  // from the border sheet, else from the tile sheet
    int piece;
    int sheetRow;
    bool operator==(const Shown& other) const {
        return border == other.border && piece == other.piece && sheetRow == other.sheetRow;
    }
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << (shown.border ? "border" : "tile") << " piece " << shown.piece << " row "
               << shown.sheetRow;
}

class RenderingTest : public testing::Test {
protected:
    WorkingDirectory dir;
    // Optional so that it is built in SetUp(), after the pictures are written. Declared after dir,
    // it is also destroyed before it.
    std::optional<TestWorld> world;

    void SetUp() override {
        dir.writePicture(assets::tileSheet.name, numberedSheet(16, 1, 0));
        dir.writePicture(assets::borderSheet.name, numberedSheet(8, 2, 120));
        dir.writePicture(assets::coinPicture.name, gradient(50, 50, 230));
        dir.writePicture(assets::ghostCoinPicture.name, gradient(50, 50, 245));
        dir.writePicture(assets::infoPicture.name, gradient(190, 50, 250));
        dir.writePicture(assets::panelPicture.name, Canvas(580, 80, {10, 20, 30, 255}));
        world.emplace();
        world->showWholeWorld();
    }

    Level& level() { return world->level(); }
    // The new level becomes the one level() and draw() use, and it shows the picture files as they
    // stand at this call.
    Level& useLevel(int rows, int cols) { return world->useLevel(rows, cols); }
    SDL_Surface* worldSurface() { return world->display->world; }
    SDL_Surface* overlay() { return world->display->overlay.get(); }

    // Clears first, so that nothing from an earlier draw in the same test is left in the world to
    // match by mistake.
    void draw() {
        world->display->clear();
        level().draw(&world->game);
    }

    // Which piece of which sheet the cell shows, if any.
    std::optional<Shown> shownAt(int row, int col) {
        const int ts = facts::tileSize;
        // A level without a border picture skips this search, and its cells are looked for among
        // the tile pieces alone.
        for (int s = 0; s < 2 && level().borderImage != nullptr; ++s) {
            for (int k = 0; k < facts::borderPieceCount; ++k) {
                if (showsPicture(worldSurface(), col * ts, row * ts, level().borderImage.get(),
                                 k * ts, s * ts, ts, ts)) {
                    return Shown{true, k, s};
                }
            }
        }
        // Inner pieces lie in a single row, so the source y is 0. A cell of plain background
        // matches no piece and gives nullopt.
        for (int k = 0; k < facts::innerPieceCount; ++k) {
            if (showsPicture(worldSurface(), col * ts, row * ts, level().tileImage.get(), k * ts, 0,
                             ts, ts)) {
                return Shown{false, k, 0};
            }
        }
        return std::nullopt;
    }
    static Shown innerPiece(facts::Neighbours solid) {
        return {false, facts::innerPieceFor(solid), 0};
    }

    // The mark's part of the info picture shows at its place on the panel.
    static bool showsMark(SDL_Surface* panel, const facts::Rect& place, SDL_Surface* info,
                          const facts::Rect& mark) {
        return showsPicture(panel, place.x, place.y, info, mark.x, mark.y, mark.w, mark.h);
    }

    bool showsCoin(int row, int col, SDL_Surface* coin) {
        const int ts = facts::tileSize;
        return showsPicture(worldSurface(), col * ts, row * ts, coin, 0, 0, ts, ts);
    }
};

}  // namespace

TEST_F(RenderingTest, AFreshLevelIsWalledWithCornersAndEdgesFacingTheRoom) {
    draw();
    const int last = 11;
    const int lastCol = 14;
    EXPECT_EQ(shownAt(0, 0), (Shown{true, facts::topLeftCorner, facts::joinedRow}));
    EXPECT_EQ(shownAt(last, 0), (Shown{true, facts::bottomLeftCorner, facts::joinedRow}));
    EXPECT_EQ(shownAt(0, lastCol), (Shown{true, facts::topRightCorner, facts::joinedRow}));
    EXPECT_EQ(shownAt(last, lastCol), (Shown{true, facts::bottomRightCorner, facts::joinedRow}));
    for (int c = 1; c < lastCol; ++c) {
        EXPECT_EQ(shownAt(0, c), (Shown{true, facts::topEdge, facts::facingTheRoomRow}))
            << "top, column " << c;
        EXPECT_EQ(shownAt(last, c), (Shown{true, facts::bottomEdge, facts::facingTheRoomRow}))
            << "bottom, column " << c;
    }
    for (int r = 1; r < last; ++r) {
        EXPECT_EQ(shownAt(r, 0), (Shown{true, facts::leftEdge, facts::facingTheRoomRow}))
            << "left, row " << r;
        EXPECT_EQ(shownAt(r, lastCol), (Shown{true, facts::rightEdge, facts::facingTheRoomRow}))
            << "right, row " << r;
        for (int c = 1; c < lastCol; ++c) {
            // The middle of each inner cell, such as (75, 75) for row 1, column 1.
            ASSERT_EQ(pixelAt(worldSurface(), c * 50 + 25, r * 50 + 25), levelBackground);
        }
    }
}

TEST_F(RenderingTest, TheBackgroundCoversTheLevelAndNothingElse) {
    // A marker colour fills the surface and the level is drawn directly, because draw() would
    // clear the marker away. The 12 by 15 level covers 750 by 600 pixels, so x 750 and y 600 are
    // the first ones outside it.
    SDL_FillRect(worldSurface(), nullptr, SDL_MapRGB(worldSurface()->format, 1, 2, 3));
    level().draw(&world->game);
    EXPECT_EQ(pixelAt(worldSurface(), 60, 60), levelBackground);
    EXPECT_EQ(pixelAt(worldSurface(), 699, 549), levelBackground);
    EXPECT_EQ(pixelAt(worldSurface(), 750, 10), (Rgba{1, 2, 3, 255}));
    EXPECT_EQ(pixelAt(worldSurface(), 10, 600), (Rgba{1, 2, 3, 255}));
}

// The background is left out only under pieces that cover it wholly.
TEST_F(RenderingTest, ASeeThroughPieceShowsTheBackgroundBehindIt) {
    // Alpha 0 under a strong red: the pixel would be red if alpha were ignored, and the marker
    // colour {1, 2, 3} if the background were left out here.
    dir.writePicture(assets::tileSheet.name, Canvas(16 * 50, 50, {200, 10, 10, 0}));
    Level& seeThrough = useLevel(12, 15);
    seeThrough.tiles[5][5] = 1;
    SDL_FillRect(worldSurface(), nullptr, SDL_MapRGB(worldSurface()->format, 1, 2, 3));
    seeThrough.draw(&world->game);
    EXPECT_EQ(pixelAt(worldSurface(), 5 * 50 + 25, 5 * 50 + 25), levelBackground);
}

TEST_F(RenderingTest, AnEdgeCellJoinsItsSolidInwardNeighbourOnly) {
    struct Case {
        int innerRow, innerCol, edgeRow, edgeCol, piece;
        int alongRow, alongCol;  // a neighbour along the edge
    };
    const Case cases[] = {
        {1, 5, 0, 5, facts::topEdge, 0, 4},
        {10, 5, 11, 5, facts::bottomEdge, 11, 6},
        {5, 1, 5, 0, facts::leftEdge, 4, 0},
        {5, 13, 5, 14, facts::rightEdge, 6, 14},
    };
    for (const Case& c : cases) {
        // A fresh level for each case, so that the previous inner tile cannot join anything.
        Level& fresh = useLevel(12, 15);
        fresh.tiles[c.innerRow][c.innerCol] = 1;
        draw();
        EXPECT_EQ(shownAt(c.edgeRow, c.edgeCol), (Shown{true, c.piece, facts::joinedRow}));
        EXPECT_EQ(shownAt(c.alongRow, c.alongCol), (Shown{true, c.piece, facts::facingTheRoomRow}));
    }
    // Still the last case's level: the tile at column 13 has the wall at column 14 on its right.
    // The fields run above, below, left, right.
    EXPECT_EQ(shownAt(5, 13), innerPiece({false, false, false, true}));  // only the right one
}

// The artwork paints each piece by the same table (checked there), so the
// piece drawn is the one whose joins match the cell's neighbours.
TEST_F(RenderingTest, AnInnerCellTakesThePieceOfItsSolidNeighbours) {
    for (bool diagonals : {false, true}) {
        for (int piece = 0; piece < facts::innerPieceCount; ++piece) {
            const facts::Neighbours& c = facts::innerPieces[piece];
            // In a 9 by 9 level the cells around (4, 4) stay clear of the walls at 0 and 8, so
            // just the tiles set here decide the piece.
            Level& grid = useLevel(9, 9);
            grid.tiles[4][4] = 1;
            grid.tiles[3][4] = c.above;
            grid.tiles[5][4] = c.below;
            grid.tiles[4][3] = c.left;
            grid.tiles[4][5] = c.right;
            // The diagonal cells are set in the second pass, and the expected piece stays the
            // same: they must not count as neighbours.
            for (auto [r, col] : {std::pair{3, 3}, {3, 5}, {5, 3}, {5, 5}}) {
                grid.tiles[r][col] = diagonals;
            }
            draw();
            EXPECT_EQ(shownAt(4, 4), (Shown{false, piece, 0}))
                << "above " << c.above << " below " << c.below << " left " << c.left << " right "
                << c.right << (diagonals ? " with diagonals" : "");
        }
    }
}

TEST_F(RenderingTest, AnyNonZeroByteCountsAsSet) {
    // Values other than 1, both as a cell's own tile and as its neighbour's, would fail a
    // comparison with 1.
    level().tiles[4][4] = 2;
    level().tiles[3][4] = 255;
    level().coins[6][6] = 2;
    draw();
    EXPECT_EQ(shownAt(4, 4), innerPiece({true, false, false, false}));
    EXPECT_EQ(shownAt(3, 4), innerPiece({false, true, false, false}));
    EXPECT_TRUE(showsCoin(6, 6, level().coinRevImage.get()));
}

TEST_F(RenderingTest, CoinsShowTheirPictureForTheOrientationOverTheTiles) {
    level().coins[3][3] = 1;
    level().tiles[5][5] = 1;
    // A coin on a tile: the whole coin picture matches only if it is drawn after the tile.
    level().coins[5][5] = 1;
    draw();
    EXPECT_TRUE(showsCoin(3, 3, level().coinRevImage.get()));
    EXPECT_TRUE(showsCoin(5, 5, level().coinRevImage.get()));

    // Upright coins show coinRevImage, and upside down they show coinImage.
    level().inverted = true;
    draw();
    EXPECT_TRUE(showsCoin(3, 3, level().coinImage.get()));
    EXPECT_TRUE(showsCoin(5, 5, level().coinImage.get()));
}

TEST_F(RenderingTest, TheModeMarkShowsTheOrientationOnThePanel) {
    SDL_Surface* info = level().infoImage.get();
    const facts::Rect place = facts::modeMarkPlace;
    draw();
    EXPECT_TRUE(showsMark(overlay(), place, info, facts::uprightMark));
    level().inverted = true;
    draw();
    EXPECT_TRUE(showsMark(overlay(), place, info, facts::upsideDownMark));
    // One pixel left of the mark and one diagonally past its lower right corner keep the panel's
    // colour, so the mark does not spill over there.
    EXPECT_EQ(pixelAt(overlay(), place.x - 1, place.y), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(pixelAt(overlay(), place.x + place.w, place.y + place.h), (Rgba{10, 20, 30, 255}));
}

TEST_F(RenderingTest, TheCountMarkShowsTheCoinsLeft) {
    SDL_Surface* info = level().infoImage.get();
    // The glyphs lie 19 pixels apart from the count of 1: 9 coins give 8 * 19 = 152, and 10 give
    // 171.
    for (auto [coins, glyphX] : {std::pair{1, 0}, {9, 152}, {10, 171}}) {
        level().coins.clear();
        for (int i = 0; i < coins; ++i) {
            // Ten coins fill rows 1 to 10 of the column, which is all the room between the walls.
            level().coins[1 + i][1] = 1;
        }
        draw();
        EXPECT_EQ(facts::countGlyph(coins).x, glyphX);
        EXPECT_TRUE(showsMark(overlay(), facts::countMarkPlace, info, facts::countGlyph(coins)))
            << coins;
    }
}

TEST_F(RenderingTest, NoCoinsLeftKeepsTheLastCountOnThePanel) {
    level().coins[2][1] = 1;
    level().coins[3][1] = 1;
    draw();
    // With no coins, draw() must leave the count mark alone, so the glyph for 2 from the first
    // draw is still there.
    level().coins.clear();
    draw();
    EXPECT_TRUE(
        showsMark(overlay(), facts::countMarkPlace, level().infoImage.get(), facts::countGlyph(2)));
}

TEST_F(RenderingTest, MissingPicturesDrawNothingButTheRestIsStillDrawn) {
    for (const char* name :
         {assets::borderSheet.name, assets::coinPicture.name, assets::infoPicture.name}) {
        dir.removePicture(name);
    }
    // Made after the files are removed, so that it has to do without them.
    Level& partial = useLevel(12, 15);
    partial.tiles[5][5] = 1;
    partial.coins[2][2] = 1;
    // The panel is gone too, so overlay() is null from here on and the marks have nowhere to go.
    world->display->overlay.reset();
    draw();
    EXPECT_EQ(pixelAt(worldSurface(), 10, 10), levelBackground);  // no border piece
    EXPECT_EQ(shownAt(5, 5), innerPiece({false, false, false, false}));
    // An upright level needs coinRevImage, which is still there although the picture of
    // coinPicture was removed.
    EXPECT_TRUE(showsCoin(2, 2, partial.coinRevImage.get()));
}
