// The events the game reads, one at a time: the close request, keys and
// mouse buttons, made of the keyboard's, the mouse's and a pad's. Every
// other kind (a moving mouse sends hundreds a second) never reaches it, so
// it can neither delay nor crowd out a key.
#pragma once

#include "platform/Controls.h"
#include "platform/Pad.h"

#include <SDL.h>

#include <cstdint>

// The key symbols of SDL 1.2, by which the game keeps its held keys.
constexpr int keyTableSize = 323;

// Tells SDL to drop the kinds of event the game never reads.
void ignoreUnreadEvents();

// Takes one waiting event of the kinds the game reads into event; 0 when
// none is waiting.
int pollEvent(SDL_Event* event);

// Opening the screen again makes SDL let go of every key and queue a
// release for each, although the keys are still down: those releases are
// taken back and the keys held stay held.
void keepKeysThroughModeChange();

// Where the pointer is, in window pixels; (-1, -1) while it is outside the
// window. It is the pad's cursor while the pad was the last to move it.
void readPointer(int& x, int& y);

// The game reads its own keys and mouse buttons, which the platform makes
// of the player's inputs by the controls in use: in a menu, space, the
// inputs of turn and the pad's south and start buttons play; in play each
// input does its action.
enum class InputContext : uint8_t { menu, play };
void useInputsFor(InputContext context);
// A game that starts anew holds nothing, whatever the last one held.
void forgetHeldInputs();
void useControls(const Controls& controls);

// The first pad SDL finds, and any plugged in later (taken up in a menu).
void startPad();
// The pad's cursor stays within the picture, shown at the scale.
void keepPadCursorWithin(const SDL_Rect& picture, float scale);
// Where the pad's cursor is, in window pixels, while the pad was the last
// to move it.
bool padCursor(int& x, int& y);

// The system's events and pointer, or a recording's: a recording listens
// at these seams, a replay stands in for them. The defaults ask SDL.
using EventReader = int (*)(SDL_Event* event);
using PointerReader = void (*)(int& x, int& y);
void useEvents(EventReader events, PointerReader pointer);
EventReader eventReaderInUse();
PointerReader pointerReaderInUse();
int pollSystemEvent(SDL_Event* event);
void readSystemPointer(int& x, int& y);
