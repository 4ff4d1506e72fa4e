// A player who looks away (another program takes the keyboard) finds the
// game paused, unless asked to play on; menus stay as they are.
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

// The desktop's number of the left stick's axis.
constexpr int padStickX = 0;

bool showsPauseMenu(const Canvas& shot) {
    return showsPicture(shot, assets::pauseMenuPicture.name);
}

bool showsMainMenu(const Canvas& shot) {
    return showsPicture(shot, assets::mainMenuPicture.name);
}

}  // namespace

// The main menu stays the main menu; in play the pause menu comes, and
// space plays on from it.
TEST(LookingAwayTest, TheFocusTakenAwayInPlayPausesTheGame) {
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen(showsMainMenu));
    game.giveFocusToTheGame();
    game.takeFocusAway();
    ASSERT_TRUE(game.waitForFrames(30));
    EXPECT_TRUE(showsMainMenu(game.screenshot()));
    game.giveFocusToTheGame();
    ASSERT_TRUE(game.startPlay());

    game.takeFocusAway();
    EXPECT_TRUE(game.waitForScreen(showsPauseMenu));
    game.giveFocusToTheGame();
    game.tap(XK_space);
    EXPECT_TRUE(game.waitForScreen(showsLevelAboveTheFigure));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

// The game's own switch to full screen grabs the keyboard, which takes the
// focus from its window for a moment: that is no player looking away.
TEST(LookingAwayTest, F11InPlayWithTheFocusOnTheWindowPlaysOn) {
    GameSession game;
    ASSERT_TRUE(game.startPlay());
    game.giveFocusToTheGame();
    game.tap(XK_F11);
    ASSERT_TRUE(game.waitForWholeScreen([](const Canvas& shot) {
        return shot.width == 800 && shot.at(100 + 300, 50 + 250) == levelBackground;
    }));
    game.moveMouseOnScreen(400, 350);
    game.tap(XK_F11);
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return shot.width == 600 && showsLevelAboveTheFigure(shot); }));
    ASSERT_TRUE(game.waitForFrames(30));
    EXPECT_FALSE(showsPauseMenu(game.screenshot()));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

// With --no-focus-pause the game plays on: a pad's walk, which no change of
// keyboard stops, goes on moving the scene.
TEST(LookingAwayTest, WithNoFocusPauseTheFigureWalksOn) {
    GameOptions options;
    options.pad = true;
    options.arguments = {"--no-focus-pause"};
    GameSession game(options);
    ASSERT_TRUE(game.startPlay());
    game.giveFocusToTheGame();
    game.padAxis(padStickX, 30000);
    const Canvas before = game.screenshot();
    ASSERT_TRUE(game.waitForScreen([&](const Canvas& shot) { return !sameScene(shot, before); }));
    game.takeFocusAway();
    ASSERT_TRUE(game.waitForFrames(10));
    // The pad is heard with the focus away: the stick let go stops the
    // figure, and leant the other way walks it back.
    game.padAxis(padStickX, 0);
    ASSERT_TRUE(game.waitUntilStill()) << "the stick let go was not heard";
    const Canvas away = game.screenshot();
    game.padAxis(padStickX, -30000);
    EXPECT_TRUE(game.waitForScreen([&](const Canvas& shot) {
        return !sameScene(shot, away) && showsLevelAboveTheFigure(shot);
    })) << "the walk stopped";
    EXPECT_FALSE(showsPauseMenu(game.screenshot()));
    game.padAxis(padStickX, 0);
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}
