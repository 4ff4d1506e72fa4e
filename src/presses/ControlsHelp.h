// The controls in words, for a help line that names the inputs the player
// really has: the keys (with the mouse), and the pad's buttons, as the
// controls in use bind them.
#pragma once

#include "presses/Controls.h"

#include <string>

// "a and d walk, w jumps, space turns the level, ..."; an action bound to
// no key is left out.
std::string keysInWords(const Controls& controls);
// "the left stick or the cross walks, south (A) jumps, ..."
std::string padInWords(const Controls& controls);
// A pad's button by where it sits, with the letter many pads print on it.
const char* padButtonName(PadButton button);
