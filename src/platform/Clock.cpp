#include "platform/Clock.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace {

#ifdef __EMSCRIPTEN__
// A page that cannot be seen plays on, but only a few frames a second.
constexpr uint32_t hiddenFrameMilliseconds = 250;

// Asked of the page at every frame, without a script to run for it.
uint32_t sleepOfAPageUnseen(uint32_t milliseconds) {
    EmscriptenVisibilityChangeEvent visibility{};
    const bool hidden =
        emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS &&
        visibility.hidden != 0;
    return hidden && milliseconds < hiddenFrameMilliseconds ? hiddenFrameMilliseconds
                                                            : milliseconds;
}

// Each frame ends in a sleep or a yield: the page counts them, and so can
// tell how far the game has played (its tests wait on that).
void countAFrame() {
    EM_ASM({ Module.framesPlayed = (Module.framesPlayed || 0) + 1; });
}
#endif

uint32_t sdlTicks() {
    return SDL_GetTicks();
}
void sdlDelay(uint32_t milliseconds) {
#ifdef __EMSCRIPTEN__
    countAFrame();
    milliseconds = sleepOfAPageUnseen(milliseconds);
#endif
    SDL_Delay(milliseconds);
}

int32_t asRead(int32_t reading) {
    return reading;
}

TickReader tickReader = sdlTicks;
Sleeper sleeper = sdlDelay;
int32_t speed = 100;
FrameTicksKeeper frameTicksKeeper = asRead;
int32_t ticksOfTheFrame = 0;

}  // namespace

int32_t currentTicks() {
    return static_cast<int32_t>(tickReader());
}

void sleepFor(int32_t milliseconds) {
    sleeper(static_cast<uint32_t>(milliseconds));
}

void yieldToSystem() {
#ifdef __EMSCRIPTEN__
    countAFrame();
    emscripten_sleep(sleepOfAPageUnseen(0));
#endif
}

int32_t tickDifference(int32_t later, int32_t earlier) {
    return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

void setGameSpeed(int32_t percent) {
    speed = percent;
}

int32_t gameSpeed() {
    return speed;
}

// Counted from the clock's start, so that at full speed the game's time is
// the clock's own.
int32_t gameTime(int32_t ticks) {
    if (speed == 100) {
        return ticks;
    }
    const uint64_t scaled =
        uint64_t{static_cast<uint32_t>(ticks)} * static_cast<uint32_t>(speed) / 100;
    return static_cast<int32_t>(static_cast<uint32_t>(scaled));
}

void startFrameTicks(int32_t reading) {
    ticksOfTheFrame = frameTicksKeeper(reading);
}

int32_t frameTicks() {
    return ticksOfTheFrame;
}

void useFrameTicks(FrameTicksKeeper keep) {
    frameTicksKeeper = keep != nullptr ? keep : asRead;
}

FrameTicksKeeper frameTicksKeeperInUse() {
    return frameTicksKeeper;
}

void useClock(TickReader readTicks, Sleeper sleep) {
    tickReader = readTicks;
    sleeper = sleep;
}

void useSdlClock() {
    useClock(sdlTicks, sdlDelay);
}

TickReader tickReaderInUse() {
    return tickReader;
}

Sleeper sleeperInUse() {
    return sleeper;
}
