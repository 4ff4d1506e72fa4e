/*
 * Turns the command line into one Options value, or into a refusal that carries its one line of
 * text. Options::parse walks the arguments once from left to right, and the helpers above it split
 * off an option's value and check numbers before they are stored. The first fault ends the walk.
 * Rules that involve two options wait for checked, at the end, when all arguments have been seen,
 * so the order in which they were typed does not matter there.
 */
#include "game/Options.h"

#include "game/printable.h"
#include "shared/Facts.h"

#include <algorithm>
#include <cstring>

namespace {

// "--name=value" or "--name value"; false when the argument is not --name.
bool optionWithValue(const char* name, int argc, char* argv[], int& i, std::string& value,
                     bool& missing) {
    // Only the first length characters are compared here, so "--scaled" passes this test for
    // "--scale" and is turned away further down, by the character that follows the name.
    size_t length = std::strlen(name);
    const char* argument = argv[i];
    if (std::strncmp(argument, name, length) != 0) {
        return false;
    }
    // "--record=" counts as given with an empty value: missing stays false, so callers that need
    // text test value.empty() as well.
    if (argument[length] == '=') {
        value = argument + length + 1;
        return true;
    }
    if (argument[length] != '\0') {
        return false;
    }
    // The separate form takes the next argument whatever it looks like: "--record --mute" names a
    // file "--mute". Moving i on is what keeps the loop in parse from reading the value again as
    // an option. With nothing after the name, i stays and missing is set.
    missing = i + 1 >= argc;
    value = missing ? "" : argv[++i];
    return true;
}

// A whole number from the slowest speed to the full, in digits only.
bool readSpeed(const std::string& text, int32_t& speed) {
    // The length is checked before std::stoi runs, so the number can neither overflow nor throw.
    // Signs, spaces and points fail the digit test, while leading zeros pass: "050" reads as 50.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // speed is overwritten even when the range test then fails, so the caller must drop its
    // options on false, as parse does by returning a refusal.
    speed = std::stoi(text);
    return speed >= facts::slowestSpeed && speed <= facts::fullSpeed;
}

// Compares one character with '0' + largestScale, which works only while the largest scale is a
// single digit. "3" gives '3' - '0' = 3; "03" and "" fail on their length. scale is left as it was
// on false.
bool readScale(const std::string& text, int32_t& scale) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + WindowMode::largestScale) {
        return false;
    }
    scale = text[0] - '0';
    return true;
}

// Built from the same limits that readSpeed tests, so the refusals follow when these change. The
// figures in the usage text and in the --scale messages are written out and have to be changed by
// hand.
std::string speedRange() {
    return std::to_string(facts::slowestSpeed) + " to " + std::to_string(facts::fullSpeed);
}

// Starts from fresh Options, so nothing parsed before the fault reaches the caller along with the
// refusal.
Options refused(const std::string& why) {
    Options options;
    options.action = Options::Action::refuse;
    options.refusal = "korvn: " + why + " (see korvn --help)";
    return options;
}

// A replay plays in the window its recording was made in, and is not
// recorded again.
Options checked(const Options& options) {
    bool replaying = !options.replayPath.empty();
    if (options.showInput && !replaying) {
        return refused("--show-input goes with --replay");
    }
    // Tested before --fast, because --summary-only sets fast too: in the other order a player who
    // typed only --summary-only would be told about --fast.
    if (options.summaryOnly && !replaying) {
        return refused("--summary-only goes with --replay");
    }
    if (options.fast && !replaying) {
        return refused("--fast goes with --replay");
    }
    if (replaying && !options.recordPath.empty()) {
        return refused("--record and --replay do not go together");
    }
    // Scale and speed are compared with their defaults, since Options does not keep whether they
    // were typed. "--replay FILE --speed 100" therefore passes, and "--speed 80" is refused.
    if (replaying && options.windowMode.scale != 1) {
        return refused("a replay opens its window at the scale its play was recorded at");
    }
    if (replaying && options.speed != 100) {
        return refused("a replay plays at the speed its play was recorded at");
    }
    if (replaying && !options.controlsPath.empty()) {
        return refused("a replay plays what its play's controls made, without --controls");
    }
    return options;
}

}  // namespace

// A repeated option simply overwrites, so the last value wins. action keeps its default, play,
// unless help, version or a refusal replaces it.
Options Options::parse(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        std::string value;
        bool missing = false;
        // Help and version return at once: later arguments are not looked at and checked is not
        // run, so "--fast --help" shows the help. A fault earlier on the line still comes first.
        if (argument == "--help" || argument == "-h") {
            options.action = Action::showHelp;
            return options;
        }
        if (argument == "--version") {
            options.action = Action::showVersion;
            return options;
        }
        if (argument == "--fullscreen") {
            options.windowMode.fullscreen = true;
        } else if (argument == "--mute") {
            options.mute = true;
        } else if (argument == "--no-focus-pause") {
            // From here on the chain also holds options with values. optionWithValue changes i,
            // value and missing only when the name matches, so a failed try leaves them clean for
            // the next.
            options.noFocusPause = true;
        } else if (optionWithValue("--scale", argc, argv, i, value, missing)) {
            if (missing) {
                return refused("--scale needs a number from 1 to 4");
            }
            // An empty value needs no test of its own here, as readScale refuses it by its length.
            if (!readScale(value, options.windowMode.scale)) {
                return refused("--scale takes a number from 1 to 4, not '" + printable(value) +
                               "'");
            }
        } else if (optionWithValue("--record", argc, argv, i, value, missing)) {
            if (missing || value.empty()) {
                return refused("--record needs the file to write the play to");
            }
            options.recordPath = value;
        } else if (optionWithValue("--replay", argc, argv, i, value, missing)) {
            if (missing || value.empty()) {
                return refused("--replay needs the file of a recorded play");
            }
            options.replayPath = value;
        } else if (optionWithValue("--controls", argc, argv, i, value, missing)) {
            if (missing || value.empty()) {
                return refused("--controls needs the file of the controls to play with");
            }
            options.controlsPath = value;
        } else if (optionWithValue("--speed", argc, argv, i, value, missing)) {
            if (missing) {
                return refused("--speed needs a share of the game's speed, from " + speedRange());
            }
            if (!readSpeed(value, options.speed)) {
                return refused("--speed takes a share of the game's speed from " + speedRange() +
                               ", not '" + printable(value) + "'");
            }
        } else if (argument == "--fast") {
            options.fast = true;
        } else if (argument == "--show-input") {
            options.showInput = true;
        } else if (argument == "--summary-only") {
            // Sets the two options it implies as well, so code that asks for fast or mute need not
            // know about the summary.
            options.summaryOnly = options.fast = options.mute = true;
        } else {
            return refused("unknown option '" + printable(argument) + "'");
        }
    }
    // The pairs can be judged only now: "--fast --replay FILE" is as good as the other order.
    return checked(options);
}

// One literal joined from many, so the pointer stays valid for the whole run and is not to be
// freed.
const char* Options::usage() {
    return "Usage: korvn [--scale N] [--fullscreen] [--mute] [--speed PERCENT]\n"
           "             [--no-focus-pause] [--controls FILE] [--record FILE]\n"
           "       korvn --replay FILE [--fast] [--fullscreen] [--mute] [--show-input]\n"
           "       korvn --replay FILE --summary-only\n"
           "\n"
           "k o r v ' n, a tile game: walk with a and d, jump with w, build and remove tiles\n"
           "with the mouse, turn the level upside down with space, pause with Escape.\n"
           "Coins can be taken only while the level is upside down; turning it upright\n"
           "brings back every coin taken. Space starts play from the menus.\n"
           "\n"
           "A gamepad plays too, its buttons named by where they sit (A, B, X, Y on many\n"
           "pads): the left stick or the cross walks, south (A) jumps, east (B) turns\n"
           "the level, start pauses, and the right stick moves a cursor where the right\n"
           "shoulder (RB) builds and the left one (LB) removes. In a menu south or start\n"
           "plays, and back (select) leaves the game.\n"
           "\n"
           "  --scale N     a window N times as large, 1 to 4 (each pixel an N x N block);\n"
           "                lowered, with a line that says so, to the largest that fits\n"
           "                the desktop\n"
           "  --fullscreen  full screen at the largest whole scale that fits, or as tall\n"
           "                as the screen where that leaves a third of it unused (F11\n"
           "                switches between the window and full screen)\n"
           "  --mute        no sound\n"
           "  --no-focus-pause\n"
           "                play on when the window loses the keyboard (else the game\n"
           "                pauses, as Escape does)\n"
           "  --speed PERCENT\n"
           "                the game's time at that share of the clock's, 50 to 100: a\n"
           "                slower game, for more time to react\n"
           "  --controls FILE\n"
           "                the controls to play with, in place of\n"
           "                ~/.config/korvn/controls (lines such as \"jump = up, pad south\";\n"
           "                see man korvn)\n"
           "  --record FILE write the play to FILE as it goes, to be played again\n"
           "  --replay FILE play FILE again, in a window, then say whether the game ends\n"
           "                as it did and sum the play up: its time and each level's;\n"
           "                Escape or the window's close ends it\n"
           "  --fast        with --replay: as fast as it goes, without sleeping\n"
           "  --show-input  with --replay: the keys and buttons held, drawn small in the\n"
           "                picture's corner\n"
           "  --summary-only\n"
           "                with --replay: only the verdict and the summary, as fast as\n"
           "                it goes, without a window or sound\n"
           "  --help        this text\n"
           "  --version     the name and version\n"
           "\n"
           "The pictures and sounds are read from data/ under the working directory;\n"
           "./play.sh and the installed korvn launcher start the game there.\n";
}
