// A play recorded at the game's seams and played again: to the same state,
// or refused, or told apart, as the recording deserves.
#include "RandomPlayer.h"
#include "RunGame.h"
#include "TestWorld.h"
#include "game/Recording.h"
#include "platform/Clock.h"
#include "shared/Facts.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string encoded(const Recording& recording) {
    std::string bytes = Recording::header(recording.rules, recording.gameVersion,
                                          recording.windowMode, recording.speed);
    for (const RecordedFrame& frame : recording.frames) {
        bytes += Recording::frame(frame);
    }
    if (recording.ended) {
        bytes +=
            Recording::end(static_cast<uint32_t>(recording.frames.size()), recording.endDigest);
    }
    return bytes;
}

// A record of the tag and body, sealed with its CRC-32 (zlib's is the same).
std::string sealed(char tag, const std::string& body) {
    std::string record(1, tag);
    record += static_cast<char>(body.size() & 0xff);
    record += static_cast<char>(body.size() >> 8);
    record += body;
    uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(record.data()), static_cast<uInt>(record.size()));
    for (int i = 0; i < 4; ++i) {
        record += static_cast<char>(crc >> (8 * i) & 0xff);
    }
    return record;
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class RecordingTest : public testing::Test {
protected:
    WorkingDirectory dir;
    FakeClock clock;
    SeededInTurn coins;
    std::string path = dir.path() + "/play.korvnrec";

    // About 12 seconds of a random player's play, recorded; true when the
    // game ended well.
    bool recordAPlay() {
        CapturedOutput quiet;
        RandomPlayer player(7);
        return runGame({"--record", path, "--mute"}, [&](size_t frame) {
                   if (frame == 0) {
                       pushKey(SDLK_SPACE, true);
                   } else if (frame == 750) {
                       pushQuit();
                   } else if (frame < 750) {
                       player.push();
                   }
               }) == 0;
    }

    struct Replayed {
        int status;
        std::string out;
        std::string err;
    };
    static Replayed replay(const std::string& file) {
        CapturedOutput output;
        int status = runGame({"--replay", file, "--fast", "--mute"});
        output.stop();
        return {status, output.out(), output.err()};
    }
};

}  // namespace

TEST_F(RecordingTest, APlayRecordedReplaysToTheSameState) {
    ASSERT_TRUE(recordAPlay());
    Replayed replayed = replay(path);
    EXPECT_EQ(replayed.status, 0) << replayed.out << replayed.err;
    EXPECT_NE(replayed.out.find("the game ends as it did when recorded"), std::string::npos)
        << replayed.out;
    EXPECT_EQ(replayed.out.rfind(startupLines, 0), 0u) << replayed.out;
    EXPECT_EQ(replayed.err, "");
}

// A play at a slower speed holds its speed, and replays at it exactly.
TEST_F(RecordingTest, APlayAtThreeQuartersSpeedReplaysAtIt) {
    {
        CapturedOutput quiet;
        RandomPlayer player(11);
        ASSERT_EQ(runGame({"--record", path, "--mute", "--speed", "75"},
                          [&](size_t frame) {
                              if (frame == 0) {
                                  pushKey(SDLK_SPACE, true);
                              } else if (frame == 600) {
                                  pushQuit();
                              } else if (frame < 600) {
                                  player.push();
                              }
                          }),
                  0);
    }
    setGameSpeed(100);
    Recording recording;
    std::string fault;
    ASSERT_TRUE(Recording::read(path, recording, fault)) << fault;
    EXPECT_EQ(recording.speed, 75);
    Replayed replayed = replay(path);
    EXPECT_EQ(replayed.status, 0) << replayed.out << replayed.err;
    EXPECT_NE(replayed.out.find("the game ends as it did when recorded"), std::string::npos)
        << replayed.out;
    EXPECT_EQ(gameSpeed(), 75);
    setGameSpeed(100);
}

// A pad's play is recorded as the game's own keys and buttons, and the
// pointer where its cursor was: it replays without a pad.
TEST_F(RecordingTest, APlayWithAPadReplaysToTheSameState) {
    CapturedOutput quiet;
    const int south = 0;
    const int rightShoulder = 5;
    const int stickX = 0;
    const int aimX = 3;
    const int aimY = 4;
    int status = runGame({"--record", path, "--mute"}, [&](size_t frame) {
        switch (frame) {
            case 0:
                pushPadButton(south, true);  // out of the main menu
                break;
            case 2:
                pushPadButton(south, false);
                pushPadAxis(stickX, 25000);
                break;
            case 60:
                pushPadAxis(stickX, 0);
                pushPadAxis(aimX, -32767);
                pushPadAxis(aimY, -20000);
                break;
            case 90:
                pushPadAxis(aimX, 0);
                pushPadAxis(aimY, 0);
                pushPadButton(rightShoulder, true);
                break;
            case 95:
                pushPadButton(rightShoulder, false);
                pushPadButton(south, true);
                break;
            case 140:
                pushQuit();
                break;
            default:
                break;
        }
    });
    quiet.stop();
    ASSERT_EQ(status, 0);
    Recording recording;
    std::string fault;
    ASSERT_TRUE(Recording::read(path, recording, fault)) << fault;
    size_t pointerReads = 0;
    for (const RecordedFrame& frame : recording.frames) {
        pointerReads += frame.pointer.size();
    }
    EXPECT_GT(pointerReads, 0u);  // the cursor was built at
    Replayed replayed = replay(path);
    EXPECT_EQ(replayed.status, 0) << replayed.out << replayed.err;
    EXPECT_NE(replayed.out.find("the game ends as it did when recorded"), std::string::npos)
        << replayed.out;
}

// A file that is not a recording, of another format version, damaged or
// too large is refused in one line that names it, with status 2, before a
// window opens.
TEST_F(RecordingTest, DamagedRecordingsAreRefusedInOneLine) {
    ASSERT_TRUE(recordAPlay());
    const std::string good = readFile(path);
    Recording recording;
    std::string fault;
    ASSERT_TRUE(Recording::read(path, recording, fault)) << fault;
    const size_t endSize = Recording::end(0, 0).size();
    const size_t headerSize =
        Recording::header(recording.rules, recording.gameVersion, {}, 100).size();
    const std::string withoutEnd = good.substr(0, good.size() - endSize);

    std::string otherVersion = good;
    otherVersion[8] = static_cast<char>(Recording::formatVersion + 1);
    const std::string ofOtherVersion =
        "is a recording of format version " + std::to_string(Recording::formatVersion + 1);
    const std::string header = good.substr(0, headerSize);
    // A frame that says it read the pointer 65535 times, in 9 bytes.
    const std::string countBeyond = sealed('F', std::string("\0\0\0\0\0\xff\xff\0\0", 9));
    Recording terminal = recording;
    terminal.rules = facts::rulesVersion + 1;
    terminal.gameVersion = "\x1b]0;owned\x07";
    Recording releaseCandidate = recording;
    releaseCandidate.rules = facts::rulesVersion - 1;
    releaseCandidate.gameVersion = "1.0.0-rc1";
    std::string flipped = good;
    flipped[headerSize + 20] = static_cast<char>(flipped[headerSize + 20] ^ 0x10);
    struct Case {
        const char* name;
        std::string bytes;
        const char* fault;
    };
    const Case cases[] = {
        {"empty", "", "is not a recording of k o r v ' n"},
        {"wrong name", "KORVNPIC" + good.substr(8), "is not a recording of k o r v ' n"},
        {"other version", otherVersion, ofOtherVersion.c_str()},
        {"cut inside a frame", good.substr(0, headerSize + 9), "is cut inside frame 0"},
        {"a flipped byte", flipped, "is damaged in frame 0"},
        {"an end and no frame", header + Recording::end(0, 0), "holds no frame"},
        {"a count of pointer reads beyond its frame", header + countBeyond,
         "is damaged in frame 0"},
        {"newer rules, by a version that sets the terminal's title", encoded(terminal),
         "was played by rules 2 (version \\x1b]0;owned\\x07 of the game); this one plays by "
         "rules 1"},
        {"older rules, by a version of nine letters", encoded(releaseCandidate),
         "was played by rules 0 (version 1.0.0-rc1 of the game)"},
        {"a frame count that lies",
         withoutEnd + Recording::end(static_cast<uint32_t>(recording.frames.size() + 5),
                                     recording.endDigest),
         "says it holds"},
    };
    for (const Case& c : cases) {
        const std::string file = dir.path() + "/damaged \n" + c.name;
        write(file, c.bytes);
        Replayed replayed = replay(file);
        EXPECT_EQ(replayed.status, 2) << c.name;
        EXPECT_EQ(replayed.out, "") << c.name;
        EXPECT_EQ(std::count(replayed.err.begin(), replayed.err.end(), '\n'), 1) << c.name;
        EXPECT_NE(replayed.err.find("damaged \\n"), std::string::npos) << c.name << replayed.err;
        EXPECT_NE(replayed.err.find(c.fault), std::string::npos) << c.name << ": " << replayed.err;
        EXPECT_EQ(replayed.err.find('\x1b'), std::string::npos) << c.name;
    }

    const std::string huge = dir.path() + "/huge.korvnrec";
    write(huge, good);
    fs::resize_file(huge, static_cast<uintmax_t>(Recording::largestFile) + 1);
    Replayed replayed = replay(huge);
    EXPECT_EQ(replayed.status, 2);
    EXPECT_NE(replayed.err.find("is larger than a recording can be"), std::string::npos)
        << replayed.err;
}

// A play killed before it ended leaves its whole frames: they replay, and
// the replay says the recording stops there.
TEST_F(RecordingTest, ARecordingCutAfterAWholeFrameReplaysToThere) {
    ASSERT_TRUE(recordAPlay());
    Recording recording;
    std::string fault;
    ASSERT_TRUE(Recording::read(path, recording, fault)) << fault;
    recording.frames.resize(400);
    recording.ended = false;
    write(path, encoded(recording));
    Replayed replayed = replay(path);
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_NE(replayed.out.find("400 frames, all the recording holds"), std::string::npos)
        << replayed.out;
}

// From a frame on, the pointer somewhere else than in the play: the game
// builds and removes elsewhere and goes its own way; the replay ends with
// status 1 and says where it went apart. Every frame of play reads the
// pointer once to draw; one that edits reads it first for each step.
TEST_F(RecordingTest, AReplayThatGoesApartSaysWhere) {
    ASSERT_TRUE(recordAPlay());
    Recording recording;
    std::string fault;
    ASSERT_TRUE(Recording::read(path, recording, fault)) << fault;
    size_t changed = 0;
    for (size_t i = 100; i < recording.frames.size(); ++i) {
        for (Pointer& pointer : recording.frames[i].pointer) {
            changed = changed == 0 && recording.frames[i].pointer.size() > 1 ? i : changed;
            pointer.x = (pointer.x + 130) % 600;
            pointer.y = (pointer.y + 70) % 500;
        }
    }
    ASSERT_GT(changed, 0u);
    write(path, encoded(recording));
    Replayed replayed = replay(path);
    EXPECT_EQ(replayed.status, 1);
    size_t at = replayed.out.find("went apart from the recording at frame ");
    ASSERT_NE(at, std::string::npos) << replayed.out;
    size_t frame = std::stoul(replayed.out.substr(at + 39));
    EXPECT_GE(frame, changed);
    EXPECT_LE(frame, changed + Recording::digestEvery);
}

// The kept plays, through several levels with turns, editing, pauses and
// coins, still end in the state they were recorded in: the rules have not
// moved. (A rule changed on purpose: make them anew, see docs/testing.md.)
TEST_F(RecordingTest, TheKeptRecordingsReplayToTheirRecordedState) {
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(KORVN_KEPT_RECORDINGS)) {
        if (entry.path().extension() != ".korvnrec") {
            continue;
        }
        ++replayed;
        Replayed result = replay(entry.path().string());
        EXPECT_EQ(result.status, 0) << entry.path() << result.out << result.err;
        EXPECT_NE(result.out.find("the game ends as it did when recorded"), std::string::npos)
            << entry.path() << result.out;
        EXPECT_GE(countOf(result.out, "New Level created.\n"), 3u) << entry.path();
    }
    EXPECT_GE(replayed, 2);
}

namespace {

// A clock that moves on by a millisecond at every reading, and is read
// twice for each time the game asks: as if every part of the game read the
// clock once more, at another time.
uint32_t readTwiceAndMoveOn() {
    FakeClock::now += 2;
    return FakeClock::now;
}

// The kept recordings, their game version raised by one, each in the
// folder; how many.
int keptWithTheNextVersion(const std::string& folder) {
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(KORVN_KEPT_RECORDINGS)) {
        if (entry.path().extension() != ".korvnrec") {
            continue;
        }
        Recording recording;
        std::string fault;
        EXPECT_TRUE(Recording::read(entry.path().string(), recording, fault)) << fault;
        recording.gameVersion += ".1";
        write(folder + "/" + entry.path().filename().string(), encoded(recording));
        ++kept;
    }
    return kept;
}

}  // namespace

// What the rules read is all a recording holds: the kept plays replay on a
// build of the next release, and whatever the clock says and however often
// it is read meanwhile.
TEST_F(RecordingTest, TheKeptRecordingsOutliveAReleaseAndAClockReadOnceMore) {
    ASSERT_GE(keptWithTheNextVersion(dir.path()), 2);
    useClock(readTwiceAndMoveOn, sleeperInUse());
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().extension() != ".korvnrec") {
            continue;
        }
        Replayed result = replay(entry.path().string());
        EXPECT_EQ(result.status, 0) << entry.path() << result.out << result.err;
        EXPECT_NE(result.out.find("the game ends as it did when recorded"), std::string::npos)
            << entry.path() << result.out;
    }
}

// Answers the game cannot use (draws that never fall on an odd column, a
// clock that jumps by most of its range between frames): the replay ends
// where it went apart, with nothing undefined on the way there.
TEST_F(RecordingTest, AReplayOfAnswersTheGameCannotUseEndsWhereItWentApart) {
    ASSERT_TRUE(recordAPlay());
    Recording recording;
    std::string fault;
    ASSERT_TRUE(Recording::read(path, recording, fault)) << fault;
    Recording evenColumns = recording;
    ASSERT_FALSE(evenColumns.frames[0].draws.empty());
    for (int32_t& draw : evenColumns.frames[0].draws) {
        draw = 1;  // column 2 of the first level's 15
    }
    Recording farApart = recording;
    for (size_t i = 0; i < farApart.frames.size(); ++i) {
        int32_t& ticks = farApart.frames[i].ticks;
        ticks = static_cast<int32_t>(static_cast<uint32_t>(ticks) +
                                     static_cast<uint32_t>(i) * 0x7ffffff0u);
    }
    struct Case {
        const char* what;
        const Recording& recording;
        const char* verdict;
    };
    const Case cases[] = {
        {"no coin ever placed", evenColumns, "went apart from the recording at its start"},
        {"ticks far apart", farApart, "went apart from the recording at frame "},
    };
    for (const Case& c : cases) {
        write(path, encoded(c.recording));
        Replayed replayed = replay(path);
        EXPECT_EQ(replayed.status, 1) << c.what;
        EXPECT_NE(replayed.out.find(c.verdict), std::string::npos) << c.what << replayed.out;
    }
}
