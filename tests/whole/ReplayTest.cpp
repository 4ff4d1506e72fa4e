// Plays recorded with real input and played again, and recordings under
// rough treatment: where they may not go, what stops them, what ends them.
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Where a play is kept, by this process alone: the compat label plays the
// same tests beside these.
std::string keptPlayPath(const std::string& name) {
    fs::create_directories(KORVN_RECORDINGS_OUT);
    return std::string(KORVN_RECORDINGS_OUT) + "/" + name + "-" + std::to_string(getpid()) +
           ".korvnrec";
}

}  // namespace

// A play recorded with real input, and played again in a window of its own:
// the replay ends on the very picture the play ended on.
TEST(ReplayTest, AReplayEndsOnTheLastPictureOfThePlay) {
    const std::string recording = keptPlayPath("replay-test");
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

namespace {

// The kept play through several levels, as players send each other one.
const std::string keptPlay = KORVN_SOURCE_DIR "/tests/recordings/level-won.korvnrec";

std::string verdictOf(GameSession& game) {
    const std::string out = game.out();
    size_t at = out.find("Replayed ");
    return at == std::string::npos ? "" : out.substr(at);
}

}  // namespace

// What is not a regular file is refused in one line before any window
// opens: a named pipe with no reader would otherwise hold the game there.
TEST(ReplayTest, ARecordingIsWrittenOnlyToARegularFile) {
    const std::string folder =
        fs::temp_directory_path() / ("korvn-pipe-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string pipe = folder + "/play.korvnrec";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& target : {pipe, folder, std::string("/dev/null")}) {
        GameOptions options;
        options.arguments = {"--record", target};
        GameSession game(options);
        EXPECT_EQ(game.waitForExit(), 2) << target;
        EXPECT_EQ(game.out(), "") << target;
        EXPECT_EQ(countOf(game.err(), "\n"), 1u) << target << game.err();
        EXPECT_EQ(game.err().rfind("korvn: cannot write the recording " + target + ": ", 0), 0u)
            << game.err();
    }
    fs::remove_all(folder);
}

// A size limit reached while recording stops the recording with one line;
// the game plays on, and what was written replays up to its last frame.
TEST(ReplayTest, ARecordingThatCannotGrowStopsAndTheGamePlaysOn) {
    const std::string recording = keptPlayPath("size-limit");
    constexpr long limit = 6000;
    std::string line;
    {
        GameOptions options;
        options.arguments = {"--record", recording};
        options.fileSizeLimit = limit;
        GameSession game(options);
        ASSERT_TRUE(game.startPlay());
        ASSERT_TRUE(pollUntil([&] { return game.err().find("stops after") != std::string::npos; },
                              GameSession::deadline));
        game.hold(XK_d, 300);
        EXPECT_TRUE(game.waitUntilStill());
        game.close();
        EXPECT_EQ(game.waitForExit(), 0);
        line = game.err();
    }
    EXPECT_EQ(countOf(line, "\n"), 1u) << line;
    EXPECT_NE(line.find("korvn: the recording " + recording + " stops after "), std::string::npos)
        << line;
    EXPECT_NE(line.find("File too large"), std::string::npos) << line;
    EXPECT_LE(static_cast<long>(fs::file_size(recording)), limit);
    const std::string frames = line.substr(line.find("stops after ") + 12);

    GameOptions options;
    options.arguments = {"--replay", recording, "--fast"};
    GameSession replay(options);
    EXPECT_EQ(replay.waitForExit(GameSession::fastReplayDeadline), 0);
    EXPECT_NE(verdictOf(replay).find(frames.substr(0, frames.find(' ')) +
                                     " frames, all the recording holds"),
              std::string::npos)
        << replay.out() << line;
    fs::remove(recording);
}

// A replay that is told to end (SIGTERM, as a session's end sends it) ends
// at once, saying where it stopped.
TEST(ReplayTest, AReplayEndsWhenItIsTerminated) {
    GameOptions options;
    options.arguments = {"--replay", keptPlay, "--mute"};
    GameSession replay(options);
    ASSERT_TRUE(replay.waitForWindow());
    replay.sendSignal(SIGTERM);
    EXPECT_EQ(replay.waitForExit(), 0);
    EXPECT_NE(verdictOf(replay).find("stopped after "), std::string::npos) << replay.out();
}

// korvn --replay FILE --fast | head -1: the verdict's status, not SIGPIPE.
TEST(ReplayTest, AClosedPipeOnStandardOutputLeavesTheVerdictsStatus) {
    GameOptions options;
    options.arguments = {"--replay", keptPlay, "--fast", "--mute"};
    options.outputToAClosedPipe = true;
    GameSession replay(options);
    EXPECT_EQ(replay.waitForExit(GameSession::fastReplayDeadline), 0);
    EXPECT_EQ(replay.err(), "");
}

// Played in a window at scale 2, replayed on a desktop where only scale 1
// fits, and in full screen: the pointer was recorded in the picture's own
// pixels, so the clicks fall where they fell, and the game ends as it did.
TEST(ReplayTest, AReplayEndsAsItDidInAnyWindow) {
    const std::string recording = keptPlayPath("scale-2");
    {
        GameOptions options;
        options.arguments = {"--record", recording, "--scale", "2", "--mute"};
        options.screen = "1400x1300x24";
        GameSession game(options);
        ASSERT_TRUE(game.waitForWindow());
        ASSERT_TRUE(game.waitForScreen([](const Canvas& shot) { return shot.width == 1200; }));
        game.tap(XK_space);
        // Two cells up and four right of the figure, once it has landed.
        const int x = 2 * 525;
        const int y = 2 * 220;
        ASSERT_TRUE(game.waitForScreen([&](const Canvas& shot) {
            return shot.at(x, y) == levelBackground && shot.at(2 * 322, 2 * 356) != levelBackground;
        }));
        game.click(1, x, y);
        ASSERT_TRUE(game.waitForScreen(
            [&](const Canvas& shot) { return shot.at(x, y) != levelBackground; }));
        game.close();
        ASSERT_EQ(game.waitForExit(), 0);
    }
    for (const std::vector<std::string>& asked :
         {std::vector<std::string>{}, std::vector<std::string>{"--fullscreen"}}) {
        GameOptions options;
        options.arguments = {"--replay", recording, "--fast", "--mute"};
        options.arguments.insert(options.arguments.end(), asked.begin(), asked.end());
        GameSession replay(options);
        EXPECT_EQ(replay.waitForExit(GameSession::fastReplayDeadline), 0)
            << replay.out() << replay.err();
        EXPECT_NE(verdictOf(replay).find("the game ends as it did when recorded"),
                  std::string::npos)
            << replay.out() << replay.err();
        EXPECT_EQ(replay.err(),
                  "korvn: a window at scale 2 (1200 x 1200) does not fit the "
                  "800 x 700 desktop; it opens at scale 1.\n");
    }
    fs::remove(recording);
}
