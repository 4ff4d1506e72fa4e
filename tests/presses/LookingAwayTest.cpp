// A focus that SDL reports lost but holds again by the time the game reads
// it (SDL's own keyboard grab as it goes full screen does that) is no
// player looking away: play goes on. The real losses are played in the
// real window.
#include "PlayFixture.h"
#include "presses/Presses.h"

#include <gtest/gtest.h>

namespace {

class LookingAwayTest : public PlayFixture {
protected:
    void TearDown() override { forgetHeldInputs(); }
};

}  // namespace

TEST_F(LookingAwayTest, ALossThatSdlNoLongerHoldsLeavesPlayAsItIs) {
    const Uint8 held = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    ASSERT_EQ(SDL_GetAppState() & held, held) << "the dummy screen has the focus";
    for (Uint8 state : {Uint8{SDL_APPINPUTFOCUS}, Uint8{SDL_APPACTIVE}, held}) {
        world.game.state = GamePlay;
        SDL_Event event{};
        event.type = SDL_ACTIVEEVENT;
        event.active.gain = 0;
        event.active.state = state;
        ASSERT_EQ(SDL_PushEvent(&event), 0);
        frames(3);
        EXPECT_EQ(world.game.state, GamePlay) << int{state};
    }
}
