// A drag that leaves the window edits nothing out there: SDL holds the
// pointer at the window's edge, where it would go on building or removing
// tiles, until the pointer comes back in.
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr unsigned leftButton = 1;
constexpr unsigned rightButton = 3;

struct Point {
    int x, y;
};

// A drag in picture pixels: pressed near the start, out through an edge
// and along it, back in near the end, let go there. Before it, the figure
// may walk to the right until the edge shows the level.
struct Drag {
    const char* edge;
    unsigned button;
    bool walkUntilTheEdgeShowsTheLevel;
    Point start;
    Point outside[2];
    Point end;
    Point edgePixel;  // on the level's background, where SDL holds the pointer
};

const Drag drags[] = {
    {"right", leftButton, false, {525, 120}, {{700, 120}, {700, 280}}, {525, 280}, {599, 200}},
    {"left", leftButton, true, {125, 120}, {{-100, 120}, {-100, 280}}, {125, 280}, {0, 200}},
    {"top", leftButton, false, {125, 120}, {{125, -100}, {425, -100}}, {425, 120}, {300, 0}},
    // Below lie the panel and the floor; removing, the drag would take the
    // floor away where the panel ends.
    {"bottom", rightButton, false, {525, 300}, {{525, 700}, {125, 700}}, {125, 300}, {0, 0}},
};

// A point near the wanted one whose whole cell shows the level's
// background: a tile can be built there.
Point backgroundNear(const Canvas& shot, Point wanted, int scale) {
    auto clear = [&](int cx, int cy) {
        for (int y = cy - 30 * scale; y <= cy + 30 * scale; y += scale) {
            for (int x = cx - 30 * scale; x <= cx + 30 * scale; x += scale) {
                if (shot.at(x, y) != levelBackground) {
                    return false;
                }
            }
        }
        return true;
    };
    for (int dy = 0; dy <= 40; dy += 5) {
        for (int dx = -40; dx <= 40; dx += 5) {
            if (clear((wanted.x + dx) * scale, (wanted.y + dy) * scale)) {
                return {wanted.x + dx, wanted.y + dy};
            }
        }
    }
    return wanted;
}

bool near(int x, int y, Point p, int scale) {
    return std::abs(x - p.x * scale) <= 60 * scale && std::abs(y - p.y * scale) <= 60 * scale;
}

struct DragAtScale {
    const Drag& drag;
    int scale;
};

void PrintTo(const DragAtScale& drag, std::ostream* out) {
    *out << drag.drag.edge << " edge, scale " << drag.scale;
}

class DragTest : public testing::TestWithParam<DragAtScale> {};

}  // namespace

// Each pointer move is held until the game has played frames after it, so
// that the editing reads the pointer at every place of the drag.
TEST_P(DragTest, ADragOutOfTheWindowEditsNothingUntilItComesBack) {
    const Drag& drag = GetParam().drag;
    const int scale = GetParam().scale;
    GameOptions options;
    options.arguments = {"--scale", std::to_string(scale)};
    options.screen = scale == 1 ? "1400x1400x24" : "2000x2000x24";
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    game.moveWindow(400, 400);
    game.moveMouse(300 * scale, 300 * scale);
    ASSERT_TRUE(game.waitForScreen([](const Canvas& shot) {
        return shot.at(shot.width / 2, shot.height / 2) != levelBackground;
    }));
    game.tap(XK_space);
    // Down on the floor, the camera with it, as the screen shows it: the
    // floor's top just under the figure, 45 pixels below the middle; and
    // where the pointer is to be held, a drag that builds finds the level's
    // background. (Under SDL 2 a busy machine's screen has shown frames of
    // the fall through more than the 150 ms of the game's time that make
    // it still.)
    const Point edge = drag.edgePixel;
    ASSERT_TRUE(game.waitUntilStill([&](const Canvas& shot) {
        const bool onTheFloor = shot.at(280 * scale, 340 * scale) == levelBackground &&
                                shot.at(280 * scale, 350 * scale) != levelBackground;
        return onTheFloor && (drag.button != leftButton || drag.walkUntilTheEdgeShowsTheLevel ||
                              shot.at(edge.x * scale, edge.y * scale) == levelBackground);
    }));
    if (drag.walkUntilTheEdgeShowsTheLevel) {
        ASSERT_TRUE(game.holdUntil(XK_d, [&](const Canvas& shot) {
            return shot.at(drag.edgePixel.x * scale, drag.edgePixel.y * scale) == levelBackground;
        }));
        ASSERT_TRUE(game.waitUntilStill());
    }
    const Canvas before = game.screenshot();
    if (drag.button == leftButton) {
        ASSERT_EQ(before.at(drag.edgePixel.x * scale, drag.edgePixel.y * scale), levelBackground)
            << "the edge shows no place to build";
    }
    const Point start = backgroundNear(before, drag.start, scale);
    const Point end = backgroundNear(before, drag.end, scale);

    auto to = [&](Point p) {
        game.moveMouse(p.x * scale, p.y * scale);
        game.waitForFrames(3);
    };
    game.moveMouse(start.x * scale, start.y * scale);
    game.buttonDown(drag.button);
    game.waitForFrames(3);
    for (Point p : drag.outside) {
        to(p);
    }
    to(end);
    game.buttonUp(drag.button);
    ASSERT_TRUE(game.waitUntilStill());
    const Canvas after = game.screenshot();

    bool editedAtTheEnds = drag.button == rightButton;
    bool editedElsewhere = false;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            if (after.at(x, y) == before.at(x, y)) {
                continue;
            }
            bool atAnEnd = near(x, y, start, scale) || near(x, y, end, scale);
            editedAtTheEnds = editedAtTheEnds || atAnEnd;
            editedElsewhere = editedElsewhere || !atAnEnd;
        }
    }
    EXPECT_TRUE(editedAtTheEnds) << "the drag built nothing inside";
    EXPECT_FALSE(editedElsewhere) << "the drag edited outside";
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryEdgeAtScales1And2, DragTest,
                         testing::Values(DragAtScale{drags[0], 1}, DragAtScale{drags[1], 1},
                                         DragAtScale{drags[2], 1}, DragAtScale{drags[3], 1},
                                         DragAtScale{drags[0], 2}, DragAtScale{drags[1], 2},
                                         DragAtScale{drags[2], 2}, DragAtScale{drags[3], 2}),
                         [](const testing::TestParamInfo<DragAtScale>& param) {
                             return std::string(param.param.drag.edge) + "EdgeAtScale" +
                                    std::to_string(param.param.scale);
                         });
