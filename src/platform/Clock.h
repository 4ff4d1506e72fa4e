// The game's one source of time. The game reads SDL's clock; tests put in a
// clock of their own so that jumps, animation and pacing need no sleeping,
// and a replay the times its recording holds.
#pragma once

#include <cstdint>
#include <functional>

using TickReader = uint32_t (*)();
using Sleeper = void (*)(uint32_t milliseconds);

// Milliseconds of the clock in use, read anew on every call: a frame reads
// it at its start (its time, below) and to pace itself, nothing else.
int32_t currentTicks();
void sleepFor(int32_t milliseconds);
// Lets the system have its turn after a frame that did not sleep: in a
// browser the page draws and takes input only while the game waits.
void yieldToSystem();

// Runs frame until it returns false, then afterwards. On the desktop the
// game's own loop does, sleeping out each frame. In a browser the page runs
// each frame once the last one's sleep is over, and this never returns:
// the caller's objects stay as they are while the frames run.
void runEachFrame(const std::function<bool()>& frame, const std::function<void()>& afterwards);

// later - earlier as a signed 32-bit difference that stays defined when the
// tick count wraps.
int32_t tickDifference(int32_t later, int32_t earlier);

// The game's own time runs at a share of the clock's, percent of it (100
// unless the player asks for a slower game): the rules, the figure's
// animation and the pad's cursor go by it, the pacing of the frames by the
// clock itself.
void setGameSpeed(int32_t percent);
int32_t gameSpeed();
// The game's time at a reading of the clock.
int32_t gameTime(int32_t ticks);

// A frame's time: the clock as read at the frame's start, which the whole
// frame's rules go by, however often they ask. So a recording keeps only
// that reading of each frame, and a replay gives it back.
void startFrameTicks(int32_t reading);
int32_t frameTicks();
// What startFrameTicks makes of the reading: by default the reading
// itself; a recording notes it, a replay answers with its own.
using FrameTicksKeeper = int32_t (*)(int32_t reading);
void useFrameTicks(FrameTicksKeeper keep);
FrameTicksKeeper frameTicksKeeperInUse();

// Replaces the clock; useSdlClock() puts SDL's back.
void useClock(TickReader readTicks, Sleeper sleep);
void useSdlClock();
// The clock in use, for a recording that listens to it.
TickReader tickReaderInUse();
Sleeper sleeperInUse();
