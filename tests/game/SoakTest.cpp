// A long seeded stream of a player's input through the real frames, with the
// game's invariants checked after every frame.
#include "TestWorld.h"
#include "game/StateMachine.h"
#include "input/GameplayInput.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int frames = 6000;  // over a minute and a half of play at 16 ms a frame

struct Stream {
    std::mt19937 random{20261215};

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // One step of input, as a player might give it between two frames.
    void push(Input& input) {
        static const int keys[] = {SDLK_a, SDLK_d, SDLK_w, SDLK_SPACE, SDLK_ESCAPE,
                                   SDLK_e, SDLK_a, SDLK_d, SDLK_w,     SDLK_EQUALS};
        switch (below(8)) {
            case 0:
            case 1: {
                int key = keys[below(10)];
                bool held = input.keyHeld(key);
                pushKey(key, !held || below(4) == 0);  // a stray press without release, at times
                break;
            }
            case 2:
                pushMouseButton(static_cast<Uint8>(1 + below(5)), below(2) == 0);
                break;
            case 3:
                warpMouse(below(600), below(600));
                break;
            default:
                break;  // a frame without new input
        }
    }
};

class SoakTest : public testing::Test {
protected:
    WorkingDirectory dir;
    FakeClock clock;
    TestWorld world;
    CapturedOutput output;

    void frame() { runFrame(&world.game); }

    // Checked after every frame; the text says which one broke.
    std::string brokenInvariant(const std::vector<uint8_t>& backupAtStart) {
        const Level& level = world.level();
        for (int r = 0; r < level.rows; ++r) {
            for (int c = 0; c < level.cols; ++c) {
                if (level.isBorder(r, c) && level.tiles[r][c] == 0) {
                    return "a border cell is empty";
                }
            }
        }
        const Character& figure = *world.character;
        if (level.collides(static_cast<int>(figure.x), static_cast<int>(figure.y), figure.width,
                           figure.height)) {
            return "the figure's box touches a solid cell";
        }
        if (level.coinsBackup.cells != backupAtStart) {
            return "the coins' backup changed within a level";
        }
        if (level.coins.countSet() > 10) {
            return "more than ten coins";
        }
        bool ended = world.game.state == MenuExit || world.input->levelRows > 23;
        if (!ended &&
            (world.input->levelRows != level.rows || world.input->levelCols != level.cols)) {
            return "the input's level size differs from the level's";
        }
        return "";
    }
};

}  // namespace

TEST_F(SoakTest, ThePlayersInputKeepsTheGameWhole) {
    ScriptedRandom coins({0, 3, 6, 9, 12, 4, 7, 10, 1, 5, 8, 11, 2});
    world.level().scatterCoins();
    world.game.state = GamePlay;
    Stream stream;
    Level* current = nullptr;
    std::vector<uint8_t> backup;
    int levelsSeen = 0;
    for (int i = 0; i < frames; ++i) {
        // Late in the run, "=" is held to the end screen and space brings
        // the game back from it, again and again.
        if (i == frames - 600) {
            pushKey(SDLK_EQUALS, true);
        } else if (i > frames - 600 && i % 50 == 0) {
            pushKey(SDLK_SPACE, true);
        } else {
            stream.push(*world.input);
        }
        frame();
        if (world.game.level.get() != current) {
            current = world.game.level.get();
            backup = current->coinsBackup.cells;
            ++levelsSeen;
        }
        std::string broken = brokenInvariant(backup);
        ASSERT_EQ(broken, "") << "after frame " << i << " in a " << current->rows << " x "
                              << current->cols << " level";
        ASSERT_NE(world.game.state, Quit) << "after frame " << i;
    }
    EXPECT_EQ(world.game.state == MenuExit || world.game.state == GamePlay, true);
    EXPECT_GE(levelsSeen, 12);
    EXPECT_EQ(output.err(), "");
}
