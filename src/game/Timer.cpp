#include "game/Timer.h"

#include "platform/Clock.h"

#include <algorithm>

namespace {

constexpr int32_t frameMilliseconds = 16;

}  // namespace

void Timer::startFrame() {
    frameStart = currentTicks();
    startFrameTicks(frameStart);
}

int32_t Timer::stepsUntil(int32_t now) {
    // Wide enough for what is owed on top of any tick difference.
    const int64_t time = int64_t{owed} + tickDifference(now, lastTicks);
    lastTicks = now;
    if (time <= 0) {
        owed = 0;
        return 0;
    }
    if (time / stepMilliseconds > mostSteps) {
        owed = 0;
        return mostSteps;
    }
    owed = static_cast<int32_t>(time % stepMilliseconds);
    return static_cast<int32_t>(time / stepMilliseconds);
}

int32_t Timer::stepTicks(int32_t now, int32_t step, int32_t steps) const {
    return tickDifference(now, owed + (steps - 1 - step) * stepMilliseconds);
}

void Timer::pace() const {
    if (tickDifference(currentTicks(), frameStart) >= frameMilliseconds) {
        yieldToSystem();
        return;
    }
    // The clock may have moved on since the first reading, or (a damaged
    // recording's) gone back: the frame never sleeps longer than a frame.
    const int32_t spent = tickDifference(currentTicks(), frameStart);
    sleepFor(std::clamp(frameMilliseconds - std::max(spent, 0), 0, frameMilliseconds));
}
