/*
 * Puts a set of controls into one line of words for the player, once for the keys and once for the
 * pad. Each action's inputs are joined into a phrase, an action without inputs is dropped, and the
 * phrases are joined by commas. The default keys begin "a and d walk, w jumps, space turns the
 * level".
 */
#include "presses/ControlsHelp.h"

#include <SDL.h>

#include <vector>

namespace {

size_t index(Action action) {
    return static_cast<size_t>(action);
}

// SDL's name of the key. The browser's SDL names none: there a key that
// prints is named by what it prints.
std::string nameOfKey(int symbol) {
    const std::string name = keyName(symbol);
    if (!name.empty() && name != "unknown key") {
        return name;
    }
    // Space and Escape lie outside the printable range tested below, so they need names of their
    // own here.
    if (symbol == SDLK_SPACE) {
        return "space";
    }
    if (symbol == SDLK_ESCAPE) {
        return "escape";
    }
    // SDL's symbols for these keys are their ASCII codes: 97 gives "a". Any other symbol keeps its
    // number, as in "key 300".
    if (symbol > ' ' && symbol < 127) {
        return std::string(1, static_cast<char>(symbol));
    }
    return "key " + std::to_string(symbol);
}

// "a", "a or left", "a, left or j".
template <typename Input, typename Name>
std::string namesOf(const std::vector<Input>& inputs, Name name) {
    std::string words;
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (i > 0) {
            // Only the last input gets "or": of three, the second follows a comma and the third
            // "or".
            words += i + 1 == inputs.size() ? " or " : ", ";
        }
        words += name(inputs[i]);
    }
    return words;
}

void say(std::vector<std::string>& phrases, const std::string& inputs, const char* does) {
    if (!inputs.empty()) {
        phrases.push_back(inputs + " " + does);
    }
}

std::string joined(const std::vector<std::string>& phrases) {
    std::string words;
    for (const std::string& phrase : phrases) {
        words += words.empty() ? phrase : ", " + phrase;
    }
    return words;
}

// One key each way reads as a pair; more, or one way alone, as the two ways.
void sayTheWalk(std::vector<std::string>& phrases, const Controls& controls) {
    const std::vector<int>& left = controls.keys[index(Action::walkLeft)];
    const std::vector<int>& right = controls.keys[index(Action::walkRight)];
    // With a and left against d alone, this fails and the phrases become "a or left walks left"
    // and "d walks right".
    if (left.size() == 1 && right.size() == 1) {
        phrases.push_back(nameOfKey(left[0]) + " and " + nameOfKey(right[0]) + " walk");
        return;
    }
    say(phrases, namesOf(left, nameOfKey), "walks left");
    say(phrases, namesOf(right, nameOfKey), "walks right");
}

}  // namespace

// The names stand in the order of PadButton, which indexes them. They are for display:
// ControlsFile reads other names, such as "pad south".
const char* padButtonName(PadButton button) {
    static const char* const names[padButtonCount] = {
        "south (A)", "east (B)", "west (X)", "north (Y)", "LB", "RB", "back", "start"};
    return names[static_cast<size_t>(button)];
}

std::string keysInWords(const Controls& controls) {
    auto keys = [&](Action action) { return namesOf(controls.keys[index(action)], nameOfKey); };
    std::vector<std::string> phrases;
    sayTheWalk(phrases, controls);
    say(phrases, keys(Action::jump), "jumps");
    say(phrases, keys(Action::turn), "turns the level");
    say(phrases, keys(Action::pause), "pauses");
    say(phrases, keys(Action::build), "builds");
    say(phrases, keys(Action::remove), "removes");
    // Said whatever the bindings are, since Actions::takeButton gives the mouse buttons their
    // actions without looking at the controls.
    phrases.emplace_back("the mouse builds and its right button removes");
    return joined(phrases);
}

std::string padInWords(const Controls& controls) {
    auto buttons = [&](Action action) {
        return namesOf(controls.padButtons[index(action)], padButtonName);
    };
    std::vector<std::string> phrases{"the left stick or the cross walks"};
    say(phrases, buttons(Action::jump), "jumps");
    say(phrases, buttons(Action::turn), "turns the level");
    say(phrases, buttons(Action::pause), "pauses");
    // Comes before the build phrase, whose "there" refers to this cursor.
    phrases.emplace_back("the right stick moves a cursor");
    say(phrases, buttons(Action::build), "builds there");
    say(phrases, buttons(Action::remove), "removes");
    // Holds even when back is bound to an action, because Actions::take checks for it in a menu
    // before looking up bindings.
    phrases.emplace_back("back in a menu leaves");
    return joined(phrases);
}
