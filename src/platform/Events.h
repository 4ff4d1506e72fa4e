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

// Tells SDL to drop the kinds of event the game never reads. What waits is
// kept: SDL would empty its whole queue, a close request with it.
void ignoreUnreadEvents();

// Takes one waiting event of the kinds the game reads into event; 0 when
// none is waiting. A close request goes before every other event waiting.
int pollEvent(SDL_Event* event);

// Opening the screen again makes SDL let go of every key and queue a
// release for each, although the keys are still down: those releases are
// taken back and the keys held stay held.
void keepKeysThroughModeChange();

// Where the pointer is over the picture, in the picture's own pixels, and
// whether it is the pad's cursor (while the pad was the last to move it);
// (-1, -1) off the picture or outside the window. So a play's pointer is
// the same whatever window it is shown in.
struct Pointer {
    int x = -1;
    int y = -1;
    bool padCursor = false;
};
Pointer readPointer();
// The picture, size pixels of its own each way, lies there on the screen.
void showPointerOver(const SDL_Rect& picture, int size);
// The picture pixel under a screen pixel, with the picture there; false
// off the picture.
bool pictureUnder(const SDL_Rect& picture, int size, int screenX, int screenY, int& x, int& y);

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

// The system's events and pointer, or a recording's: a recording listens
// at these seams, a replay stands in for them. The defaults ask SDL.
using EventReader = int (*)(SDL_Event* event);
using PointerReader = Pointer (*)();
void useEvents(EventReader events, PointerReader pointer);
EventReader eventReaderInUse();
PointerReader pointerReaderInUse();
int pollSystemEvent(SDL_Event* event);
Pointer readSystemPointer();
