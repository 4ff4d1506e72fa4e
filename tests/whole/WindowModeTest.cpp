// The command line, the window at a larger scale and full screen, as a
// player meets them in the real game.
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr unsigned leftButton = 1;

// The shot shows the picture as scale x scale blocks, its top-left at (x, y).
bool showsScaled(const Canvas& shot, const Canvas& picture, int scale, int x, int y) {
    if (shot.width < x + picture.width * scale || shot.height < y + picture.height * scale) {
        return false;
    }
    for (int row = 0; row < picture.height * scale; ++row) {
        for (int col = 0; col < picture.width * scale; ++col) {
            Rgba expected = picture.at(col / scale, row / scale);
            expected.a = 255;
            if (shot.at(x + col, y + row) != expected) {
                return false;
            }
        }
    }
    return true;
}

// Every scale x scale block of the shot is of one colour.
bool madeOfBlocks(const Canvas& shot, int scale) {
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) != shot.at(x - x % scale, y - y % scale)) {
                return false;
            }
        }
    }
    return true;
}

// One pixel of every scale x scale block: the picture as it would be at scale 1.
Canvas shrunk(const Canvas& shot, int scale) {
    Canvas small(shot.width / scale, shot.height / scale);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            small.set(x, y, shot.at(x * scale, y * scale));
        }
    }
    return small;
}

// Around the picture's square a thin frame in the panel's rim colour, as
// wide as frameWidth at the picture's scale, and beyond it nothing but the
// clear colour.
bool framedOnClear(const Canvas& shot, int x, int y, int size, int scale) {
    const int width = facts::frameWidth * scale;
    auto inSquare = [](int col, int row, int left, int top, int side) {
        return col >= left && col < left + side && row >= top && row < top + side;
    };
    // A picture as tall as the screen has its frame beside it only.
    for (int row = std::max(0, y - width); row < std::min(shot.height, y + size + width); ++row) {
        for (int col = x - width; col < x + size + width; ++col) {
            if (!inSquare(col, row, x, y, size) && shot.at(col, row) != palette::panelRim) {
                return false;
            }
        }
    }
    for (int row = 0; row < shot.height; row += 7) {
        for (int col = 0; col < shot.width; col += 7) {
            bool framed = inSquare(col, row, x - width, y - width, size + 2 * width);
            if (!framed && shot.at(col, row) != clearColour) {
                return false;
            }
        }
    }
    return true;
}

GameOptions withArguments(std::vector<std::string> arguments, const std::string& screen) {
    GameOptions options;
    options.arguments = std::move(arguments);
    options.screen = screen;
    return options;
}

const Canvas& mainMenu() {
    static const Canvas picture = dataPicture(assets::mainMenuPicture.name);
    return picture;
}

}  // namespace

TEST(CommandLineTest, HelpAndVersionAnswerOnStandardOutput) {
    GameSession help(withArguments({"--help"}, "800x700x24"));
    EXPECT_EQ(help.waitForExit(), 0);
    EXPECT_EQ(
        help.out().rfind("Usage: korvn [--scale N] [--fullscreen] [--mute] [--speed PERCENT]\n", 0),
        0u)
        << help.out();
    EXPECT_EQ(help.err(), "");

    GameSession version(withArguments({"--version"}, "800x700x24"));
    EXPECT_EQ(version.waitForExit(), 0);
    EXPECT_EQ(version.out(), "k o r v ' n " KORVN_VERSION "\n");
    EXPECT_EQ(version.err(), "");
}

// Refused before any window opens: nothing of the start-up is written.
TEST(CommandLineTest, AnUnknownOptionOrABadValueIsNamedAndEndsWithTwo) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "'--bogus'"},
        {{"-x"}, "'-x'"},
        {{"--scale", "0"}, "'0'"},
        {{"--scale", "5"}, "'5'"},
        {{"--scale=two"}, "'two'"},
        {{"--scale"}, "--scale"},
        {{"--fullscreen", "extra"}, "'extra'"},
        // Shown on one line, with nothing the terminal would act on.
        {{"--bo\ngus\x1b[31m"}, "'--bo\\ngus\\x1b[31m'"},
        {{"--scale=\r7"}, "'\\x0d7'"},
    };
    for (const auto& [arguments, named] : cases) {
        GameSession game(withArguments(arguments, "800x700x24"));
        EXPECT_EQ(game.waitForExit(), 2) << arguments[0];
        EXPECT_EQ(game.out(), "") << arguments[0];
        std::string err = game.err();
        EXPECT_EQ(countOf(err, "\n"), 1u) << err;
        EXPECT_EQ(err.find_first_of("\r\x1b"), std::string::npos) << err;
        EXPECT_NE(err.find(named), std::string::npos) << err;
        EXPECT_NE(err.find("--help"), std::string::npos) << err;
    }
}

TEST(WindowModeTest, ScaleTwoShowsEveryPixelAsATwoByTwoBlock) {
    GameSession game(withArguments({"--scale", "2"}, "1300x1300x24"));
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_EQ(game.screenshot().width, 1200);
    EXPECT_EQ(game.screenshot().height, 1200);
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsScaled(shot, mainMenu(), 2, 0, 0); }));

    game.moveMouse(600, 600);
    game.tap(XK_space);
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return shot.at(600, 500) == levelBackground; }));
    Canvas shot = game.screenshot();
    EXPECT_TRUE(madeOfBlocks(shot, 2));
    Canvas panel = dataPicture(assets::panelPicture.name);
    EXPECT_TRUE(sameRegion(shrunk(shot, 2), 20, 515, panel, 10, 5, 100, 20));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.out(), startupLines);
    EXPECT_EQ(game.err(), "");
}

TEST(WindowModeTest, AClickAtScaleTwoBuildsTheTileUnderThePointer) {
    GameSession game(withArguments({"--scale", "2"}, "1300x1300x24"));
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsScaled(shot, mainMenu(), 2, 0, 0); }));
    game.tap(XK_space);
    // Two cells up and four right of the figure: an even column, where no
    // coin ever lies.
    const int x = 2 * 525;
    const int y = 2 * 220;
    // Landed: the floor lies just under the figure, in the middle of the window.
    ASSERT_TRUE(game.waitForScreen([&](const Canvas& shot) {
        return shot.at(x, y) == levelBackground && shot.at(2 * 322, 2 * 356) != levelBackground;
    }));
    game.click(leftButton, x, y);
    EXPECT_TRUE(game.waitForScreen([&](const Canvas& shot) {
        return shot.at(x, y) != levelBackground && shot.at(x - 20, y) != levelBackground &&
               shot.at(x, y - 20) != levelBackground;
    }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST(WindowModeTest, FullScreenCentresThePictureAtTheLargestScaleThatFitsInAFrame) {
    struct Case {
        const char* screen;
        int scale, x, y;
    };
    for (const Case& c : {Case{"1024x768x24", 1, 212, 84}, Case{"2560x1440x24", 2, 680, 120}}) {
        GameSession game(withArguments({"--fullscreen"}, c.screen));
        ASSERT_TRUE(game.waitForWindow()) << c.screen;
        EXPECT_TRUE(game.waitForWholeScreen([&](const Canvas& shot) {
            return showsScaled(shot, mainMenu(), c.scale, c.x, c.y) &&
                   framedOnClear(shot, c.x, c.y, 600 * c.scale, c.scale);
        })) << c.screen;
        // The close request, as the desktop's close shortcut sends it.
        game.close();
        EXPECT_EQ(game.waitForExit(), 0) << c.screen;
        EXPECT_EQ(game.out(), startupLines);
        EXPECT_EQ(game.err(), "");
    }
}

// On the most common screen the whole scale leaves almost half the height
// unused: the picture fills the height, each of its pixels a sharp block of
// 1.8 screen pixels, and a click still builds under the pointer.
TEST(WindowModeTest, FullScreenOnA1080LineScreenFillsItsHeightSharply) {
    GameSession game(withArguments({"--fullscreen"}, "1920x1080x24"));
    ASSERT_TRUE(game.waitForWindow());
    // The middle of each picture pixel, 1.8 screen pixels apart.
    auto middle = [](int pixel) { return (pixel * 18 + 9) / 10; };
    const Canvas menu = mainMenu();
    EXPECT_TRUE(game.waitForWholeScreen([&](const Canvas& shot) {
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 600; ++x) {
                if (shot.at(420 + middle(x), middle(y)) != menu.at(x, y)) {
                    return false;
                }
            }
        }
        return framedOnClear(shot, 420, 0, 1080, 2);
    }));
    game.tap(XK_space);
    // The middle of the cell two up and four right of the figure's.
    const int x = 420 + middle(525);
    const int y = middle(220);
    ASSERT_TRUE(game.waitForWholeScreen([&](const Canvas& shot) {
        return shot.at(x, y) == levelBackground &&
               shot.at(420 + middle(322), middle(356)) != levelBackground;
    }));
    game.moveMouseOnScreen(x, y);
    game.buttonDown(leftButton);
    game.buttonUp(leftButton);
    EXPECT_TRUE(game.waitForWholeScreen([&](const Canvas& shot) {
        return shot.at(x, y) != levelBackground && shot.at(x - 30, y) != levelBackground;
    }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

TEST(WindowModeTest, F11GoesToFullScreenAndBackInTheMenuAndInPlay) {
    GameSession game(withArguments({}, "1024x768x24"));
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::mainMenuPicture.name); }));
    auto fullScreenMenu = [](const Canvas& shot) {
        return showsScaled(shot, mainMenu(), 1, 212, 84) && framedOnClear(shot, 212, 84, 600, 1);
    };
    game.tap(XK_F11);
    EXPECT_TRUE(game.waitForWholeScreen(fullScreenMenu));
    game.moveMouseOnScreen(512, 384);
    game.tap(XK_F11);
    EXPECT_TRUE(game.waitForScreen([](const Canvas& shot) {
        return shot.width == 600 && showsPicture(shot, assets::mainMenuPicture.name);
    }));

    game.moveMouse(300, 300);
    game.tap(XK_space);
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return shot.at(300, 250) == levelBackground; }));
    game.tap(XK_F11);
    EXPECT_TRUE(game.waitForWholeScreen([](const Canvas& shot) {
        return shot.at(212 + 300, 84 + 250) == levelBackground &&
               framedOnClear(shot, 212, 84, 600, 1);
    }));
    game.moveMouseOnScreen(512, 384);
    game.tap(XK_F11);
    EXPECT_TRUE(game.waitForScreen([](const Canvas& shot) {
        return shot.width == 600 && shot.at(300, 250) == levelBackground;
    }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

// A mode that cannot be opened, in the menu and in play: F11 keeps the
// window when it can be opened again, and ends the game cleanly when it
// cannot; either way one line says what failed.
TEST(WindowModeTest, AFailedSwitchKeepsTheWindowOrEndsTheGameCleanly) {
    struct Case {
        const char* failure;
        bool inPlay;
        const char* line;
    };
    const std::string fullScreen = "Error: could not open the full screen of 800 x 700";
    const Case cases[] = {
        {"fullscreen", false,
         ": no room for a full screen here; the game stays in the 600 x 600 window\n"},
        {"fullscreen", true,
         ": no room for a full screen here; the game stays in the 600 x 600 window\n"},
        {"later-modes", false, ", nor the 600 x 600 window again: no room for a window here\n"},
        {"later-modes", true, ", nor the 600 x 600 window again: no room for a window here\n"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.failure) + (c.inPlay ? " in play" : " in the menu");
        GameOptions options;
        options.environment = {{"LD_PRELOAD", VIDEO_FAILURE_SHIM}, {"VIDEO_FAILURE", c.failure}};
        GameSession game(options);
        ASSERT_TRUE(game.waitForWindow()) << name;
        ASSERT_TRUE(game.waitForScreen([](const Canvas& shot) {
            return showsPicture(shot, assets::mainMenuPicture.name);
        })) << name;
        if (c.inPlay) {
            game.tap(XK_space);
            ASSERT_TRUE(game.waitForScreen(showsLevelAboveTheFigure)) << name;
        }
        game.tap(XK_F11);
        if (std::string(c.failure) == "later-modes") {
            EXPECT_EQ(game.waitForExit(), 0) << name;
        } else {
            // Still playing in its window: space and back, then closed.
            game.tap(c.inPlay ? XK_Escape : XK_space);
            EXPECT_TRUE(game.waitForScreen([&c](const Canvas& shot) {
                return shot.width == 600 &&
                       (c.inPlay ? showsPicture(shot, assets::pauseMenuPicture.name)
                                 : showsLevelAboveTheFigure(shot));
            })) << name;
            game.close();
            EXPECT_EQ(game.waitForExit(), 0) << name;
        }
        EXPECT_EQ(game.err(), fullScreen + c.line) << name;
        EXPECT_EQ(game.out(), startupLines) << name;
    }
}

// A window larger than the desktop would hide the figure and the panel
// beyond its edges: it opens at the largest scale that fits, and says so.
TEST(WindowModeTest, AScaleTooLargeForTheDesktopIsLoweredToOneThatFits) {
    struct Case {
        std::vector<std::string> arguments;
        const char* screen;
        int scale;  // of the window
        const char* said;
    };
    const Case cases[] = {
        {{"--scale", "4"},
         "1920x1080x24",
         1,
         "korvn: a window at scale 4 (2400 x 2400) does not fit the 1920 x 1080 desktop; it opens "
         "at scale 1.\n"},
        {{"--scale", "4"},
         "1300x1300x24",
         2,
         "korvn: a window at scale 4 (2400 x 2400) does not fit the 1300 x 1300 desktop; it opens "
         "at scale 2.\n"},
        {{"--scale", "2"},
         "800x600x24",
         1,
         "korvn: a window at scale 2 (1200 x 1200) does not fit the 800 x 600 desktop; it opens "
         "at scale 1.\n"},
        {{"--scale", "2"}, "1200x1200x24", 2, ""},
    };
    for (const Case& c : cases) {
        GameSession game(withArguments(c.arguments, c.screen));
        ASSERT_TRUE(game.waitForWindow()) << c.screen;
        EXPECT_TRUE(game.waitForScreen([&](const Canvas& shot) {
            return shot.width == 600 * c.scale && showsScaled(shot, mainMenu(), c.scale, 0, 0);
        })) << c.screen;
        game.close();
        EXPECT_EQ(game.waitForExit(), 0) << c.screen;
        EXPECT_EQ(game.err(), c.said) << c.screen;
    }
}

// Full screen picks its own scale; F11 then opens the window at the one
// that fits, not the one asked for.
TEST(WindowModeTest, F11FromFullScreenOpensAWindowThatFits) {
    GameSession game(withArguments({"--fullscreen", "--scale", "4"}, "1024x768x24"));
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForWholeScreen(
        [](const Canvas& shot) { return showsScaled(shot, mainMenu(), 1, 212, 84); }));
    game.moveMouseOnScreen(512, 384);
    game.tap(XK_F11);
    EXPECT_TRUE(game.waitForScreen([](const Canvas& shot) {
        return shot.width == 600 && showsPicture(shot, assets::mainMenuPicture.name);
    }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(),
              "korvn: a window at scale 4 (2400 x 2400) does not fit the 1024 x 768 desktop; it "
              "opens at scale 1.\n");
}

// SDL lets go of every key when it opens the screen again; the walk goes
// on through F11 and ends when the key is let go.
TEST(WindowModeTest, AWalkGoesOnThroughF11UntilTheKeyIsLetGo) {
    // The walk shows as the level's left wall moving left past the picture;
    // 250 px on, the wall is gone from the view (0 here).
    auto wallEnd = [](const Canvas& shot) {
        for (int x = 212; x < 212 + 600; ++x) {
            if (shot.at(x, 84 + 320) == levelBackground) {
                return x - 212;
            }
        }
        return 600;
    };
    GameSession game(withArguments({}, "1024x768x24"));
    ASSERT_TRUE(game.startPlay());
    // F11 is taken in the frame after d's: the walk before the switch is
    // far shorter than the way to the wall's leaving the view.
    game.keyDown(XK_d);
    game.tap(XK_F11);
    ASSERT_TRUE(game.waitForWholeScreen(
        [](const Canvas& shot) { return framedOnClear(shot, 212, 84, 600, 1); }));
    game.moveMouseOnScreen(512, 384);
    EXPECT_TRUE(game.waitForWholeScreen([&](const Canvas& shot) { return wallEnd(shot) == 0; }))
        << "the figure stopped at the switch";
    game.keyUp(XK_d);
    // A release lost would leave d held, and a would then walk nowhere.
    game.keyDown(XK_a);
    EXPECT_TRUE(game.waitForWholeScreen([&](const Canvas& shot) { return wallEnd(shot) > 0; }))
        << "the walk did not end with the key";
    game.keyUp(XK_a);
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

// SDL 1.2 draws nothing on a 30-bit screen unless handed a visual of its
// own, and a screen of another format needs the picture converted before
// it is widened.
TEST(WindowModeTest, EveryScreenDepthShowsThePictureAtEveryScale) {
    // Five bits a channel are within 8 of the picture's own.
    auto near = [](Rgba a, Rgba b) {
        return std::abs(a.r - b.r) <= 10 && std::abs(a.g - b.g) <= 10 && std::abs(a.b - b.b) <= 10;
    };
    for (int depth : {15, 16, 24, 30}) {
        for (int scale : {1, 2, 3}) {
            const std::string what =
                std::to_string(depth) + " bits, scale " + std::to_string(scale);
            GameSession game(withArguments({"--scale", std::to_string(scale)},
                                           "1900x1900x" + std::to_string(depth)));
            ASSERT_TRUE(game.waitForWindow()) << what;
            EXPECT_TRUE(game.waitForScreen([&](const Canvas& shot) {
                if (shot.width != 600 * scale) {
                    return false;
                }
                for (int y = 0; y < 600; y += 37) {
                    for (int x = 0; x < 600; x += 37) {
                        if (!near(shot.at(x * scale, y * scale), mainMenu().at(x, y))) {
                            return false;
                        }
                    }
                }
                return true;
            })) << what;
            game.close();
            EXPECT_EQ(game.waitForExit(), 0) << what;
            EXPECT_EQ(game.err(), "") << what;
        }
    }
}
