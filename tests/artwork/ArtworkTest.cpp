/*
 * Holds the PNG pictures kept in the data directory against the program that paints them, and then
 * against the sizes, rectangles and colours that facts, assets and palette give. The first test
 * runs that program and compares its pictures pixel by pixel; the later ones paint nothing and
 * check properties of the kept pictures. They load a picture through committed(), then pick out
 * cells, sides or single pixels and compare them with opaque(), sameBlock() and sideOf(). The
 * tests share no state, so they can run alone or in a different order.
 */
#include "Png.h"
#include "Shapes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// An unreadable picture marks the test as failed but does not stop it: the caller gets an empty 0
// x 0 canvas. Where a caller asserts a size next, that assertion ends the test before pixels are
// read.
Canvas committed(const std::string& name) {
    std::optional<Canvas> picture = readPng(std::string(KORVN_DATA_DIR) + "/" + name);
    EXPECT_TRUE(picture.has_value()) << name;
    return picture.value_or(Canvas(0, 0));
}

// The far edges are exclusive, and one pixel with alpha 254 is enough to fail. An empty rectangle
// counts as opaque, so a picture's size needs a check of its own.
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

bool opaque(const Canvas& picture, const facts::Rect& r) {
    return opaque(picture, r.x, r.y, r.w, r.h);
}

// Both canvases may be the same sheet, which is how two cells of one sheet are told apart. The
// caller keeps both blocks inside their canvases; nothing here checks it.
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
// Pixels 10 to 39 are taken along the side, leaving out 10 at each end, where the look of the
// adjoining sides reaches in. Top and Bottom give a 30 x 1 strip, Left and Right a 1 x 30 one, so
// strips are compared with strips of the same side.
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
    // mkdtemp writes the name it chose over the six X's, so the pattern has to be a string of its
    // own that can be changed.
    std::string pattern = (fs::temp_directory_path() / "korvn-art-XXXXXX").string();
    fs::path out = mkdtemp(pattern.data());
    fs::path icon = out / "icon";
    std::string command = std::string(MAKE_ARTWORK) + " " + ARTWORK_SOURCES + " " + out.string() +
                          " " + icon.string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    // The icon is listed by hand because its committed copy has a path of its own, while the other
    // pictures are found by name in the data directory.
    std::vector<std::pair<fs::path, std::string>> made = {{icon, KORVN_ICON}};
    for (const assets::Asset* picture : assets::pictures) {
        made.emplace_back(out / picture->name, std::string(KORVN_DATA_DIR) + "/" + picture->name);
    }
    for (const auto& [path, committedPath] : made) {
        const std::string name = path.filename().string();
        std::optional<Canvas> painted = readPng(path.string());
        // An ASSERT, because the optional is dereferenced below and must hold a picture by then.
        ASSERT_TRUE(painted.has_value()) << name;
        std::optional<Canvas> committedPicture = readPng(committedPath);
        ASSERT_TRUE(committedPicture.has_value()) << committedPath;
        const Canvas& inData = *committedPicture;
        ASSERT_EQ(painted->width, inData.width) << name;
        ASSERT_EQ(painted->height, inData.height) << name;
        // Decoded pixels are compared, not file bytes, so a PNG that is merely compressed
        // differently still passes. The comparison sits inside EXPECT_TRUE so that a failure
        // prints the advice and not the pixel data.
        EXPECT_TRUE(painted->pixels == inData.pixels)
            << name << " differs: run cmake --build build --target artwork-data";
    }
    fs::remove_all(out);
}

TEST(ArtworkTest, TheMenusFillTheWindowOpaquely) {
    for (const char* name : {assets::mainMenuPicture.name, assets::pauseMenuPicture.name,
                             assets::endScreenPicture.name}) {
        Canvas menu = committed(name);
        EXPECT_EQ(menu.width, facts::windowSize) << name;
        EXPECT_EQ(menu.height, facts::windowSize) << name;
        // Opacity over this square does not prove the size: a larger picture could pass here too,
        // hence the two checks before it.
        EXPECT_TRUE(opaque(menu, 0, 0, facts::windowSize, facts::windowSize)) << name;
    }
}

TEST(ArtworkTest, ThePanelIsOpaqueUnderBothMarksAndTheMarksMatchIt) {
    Canvas panel = committed(assets::panelPicture.name);
    Canvas info = committed(assets::infoPicture.name);
    ASSERT_GE(panel.width, facts::panelSource.w);
    ASSERT_GE(panel.height, facts::panelSource.h);
    // The glyph of the highest count is taken as the one reaching furthest right and down, so its
    // far corner bounds the info picture.
    facts::Rect lastGlyph = facts::countGlyph(facts::coinPlacements);
    ASSERT_GE(info.width, lastGlyph.x + lastGlyph.w);
    ASSERT_GE(info.height, lastGlyph.y + lastGlyph.h);
    const facts::Rect places[] = {facts::modeMarkPlace, facts::countMarkPlace};
    for (const facts::Rect& place : places) {
        EXPECT_TRUE(opaque(panel, place)) << place.x << ", " << place.y;
    }

    // Under each mark the panel has one colour, and every mark and glyph is
    // opaque over its whole rectangle with that colour at its rim, so a mark
    // drawn over another leaves nothing of it.
    Rgba well = panel.at(facts::modeMarkPlace.x, facts::modeMarkPlace.y);
    // A canvas filled with the one colour stands in for the expected block, so a single stray
    // pixel under a mark fails.
    for (const facts::Rect& place : places) {
        EXPECT_TRUE(sameBlock(panel, place.x, place.y, Canvas(place.w, place.h, well), 0, 0,
                              place.w, place.h));
    }
    std::vector<facts::Rect> marks = {facts::uprightMark, facts::upsideDownMark};
    // Counts start at 1; no glyph is asked for at 0.
    for (int n = 1; n <= facts::coinPlacements; ++n) {
        marks.push_back(facts::countGlyph(n));
    }
    // Opacity is tested over the whole rectangle, but the rim's colour only at two opposite
    // corners, top left and bottom right.
    for (const facts::Rect& r : marks) {
        EXPECT_TRUE(opaque(info, r)) << r.x << ", " << r.y;
        EXPECT_EQ(info.at(r.x, r.y), well) << r.x << ", " << r.y;
        EXPECT_EQ(info.at(r.x + r.w - 1, r.y + r.h - 1), well) << r.x << ", " << r.y;
    }
    // If both marks were the same picture, the checks above would still pass, so their difference
    // is tested by itself.
    EXPECT_FALSE(sameBlock(info, facts::uprightMark.x, facts::uprightMark.y, info,
                           facts::upsideDownMark.x, facts::upsideDownMark.y, facts::uprightMark.w,
                           facts::uprightMark.h));
}

// The game chooses each inner piece by the same table of neighbours, so a
// piece that joins where its table entry is empty would show as a seam.
TEST(ArtworkTest, TheSixteenInnerPiecesShowTheirJoins) {
    const int size = facts::tileSize;
    Canvas sheet = committed(assets::tileSheet.name);
    ASSERT_GE(sheet.width, facts::innerPieceCount * size);
    ASSERT_GE(sheet.height, size);
    // The piece with all four neighbours solid shows the texture on each side, which makes it the
    // measure for the others. Its index times the tile size is its x in the sheet.
    const int whole = facts::innerPieceFor({true, true, true, true}) * size;  // the bare texture
    for (int k = 0; k < facts::innerPieceCount; ++k) {
        const facts::Neighbours& solid = facts::innerPieces[k];
        const std::pair<Side, bool> sides[] = {
            {Top, solid.above}, {Bottom, solid.below}, {Left, solid.left}, {Right, solid.right}};
        // The test works both ways: a side marked solid must equal the whole piece's side, and a
        // side not marked must differ from it. For the piece with only above solid, Top must match
        // while Bottom, Left and Right must not.
        for (auto [side, joined] : sides) {
            bool joins =
                sideOf(sheet, k * size, 0, side).pixels == sideOf(sheet, whole, 0, side).pixels;
            EXPECT_EQ(joins, joined) << "piece " << k << " side " << side;
        }
        EXPECT_TRUE(opaque(sheet, k * size + 10, 10, 30, 30)) << k;
        // Comparing only with earlier pieces covers each pair once: piece 2 is held against 0 and
        // 1.
        for (int other = 0; other < k; ++other) {
            EXPECT_FALSE(sameBlock(sheet, k * size, 0, sheet, other * size, 0, size, size))
                << k << " and " << other;
        }
    }
}

TEST(ArtworkTest, TheWallsJoinInwardInTheirFirstRowAndFaceTheRoomInTheSecond) {
    const int size = facts::tileSize;
    Canvas border = committed(assets::borderSheet.name);
    Canvas tiles = committed(assets::tileSheet.name);
    ASSERT_GE(border.width, facts::borderPieceCount * size);
    ASSERT_GE(border.height, 2 * size);
    for (facts::BorderPiece corner : {facts::topLeftCorner, facts::bottomLeftCorner,
                                      facts::topRightCorner, facts::bottomRightCorner}) {
        EXPECT_TRUE(opaque(border, corner * size + 10, 10, 30, 30)) << "corner " << corner;
    }
    // Each edge is paired with the side that looks into the world: the top wall lies above the
    // room, so its Bottom side counts.
    const std::pair<facts::BorderPiece, Side> edges[] = {{facts::topEdge, Bottom},
                                                         {facts::bottomEdge, Top},
                                                         {facts::leftEdge, Right},
                                                         {facts::rightEdge, Left}};
    const int whole = facts::innerPieceFor({true, true, true, true}) * size;
    // The same side of the whole inner piece gives the expected strip. The edge must equal it in
    // the joined row, where wall and tile run together, and differ from it in the row facing the
    // room, where an end to the wall has to be seen.
    for (auto [edge, inward] : edges) {
        Canvas texture = sideOf(tiles, whole, 0, inward);
        EXPECT_EQ(sideOf(border, edge * size, facts::joinedRow * size, inward).pixels,
                  texture.pixels)
            << "edge " << edge;
        EXPECT_NE(sideOf(border, edge * size, facts::facingTheRoomRow * size, inward).pixels,
                  texture.pixels)
            << "edge " << edge;
    }
}

// The game copies opaque pictures instead of blending them, which is what
// keeps a level full of tiles cheap to draw.
TEST(ArtworkTest, TheTileSheetsAreOpaque) {
    Canvas tiles = committed(assets::tileSheet.name);
    Canvas border = committed(assets::borderSheet.name);
    // The sheets' own sizes are used, so cells that the other tests do not look at are covered as
    // well.
    EXPECT_TRUE(opaque(tiles, 0, 0, tiles.width, tiles.height));
    EXPECT_TRUE(opaque(border, 0, 0, border.width, border.height));
}

TEST(ArtworkTest, TheTakeableCoinIsBrightAndTheWaitingOneAGhost) {
    Canvas coin = committed(assets::coinPicture.name);
    Canvas ghost = committed(assets::ghostCoinPicture.name);
    for (const Canvas* picture : {&coin, &ghost}) {
        EXPECT_EQ(picture->width, facts::tileSize);
        EXPECT_EQ(picture->height, facts::tileSize);
        // A transparent corner shows that the coin is a shape on a clear ground and not a filled
        // square.
        EXPECT_EQ(picture->at(0, 0).a, 0);
    }
    EXPECT_EQ(coin.at(25, 25).a, 255);
    // Only full alpha is counted, so the ghost may be as strong as 254 but may not have one solid
    // pixel.
    int opaqueGhost = 0;
    for (const Rgba& pixel : ghost.pixels) {
        opaqueGhost += pixel.a == 255 ? 1 : 0;
    }
    EXPECT_EQ(opaqueGhost, 0);
}

TEST(ArtworkTest, TheFigureWalksInBothFacingsWithItsFeetOnTheGround) {
    Canvas sheet = committed(assets::figureSheet.name);
    const int size = facts::figureSize;
    ASSERT_GE(sheet.width, 4 * size);
    ASSERT_GE(sheet.height, 3 * size);
    EXPECT_EQ(sheet.at(0, 0).a, 0);
    for (int row = 0; row < 3; ++row) {
        for (int frame = 0; frame < 4; ++frame) {
            Canvas cell = sheet.part(frame * size, row * size, size, size);
            // Stays -1 when the cell has no drawn pixel, which the check for an empty frame relies
            // on. Rows are scanned downwards, so the last assignment leaves the lowest drawn row.
            int lowest = -1;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    lowest = cell.at(x, y).a != 0 ? y : lowest;
                }
            }
            EXPECT_GE(lowest, 0) << "row " << row << " frame " << frame << " is empty";
            // The third row, shared by jumps, is left out of the ground check here;
            // TheFigureFillsItsBox holds the rows it visits to the bottom line.
            if (row < 2) {
                EXPECT_EQ(lowest, size - 1) << "row " << row << " frame " << frame;
            }
            for (int other = 0; other < frame; ++other) {
                EXPECT_FALSE(sameBlock(sheet, frame * size, row * size, sheet, other * size,
                                       row * size, size, size))
                    << "row " << row << ": frames " << frame << " and " << other;
            }
        }
        EXPECT_FALSE(sameBlock(sheet, 0, 0, sheet, 0, size, size, size));
    }
}

// The figure fills its box, in every frame and facing either way: the
// walls and floors it touches are never more than 4 pixels from what is
// drawn of it, and it stands on the box's bottom row.
TEST(ArtworkTest, TheFigureFillsItsBox) {
    Canvas sheet = committed(assets::figureSheet.name);
    const int size = facts::figureSize;
    for (int row = 0; row < assets::figure::rowCount; ++row) {
        for (int frame = 0; frame < assets::figure::frameCount; ++frame) {
            Canvas cell = sheet.part(frame * size, row * size, size, size);
            // These starting values make an empty cell fail all three checks below: left stays at
            // the cell's size, right and bottom at -1.
            int left = size;
            int right = -1;
            int bottom = -1;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    if (cell.at(x, y).a != 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            // Columns count from 0, so in a 45-pixel cell the leftmost drawn column may be at most
            // 4 and the rightmost at least 40. Pixels of faint alpha count as drawn.
            EXPECT_LE(left, 4) << "row " << row << " frame " << frame;
            EXPECT_GE(right, size - 1 - 4) << "row " << row << " frame " << frame;
            EXPECT_EQ(bottom, size - 1) << "row " << row << " frame " << frame;
        }
    }
}

// Outside the world's own corners lies the dark around the world, never
// the level's light background.
TEST(ArtworkTest, TheWorldsCornersMeetTheDarkAroundIt) {
    Canvas border = committed(assets::borderSheet.name);
    // ASSERT ends the test at the first wrong pixel instead of reporting one failure for each.
    for (const Rgba& pixel : border.pixels) {
        ASSERT_NE(pixel, levelBackground);
    }
    const int size = facts::tileSize;
    const std::pair<facts::BorderPiece, std::pair<int, int>> outerCorners[] = {
        {facts::topLeftCorner, {0, 0}},
        {facts::bottomLeftCorner, {0, size - 1}},
        {facts::topRightCorner, {size - 1, 0}},
        {facts::bottomRightCorner, {size - 1, size - 1}},
    };
    // The pair is an offset inside the piece. With 50-pixel tiles the top right corner is read at
    // x = piece * 50 + 49, in the first line of the joined row.
    for (const auto& [piece, corner] : outerCorners) {
        EXPECT_EQ(border.at(piece * size + corner.first, facts::joinedRow * size + corner.second),
                  clearColour)
            << "corner piece " << piece;
    }
}

// The panel shows the coin whole, its glint too.
TEST(ArtworkTest, ThePanelsCoinIsWhole) {
    auto shining = [](const Canvas& picture) {
        return std::count(picture.pixels.begin(), picture.pixels.end(), palette::goldShine);
    };
    Canvas coin = committed(assets::coinPicture.name);
    // Without this, a coin that had lost its glint would match a panel without one, 0 against 0.
    EXPECT_GT(shining(coin), 0);
    // Equal counts rest on the panel using this exact colour for nothing but one coin at the same
    // scale. Another use of goldShine on the panel would break the test.
    EXPECT_EQ(shining(committed(assets::panelPicture.name)), shining(coin));
}

// Every count from 1 to 10 has a glyph of its own whose digits keep off its
// edges; the two digits of 10 stand apart, and its 0 has no slash.
TEST(ArtworkTest, TheCountsDigitsAreDistinct) {
    Canvas info = committed(assets::infoPicture.name);
    // The ground colour is read from the first glyph's corner, a place where the panel test
    // requires the well's colour.
    Rgba well = info.at(facts::countGlyph(1).x, facts::countGlyph(1).y);
    // The column counts from the glyph's left edge. One pixel that differs from the ground is
    // enough, softened edges included.
    auto inked = [&](const facts::Rect& glyph, int column) {
        for (int y = glyph.y; y < glyph.y + glyph.h; ++y) {
            if (info.at(glyph.x + column, y) != well) {
                return true;
            }
        }
        return false;
    };
    for (int n = 1; n <= facts::coinPlacements; ++n) {
        facts::Rect glyph = facts::countGlyph(n);
        EXPECT_FALSE(inked(glyph, 0)) << n;
        EXPECT_FALSE(inked(glyph, glyph.w - 1)) << n;
        for (int other = 1; other < n; ++other) {
            facts::Rect second = facts::countGlyph(other);
            EXPECT_FALSE(
                sameBlock(info, glyph.x, glyph.y, info, second.x, second.y, glyph.w, glyph.h))
                << n << " and " << other;
        }
    }
    facts::Rect ten = facts::countGlyph(10);
    // Filled from left to right, so the columns ascend and a step of more than 1 between two
    // entries means blank columns between them.
    std::vector<int> inkedColumns;
    for (int column = 0; column < ten.w; ++column) {
        if (inked(ten, column)) {
            inkedColumns.push_back(column);
        }
    }
    ASSERT_FALSE(inkedColumns.empty());
    int gaps = 0;
    for (size_t i = 1; i < inkedColumns.size(); ++i) {
        // Columns 3, 4, 5, 8, 9 would give one gap, at the step from 5 to 8. No gap means the
        // digits touch, and two or more mean that a digit falls apart.
        gaps += inkedColumns[i] - inkedColumns[i - 1] > 1 ? 1 : 0;
    }
    EXPECT_EQ(gaps, 1) << "the 1 and the 0 of 10 touch";
    // The 0 is the ink right of the gap: hollow down its middle column.
    int zeroLeft = 0;
    for (size_t i = 1; i < inkedColumns.size(); ++i) {
        // Takes the column right of the gap, 8 in the example 3, 4, 5, 8, 9; the other steps keep
        // the earlier value.
        zeroLeft = inkedColumns[i] - inkedColumns[i - 1] > 1 ? inkedColumns[i] : zeroLeft;
    }
    // Zero's left and right columns are averaged, rounding down: 8 and 13 give column 10 of the
    // glyph.
    int middle = ten.x + (zeroLeft + inkedColumns.back()) / 2;
    int inkedRows = 0;
    for (int y = ten.y; y < ten.y + ten.h; ++y) {
        inkedRows += info.at(middle, y) == palette::goldLight ? 1 : 0;
    }
    // A hollow 0 crosses its middle column only with its top and bottom strokes, for which 4 rows
    // are allowed; a slash would add more. Only pixels of the full goldLight colour are counted.
    EXPECT_LE(inkedRows, 4) << "the 0 of 10 is crossed";
}

namespace {

// The relative luminance of a colour, as contrast ratios reckon it.
double luminance(const Rgba& colour) {
    // Undoes the sRGB curve for one channel, giving 0 for 0 and 1 for 255. Values up to 10 take
    // the straight part, since 10 / 255 is just under 0.03928. The three weights below add up to
    // 1, so white has luminance 1.
    auto linear = [](uint8_t value) {
        double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// Lays a partly clear colour on a ground taken as opaque, whose own alpha is ignored. Adding 127
// before the division rounds to the nearest value: 200 over 100 at alpha 128 is (25600 + 12700 +
// 127) / 255 = 150.
Rgba over(const Rgba& top, const Rgba& under) {
    auto mix = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>((a * top.a + b * (255 - top.a) + 127) / 255);
    };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

}  // namespace

// An upright coin stays a ghost, but its dashed rim stands out of the room
// at least 2:1.
TEST(ArtworkTest, TheGhostCoinsRimIsSeenAgainstTheRoom) {
    Canvas ghost = committed(assets::ghostCoinPicture.name);
    const Rgba room = levelBackground;
    int rim = 0;
    for (int y = 0; y < ghost.height; ++y) {
        for (int x = 0; x < ghost.width; ++x) {
            bool onTheRim = inDisc(x, y, facts::tileSize, facts::tileSize, 30) &&
                            !inDisc(x, y, facts::tileSize, facts::tileSize, 28);
            // Clear pixels on the ring are the gaps between the dashes and have no contrast to
            // measure.
            if (!onTheRim || ghost.at(x, y).a == 0) {
                continue;
            }
            ++rim;
            double seen = luminance(over(ghost.at(x, y), room));
            // The room is on top of the fraction, so the rim has to be the darker of the two; a
            // lighter rim gives less than 1 and fails. For a room of luminance 0.85 the rim may
            // reach 0.40: 0.90 / 0.45 = 2.
            double ratio = (luminance(room) + 0.05) / (seen + 0.05);
            EXPECT_GE(ratio, 2.0) << x << ", " << y;
        }
    }
    // If the rim were missing, the loop would check nothing and pass, so at least 21 drawn pixels
    // are required.
    EXPECT_GT(rim, 20);
}
