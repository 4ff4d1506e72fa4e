// Frame timing shared by the menu and gameplay frames.
#pragma once

#include <cstdint>

struct Timer {
    // Play's rules advance in steps of this much game time, whatever the
    // frames take: a jump rises the same at every frame rate.
    static constexpr int32_t stepMilliseconds = 16;
    // A frame runs at most this many; a longer stall is let go.
    static constexpr int32_t mostSteps = 6;

    int32_t lastTicks = 0;   // start of the previous gameplay frame, in the game's time
    int32_t frameStart = 0;  // start of the current frame, of either kind, by the clock
    int32_t owed = 0;        // game time not stepped yet, under a step

    void startFrame();
    // The whole steps in the time since the previous gameplay frame, with
    // what was owed; the rest is owed to the next frame.
    int32_t stepsUntil(int32_t now);
    // The game time of one of a frame's steps: the last ends now, less what
    // is owed.
    int32_t stepTicks(int32_t now, int32_t step, int32_t steps) const;
    // Sleeps out the rest of the 16 ms frame that began at frameStart.
    void pace() const;
};
