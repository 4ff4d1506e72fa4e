// What the tests of play start from: a working folder with the real
// pictures, the game's clock under the test's control, the game's objects
// in play, one coin out of the way (so the level never counts as finished)
// and mouse editing that places tiles.
#pragma once

#include "TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>

class PlayFixture : public testing::Test {
protected:
    WorkingDirectory dir;
    FakeClock clock;
    TestWorld world;

    void SetUp() override;

    Character& character() { return *world.character; }
    Input& input() { return *world.input; }
    Level& level() { return world.level(); }
    Display& display() { return *world.display; }

    // One frame of the current state, as the game's loop runs it, taking the
    // given time from its start to the next frame's.
    void frame(uint32_t milliseconds = 16);
    void frames(int count, uint32_t milliseconds = 16);
    // Only the input step of a gameplay frame: the camera stays where it is.
    void handleInput();
    // A key pressed in one frame and let go in the next.
    void tap(int symbol);
};
