/*
 * Reads time and sleeps through function pointers that can be swapped, and derives the game's
 * slower time from a reading. A frame's time is kept apart: startFrameTicks passes the reading
 * through the keeper and stores the answer, and frameTicks returns that until the next start, or 0
 * before the first.
 */
#include "platform/Clock.h"

#include "platform/SystemClock.h"

namespace {

int32_t asRead(int32_t reading) {
    return reading;
}

TickReader tickReader = systemTicks;
Sleeper sleeper = systemSleep;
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

int32_t tickDifference(int32_t later, int32_t earlier) {
    // Unsigned subtraction wraps: from 2147483647 to -2147483648 is 1.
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
    // The product needs 64 bits: 100000000 ticks at 50 percent make 5000000000 before the division
    // gives 50000000.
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
    // Null puts the plain reading back, so the keeper can be called unchecked.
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
    useClock(systemTicks, systemSleep);
}

TickReader tickReaderInUse() {
    return tickReader;
}

Sleeper sleeperInUse() {
    return sleeper;
}
