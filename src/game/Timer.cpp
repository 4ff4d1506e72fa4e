#include "game/Timer.h"

#include "platform/Clock.h"

#include <SDL.h>

namespace {

constexpr int32_t frameMilliseconds = 16;

}  // namespace

Timer::Timer() {
    SDL_Init(SDL_INIT_TIMER);
}

void Timer::startFrame() {
    frameStart = currentTicks();
}

void Timer::pace() const {
    if (tickDifference(currentTicks(), frameStart) >= frameMilliseconds) {
        yieldToSystem();
        return;
    }
    // The clock may have moved on since the first reading.
    int32_t left = frameMilliseconds - tickDifference(currentTicks(), frameStart);
    sleepFor(left > 0 ? left : 0);
}
