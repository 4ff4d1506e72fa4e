#include "Png.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

Canvas committed(const std::string& name) {
    std::optional<Canvas> picture = readPng(std::string(KORVN_DATA_DIR) + "/" + name);
    EXPECT_TRUE(picture.has_value()) << name;
    return picture.value_or(Canvas(0, 0));
}

bool opaque(const Canvas& picture, int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            if (picture.at(col, row).a != 255) {
                return false;
            }
        }
    }
    return true;
}

bool sameBlock(const Canvas& a, int ax, int ay, const Canvas& b, int bx, int by, int w, int h) {
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            if (a.at(ax + col, ay + row) != b.at(bx + col, by + row)) {
                return false;
            }
        }
    }
    return true;
}

// The middle of one side of a 50 x 50 piece: its outermost line of pixels.
enum Side { Top, Bottom, Left, Right };
Canvas sideOf(const Canvas& sheet, int pieceX, int pieceY, Side side) {
    switch (side) {
        case Top:
            return sheet.part(pieceX + 10, pieceY, 30, 1);
        case Bottom:
            return sheet.part(pieceX + 10, pieceY + 49, 30, 1);
        case Left:
            return sheet.part(pieceX, pieceY + 10, 1, 30);
        default:
            return sheet.part(pieceX + 49, pieceY + 10, 1, 30);
    }
}

}  // namespace

TEST(ArtworkTest, TheCommittedPicturesAreWhatTheSourcesPaint) {
    std::string pattern = (fs::temp_directory_path() / "korvn-art-XXXXXX").string();
    fs::path out = mkdtemp(pattern.data());
    std::string command = std::string(MAKE_ARTWORK) + " " + ARTWORK_SOURCES + " " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<std::string> names = pictureNames();
    names.push_back("icon.png");
    for (const std::string& name : names) {
        std::optional<Canvas> painted = readPng((out / name).string());
        ASSERT_TRUE(painted.has_value()) << name;
        Canvas inData = committed(name);
        ASSERT_EQ(painted->width, inData.width) << name;
        ASSERT_EQ(painted->height, inData.height) << name;
        EXPECT_TRUE(painted->pixels == inData.pixels)
            << name << " differs: run cmake --build build --target artwork-data";
    }
    fs::remove_all(out);
}

TEST(ArtworkTest, TheMenusFillTheWindowOpaquely) {
    for (const char* name : {"bg_menuMain.png", "bg_menuPause.png", "bg_menuExit.png"}) {
        Canvas menu = committed(name);
        EXPECT_EQ(menu.width, 600) << name;
        EXPECT_EQ(menu.height, 600) << name;
        EXPECT_TRUE(opaque(menu, 0, 0, 600, 600)) << name;
    }
}

TEST(ArtworkTest, ThePanelIsOpaqueUnderBothMarksAndTheMarksMatchIt) {
    Canvas panel = committed("static_screen.png");
    Canvas info = committed("map_info.png");
    ASSERT_GE(panel.width, 580);
    ASSERT_GE(panel.height, 80);
    ASSERT_GE(info.width, 190);
    ASSERT_GE(info.height, 50);
    EXPECT_TRUE(opaque(panel, 150, 30, 22, 21));
    EXPECT_TRUE(opaque(panel, 500, 30, 19, 25));

    // Under each mark the panel has one colour, and every mark and glyph is
    // opaque over its whole rectangle with that colour at its rim, so a mark
    // drawn over another leaves nothing of it.
    Rgba well = panel.at(150, 30);
    EXPECT_TRUE(sameBlock(panel, 150, 30, Canvas(22, 21, well), 0, 0, 22, 21));
    EXPECT_TRUE(sameBlock(panel, 500, 30, Canvas(19, 25, well), 0, 0, 19, 25));
    std::vector<std::array<int, 4>> rects = {{0, 0, 22, 21}, {25, 0, 22, 21}};
    for (int n = 1; n <= 10; ++n) {
        rects.push_back({19 * (n - 1), 25, 19, 25});
    }
    for (auto [x, y, w, h] : rects) {
        EXPECT_TRUE(opaque(info, x, y, w, h)) << x << ", " << y;
        EXPECT_EQ(info.at(x, y), well) << x << ", " << y;
        EXPECT_EQ(info.at(x + w - 1, y + h - 1), well) << x << ", " << y;
    }
    EXPECT_FALSE(sameBlock(info, 0, 0, info, 25, 0, 22, 21));
}

TEST(ArtworkTest, TheSixteenInnerPiecesShowTheirJoins) {
    Canvas sheet = committed("tile.png");
    ASSERT_GE(sheet.width, 800);
    ASSERT_GE(sheet.height, 50);
    // Which neighbours of each piece are solid: above, below, left, right.
    const bool solid[16][4] = {
        {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 1},
        {1, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 1, 0}, {0, 0, 1, 1}, {1, 1, 0, 0}, {0, 1, 1, 1},
        {1, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 1},
    };
    const int whole = 15 * 50;  // joined on every side: the bare texture
    for (int k = 0; k < 16; ++k) {
        for (Side side : {Top, Bottom, Left, Right}) {
            bool joins =
                sideOf(sheet, k * 50, 0, side).pixels == sideOf(sheet, whole, 0, side).pixels;
            EXPECT_EQ(joins, solid[k][side]) << "piece " << k << " side " << side;
        }
        EXPECT_TRUE(opaque(sheet, k * 50 + 10, 10, 30, 30)) << k;
        for (int other = 0; other < k; ++other) {
            EXPECT_FALSE(sameBlock(sheet, k * 50, 0, sheet, other * 50, 0, 50, 50))
                << k << " and " << other;
        }
    }
}

TEST(ArtworkTest, TheWallsJoinInwardInTheirFirstRowAndFaceTheRoomInTheSecond) {
    Canvas border = committed("tile2.png");
    Canvas tiles = committed("tile.png");
    ASSERT_GE(border.width, 400);
    ASSERT_GE(border.height, 100);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(opaque(border, k * 50 + 10, 10, 30, 30)) << "corner " << k;
    }
    const Side inward[4] = {Bottom, Top, Right, Left};  // of edges 4 to 7
    for (int e = 0; e < 4; ++e) {
        int x = (4 + e) * 50;
        Canvas texture = sideOf(tiles, 15 * 50, 0, inward[e]);
        EXPECT_EQ(sideOf(border, x, 0, inward[e]).pixels, texture.pixels) << "edge " << 4 + e;
        EXPECT_NE(sideOf(border, x, 50, inward[e]).pixels, texture.pixels) << "edge " << 4 + e;
    }
}

// The game copies opaque pictures instead of blending them, which is what
// keeps a level full of tiles cheap to draw.
TEST(ArtworkTest, TheTileSheetsAreOpaque) {
    Canvas tiles = committed("tile.png");
    Canvas border = committed("tile2.png");
    EXPECT_TRUE(opaque(tiles, 0, 0, tiles.width, tiles.height));
    EXPECT_TRUE(opaque(border, 0, 0, border.width, border.height));
}

TEST(ArtworkTest, TheTakeableCoinIsBrightAndTheWaitingOneAGhost) {
    Canvas coin = committed("coin.png");
    Canvas ghost = committed("coin_rev.png");
    for (const Canvas* picture : {&coin, &ghost}) {
        EXPECT_EQ(picture->width, 50);
        EXPECT_EQ(picture->height, 50);
        EXPECT_EQ(picture->at(0, 0).a, 0);
    }
    EXPECT_EQ(coin.at(25, 25).a, 255);
    int opaqueGhost = 0;
    for (const Rgba& pixel : ghost.pixels) {
        opaqueGhost += pixel.a == 255 ? 1 : 0;
    }
    EXPECT_EQ(opaqueGhost, 0);
}

TEST(ArtworkTest, TheFigureWalksInBothFacingsWithItsFeetOnTheGround) {
    Canvas sheet = committed("player.png");
    ASSERT_GE(sheet.width, 180);
    ASSERT_GE(sheet.height, 135);
    EXPECT_EQ(sheet.at(0, 0).a, 0);
    for (int row = 0; row < 3; ++row) {
        for (int frame = 0; frame < 4; ++frame) {
            Canvas cell = sheet.part(frame * 45, row * 45, 45, 45);
            int lowest = -1;
            for (int y = 0; y < 45; ++y) {
                for (int x = 0; x < 45; ++x) {
                    lowest = cell.at(x, y).a != 0 ? y : lowest;
                }
            }
            EXPECT_GE(lowest, 0) << "row " << row << " frame " << frame << " is empty";
            if (row < 2) {
                EXPECT_EQ(lowest, 44) << "row " << row << " frame " << frame;
            }
            for (int other = 0; other < frame; ++other) {
                EXPECT_FALSE(
                    sameBlock(sheet, frame * 45, row * 45, sheet, other * 45, row * 45, 45, 45))
                    << "row " << row << ": frames " << frame << " and " << other;
            }
        }
        EXPECT_FALSE(sameBlock(sheet, 0, 0, sheet, 0, 45, 45, 45));
    }
}
