// Which effects the game asks for, frame by frame, as a player plays. The
// game here is muted: it asks all the same, and nothing else changes.
#include "PlayFixture.h"
#include "input/GameplayInput.h"
#include "sound/Sound.h"

#include <gtest/gtest.h>

namespace {

class FrameSoundsTest : public PlayFixture {
protected:
    int asked(Effect effect) const { return world.objects.sound->timesAsked(effect); }
};

}  // namespace

TEST_F(FrameSoundsTest, ATakeOffIsHeardOnceAJump) {
    frames(120);  // down onto the floor
    pushKey(SDLK_w, true);
    frames(3);
    EXPECT_EQ(asked(Effect::jump), 1);
    frames(60);  // up, down and off again, the key still held
    EXPECT_EQ(asked(Effect::jump), 2);
    pushKey(SDLK_w, false);
    frames(60);
    EXPECT_EQ(asked(Effect::jump), 2);
}

// A drag builds a trail, one tile a frame at most, and one sound a tile.
TEST_F(FrameSoundsTest, EveryTileBuiltOrRemovedIsHeardOnce) {
    world.character->x = 500;
    frames(120);         // on the floor, the camera at (200, 204)
    warpMouse(80, 221);  // world (280, 425): cell (8, 5)
    pushMouseButton(SDL_BUTTON_LEFT, true);
    frames(3);  // the same cell in every frame
    EXPECT_EQ(asked(Effect::build), 1);
    for (int x = 130; x <= 230; x += 50) {  // three cells more, one a frame
        warpMouse(x, 221);
        frame();
    }
    EXPECT_EQ(asked(Effect::build), 4);
    pushMouseButton(SDL_BUTTON_LEFT, false);
    pushMouseButton(SDL_BUTTON_RIGHT, true);
    frames(2);
    EXPECT_EQ(asked(Effect::remove), 1);
    EXPECT_EQ(asked(Effect::build), 4);
}

TEST_F(FrameSoundsTest, EachTurnOfTheLevelIsHeardAsItsOwnWay) {
    tap(SDLK_SPACE);
    EXPECT_EQ(asked(Effect::upsideDown), 1);
    EXPECT_EQ(asked(Effect::upright), 0);
    tap(SDLK_SPACE);
    EXPECT_EQ(asked(Effect::upright), 1);
}

TEST_F(FrameSoundsTest, ACoinTakenIsHeard) {
    world.level().coins[8][2] = world.level().coinsBackup[8][2] = 1;
    frames(120);      // on the floor
    tap(SDLK_SPACE);  // upside down: the figure falls from the top through the coin, now in row 3
    frames(60);
    EXPECT_EQ(world.level().coins[3][2], 0);
    EXPECT_EQ(asked(Effect::coin), 1);
    tap(SDLK_SPACE);  // upright: the coins come back, unheard
    EXPECT_EQ(asked(Effect::coin), 1);
}

TEST_F(FrameSoundsTest, TheNextLevelAndTheEndScreenAreHeard) {
    CapturedOutput quiet;
    world.level().coins.clear();
    frame();
    EXPECT_EQ(asked(Effect::nextLevel), 1);
    EXPECT_EQ(asked(Effect::endScreen), 0);

    world.useLevel(23, 26);  // the last level, emptied
    world.input->levelRows = 23;
    world.input->levelCols = 26;
    frame();
    EXPECT_EQ(world.game.state, MenuExit);
    EXPECT_EQ(asked(Effect::endScreen), 1);
    EXPECT_EQ(asked(Effect::nextLevel), 1);
}

TEST_F(FrameSoundsTest, PauseAndResumeAreHeardButNotTheStart) {
    world.game.state = MenuMain;
    tap(SDLK_SPACE);
    EXPECT_EQ(world.game.state, GamePlay);
    EXPECT_EQ(asked(Effect::resume), 0);
    tap(SDLK_ESCAPE);
    EXPECT_EQ(world.game.state, MenuPause);
    EXPECT_EQ(asked(Effect::pause), 1);
    tap(SDLK_SPACE);
    EXPECT_EQ(world.game.state, GamePlay);
    EXPECT_EQ(asked(Effect::resume), 1);
}
