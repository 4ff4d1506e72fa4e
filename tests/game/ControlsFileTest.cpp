// A player's controls file: what each kind of line makes of the game's own
// controls, and what is said of the lines the game cannot use.
#include "presses/ControlsFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Holds ControlsFile to its promises in two parts. A table of small texts goes through
// ControlsFile::parse, and each resulting set of controls is compared with the expected keys, pad
// buttons and problem lines. A second test changes the environment variables that
// ControlsFile::defaultPath reads and puts them back at its end. Only the table test needs SDL's
// video, so only it uses the fixture.
size_t index(Action action) {
    return static_cast<size_t>(action);
}

// A failed ASSERT in SetUp keeps the test body from running, so a missing video driver is reported
// once instead of as a wrong key in case after case.
class ControlsFileTest : public testing::Test {
protected:
    // SDL knows its keys' names once video has started.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

// Every case parses its own text from scratch, so cases can be added or reordered freely. The
// checks are EXPECTs labelled with the case's name: one failing case does not hide those after it.
TEST_F(ControlsFileTest, EachLineReplacesTheInputsOfItsActionAndBadLinesAreNamed) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> jump;  // the keys of jump that result
        std::vector<int> turn;  // and of turn
        // Empty where an accepted line gave jump keys only, since a line replaces keys and pad
        // buttons together; south where jump's line was refused or absent.
        std::vector<PadButton> jumpPad;
        std::vector<std::string> problems;
    };
    // What jump and turn hold when no line changes them, so a case expecting these shows that its
    // line was refused whole: "jump = q, nothing" does not leave q behind.
    const std::vector<int> w = {SDLK_w};
    const std::vector<int> space = {SDLK_SPACE};
    const std::vector<PadButton> south = {PadButton::south};
    // Clashes are judged by what the whole file leaves: "jump = space" then "turn = w" passes,
    // because each action gives up the key the other takes, while "jump = a" is refused, because
    // walk left still holds a.
    const Case cases[] = {
        {"an empty file", "", w, space, south, {}},
        {"only comments and blank lines", "# mine\n\n   \n  # indented\n", w, space, south, {}},
        {"a key of SDL's own name", "jump = up\n", {SDLK_UP}, space, {}, {}},
        {"names in capitals and spaces",
         "  Jump  =  Right   Shift , Up\n",
         {SDLK_RSHIFT, SDLK_UP},
         space,
         {},
         {}},
        {"a pad line", "jump = pad north, w\n", w, space, {PadButton::north}, {}},
        {"two actions swapped", "jump = space\nturn = w\n", space, w, {}, {}},
        {"CRLF line ends", "jump = space\r\nturn = w\r\n", space, w, {}, {}},
        {"no end of line at the end", "jump = up", {SDLK_UP}, space, {}, {}},
        {"two actions on one key",
         "jump = q\nturn = q\n",
         {SDLK_q},
         space,
         {},
         {"2: \"q\" is the input of jump already"}},
        {"a key another action keeps",
         "jump = a\n",
         w,
         space,
         south,
         {"1: \"a\" is the input of walk left already"}},
        {"an unknown action",
         "fly = q\n",
         w,
         space,
         south,
         {"1: \"fly\" is no action; the actions are walk left, walk right, jump, turn, pause, "
          "build and remove"}},
        {"an unknown input",
         "jump = q, nothing\n",
         w,
         space,
         south,
         {"1: \"nothing\" is no key or pad button"}},
        {"no =", "jump q\n", w, space, south, {"1: no \"=\" between an action and its inputs"}},
        {"no input", "jump =\n", w, space, south, {"1: \"jump\" is given no input"}},
        {"an overlong line",
         "jump = " + std::string(300, 'q') + "\n",
         w,
         space,
         south,
         {"1: the line is longer than 256 characters"}},
        {"a byte-order mark first", "\xef\xbb\xbfjump = up\n", {SDLK_UP}, space, {}, {}},
        {"the comma, by its name", "jump = comma, up\n", {SDLK_COMMA, SDLK_UP}, space, {}, {}},
        {"the comma itself, which parts the inputs",
         "jump = ,\n",
         w,
         space,
         south,
         {"1: \"jump\" is given no input"}},
        {"a second line for an action",
         "jump = up\njump = q\n",
         {SDLK_UP},
         space,
         {},
         {"2: jump is given its inputs on line 1 already"}},
        {"F11, the switch of the screen",
         "jump = f11, up\n",
         w,
         space,
         south,
         {"1: \"f11\" switches between the window and full screen, for no action"}},
        {"bad lines beside a good one",
         "fly = q\njump = up\njump q\n",
         {SDLK_UP},
         space,
         {},
         {"1: \"fly\" is no action; the actions are walk left, walk right, jump, turn, pause, "
          "build and remove",
          "3: no \"=\" between an action and its inputs"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        Controls controls = ControlsFile::parse(c.text, problems);
        EXPECT_EQ(controls.keys[index(Action::jump)], c.jump) << c.what;
        EXPECT_EQ(controls.keys[index(Action::turn)], c.turn) << c.what;
        EXPECT_EQ(controls.padButtons[index(Action::jump)], c.jumpPad) << c.what;
        // The whole list is compared, so an extra, missing or reordered problem fails too, and a
        // case with an empty list proves that nothing was said.
        EXPECT_EQ(problems, c.problems) << c.what;
        // The actions no line names keep their own.
        EXPECT_EQ(controls.keys[index(Action::walkLeft)], std::vector<int>{SDLK_a}) << c.what;
        EXPECT_EQ(controls.padButtons[index(Action::build)],
                  std::vector<PadButton>{PadButton::rightShoulder})
            << c.what;
    }
}

TEST(ControlsFileDefaultTest, TheFileIsTheUsersOwnConfigurationsOrTheirHomes) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Copied into strings, because the setenv and unsetenv calls below may invalidate the pointers
    // getenv returned.
    const std::string savedConfig = config != nullptr ? config : "";
    const std::string savedHome = home != nullptr ? home : "";
    // HOME is left as it was here: XDG_CONFIG_HOME decides the path whenever it is set.
    setenv("XDG_CONFIG_HOME", "/tmp/mine", 1);
    EXPECT_EQ(ControlsFile::defaultPath(), "/tmp/mine/korvn/controls");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ControlsFile::defaultPath(), "/home/player/.config/korvn/controls");
    // With both variables gone there is no folder to name, and the path is empty.
    unsetenv("HOME");
    EXPECT_EQ(ControlsFile::defaultPath(), "");
    // The environment belongs to the whole process, so later tests would see these values. The
    // checks above are EXPECTs, so a failing one still lets the test get here.
    savedConfig.empty() ? unsetenv("XDG_CONFIG_HOME")
                        : setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
}
