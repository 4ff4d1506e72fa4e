#include "platform/Clock.h"
#include "platform/SystemClock.h"

#include <SDL.h>

uint32_t systemTicks() {
    return SDL_GetTicks();
}

void systemSleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

// The desktop's window is drawn and takes its input whatever the game does.
void yieldToSystem() {}

void runEachFrame(const std::function<bool()>& frame, const std::function<void()>& afterwards) {
    while (frame()) {
    }
    afterwards();
}
