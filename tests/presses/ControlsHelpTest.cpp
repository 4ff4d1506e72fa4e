// The help names the inputs the player really has: the defaults, and what a
// controls file moved them to.
#include "presses/ControlsHelp.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Controls keeps one list of keys and one of pad buttons per Action, so the enumerator's value
// serves as the subscript into both.
size_t index(Action action) {
    return static_cast<size_t>(action);
}

class ControlsHelpTest : public testing::Test {
protected:
    // SDL knows its keys' names once video has started.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

TEST_F(ControlsHelpTest, TheDefaultsAreNamedAsTheGameTeachesThem) {
    const Controls controls = Controls::defaults();
    EXPECT_EQ(keysInWords(controls),
              "a and d walk, w jumps, space turns the level, escape pauses, the mouse builds "
              "and its right button removes");
    EXPECT_EQ(padInWords(controls),
              "the left stick or the cross walks, south (A) jumps, east (B) turns the level, "
              "start pauses, the right stick moves a cursor, RB builds there, LB removes, "
              "back in a menu leaves");
}

TEST_F(ControlsHelpTest, MovedControlsAreNamedAndUnboundActionsLeftOut) {
    // Whatever is not reassigned below keeps its default, which is why d, escape and start still
    // turn up in the expected sentences.
    Controls controls = Controls::defaults();
    // Once walking left has two keys, the short "a and d walk" gives way to a phrase for each
    // direction.
    controls.keys[index(Action::walkLeft)] = {SDLK_a, SDLK_LEFT};
    // Names follow the order of the list, with commas and a last "or": "up, w or k".
    controls.keys[index(Action::jump)] = {SDLK_UP, SDLK_w, SDLK_k};
    // An empty list drops the phrase from the keys' sentence only; the pad's list is separate, so
    // east still turns the level.
    controls.keys[index(Action::turn)] = {};
    controls.keys[index(Action::build)] = {SDLK_b};
    controls.padButtons[index(Action::jump)] = {PadButton::west, PadButton::south};
    controls.padButtons[index(Action::remove)] = {};
    EXPECT_EQ(keysInWords(controls),
              "a or left walks left, d walks right, up, w or k jumps, escape pauses, b builds, "
              "the mouse builds and its right button removes");
    EXPECT_EQ(padInWords(controls),
              "the left stick or the cross walks, west (X) or south (A) jumps, east (B) turns "
              "the level, start pauses, the right stick moves a cursor, RB builds there, "
              "back in a menu leaves");
}
