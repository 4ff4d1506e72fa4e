// The game's own events and pointer, made of the player's presses: keys,
// mouse buttons, a pad's buttons and sticks, and a touch screen's controls
// and fingers all enter one layer of actions, which the controls in use
// turn into the game's keys and mouse buttons. A recording listens at the
// seams below, and a replay stands in for them.
#pragma once

#include "platform/Events.h"
#include "presses/Actions.h"
#include "presses/Controls.h"

#include <SDL.h>

// Takes one of the game's events into event; 0 when none is waiting. A
// close request goes before every other event waiting.
int pollEvent(SDL_Event* event);

// Where the pointer is over the picture, in the picture's own pixels, and
// whether it is the pad's cursor (while the pad was the last to move it);
// (-1, -1) off the picture or outside the window. So a play's pointer is
// the same whatever window it is shown in. A finger on the picture is the
// pointer until the mouse moves.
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

// Opening the screen again makes SDL let go of every key: the keys held
// stay held.
void keepKeysThroughModeChange();

// In a menu, the inputs that turn the level in play, and those made to play,
// play; in play each input does its action.
void useInputsFor(InputContext context);
// A game that starts anew holds nothing, whatever the last one held.
void forgetHeldInputs();
void useControls(const Controls& controls);
// The window or the page losing the player's eye in play pauses the game,
// as Escape does, unless told not to.
void pauseWhenLookedAway(bool pause);

// The first pad, and any plugged in later (on the desktop, taken up in a
// menu).
void startPad();

// The system's events and pointer, or a recording's: a recording listens
// at these seams, a replay stands in for them. The defaults ask the system.
using EventReader = int (*)(SDL_Event* event);
using PointerReader = Pointer (*)();
void useEvents(EventReader events, PointerReader pointer);
EventReader eventReaderInUse();
PointerReader pointerReaderInUse();
int pollSystemEvent(SDL_Event* event);
Pointer readSystemPointer();
