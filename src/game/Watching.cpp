/*
 * Keeps the pause, speed and skip settings that the watching keys change, and answers from them
 * whether a frame is due and how long to sleep.
 */
#include "game/Watching.h"

#include <SDL.h>

#include <algorithm>

bool Watching::take(int32_t symbol) {
    switch (symbol) {
        case SDLK_SPACE:
            paused = !paused;
            return true;
        case SDLK_RIGHT:
            // Presses add up: three while paused let frameDue play three frames.
            paused = true;
            ++framesAsked;
            return true;
        case SDLK_UP:
            doublings = std::min(doublings + 1, fastest);
            return true;
        case SDLK_DOWN:
            doublings = std::max(doublings - 1, slowest);
            return true;
        case SDLK_n:
            toNextLevel = true;
            return true;
        default:
            return false;
    }
}

bool Watching::frameDue() {
    // Skipping overrides a pause without ending it, so the replay is paused again once toNextLevel
    // is cleared.
    if (!paused || toNextLevel) {
        return true;
    }
    if (framesAsked == 0) {
        return false;
    }
    --framesAsked;
    return true;
}

int32_t Watching::sleepOf(int32_t milliseconds) const {
    if (toNextLevel) {
        return 0;
    }
    // A sleep of 16 ms becomes 16 >> 3 = 2 at doublings 3, and 16 << 2 = 64 at -2.
    return doublings >= 0 ? milliseconds >> doublings : milliseconds << -doublings;
}
