#include "input/Input.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace {

bool inKeyTable(int symbol) {
    return symbol >= 0 && symbol < SDLK_LAST;
}

}  // namespace

Input::Input() : event() {
    ignoreUnreadEvents();
    std::cout << "Input created.\n";
}

// The game reads only the close request, keys and buttons; the pointer is
// read with SDL_GetMouseState. Every other event would still take a frame's
// one poll, and a moving mouse sends hundreds a second into a queue of 128,
// delaying and then dropping the keys behind them. SDL drops these instead.
void Input::ignoreUnreadEvents() {
    for (int type = SDL_NOEVENT + 1; type < SDL_NUMEVENTS; ++type) {
        bool read = type == SDL_QUIT || type == SDL_KEYDOWN || type == SDL_KEYUP ||
                    type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP;
        if (!read) {
            SDL_EventState(static_cast<Uint8>(type), SDL_IGNORE);
        }
    }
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
