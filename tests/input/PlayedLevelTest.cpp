// A level played to its end the way a player does it, frame by frame.
#include "PlayFixture.h"

#include <gtest/gtest.h>

namespace {

class PlayedLevelTest : public PlayFixture {
protected:
    // Runs frames until the figure stops falling; false if it never does.
    bool settle() {
        for (int i = 0; i < 400; ++i) {
            float before = character().y;
            frame();
            if (character().y == before) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(PlayedLevelTest, TheFigureTakesEveryCoinUpsideDownAndReachesTheNextLevel) {
    CapturedOutput output;
    ScriptedRandom random({4});  // every coin in column 5, rows 2 to 10
    world.level().scatterCoins();
    std::weak_ptr<Level> first = world.game.level;
    ASSERT_EQ(first.lock()->coins.countSet(), 9);

    ASSERT_TRUE(settle());
    pushKey(SDLK_d, true);
    for (int i = 0; i < 200 && character().x < 250; ++i) {  // walk into column 5
        frame();
    }
    ASSERT_GE(character().x, 250) << "the figure never walked into column 5";
    pushKey(SDLK_d, false);
    frame();
    ASSERT_LE(static_cast<int>(character().x) + 45, 299);
    ASSERT_TRUE(settle());
    EXPECT_EQ(first.lock()->coins.countSet(), 9);  // nothing is taken upright

    // Upside down the figure stands near the top and falls through the coins.
    tap(SDLK_SPACE);
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    int left = first.lock()->coins.countSet();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 9);

    // Turned upright midway, every coin comes back.
    tap(SDLK_SPACE);
    EXPECT_FALSE(first.lock()->inverted);
    EXPECT_EQ(first.lock()->coins.countSet(), 9);
    ASSERT_TRUE(settle());

    tap(SDLK_SPACE);
    for (int i = 0; i < 400 && world.game.level == first.lock(); ++i) {
        frame();
    }
    ASSERT_NE(world.game.level, nullptr);
    EXPECT_EQ(world.game.level->rows, 13);
    EXPECT_EQ(world.game.level->cols, 16);
    EXPECT_EQ(world.input->levelRows, 13);
    EXPECT_EQ(world.game.state, GamePlay);
    EXPECT_TRUE(first.expired());  // released once its last frame was drawn
    EXPECT_EQ(output.err(), "");
}
