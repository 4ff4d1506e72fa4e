// The events the game reads, one at a time: the close request, keys and
// mouse buttons. Every other kind (a moving mouse sends hundreds a second)
// never reaches it, so it can neither delay nor crowd out a key.
#pragma once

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
// taken back and the keys held (a table of keyTableSize) stay held.
void keepKeysThroughModeChange(const uint8_t* held);

// Where the pointer is, in window pixels; (-1, -1) while it is outside the
// window.
void readPointer(int& x, int& y);

// The system's events and pointer, or a recording's: a recording listens
// at these seams, a replay stands in for them. The defaults ask SDL.
using EventReader = int (*)(SDL_Event* event);
using PointerReader = void (*)(int& x, int& y);
void useEvents(EventReader events, PointerReader pointer);
EventReader eventReaderInUse();
PointerReader pointerReaderInUse();
int pollSystemEvent(SDL_Event* event);
void readSystemPointer(int& x, int& y);
