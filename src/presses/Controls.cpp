/*
 * Sets up the default bindings, finds the action an input is bound to and converts between SDL key
 * symbols and names. Both lookups go through findAction, so keys and pad buttons follow the same
 * rule.
 */
#include "presses/Controls.h"

#include "platform/Events.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Searches the actions in enum order, so an input listed under two would go to the earlier one.
// When nothing matches, action keeps the value the caller gave it.
template <typename Input>
bool findAction(const std::array<std::vector<Input>, actionCount>& inputs, Input input,
                Action& action) {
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
    // Build and remove get no keys, and the walks no pad buttons: Actions handles mouse buttons
    // and pad directions without asking Controls.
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

bool keyCalled(const std::string& name, int& symbol) {
    for (int key = 0; key < keyTableSize; ++key) {
        const char* called = SDL_GetKeyName(static_cast<SDLKey>(key));
        // SDL gives "unknown key" for each symbol it has no name for, so that name would match an
        // arbitrary one.
        if (called != nullptr && name == called && name != "unknown key") {
            symbol = key;
            return true;
        }
    }
    return false;
}

std::string keyName(int symbol) {
    const char* called = SDL_GetKeyName(static_cast<SDLKey>(symbol));
    return called != nullptr ? called : "";
}
