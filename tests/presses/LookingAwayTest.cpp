// A player who looks away in play finds the game paused, as Escape pauses
// it; the menus stay, and a game told to play on plays on.
#include "PlayFixture.h"
#include "presses/Presses.h"

#include <gtest/gtest.h>

namespace {

class LookingAwayTest : public PlayFixture {
protected:
    void TearDown() override {
        pauseWhenLookedAway(true);
        forgetHeldInputs();
    }

    void lookAway(Uint8 state) {
        SDL_Event event{};
        event.type = SDL_ACTIVEEVENT;
        event.active.gain = 0;
        event.active.state = state;
        ASSERT_EQ(SDL_PushEvent(&event), 0);
        frames(3);
    }
};

}  // namespace

TEST_F(LookingAwayTest, LosingTheKeyboardOrTheWindowInPlayPauses) {
    for (Uint8 state : {Uint8{SDL_APPINPUTFOCUS}, Uint8{SDL_APPACTIVE}}) {
        world.game.state = GamePlay;
        lookAway(state);
        EXPECT_EQ(world.game.state, MenuPause) << int{state};
    }
}

TEST_F(LookingAwayTest, TheMouseLeavingAMenuOrAGameToldToPlayOnStaysAsItIs) {
    world.game.state = GamePlay;
    lookAway(SDL_APPMOUSEFOCUS);
    EXPECT_EQ(world.game.state, GamePlay) << "the mouse left the window";
    world.game.state = MenuMain;
    lookAway(SDL_APPINPUTFOCUS);
    EXPECT_EQ(world.game.state, MenuMain) << "in the main menu";
    pauseWhenLookedAway(false);
    world.game.state = GamePlay;
    lookAway(SDL_APPINPUTFOCUS);
    EXPECT_EQ(world.game.state, GamePlay) << "told to play on";
}
