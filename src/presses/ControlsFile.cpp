#include "presses/ControlsFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

const char* const actionNames[actionCount] = {"walk left", "walk right", "jump",  "turn",
                                              "pause",     "build",      "remove"};
const char* const padButtonNames[padButtonCount] = {
    "pad south",         "pad east",           "pad west", "pad north",
    "pad left shoulder", "pad right shoulder", "pad back", "pad start"};

// Lower case, one space between words, none around them.
std::string normalised(const std::string& text) {
    std::string words;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isspace(byte) != 0) {
            if (!words.empty() && words.back() != ' ') {
                words += ' ';
            }
        } else {
            words += static_cast<char>(std::tolower(byte));
        }
    }
    if (!words.empty() && words.back() == ' ') {
        words.pop_back();
    }
    return words;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The comma parts a line's inputs, so its key goes by a name: "comma".
bool keyNamed(const std::string& name, int& symbol) {
    if (name == "comma") {
        symbol = SDLK_COMMA;
        return true;
    }
    return name != "," && keyCalled(name, symbol);
}

std::string nameOfKey(int symbol) {
    return symbol == SDLK_COMMA ? "comma" : keyName(symbol);
}

template <size_t count>
int indexOf(const char* const (&names)[count], const std::string& name) {
    for (size_t i = 0; i < count; ++i) {
        if (name == names[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A line that names an action and its inputs.
struct Line {
    size_t number;
    int action;
    std::vector<int> keys;
    std::vector<PadButton> padButtons;
};

// The line's action and inputs, or what is wrong with it ("" when nothing
// is: a blank line or a comment says nothing).
std::string read(const std::string& text, Line& line) {
    if (text.size() > ControlsFile::longestLine) {
        return "the line is longer than " + std::to_string(ControlsFile::longestLine) +
               " characters";
    }
    const std::string words = normalised(text);
    if (words.empty() || words[0] == '#') {
        return "";
    }
    const size_t equals = words.find('=');
    if (equals == std::string::npos) {
        return "no \"=\" between an action and its inputs";
    }
    const std::string action = normalised(words.substr(0, equals));
    line.action = indexOf(actionNames, action);
    if (line.action < 0) {
        return quoted(action) +
               " is no action; the actions are walk left, walk right, jump, turn, pause, build "
               "and remove";
    }
    std::string inputs = words.substr(equals + 1);
    for (size_t start = 0; start <= inputs.size();) {
        const size_t comma = std::min(inputs.find(',', start), inputs.size());
        const std::string input = normalised(inputs.substr(start, comma - start));
        start = comma + 1;
        int symbol = 0;
        const int button = indexOf(padButtonNames, input);
        if (input.empty()) {
            continue;
        }
        if (button >= 0) {
            line.padButtons.push_back(static_cast<PadButton>(button));
        } else if (!keyNamed(input, symbol)) {
            return quoted(input) + " is no key or pad button";
        } else if (symbol == SDLK_F11) {
            // Always the way back from a full screen that holds the keyboard.
            return quoted(input) + " switches between the window and full screen, for no action";
        } else {
            line.keys.push_back(symbol);
        }
    }
    if (line.keys.empty() && line.padButtons.empty()) {
        return quoted(action) + " is given no input";
    }
    return "";
}

bool holds(const std::vector<int>& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool holds(const std::vector<PadButton>& buttons, PadButton button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

// The input of the line that another action than the line's has already,
// and that action; "" when there is none.
std::string takenInput(const Controls& controls, const Line& line, std::string& action) {
    for (int other = 0; other < actionCount; ++other) {
        const auto index = static_cast<size_t>(other);
        if (other == line.action) {
            continue;
        }
        action = actionNames[index];
        for (int key : line.keys) {
            if (holds(controls.keys[index], key)) {
                return nameOfKey(key);
            }
        }
        for (PadButton button : line.padButtons) {
            if (holds(controls.padButtons[index], button)) {
                return padButtonNames[static_cast<size_t>(button)];
            }
        }
    }
    return "";
}

// An editor may begin the file with a byte-order mark, which says nothing.
constexpr char byteOrderMark[] = "\xef\xbb\xbf";

// Each action's first line stands; a later one for it is said and left out.
std::vector<Line> readLines(const std::string& text, std::vector<std::string>& problems) {
    std::vector<Line> lines;
    size_t lineOf[actionCount] = {};
    size_t number = 0;
    const size_t markSize = sizeof byteOrderMark - 1;
    for (size_t start = text.compare(0, markSize, byteOrderMark) == 0 ? markSize : 0;
         start < text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string content = text.substr(start, end - start);
        if (!content.empty() && content.back() == '\r') {
            content.pop_back();
        }
        start = end + 1;
        ++number;
        Line line{number, -1, {}, {}};
        const std::string wrong = read(content, line);
        if (!wrong.empty()) {
            problems.push_back(std::to_string(number) + ": " + wrong);
        } else if (line.action >= 0 && lineOf[line.action] != 0) {
            problems.push_back(std::to_string(number) + ": " + actionNames[line.action] +
                               " is given its inputs on line " +
                               std::to_string(lineOf[line.action]) + " already");
        } else if (line.action >= 0) {
            lineOf[line.action] = number;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace

std::string ControlsFile::defaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config != '\0') {
        return std::string(config) + "/korvn/controls";
    }
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::string(home) + "/.config/korvn/controls" : "";
}

Controls ControlsFile::parse(const std::string& text, std::vector<std::string>& problems) {
    const std::vector<Line> lines = readLines(text, problems);
    const Controls defaults = Controls::defaults();
    // The actions the file names start with no inputs, so that one line can
    // take an input that another action had only by default.
    Controls controls = defaults;
    bool named[actionCount] = {};
    bool given[actionCount] = {};
    for (const Line& line : lines) {
        const auto index = static_cast<size_t>(line.action);
        named[index] = true;
        controls.keys[index].clear();
        controls.padButtons[index].clear();
    }
    for (const Line& line : lines) {
        std::string other;
        const std::string taken = takenInput(controls, line, other);
        if (!taken.empty()) {
            problems.push_back(std::to_string(line.number) + ": " + quoted(taken) +
                               " is the input of " + other + " already");
            continue;
        }
        const auto index = static_cast<size_t>(line.action);
        controls.keys[index] = line.keys;
        controls.padButtons[index] = line.padButtons;
        given[index] = true;
    }
    // An action whose every line was left out keeps what it had, as far as
    // no other action has taken it.
    for (size_t action = 0; action < actionCount; ++action) {
        if (!named[action] || given[action]) {
            continue;
        }
        for (int key : defaults.keys[action]) {
            Action holder = Action::turn;
            if (!controls.actionOfKey(key, holder)) {
                controls.keys[action].push_back(key);
            }
        }
        for (PadButton button : defaults.padButtons[action]) {
            Action holder = Action::turn;
            if (!controls.actionOfPadButton(button, holder)) {
                controls.padButtons[action].push_back(button);
            }
        }
    }
    return controls;
}
