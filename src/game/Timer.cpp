#include "game/Timer.h"

#include "platform/Clock.h"

namespace {

constexpr int32_t frameMilliseconds = 16;

}  // namespace

void Timer::startFrame() {
    frameStart = currentTicks();
}

int32_t Timer::stepsUntil(int32_t now) {
    int32_t time = owed + tickDifference(now, lastTicks);
    lastTicks = now;
    int32_t steps = time > 0 ? time / stepMilliseconds : 0;
    owed = time > 0 ? time % stepMilliseconds : 0;
    if (steps > mostSteps) {
        steps = mostSteps;
        owed = 0;
    }
    return steps;
}

int32_t Timer::stepTicks(int32_t now, int32_t step, int32_t steps) const {
    return now - owed - (steps - 1 - step) * stepMilliseconds;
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
