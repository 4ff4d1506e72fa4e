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
// walks to the right for the given time, so that the edge shows the level.
struct Drag {
    const char* edge;
    unsigned button;
    int walk;
    Point start;
    Point outside[2];
    Point end;
    Point edgePixel;  // on the level's background, where SDL holds the pointer
};

const Drag drags[] = {
    {"right", leftButton, 0, {525, 120}, {{700, 120}, {700, 280}}, {525, 280}, {599, 200}},
    {"left", leftButton, 1000, {125, 120}, {{-100, 120}, {-100, 280}}, {125, 280}, {0, 200}},
    {"top", leftButton, 0, {125, 120}, {{125, -100}, {425, -100}}, {425, 120}, {300, 0}},
    // Below lie the panel and the floor; removing, the drag would take the
    // floor away where the panel ends.
    {"bottom", rightButton, 0, {525, 300}, {{525, 700}, {125, 700}}, {125, 300}, {0, 0}},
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

}  // namespace

TEST(DragTest, ADragOutOfTheWindowEditsNothingUntilItComesBack) {
    for (int scale : {1, 2}) {
        for (const Drag& drag : drags) {
            const std::string what =
                std::string(drag.edge) + " edge, scale " + std::to_string(scale);
            GameOptions options;
            options.arguments = {"--scale", std::to_string(scale)};
            options.screen = scale == 1 ? "1400x1400x24" : "2000x2000x24";
            GameSession game(options);
            ASSERT_TRUE(game.waitForWindow()) << what;
            game.moveWindow(400, 400);
            game.moveMouse(300 * scale, 300 * scale);
            ASSERT_TRUE(game.waitForScreen([](const Canvas& shot) {
                return shot.at(shot.width / 2, shot.height / 2) != levelBackground;
            }));
            game.tap(XK_space);
            ASSERT_TRUE(game.waitUntilStill()) << what;
            if (drag.walk > 0) {
                game.hold(XK_d, drag.walk);
                ASSERT_TRUE(game.waitUntilStill()) << what;
            }
            const Canvas before = game.screenshot();
            if (drag.button == leftButton) {
                ASSERT_EQ(before.at(drag.edgePixel.x * scale, drag.edgePixel.y * scale),
                          levelBackground)
                    << what << ": the edge shows no place to build";
            }
            const Point start = backgroundNear(before, drag.start, scale);
            const Point end = backgroundNear(before, drag.end, scale);

            auto to = [&](Point p) { game.moveMouse(p.x * scale, p.y * scale); };
            to(start);
            game.buttonDown(drag.button);
            pauseFor(150);
            for (Point p : drag.outside) {
                to(p);
                pauseFor(150);
            }
            to(end);
            pauseFor(150);
            game.buttonUp(drag.button);
            ASSERT_TRUE(game.waitUntilStill()) << what;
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
            EXPECT_TRUE(editedAtTheEnds) << what << ": the drag built nothing inside";
            EXPECT_FALSE(editedElsewhere) << what << ": the drag edited outside";
            game.close();
            EXPECT_EQ(game.waitForExit(), 0) << what;
        }
    }
}
