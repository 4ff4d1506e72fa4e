// A long seeded stream of a player's input through the real frames, with the
// game's invariants checked after every frame. The play is recorded as the
// game records it; when an invariant breaks, the recording is kept and
// named, to be replayed with korvn --replay.
#include "RandomPlayer.h"
#include "TestWorld.h"
#include "game/Recorder.h"
#include "game/StateMachine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int frames = 6000;  // over a minute and a half of play at 16 ms a frame

// Checked after every frame; the text says which one broke.
std::string brokenInvariant(const Game& game, const std::vector<uint8_t>& backupAtStart) {
    const Level& level = *game.level;
    for (int r = 0; r < level.rows; ++r) {
        for (int c = 0; c < level.cols; ++c) {
            if (level.isBorder(r, c) && level.tiles[r][c] == 0) {
                return "a border cell is empty";
            }
        }
    }
    const Character& figure = *game.character;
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
    bool ended = game.state == MenuExit || game.input->levelRows > 23;
    if (!ended && (game.input->levelRows != level.rows || game.input->levelCols != level.cols)) {
        return "the input's level size differs from the level's";
    }
    return "";
}

}  // namespace

TEST(SoakTest, ThePlayersInputKeepsTheGameWhole) {
    fs::create_directories(KORVN_RECORDINGS_OUT);
    const std::string recording = std::string(KORVN_RECORDINGS_OUT) + "/in-process-soak.korvnrec";
    WorkingDirectory dir;
    FakeClock clock;
    CapturedOutput output;
    ScriptedRandom coins({0, 3, 6, 9, 12, 4, 7, 10, 1, 5, 8, 11, 2});
    Recorder recorder;
    std::string fault;
    ASSERT_TRUE(recorder.open(recording, fault)) << fault;
    recorder.listen();
    // Built as the game's main builds it, so that the recording replays.
    GameObjects objects({}, true);
    Game& game = objects.game;
    ASSERT_TRUE(recorder.begin(objects.display->mode));
    recorder.endFrame(game);

    RandomPlayer player(20261215);
    pushKey(SDLK_SPACE, true);  // out of the main menu
    Level* current = nullptr;
    std::vector<uint8_t> backup;
    int levelsSeen = 0;
    std::string broken;
    for (int i = 0; i < frames && broken.empty(); ++i) {
        // Late in the run, "=" is held to the end screen and space brings
        // the game back from it, again and again.
        if (i == frames - 600) {
            pushKey(SDLK_EQUALS, true);
        } else if (i > frames - 600 && i % 50 == 0) {
            pushKey(SDLK_SPACE, true);
        } else if (i > 0) {
            player.push();
        }
        runFrame(&game);
        recorder.endFrame(game);
        if (game.level.get() != current) {
            current = game.level.get();
            backup = current->coinsBackup.cells;
            ++levelsSeen;
        }
        broken = brokenInvariant(game, backup);
        if (!broken.empty() || game.state == Quit) {
            broken += " after frame " + std::to_string(i) + " in a " +
                      std::to_string(current->rows) + " x " + std::to_string(current->cols) +
                      " level";
        }
    }
    recorder.finish(game);
    EXPECT_EQ(broken, "") << "The play is kept in " << recording
                          << "; korvn --replay plays it again.";
    EXPECT_TRUE(game.state == MenuExit || game.state == GamePlay);
    EXPECT_GE(levelsSeen, 12);
    EXPECT_EQ(output.err(), "");
    if (!testing::Test::HasFailure()) {
        fs::remove(recording);
    }
}
