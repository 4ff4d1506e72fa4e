// The game as a person starts it: the window, the menu, the console lines,
// closing it, and what happens when the display cannot be had.
#include "GameFacts.h"
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

bool showsMainMenu(const Canvas& shot) {
    return showsPicture(shot, assets::mainMenuPicture.name);
}

// During play the middle of the window shows the level's background.
bool showsPlay(const Canvas& shot) {
    return showsLevelAboveTheFigure(shot) && !showsMainMenu(shot);
}

size_t linesOf(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

GameOptions withVideoFailure(const char* step) {
    GameOptions options;
    options.environment = {{"LD_PRELOAD", VIDEO_FAILURE_SHIM}, {"VIDEO_FAILURE", step}};
    return options;
}

}  // namespace

TEST(StartupTest, ShowsTheMainMenuAndEndsWithZeroWhenClosed) {
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForScreen(showsMainMenu));

    game.close();

    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.out(), startupLines);
    EXPECT_EQ(game.err(), "");
}

// A stream closed at the start would be the next file opened, X's
// connection first, and the game's lines written into it. With a picture
// missing, standard error has a line to write.
TEST(StartupTest, WithAStandardStreamClosedTheGamePlaysAndTheCloseRequestEndsIt) {
    for (int stream : {0, 1, 2}) {
        GameOptions options;
        options.closedStreams = {stream};
        options.leftOut = {assets::mainMenuPicture.name};
        GameSession game(options);
        ASSERT_TRUE(game.waitForWindow()) << "stream " << stream;
        EXPECT_TRUE(game.waitForScreen(showsClearColourAtTheMiddle)) << "stream " << stream;
        game.tap(XK_space);
        EXPECT_TRUE(game.waitForScreen(showsPlay)) << "stream " << stream;
        game.close();
        EXPECT_EQ(game.waitForExit(), 0) << "stream " << stream;
        EXPECT_EQ(game.out(), stream == 1 ? "" : startupLines) << "stream " << stream;
        EXPECT_EQ(game.err(), stream == 2 ? "" : pictureErrorLine(assets::mainMenuPicture))
            << "stream " << stream;
    }
}

TEST(StartupTest, LeavesTheClearColourAroundASmallerMenuPicture) {
    GameOptions options;
    options.replaced.emplace(assets::mainMenuPicture.name, Canvas(300, 200, {200, 40, 160, 255}));
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());

    EXPECT_TRUE(game.waitForScreen([](const Canvas& shot) {
        return shot.at(0, 0) == Rgba{200, 40, 160, 255} &&
               shot.at(299, 199) == Rgba{200, 40, 160, 255} && shot.at(300, 100) == clearColour &&
               shot.at(100, 200) == clearColour && shot.at(599, 599) == clearColour;
    }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST(StartupTest, AMissingMenuPictureIsReportedOnceAndTheGameGoesOn) {
    GameOptions options;
    options.leftOut = {assets::mainMenuPicture.name};
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForScreen([](const Canvas& shot) {
        return shot.at(10, 10) == clearColour && shot.at(300, 300) == clearColour;
    }));
    game.tap(XK_a);  // more frames, more lookups
    game.tap(XK_space);
    EXPECT_TRUE(game.waitForScreen(showsPlay));
    game.close();

    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), pictureErrorLine(assets::mainMenuPicture));
    EXPECT_EQ(game.out(), startupLines);
}

TEST(StartupTest, SpaceLeavesTheMenuForPlay) {
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen(showsMainMenu));
    game.tap(XK_space);
    EXPECT_TRUE(game.waitForScreen(showsPlay));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

// Each press and release is one event of the game's, taken in a frame of
// its own; the menu is looked at once the game has taken them all.
TEST(StartupTest, OtherKeysLeaveTheMenuAlone) {
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen(showsMainMenu));
    const size_t taken = game.played().eventsTaken();
    for (KeySym key : {XK_Escape, XK_a, XK_w, XK_Return}) {
        game.tap(key);
    }
    ASSERT_TRUE(game.waitUntilPlayed(
        [taken](const PlayedFrames& played) { return played.eventsTaken() >= taken + 8; }));
    EXPECT_TRUE(showsMainMenu(game.screenshot()));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

// SDL's queue holds 128 events, and a moving mouse sends hundreds a second.
TEST(StartupTest, APressAfterABurstOfPointerMovesIsNotLost) {
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen(showsMainMenu));
    game.moveMouseBurst(400, 300, 300);
    game.tap(XK_space);
    EXPECT_TRUE(game.waitForScreen(showsPlay));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST(StartupTest, TheCloseRequestDuringAStreamOfPointerMovesEndsTheGame) {
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen(showsMainMenu));
    // A burst, then about 125 moves a second (the slowest mice, and still
    // more than the game's 62 frames a second), the close request amid them.
    game.moveMouseBurst(200, 300, 300);
    for (int i = 0; i < 300 && game.running(); ++i) {
        game.moveMouse(200 + i % 200, 300);
        if (i == 100) {
            game.close();
        }
        pauseFor(8);
    }
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

TEST(StartupTest, WithoutADisplayItSaysSoAndEndsWithOne) {
    GameOptions options;
    options.display = false;
    GameSession game(options);
    EXPECT_EQ(game.waitForExit(), 1);
    EXPECT_EQ(game.out(), "Initiating Game.\n_________________\n\n");
    EXPECT_EQ(game.err().rfind("Error: could not initialise SDL video: ", 0), 0u) << game.err();
    EXPECT_EQ(linesOf(game.err()), 1u);
}

// Left to choose, SDL would settle for drawing ANSI art in the terminal.
TEST(StartupTest, WithoutADisplayOrAChosenDriverItSaysSoAndEndsWithOne) {
    GameOptions options;
    options.display = false;
    options.chooseDriver = false;
    GameSession game(options);
    EXPECT_EQ(game.waitForExit(), 1);
    EXPECT_EQ(game.out(), "Initiating Game.\n_________________\n\n");
    EXPECT_EQ(game.err().rfind("Error: could not initialise SDL video: ", 0), 0u) << game.err();
    EXPECT_NE(game.err().find("(DISPLAY is not set)\n"), std::string::npos) << game.err();
    EXPECT_EQ(linesOf(game.err()), 1u);
}

TEST(StartupTest, AWindowThatCannotBeOpenedIsReportedWithSdlsReason) {
    GameSession game(withVideoFailure("window"));
    EXPECT_EQ(game.waitForExit(), 1);
    EXPECT_EQ(game.err(),
              "Error: could not open the 600 x 600 window: no room for a window here\n");
    EXPECT_EQ(game.out(), "Initiating Game.\n_________________\n\n");
}

TEST(StartupTest, AWorldSurfaceThatCannotBeMadeIsReportedWithSdlsReason) {
    GameSession game(withVideoFailure("world"));
    EXPECT_EQ(game.waitForExit(), 1);
    EXPECT_EQ(game.err(), "Error: could not create the 600 x 600 world surface: Out of memory\n");
    EXPECT_EQ(game.out(), "Initiating Game.\n_________________\n\n");
}
