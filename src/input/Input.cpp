/*
 * Key state lives in one table indexed by symbol, and writing and reading go through the same
 * range check.
 */
#include "input/Input.h"

#include "platform/Lines.h"
#include "presses/Presses.h"

#include <algorithm>

namespace {

bool inKeyTable(int symbol) {
    return symbol >= 0 && symbol < keyTableSize;
}

}  // namespace

Input::Input() : event() {
    startPad();
    writeOut("Input created.\n");
}

void Input::setKey(int symbol, bool held) {
    if (inKeyTable(symbol)) {
        keys[symbol] = held ? 1 : 0;
    }
}

bool Input::keyHeld(int symbol) const {
    // The range check stands first, so && stops before an outside symbol can index the array.
    return inKeyTable(symbol) && keys[symbol] != 0;
}

void Input::releaseAllKeys() {
    std::fill(std::begin(keys), std::end(keys), 0);
}
