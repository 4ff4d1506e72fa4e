#include "input/Input.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace {

bool inKeyTable(int symbol) {
    return symbol >= 0 && symbol < keyTableSize;
}

}  // namespace

Input::Input() : event() {
    ignoreUnreadEvents();
    startPad();
    std::cout << "Input created.\n";
}

int Input::symbolOf(const SDL_Event& keyEvent) {
    static_assert(sizeof(SDLKey) == sizeof(int), "SDLKey is read as an int");
    int symbol = 0;
    std::memcpy(&symbol, &keyEvent.key.keysym.sym, sizeof symbol);
    return symbol;
}

void Input::setKey(int symbol, bool held) {
    if (inKeyTable(symbol)) {
        keys[symbol] = held ? 1 : 0;
    }
}

bool Input::keyHeld(int symbol) const {
    return inKeyTable(symbol) && keys[symbol] != 0;
}

void Input::releaseAllKeys() {
    std::fill(std::begin(keys), std::end(keys), 0);
}
