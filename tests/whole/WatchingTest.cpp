// A replay watched in real time: paused, played a frame at a time, sped up
// and sent on to the next level's start, it still ends as its play did.
#include "GameSession.h"
#include "Helpers.h"
#include "PlayedFrames.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace {

const std::string keptPlay = KORVN_SOURCE_DIR "/tests/recordings/level-won.korvnrec";

int64_t gameTimeOf(const PlayedFrames& played, size_t frame) {
    return static_cast<int64_t>(static_cast<uint32_t>(played.frames[frame].ticks)) * played.speed /
           100;
}

// The frame each level begins at, by the summary's level times laid after
// the frame that left the main menu: each level begins on the first frame
// of the time the one before it ended at.
std::vector<size_t> levelStarts(const PlayedFrames& played, const std::string& summary) {
    size_t frame = 0;
    while (frame < played.frames.size() && !(played.frames[frame].event == PlayedFrame::keyDown &&
                                             played.frames[frame].symbol == ' ')) {
        ++frame;
    }
    std::vector<size_t> starts = {frame};
    int64_t time = gameTimeOf(played, frame);
    const std::regex level("  level \\d+, \\d+ x \\d+ +(\\d+):(\\d\\d)\\.(\\d\\d\\d)");
    for (auto it = std::sregex_iterator(summary.begin(), summary.end(), level);
         it != std::sregex_iterator(); ++it) {
        time += std::stoll((*it)[1]) * 60000 + std::stoll((*it)[2]) * 1000 + std::stoll((*it)[3]);
        while (frame < played.frames.size() && gameTimeOf(played, frame) < time) {
            ++frame;
        }
        starts.push_back(frame);
    }
    return starts;
}

std::string summaryOf(const std::string& path) {
    GameOptions options;
    options.display = false;
    options.watchFrames = false;
    options.arguments = {"--replay", path, "--summary-only"};
    GameSession replay(options);
    EXPECT_EQ(replay.waitForExit(GameSession::fastReplayDeadline), 0) << replay.err();
    return replay.out();
}

bool saysTheEnd(GameSession& replay) {
    return replay.out().find("frames; the game ends") != std::string::npos;
}

}  // namespace

// The kept play replayed in real time in its window, paused as soon as the
// window is there.
class WatchingTest : public testing::Test {
protected:
    std::optional<GameSession> replay;

    void watchPaused() {
        GameOptions options;
        options.watchFrames = false;
        options.arguments = {"--replay", keptPlay};
        replay.emplace(options);
        ASSERT_TRUE(replay->waitForWindow());
        replay->tap(XK_space);
    }
};

// Paused at once, three frames on one at a time, then eight times as fast:
// the verdict is the one a replay watched straight through gives.
TEST_F(WatchingTest, APausedSteppedAndSpedUpReplayEndsAsItsPlayDid) {
    ASSERT_NO_FATAL_FAILURE(watchPaused());
    const Canvas paused = replay->screenshot();
    for (int i = 0; i < 3; ++i) {
        replay->tap(XK_Right);
    }
    for (int i = 0; i < 4; ++i) {
        replay->tap(XK_Up);  // the fourth asks for more than the fastest
    }
    replay->tap(XK_space);
    // The window shows the play going on from the paused picture (which may
    // be the window's first fill, as the play's last picture is).
    EXPECT_TRUE(pollUntil([&] { return !(replay->screenshot().pixels == paused.pixels); },
                          GameSession::fastReplayDeadline));
    ASSERT_TRUE(pollUntil([&] { return saysTheEnd(*replay); }, GameSession::fastReplayDeadline))
        << replay->out();
    EXPECT_NE(replay->out().find(" 2402 frames; the game ends as it did when recorded\n"),
              std::string::npos)
        << replay->out();
    replay->close();
    EXPECT_EQ(replay->waitForExit(), 0);
    EXPECT_EQ(replay->err(), "");
}

// Paused, then on to the next level twice: each lands on the frame its
// level begins at, as the summary times it, and stays paused there.
TEST_F(WatchingTest, OnToTheNextLevelLandsAtItsStart) {
    const PlayedFrames played = readPlayedFrames(readFile(keptPlay));
    const std::vector<size_t> starts = levelStarts(played, summaryOf(keptPlay));
    ASSERT_GE(starts.size(), 4u);

    ASSERT_NO_FATAL_FAILURE(watchPaused());
    const std::regex landed("level (\\d+) begins at frame (\\d+)\n");
    std::smatch parts;
    size_t levelsSaid = 0;
    for (int jump = 0; jump < 2; ++jump) {
        replay->tap(XK_n);
        ASSERT_TRUE(pollUntil(
            [&] {
                const std::string out = replay->out();
                auto said = std::sregex_iterator(out.begin(), out.end(), landed);
                return static_cast<size_t>(std::distance(said, std::sregex_iterator())) >
                       levelsSaid;
            },
            GameSession::deadline))
            << replay->out();
        ++levelsSaid;
    }
    replay->tap(XK_Escape);
    EXPECT_EQ(replay->waitForExit(), 0);
    const std::string out = replay->out();
    size_t lastLanding = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), landed);
         it != std::sregex_iterator(); ++it) {
        const size_t level = std::stoul((*it)[1]);
        ASSERT_LT(level, starts.size()) << out;
        lastLanding = std::stoul((*it)[2]);
        EXPECT_EQ(lastLanding, starts[level - 1]) << "level " << level << "\n" << out;
    }
    // Paused there until Escape: the frame landed on was the last played.
    EXPECT_NE(out.find("stopped after " + std::to_string(lastLanding + 1) +
                       " frames: Escape was pressed\n"),
              std::string::npos)
        << out;
}
