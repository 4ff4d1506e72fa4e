// The platform's own list of SDL's events, which each system's half fills
// and takes from.
#pragma once

#include <SDL.h>

#include <deque>

std::deque<SDL_Event>& waitingEvents();
// The kinds of event the game reads, or its pad.
bool readHere(Uint32 type);
// Gathers what SDL holds, then takes the first event waiting, if any.
bool takeTheFirstWaiting(SDL_Event* event);
