/*
 * Sets up the default keys and pad buttons, and turns an input into its action by searching the
 * lists, one for each action. Key symbols and their names are matched through SDL's own naming, in
 * both directions.
 */
#include "platform/Controls.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

template <typename Input>
bool findAction(const std::array<std::vector<Input>, actionCount>& inputs, Input input,
                Action& action) {
    // Actions are tried in the order of their numbers, so an input bound to two gives the lower
    // one; action is left as it was when none has it.
    for (int i = 0; i < actionCount; ++i) {
        const std::vector<Input>& ofAction = inputs[static_cast<size_t>(i)];
        if (std::find(ofAction.begin(), ofAction.end(), input) != ofAction.end()) {
            action = static_cast<Action>(i);
            return true;
        }
    }
    return false;
}

size_t index(Action action) {
    return static_cast<size_t>(action);
}

}  // namespace

Controls Controls::defaults() {
    Controls controls;
    controls.keys[index(Action::walkLeft)] = {SDLK_a};
    controls.keys[index(Action::walkRight)] = {SDLK_d};
    controls.keys[index(Action::jump)] = {SDLK_w};
    controls.keys[index(Action::turn)] = {SDLK_SPACE};
    controls.keys[index(Action::pause)] = {SDLK_ESCAPE};
    controls.padButtons[index(Action::jump)] = {PadButton::south};
    controls.padButtons[index(Action::turn)] = {PadButton::east};
    controls.padButtons[index(Action::pause)] = {PadButton::start};
    controls.padButtons[index(Action::build)] = {PadButton::rightShoulder};
    controls.padButtons[index(Action::remove)] = {PadButton::leftShoulder};
    return controls;
}

bool Controls::actionOfKey(int symbol, Action& action) const {
    return findAction(keys, symbol, action);
}

bool Controls::actionOfPadButton(PadButton button, Action& action) const {
    return findAction(padButtons, button, action);
}

// A page has no controls file: the browser's SDL knows no key's name.
bool keyCalled([[maybe_unused]] const std::string& name, [[maybe_unused]] int& symbol) {
#ifndef __EMSCRIPTEN__
    // The first symbol of that name wins. SDL answers "unknown key" for symbols it has no name
    // for, so that text is refused, or it would match the first of them.
    for (int key = SDLK_FIRST; key < SDLK_LAST; ++key) {
        const char* called = SDL_GetKeyName(static_cast<SDLKey>(key));
        if (called != nullptr && name == called && name != "unknown key") {
            symbol = key;
            return true;
        }
    }
#endif
    return false;
}

std::string keyName(int symbol) {
    const char* called = SDL_GetKeyName(static_cast<SDLKey>(symbol));
    // A std::string must not be built from null.
    return called != nullptr ? called : "";
}

int keySymbolOf(const SDL_Event& keyEvent) {
    static_assert(sizeof(SDLKey) == sizeof(int), "SDLKey is read as an int");
    int symbol = 0;
    // Copied as bytes, so that a number outside the enum is never read as an SDLKey.
    std::memcpy(&symbol, &keyEvent.key.keysym.sym, sizeof symbol);
    return symbol;
}
