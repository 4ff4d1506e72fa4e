// A replay sums its play up: the whole play's time by the game's clock and
// each level's, held against what the recording's own frames add up to, as
// the tests' reader of the format reads them.
#include "GameSession.h"
#include "Helpers.h"
#include "PlayedFrames.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

// "1:02.345" in milliseconds.
int64_t millisecondsOf(const std::string& clock) {
    std::smatch parts;
    const std::regex shape("(\\d+):(\\d\\d)\\.(\\d\\d\\d)");
    if (!std::regex_match(clock, parts, shape)) {
        ADD_FAILURE() << "'" << clock << "' is not a time";
        return -1;
    }
    return std::stoll(parts[1]) * 60000 + std::stoll(parts[2]) * 1000 + std::stoll(parts[3]);
}

int64_t gameTimeOf(int32_t ticks, int speed) {
    return static_cast<int64_t>(static_cast<uint32_t>(ticks)) * speed / 100;
}

struct Summary {
    int64_t wholePlay = -1;
    std::vector<int64_t> levelTimes;
    std::vector<std::string> endings;
    int cleared = -1;
};

Summary summaryIn(const std::string& text) {
    Summary summary;
    std::smatch parts;
    const std::regex whole("  the whole play +([0-9:.]+)\n");
    const std::regex level("  level (\\d+), \\d+ x \\d+ +([0-9:.]+)  ([^\n]*)\n");
    const std::regex cleared("  levels cleared +(\\d+)\n");
    if (std::regex_search(text, parts, whole)) {
        summary.wholePlay = millisecondsOf(parts[1]);
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), level);
         it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(std::stoul((*it)[1]), summary.levelTimes.size() + 1) << text;
        summary.levelTimes.push_back(millisecondsOf((*it)[2]));
        summary.endings.push_back((*it)[3]);
    }
    if (std::regex_search(text, parts, cleared)) {
        summary.cleared = std::stoi(parts[1]);
    }
    return summary;
}

// The frame that leaves the main menu for play: its first press of space.
size_t firstFrameOfPlay(const PlayedFrames& played) {
    for (size_t i = 0; i < played.frames.size(); ++i) {
        const PlayedFrame& frame = played.frames[i];
        if (frame.event == PlayedFrame::keyDown && frame.symbol == ' ') {
            return i;
        }
    }
    return played.frames.size();
}

}  // namespace

// Without a display at all: the summary needs no window. Each level begins
// where the one before it ended, the first where play began, and each ends
// on a frame of the recording; the levels cleared are those the kept plays
// were made to clear.
TEST(ReplaySummaryTest, TheKeptPlaysSumUpToWhatTheirFramesHold) {
    struct Kept {
        const char* name;
        int cleared;
    };
    for (const Kept& kept : {Kept{"level-won", 1}, Kept{"random-play", 0}}) {
        const std::string path =
            std::string(KORVN_SOURCE_DIR) + "/tests/recordings/" + kept.name + ".korvnrec";
        const PlayedFrames played = readPlayedFrames(readFile(path));
        ASSERT_TRUE(played.ended) << path;
        GameOptions options;
        options.display = false;
        options.watchFrames = false;
        options.arguments = {"--replay", path, "--summary-only"};
        GameSession replay(options);
        ASSERT_EQ(replay.waitForExit(GameSession::fastReplayDeadline), 0) << replay.err();
        EXPECT_EQ(replay.err(), "");
        const std::string out = replay.out();
        EXPECT_EQ(out.rfind("Replayed " + path + ": " + std::to_string(played.frames.size()) +
                                " frames; the game ends as it did when recorded\n"
                                "Summary of " +
                                path + " (rules " + std::to_string(played.rules) + ", at " +
                                std::to_string(played.speed) + " % speed):\n",
                            0),
                  0u)
            << out;

        const Summary summary = summaryIn(out);
        EXPECT_EQ(summary.wholePlay, played.gameMilliseconds()) << out;
        EXPECT_EQ(summary.cleared, kept.cleared) << out;
        ASSERT_FALSE(summary.levelTimes.empty()) << out;
        std::set<int64_t> frameTimes;
        for (const PlayedFrame& frame : played.frames) {
            frameTimes.insert(gameTimeOf(frame.ticks, played.speed));
        }
        const size_t start = firstFrameOfPlay(played);
        ASSERT_LT(start, played.frames.size()) << path;
        int64_t end = gameTimeOf(played.frames[start].ticks, played.speed);
        for (size_t i = 0; i < summary.levelTimes.size(); ++i) {
            end += summary.levelTimes[i];
            EXPECT_EQ(frameTimes.count(end), 1u) << "level " << i + 1 << " of " << path;
        }
        EXPECT_LE(end, gameTimeOf(played.frames.back().ticks, played.speed)) << out;
        EXPECT_EQ(std::count(summary.endings.begin(), summary.endings.end(), "cleared"),
                  kept.cleared)
            << out;
    }
}

// After a replay in its window, the verdict and then the summary.
TEST(ReplaySummaryTest, AReplayInItsWindowSumsUpAfterTheVerdict) {
    const std::string path = KORVN_SOURCE_DIR "/tests/recordings/level-won.korvnrec";
    GameOptions options;
    options.watchFrames = false;
    options.arguments = {"--replay", path, "--fast"};
    GameSession replay(options);
    ASSERT_EQ(replay.waitForExit(GameSession::fastReplayDeadline), 0) << replay.err();
    const std::string out = replay.out();
    const size_t verdict = out.find("the game ends as it did when recorded\n");
    ASSERT_NE(verdict, std::string::npos) << out;
    EXPECT_NE(out.find("Initiating Game."), std::string::npos) << out;
    EXPECT_NE(out.find("Summary of " + path, verdict), std::string::npos) << out;
    EXPECT_EQ(summaryIn(out).cleared, 1) << out;
}
