// A play recorded with real input, and played again in a window of its own:
// the replay ends on the very picture the play ended on.
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(ReplayTest, AReplayEndsOnTheLastPictureOfThePlay) {
    fs::create_directories(KORVN_RECORDINGS_OUT);
    const std::string recording = std::string(KORVN_RECORDINGS_OUT) + "/replay-test.korvnrec";
    Canvas last(0, 0);
    {
        GameOptions options;
        options.arguments = {"--record", recording};
        GameSession game(options);
        ASSERT_TRUE(game.startPlay());
        game.hold(XK_d, 400);
        game.tap(XK_w);
        game.click(1, 420, 250);
        game.click(1, 470, 200);
        game.click(3, 420, 250);
        game.tap(XK_space);
        ASSERT_TRUE(game.waitUntilStill());
        game.tap(XK_Escape);
        game.tap(XK_space);
        ASSERT_TRUE(game.waitUntilStill());
        last = game.screenshot();
        game.close();
        ASSERT_EQ(game.waitForExit(), 0);
    }
    GameOptions options;
    options.arguments = {"--replay", recording};
    GameSession replay(options);
    ASSERT_TRUE(replay.waitForWindow());
    // The replay says so when it ends, and keeps its last picture.
    auto ended = [&replay] { return replay.out().find("Replayed ") != std::string::npos; };
    ASSERT_TRUE(replay.waitForScreen([&](const Canvas&) { return ended(); }));
    EXPECT_NE(replay.out().find("the game ends as it did when recorded"), std::string::npos)
        << replay.out();
    Canvas shown = replay.screenshot();
    EXPECT_TRUE(shown.pixels == last.pixels);
    replay.close();
    EXPECT_EQ(replay.waitForExit(), 0);
    EXPECT_EQ(replay.err(), "");
    fs::remove(recording);
}
