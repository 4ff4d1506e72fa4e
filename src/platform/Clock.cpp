#include "platform/Clock.h"

#include <SDL.h>

namespace {

uint32_t sdlTicks() {
    return SDL_GetTicks();
}
void sdlDelay(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

TickReader tickReader = sdlTicks;
Sleeper sleeper = sdlDelay;

}  // namespace

int32_t currentTicks() {
    return static_cast<int32_t>(tickReader());
}

void sleepFor(int32_t milliseconds) {
    sleeper(static_cast<uint32_t>(milliseconds));
}

int32_t tickDifference(int32_t later, int32_t earlier) {
    return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

void useClock(TickReader readTicks, Sleeper sleep) {
    tickReader = readTicks;
    sleeper = sleep;
}

void useSdlClock() {
    useClock(sdlTicks, sdlDelay);
}
