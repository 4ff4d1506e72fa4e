// The command line, read as the usual kind.
#include "game/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the arguments as main receives them: the program's name first, and a closing null that
// the count leaves out. The pointers lead into words, so the name is inserted before any pointer
// is taken, as an insert can move the strings. The result is used after words is gone, so Options
// has to own the text it keeps.
Options parse(std::vector<std::string> words) {
    words.insert(words.begin(), "korvn");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return Options::parse(static_cast<int>(words.size()), argv.data());
}

}  // namespace

TEST(OptionsTest, NoOptionsPlayAsAlwaysInA600By600Window) {
    Options options = parse({});
    // An empty command line still holds the program's name, which must not be read as an option.
    EXPECT_EQ(options.action, Options::Action::play);
    EXPECT_EQ(options.windowMode.scale, 1);
    EXPECT_FALSE(options.windowMode.fullscreen);
    EXPECT_FALSE(options.mute);
}

TEST(OptionsTest, ReadsEachOptionInEitherSpelling) {
    struct Case {
        std::vector<std::string> words;
        int scale;
        bool fullscreen, mute;
    };
    // The value may be the next word or follow an equals sign, and the options may come in either
    // order. In the last case the scale is given twice and the later one counts, so the result is
    // 3.
    const Case cases[] = {
        {{"--scale", "2"}, 2, false, false},
        {{"--scale=3"}, 3, false, false},
        {{"--scale", "4", "--fullscreen"}, 4, true, false},
        {{"--mute", "--scale=1"}, 1, false, true},
        {{"--fullscreen", "--mute"}, 1, true, true},
        {{"--scale", "2", "--scale", "3"}, 3, false, false},
    };
    for (const Case& c : cases) {
        Options options = parse(c.words);
        EXPECT_EQ(options.action, Options::Action::play) << c.words[0];
        EXPECT_EQ(options.windowMode.scale, c.scale) << c.words[0];
        EXPECT_EQ(options.windowMode.fullscreen, c.fullscreen) << c.words[0];
        EXPECT_EQ(options.mute, c.mute) << c.words[0];
    }
}

TEST(OptionsTest, HelpAndVersionWinOverEverythingElse) {
    // The options beside it are valid, yet the action is showHelp and not play.
    EXPECT_EQ(parse({"--scale", "2", "--help"}).action, Options::Action::showHelp);
    EXPECT_EQ(parse({"-h"}).action, Options::Action::showHelp);
    // An unknown option is refused when it stands alone, but after --version it does not turn the
    // action into a refusal.
    EXPECT_EQ(parse({"--version", "--bogus"}).action, Options::Action::showVersion);
}

TEST(OptionsTest, RefusesWhatItDoesNotKnowWithOneLineNamingIt) {
    // A value is judged whole: 12 is refused although it begins with a 1, which would be in range.
    // Names are too, so --scales=2 is unknown and not read as --scale. A word without dashes is
    // refused in the same way as an unknown option, and a missing value has its own message.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "korvn: unknown option '--bogus' (see korvn --help)"},
        {{"--scale", "0"}, "korvn: --scale takes a number from 1 to 4, not '0' (see korvn --help)"},
        {{"--scale=12"}, "korvn: --scale takes a number from 1 to 4, not '12' (see korvn --help)"},
        {{"--scale"}, "korvn: --scale needs a number from 1 to 4 (see korvn --help)"},
        {{"--scales=2"}, "korvn: unknown option '--scales=2' (see korvn --help)"},
        {{"2"}, "korvn: unknown option '2' (see korvn --help)"},
    };
    for (const auto& [words, refusal] : cases) {
        Options options = parse(words);
        EXPECT_EQ(options.action, Options::Action::refuse) << words[0];
        // The whole line is compared, so a change of wording in the parser has to be made here as
        // well.
        EXPECT_EQ(options.refusal, refusal);
    }
}

TEST(OptionsTest, ARecordingIsWrittenOrReplayedByTheFileNamed) {
    // The word after --record is taken as its value, and reading goes on behind it: --scale still
    // gets its 2.
    Options record = parse({"--record", "play.korvnrec", "--scale", "2"});
    EXPECT_EQ(record.action, Options::Action::play);
    EXPECT_EQ(record.recordPath, "play.korvnrec");
    EXPECT_EQ(record.windowMode.scale, 2);
    Options replay = parse({"--replay=play.korvnrec", "--fast", "--mute"});
    EXPECT_EQ(replay.action, Options::Action::play);
    EXPECT_EQ(replay.replayPath, "play.korvnrec");
    EXPECT_TRUE(replay.fast);
    EXPECT_TRUE(replay.mute);

    // Three kinds of refusal: an option that lacks its file, an option that means something only
    // beside --replay, and a pair that contradicts each other. A replay takes its scale from the
    // recording, so even a valid --scale is refused with it.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--record"}, "korvn: --record needs the file to write the play to (see korvn --help)"},
        {{"--replay"}, "korvn: --replay needs the file of a recorded play (see korvn --help)"},
        {{"--fast"}, "korvn: --fast goes with --replay (see korvn --help)"},
        {{"--summary-only"}, "korvn: --summary-only goes with --replay (see korvn --help)"},
        {{"--show-input"}, "korvn: --show-input goes with --replay (see korvn --help)"},
        {{"--replay", "a", "--record", "b"},
         "korvn: --record and --replay do not go together (see korvn --help)"},
        {{"--replay", "a", "--scale", "2"},
         "korvn: a replay opens its window at the scale its play was recorded at (see korvn "
         "--help)"},
    };
    for (const auto& [words, refusal] : refused) {
        Options options = parse(words);
        EXPECT_EQ(options.action, Options::Action::refuse) << words[0];
        EXPECT_EQ(options.refusal, refusal);
    }
}

TEST(OptionsTest, ASlowerGameAndThePlayersControlsAreAskedFor) {
    // The path holds a space and must arrive whole, since the words have already been split before
    // the parser sees them.
    Options options = parse({"--speed", "50", "--controls", "my controls"});
    EXPECT_EQ(options.action, Options::Action::play);
    EXPECT_EQ(options.speed, 50);
    EXPECT_EQ(options.controlsPath, "my controls");
    // 100 is the upper limit and also the speed when none is given, so asking for it is accepted
    // and changes nothing.
    EXPECT_EQ(parse({"--speed=100"}).speed, 100);
    EXPECT_EQ(parse({}).speed, 100);

    // 49 and 101 lie just outside the range. 75% starts with a number inside it, but the sign
    // after the digits makes the whole value invalid. The last two are valid options by themselves
    // and are refused only because a replay keeps to the speed and the input of its recording.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--speed", "49"},
         "korvn: --speed takes a share of the game's speed from 50 to 100, not '49' (see korvn "
         "--help)"},
        {{"--speed=101"},
         "korvn: --speed takes a share of the game's speed from 50 to 100, not '101' (see korvn "
         "--help)"},
        {{"--speed", "75%"},
         "korvn: --speed takes a share of the game's speed from 50 to 100, not '75%' (see korvn "
         "--help)"},
        {{"--speed"},
         "korvn: --speed needs a share of the game's speed, from 50 to 100 (see korvn "
         "--help)"},
        {{"--controls"},
         "korvn: --controls needs the file of the controls to play with (see korvn --help)"},
        {{"--replay", "a", "--speed", "50"},
         "korvn: a replay plays at the speed its play was recorded at (see korvn --help)"},
        {{"--replay", "a", "--controls", "b"},
         "korvn: a replay plays what its play's controls made, without --controls (see korvn "
         "--help)"},
    };
    for (const auto& [words, refusal] : refused) {
        Options refusedOptions = parse(words);
        EXPECT_EQ(refusedOptions.action, Options::Action::refuse) << words[0];
        EXPECT_EQ(refusedOptions.refusal, refusal);
    }
}
