// Time as play meets it: slow machines, stalls, and time spent in the menus.
#include "PlayFixture.h"
#include "input/GameplayInput.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FrameTimeTest : public PlayFixture {
protected:
    // The figure's top edge in whole pixels, as it is drawn.
    int standingRow() { return static_cast<int>(character().y); }
};

}  // namespace

// With w held the figure jumps again as soon as it lands: it never stands on
// the floor for two frames in a row, however long a frame takes.
TEST_F(FrameTimeTest, EveryLandingIsFollowedByATakeOffAtAnyFrameTime) {
    for (uint32_t milliseconds : {16u, 20u, 33u, 50u}) {
        for (float start : {300.0f, 331.0f, 362.5f, 397.25f}) {
            character().x = 100;
            character().y = start;
            character().velocityY = 300;
            character().motion = facts::standing;
            pushKey(SDLK_w, true);
            int takeOffs = 0;
            int standing = 0;
            int longestStand = 0;
            for (int i = 0; i < 5000 / static_cast<int>(milliseconds); ++i) {
                float before = character().y;
                int motionBefore = character().motion;
                frame(milliseconds);
                takeOffs +=
                    character().motion == facts::jumping && motionBefore != facts::jumping ? 1 : 0;
                standing = character().y == before && character().motion != facts::jumping
                               ? standing + 1
                               : 0;
                longestStand = std::max(longestStand, standing);
            }
            pushKey(SDLK_w, false);
            frame(milliseconds);
            EXPECT_LE(longestStand, 1) << milliseconds << " ms frames from y " << start;
            EXPECT_GE(takeOffs, 5) << milliseconds << " ms frames from y " << start;
        }
    }
}

// Standing on a built tile through a pause of any length, and going on.
TEST_F(FrameTimeTest, APauseNeverDropsTheFigureThroughItsPlatform) {
    level().tiles[7][2] = 1;  // world y 350 to 399, under the figure's column
    for (uint32_t pauseMs : {500u, 800u, 5000u, 600000u}) {
        character().x = 100;
        character().y = 250;
        frames(60);
        ASSERT_EQ(standingRow(), 304) << "on the platform before a pause of " << pauseMs;

        tap(SDLK_ESCAPE);
        ASSERT_EQ(world.game.state, MenuPause);
        frames(3);
        FakeClock::now += pauseMs;
        pushKey(SDLK_SPACE, true);
        frame();
        ASSERT_EQ(world.game.state, GamePlay);
        frames(30);
        EXPECT_EQ(standingRow(), 304) << "after a pause of " << pauseMs << " ms";
    }
}

TEST_F(FrameTimeTest, AFrameOfTwoSecondsStopsOnTheTileBelow) {
    level().tiles[7][2] = 1;
    character().x = 100;
    character().y = 100;
    frame(2000);
    frame(16);  // this frame measured the two seconds
    EXPECT_EQ(standingRow(), 304);
}

TEST_F(FrameTimeTest, PlayAfterALongStayInTheMainMenuStartsWithOneFrameOfMotion) {
    world.game.state = MenuMain;
    world.timer->lastTicks = 0;  // as built at start-up
    frames(3);
    FakeClock::now += 60000;
    pushKey(SDLK_SPACE, true);
    frame();
    ASSERT_EQ(world.game.state, GamePlay);
    frame();
    EXPECT_FLOAT_EQ(character().y, 104.8f);  // 16 ms of falling at 300 pixels a second
}

// The pause menu takes the release of a button held into it; play must not
// go on editing with no button held.
TEST_F(FrameTimeTest, AButtonLetGoDuringThePauseEditsNothingAfterIt) {
    eraseMode = false;
    character().x = 500;
    character().y = 400;
    warpMouse(75, 75);  // with the camera at (0, 0) below: cell (1, 1)
    world.display->camera.x = 0;
    world.display->camera.y = 0;
    pushMouseButton(SDL_BUTTON_LEFT, true);
    pushKey(SDLK_ESCAPE, true);
    handleInput();
    handleInput();
    ASSERT_EQ(world.game.state, MenuPause);
    ASSERT_EQ(level().tiles[1][1], 1);

    pushMouseButton(SDL_BUTTON_LEFT, false);
    frame();
    warpMouse(175, 75);  // cell (1, 3), which a held button would fill
    pushKey(SDLK_SPACE, true);
    frame();
    ASSERT_EQ(world.game.state, GamePlay);
    handleInput();
    EXPECT_EQ(level().tiles[1][3], 0);
    EXPECT_FALSE(world.input->mouseHeld);
}
