// The game as a person plays it, checked on the real window.
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr unsigned leftButton = 1;
constexpr unsigned rightButton = 3;
const Rgba sausage = {198, 88, 58, 255};  // the figure's skin

// Takeable coins in the scene, above the panel (whose own coin is bright).
bool brightCoinsInView(const Canvas& shot) {
    return boundsOf(shot.part(0, 0, 600, 505), brightGold)[2] > 0;
}

// Where the figure is drawn in the window.
std::array<int, 4> figure(const Canvas& shot) {
    return boundsOf(shot, sausage);
}

bool figureNearMiddle(const Canvas& shot) {
    auto [x, y, w, h] = figure(shot);
    return w > 0 && x >= 295 && x + w <= 350 && y >= 295 && y + h <= 350;
}

// The first window row below the figure's feet that is not the level's
// background: the top of whatever the figure stands on.
int groundBelowFigure(const Canvas& shot) {
    for (int y = 346; y < 600; ++y) {
        if (shot.at(322, y) != levelBackground) {
            return y;
        }
    }
    return 600;
}

// The first window column, along the figure's row, that shows the level's
// background: one past the left wall.
int leftWallEnd(const Canvas& shot) {
    for (int x = 0; x < 600; ++x) {
        if (shot.at(x, 320) == levelBackground) {
            return x;
        }
    }
    return 600;
}

// The window shows the mark, taken from the info picture, at its place on
// the HUD panel.
bool showsOnPanel(const Canvas& shot, const facts::Rect& place, const facts::Rect& mark) {
    static const Canvas info = dataPicture(assets::infoPicture.name);
    return sameRegion(shot, facts::panelPosition.x + place.x, facts::panelPosition.y + place.y,
                      info, mark.x, mark.y, mark.w, mark.h);
}

bool modeMarkIs(const Canvas& shot, const facts::Rect& mark) {
    return showsOnPanel(shot, facts::modeMarkPlace, mark);
}

bool inside(int x, int y, const facts::Rect& r) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

class PlayTest : public testing::Test {
protected:
    GameSession game;

    // Starts play and waits until the figure stands still on the floor.
    void SetUp() override {
        ASSERT_TRUE(game.startPlay());
        ASSERT_TRUE(settled());
    }

    void TearDown() override {
        if (game.running()) {
            game.close();
            EXPECT_EQ(game.waitForExit(), 0);
        }
        EXPECT_EQ(game.err(), "");
    }

    // The figure is at the window's middle and the scene around it stays
    // the same a moment later. The figure itself keeps walking on the spot.
    bool settled() { return game.waitUntilStill(figureNearMiddle); }
};

}  // namespace

TEST_F(PlayTest, TheFigureFallsToTheFloorWithTheCameraOnIt) {
    Canvas shot = game.screenshot();
    EXPECT_TRUE(figureNearMiddle(shot));
    auto [x, y, w, h] = figure(shot);
    EXPECT_GE(y + h, 335);  // its feet
    // The floor's face lies just under the feet: the figure fell until it
    // stood on it.
    int ground = groundBelowFigure(shot);
    EXPECT_GE(ground, 346);
    EXPECT_LE(ground, 352);
}

TEST_F(PlayTest, TheHudPanelShowsItsMarksAtTheBottom) {
    Canvas shot = game.screenshot();
    Canvas panel = dataPicture(assets::panelPicture.name);
    const facts::Rect at = facts::panelPosition;
    for (int y = 0; y < facts::panelSource.h; ++y) {
        for (int x = 0; x < facts::panelSource.w; ++x) {
            bool underMark =
                inside(x, y, facts::modeMarkPlace) || inside(x, y, facts::countMarkPlace);
            if (!underMark && panel.at(x, y).a == 255) {
                Rgba expected = panel.at(x, y);
                ASSERT_EQ(shot.at(at.x + x, at.y + y), expected) << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(modeMarkIs(shot, facts::uprightMark));
    int glyphs = 0;
    for (int n = 1; n <= facts::coinPlacements; ++n) {
        glyphs += showsOnPanel(shot, facts::countMarkPlace, facts::countGlyph(n)) ? 1 : 0;
    }
    EXPECT_EQ(glyphs, 1);
}

TEST_F(PlayTest, WalkingMovesTheViewAndTheFigureStaysInTheMiddle) {
    int start = leftWallEnd(game.screenshot());
    EXPECT_TRUE(game.holdUntil(
        XK_d, [start](const Canvas& shot) { return leftWallEnd(shot) < start - 50; }));
    ASSERT_TRUE(settled());
    int right = leftWallEnd(game.screenshot());
    EXPECT_LT(right, start - 50);

    EXPECT_TRUE(game.holdUntil(
        XK_a, [right](const Canvas& shot) { return leftWallEnd(shot) > right + 30; }));
    ASSERT_TRUE(settled());
    int back = leftWallEnd(game.screenshot());
    EXPECT_GT(back, right + 30);
    EXPECT_TRUE(figureNearMiddle(game.screenshot()));
}

TEST_F(PlayTest, TheFigureJumpsAndLandsAgain) {
    int rest = groundBelowFigure(game.screenshot());
    game.keyDown(XK_w);
    // The camera rises with the figure, so the floor sinks in the window.
    EXPECT_TRUE(game.waitForScreen(
        [rest](const Canvas& shot) { return groundBelowFigure(shot) > rest + 15; }, 5));
    game.keyUp(XK_w);
    ASSERT_TRUE(settled());
    int landed = groundBelowFigure(game.screenshot());
    EXPECT_GE(landed, 346);  // where it rests depends on the last step of the fall
    EXPECT_LE(landed, 352);
}

TEST_F(PlayTest, ALeftClickBuildsATileAndARightClickRemovesIt) {
    // The middle of the cell two up and four right of the figure's: an even
    // column, where no coin ever lies.
    const int x = 525;
    const int y = 220;
    ASSERT_EQ(game.screenshot().at(x, y), levelBackground);
    game.click(leftButton, x, y);
    EXPECT_TRUE(game.waitForScreen([&](const Canvas& shot) {
        // A whole cell of stone around the click, outlined at its edges.
        return shot.at(x, y) != levelBackground && shot.at(x - 10, y) != levelBackground &&
               shot.at(x, y - 10) != levelBackground;
    }));
    game.click(rightButton, x, y);
    EXPECT_TRUE(game.waitForScreen([&](const Canvas& shot) {
        return shot.at(x, y) == levelBackground && shot.at(x - 10, y) == levelBackground;
    }));
}

TEST_F(PlayTest, SpaceTurnsTheLevelUpsideDownAndBack) {
    Canvas upright = game.screenshot();
    EXPECT_TRUE(modeMarkIs(upright, facts::uprightMark));
    EXPECT_FALSE(brightCoinsInView(upright));  // coins wait as ghosts

    game.tap(XK_space);
    EXPECT_TRUE(game.waitForScreen([](const Canvas& shot) {
        return modeMarkIs(shot, facts::upsideDownMark) && brightCoinsInView(shot);
    }));
    ASSERT_TRUE(settled());  // the figure fell to the other side
    EXPECT_GE(groundBelowFigure(game.screenshot()), 346);

    game.tap(XK_space);
    EXPECT_TRUE(game.waitForScreen([](const Canvas& shot) {
        return modeMarkIs(shot, facts::uprightMark) && !brightCoinsInView(shot);
    }));
}

TEST_F(PlayTest, EscapePausesAndSpaceGoesOn) {
    game.tap(XK_Escape);
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::pauseMenuPicture.name); }));
    game.tap(XK_space);
    EXPECT_TRUE(game.waitForScreen(figureNearMiddle));
}

// SDL's queue holds 128 events, and a moving mouse sends hundreds a second:
// neither the walking key's press nor its release may be lost behind them.
// A release lost would leave d held, and a then walks nowhere: the two
// speeds take each other out.
TEST_F(PlayTest, AWalkingKeyIsHeldAndLetGoThroughABurstOfPointerMoves) {
    int start = leftWallEnd(game.screenshot());
    game.moveMouseBurst(400, 300, 300);
    game.keyDown(XK_d);
    EXPECT_TRUE(game.waitForScreen([start](const Canvas& shot) {
        return leftWallEnd(shot) < start;
    })) << "the press was lost";
    game.moveMouseBurst(400, 300, 300);
    game.keyUp(XK_d);
    ASSERT_TRUE(settled());
    int stopped = leftWallEnd(game.screenshot());
    EXPECT_TRUE(game.holdUntil(XK_a, [stopped](const Canvas& shot) {
        return leftWallEnd(shot) > stopped + 10;
    })) << "the release was lost";
}

// The figure stands on a built tile (built upright above it, then the
// level turned so that it falls onto it) through pauses of several lengths.
TEST_F(PlayTest, APauseLeavesTheFigureOnItsPlatform) {
    auto [x, y, w, h] = figure(game.screenshot());
    const int column = x + w / 2;
    const int rowAbove = y - 130;  // three cells above the figure's
    game.click(leftButton, column, rowAbove);
    ASSERT_TRUE(game.waitForScreen(
        [&](const Canvas& shot) { return shot.at(column, rowAbove) != levelBackground; }));
    game.tap(XK_space);
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return modeMarkIs(shot, facts::upsideDownMark); }));
    ASSERT_TRUE(settled());
    Canvas before = game.screenshot();

    for (int milliseconds : {400, 700, 1500}) {
        game.tap(XK_Escape);
        ASSERT_TRUE(game.waitForScreen(
            [](const Canvas& shot) { return showsPicture(shot, assets::pauseMenuPicture.name); }));
        pauseFor(milliseconds);
        game.tap(XK_space);
        ASSERT_TRUE(settled());
        EXPECT_TRUE(sameScene(game.screenshot(), before)) << "after a pause of " << milliseconds;
    }
}

// The pause menu takes the release of a button held into it.
TEST_F(PlayTest, AButtonLetGoInThePauseMenuEditsNothingAfterIt) {
    const int built[2] = {525, 220};  // as in the click test: an empty even column
    const int later[2] = {425, 220};
    game.moveMouse(built[0], built[1]);
    game.buttonDown(leftButton);
    ASSERT_TRUE(game.waitForScreen(
        [&](const Canvas& shot) { return shot.at(built[0], built[1]) != levelBackground; }));
    game.tap(XK_Escape);
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::pauseMenuPicture.name); }));
    game.buttonUp(leftButton);
    game.moveMouse(later[0], later[1]);
    game.tap(XK_space);
    ASSERT_TRUE(settled());
    EXPECT_EQ(game.screenshot().at(later[0], later[1]), levelBackground);
}

TEST_F(PlayTest, HoldingEqualsRunsThroughEveryLevelToTheEnd) {
    game.keyDown(XK_equal);
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::endScreenPicture.name); }));
    game.keyUp(XK_equal);
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(countOf(game.out(), "New Level created.\n"), 12u);
}

TEST_F(PlayTest, ClosingTheWindowDuringPlayEndsWithZero) {
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

namespace {

// A scripted play, made at the frame length, replayed in the window; the
// replay holds its last picture, in which the floor is read.
int groundAtTheEndOf(const std::string& play, int frameMilliseconds) {
    const std::string recording =
        (fs::temp_directory_path() / (play + "-" + std::to_string(frameMilliseconds) + "-" +
                                      std::to_string(getpid()) + ".korvnrec"))
            .string();
    makeScriptedPlay(play, frameMilliseconds, recording);
    GameOptions options;
    options.arguments = {"--replay", recording, "--mute"};
    GameSession replay(options);
    EXPECT_TRUE(replay.waitForWindow());
    EXPECT_TRUE(
        pollUntil([&] { return replay.out().find("the game ends as it did") != std::string::npos; },
                  GameSession::deadline))
        << replay.out() << replay.err();
    const int ground = groundBelowFigure(replay.screenshot());
    replay.close();
    EXPECT_EQ(replay.waitForExit(), 0);
    fs::remove(recording);
    return ground;
}

}  // namespace

// A held jump rises as high with longer frames as with the usual ones: the
// rules run in steps of game time. Each play is scripted by the game's time
// and replayed in the window, where the floor under the figure, which the
// camera keeps in the middle, is read at rest and near the jump's top.
TEST(JumpTest, AHeldJumpRisesTheSameWithLongerFrames) {
    std::vector<int> rises;
    for (int frameMilliseconds : {16, 33}) {
        const int standing = groundAtTheEndOf("held-jump-rest", frameMilliseconds);
        const int top = groundAtTheEndOf("held-jump-top", frameMilliseconds);
        rises.push_back(top - standing);
    }
    std::cout << "a held jump rose " << rises[0] << " px, and " << rises[1]
              << " px with every frame 17 ms longer\n";
    for (int rise : rises) {  // 102 px by the rules, read to within a few
        EXPECT_GE(rise, 90);
        EXPECT_LE(rise, 110);
    }
    EXPECT_LE(std::abs(rises[0] - rises[1]), 10);
}

namespace {

// The desktop's numbers for the usual pad, as Linux's joystick interface
// gives them.
constexpr int padSouth = 0;
constexpr int padEast = 1;
constexpr int padLeftShoulder = 4;
constexpr int padRightShoulder = 5;
constexpr int padStart = 7;
constexpr int padStickX = 0;
constexpr int padAimX = 3;
constexpr int padAimY = 4;
constexpr int padCrossX = 6;
constexpr int fullTilt = 32767;
const Rgba cursorWhite = {facts::cursorColour.r, facts::cursorColour.g, facts::cursorColour.b, 255};

// A place within the cell the pad's cursor frames, near the cell's corner
// where no coin reaches; x -1 while there is no cursor.
std::pair<int, int> cursorAt(const Canvas& shot) {
    auto [x, y, w, h] = boundsOf(shot.part(0, 0, 600, 505), cursorWhite);
    return w == 0 ? std::pair{-1, -1} : std::pair{x + 7, y + 7};
}

// Leans the right stick along the axis until the cursor comes to rest
// with its place from low to high that way. A busy game takes the stick's
// release late and overshoots; then the stick is leant back, each time more
// gently, so that even a long lag ends inside. True when it got there.
bool steerCursor(GameSession& game, int axis, bool alongY, int low, int high) {
    constexpr int deadZone = fullTilt / 5;
    int beyond = 16000 - deadZone;
    auto along = [alongY](std::pair<int, int> at) { return alongY ? at.second : at.first; };
    bool wentForward = true;
    for (int attempt = 0; attempt < 12; ++attempt) {
        const auto at = cursorAt(game.screenshot());
        if (at.first >= 0 && along(at) >= low && along(at) <= high) {
            return true;
        }
        const bool forward = at.first < 0 || along(at) < low;
        if (attempt > 0 && forward != wentForward) {
            beyond = std::max(beyond / 2, 200);
        }
        wentForward = forward;
        game.leanUntil(
            axis, forward ? deadZone + beyond : -(deadZone + beyond), [&](const Canvas& shot) {
                const auto now = cursorAt(shot);
                return now.first >= 0 && (forward ? along(now) >= low : along(now) <= high);
            });
        game.waitUntilStill();
    }
    return false;
}

}  // namespace

// A pad alone plays: from the main menu into play, walking with the stick
// and with the cross, jumping, turning, building and removing at its
// cursor, pausing and going on.
TEST(PadPlayTest, APadAlonePlaysTheGame) {
    GameOptions options;
    options.pad = true;
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::mainMenuPicture.name); }));
    game.tapPad(padSouth);
    ASSERT_TRUE(game.waitUntilStill(figureNearMiddle));

    const int start = leftWallEnd(game.screenshot());
    EXPECT_TRUE(game.leanUntil(padStickX, 30000, [start](const Canvas& shot) {
        return leftWallEnd(shot) < start - 50;
    })) << "the stick walks right";
    ASSERT_TRUE(game.waitUntilStill(figureNearMiddle));
    const int right = leftWallEnd(game.screenshot());
    EXPECT_TRUE(game.leanUntil(padCrossX, -fullTilt, [right](const Canvas& shot) {
        return leftWallEnd(shot) > right + 30;
    })) << "the cross walks left";
    ASSERT_TRUE(game.waitUntilStill(figureNearMiddle));

    const int rest = groundBelowFigure(game.screenshot());
    EXPECT_TRUE(game.holdPadUntil(padSouth, [rest](const Canvas& shot) {
        return groundBelowFigure(shot) > rest + 15;
    })) << "south jumps";
    ASSERT_TRUE(game.waitUntilStill(figureNearMiddle));

    // The cursor to the cell two up and four right of the figure's.
    ASSERT_TRUE(steerCursor(game, padAimX, false, 505, 555));
    ASSERT_TRUE(steerCursor(game, padAimY, true, 185, 235));
    ASSERT_TRUE(game.waitUntilStill());
    auto [x, y] = cursorAt(game.screenshot());
    ASSERT_EQ(game.screenshot().at(x, y), levelBackground) << x << ", " << y;
    game.tapPad(padRightShoulder);
    EXPECT_TRUE(game.waitForScreen(
        [&, x = x, y = y](const Canvas& shot) { return shot.at(x, y) != levelBackground; }));
    game.tapPad(padLeftShoulder);
    EXPECT_TRUE(game.waitForScreen(
        [&, x = x, y = y](const Canvas& shot) { return shot.at(x, y) == levelBackground; }));

    game.tapPad(padEast);
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return modeMarkIs(shot, facts::upsideDownMark); }));
    game.tapPad(padStart);
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::pauseMenuPicture.name); }));
    game.tapPad(padStart);
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return modeMarkIs(shot, facts::upsideDownMark); }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

// Linux's drivers give the cross as an axis, as the buttons after the usual
// eleven, or as a hat (SDL 1.2 reads the pad's last two axes as one when
// told to, as SDL 2 does of its own): each way walks the real game.
TEST(PadPlayTest, TheCrossWalksAsAnAxisAsButtonsAndAsAHat) {
    constexpr int crossRightButton = 12;
    for (const char* way : {"an axis", "buttons", "a hat"}) {
        GameOptions options;
        options.pad = true;
        options.padCrossAsAHat = std::string(way) == "a hat";
        GameSession game(options);
        ASSERT_TRUE(game.startPlay()) << way;
        ASSERT_TRUE(game.waitUntilStill(figureNearMiddle)) << way;
        const int start = leftWallEnd(game.screenshot());
        auto walked = [start](const Canvas& shot) { return leftWallEnd(shot) < start - 50; };
        if (std::string(way) == "buttons") {
            EXPECT_TRUE(game.holdPadUntil(crossRightButton, walked)) << way;
        } else {
            EXPECT_TRUE(game.leanUntil(padCrossX, fullTilt, walked)) << way;
        }
        game.close();
        EXPECT_EQ(game.waitForExit(), 0) << way;
    }
}

// The player's own controls, from the file under XDG_CONFIG_HOME: the new
// keys act, the replaced ones do nothing, the others keep their own, and a
// line the game cannot use is named once and left out.
TEST(ControlsPlayTest, APlayersControlsFileIsPlayedBy) {
    const fs::path config =
        fs::temp_directory_path() / ("korvn-config-" + std::to_string(getpid()));
    fs::create_directories(config / "korvn");
    const fs::path file = config / "korvn" / "controls";
    std::ofstream(file) << "# the arrows for walking right and jumping\n"
                           "walk right = right\n"
                           "jump = up\n"
                           "fly = q\n";
    GameOptions options;
    options.environment = {{"XDG_CONFIG_HOME", config.string()}};
    GameSession game(options);
    ASSERT_TRUE(game.startPlay());
    ASSERT_TRUE(game.waitUntilStill(figureNearMiddle));

    const int start = leftWallEnd(game.screenshot());
    game.holdThrough(XK_d, 6);
    ASSERT_TRUE(game.waitUntilStill(figureNearMiddle));
    EXPECT_EQ(leftWallEnd(game.screenshot()), start) << "d, replaced, walked";
    EXPECT_TRUE(game.holdUntil(XK_Right, [start](const Canvas& shot) {
        return leftWallEnd(shot) < start - 50;
    })) << "the right arrow did not walk";
    ASSERT_TRUE(game.waitUntilStill(figureNearMiddle));
    const int right = leftWallEnd(game.screenshot());
    EXPECT_TRUE(game.holdUntil(XK_a, [right](const Canvas& shot) {
        return leftWallEnd(shot) > right + 30;
    })) << "a, kept, did not walk";
    ASSERT_TRUE(game.waitUntilStill(figureNearMiddle));

    const int rest = groundBelowFigure(game.screenshot());
    game.holdThrough(XK_w, 6);
    ASSERT_TRUE(game.waitUntilStill(figureNearMiddle));
    EXPECT_EQ(groundBelowFigure(game.screenshot()), rest) << "w, replaced, jumped";
    game.keyDown(XK_Up);
    EXPECT_TRUE(game.waitForScreen(
        [rest](const Canvas& shot) { return groundBelowFigure(shot) > rest + 15; }, 5));
    game.keyUp(XK_Up);
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "korvn: " + file.string() +
                              ":4: \"fly\" is no action; the actions are walk left, walk right, "
                              "jump, turn, pause, build and remove\n");
    fs::remove_all(config);
}

TEST(ControlsPlayTest, AControlsFileNamedButNotThereIsRefused) {
    GameOptions options;
    options.arguments = {"--controls", "no such file"};
    GameSession game(options);
    EXPECT_EQ(game.waitForExit(), 2);
    EXPECT_EQ(game.out(), "");
    EXPECT_EQ(game.err(), "korvn: the controls file no such file is not there\n");
}
