// How a replay in real time is watched: paused or going on, a frame at a
// time, slower or faster (a quarter of its speed to eight times it), or on
// at once to the next level's start. The player's keys say so.
#pragma once

#include <cstdint>

struct Watching {
    // The speed as doublings of the recorded one: -2 is a quarter, 3 eight
    // times.
    static constexpr int32_t slowest = -2;
    static constexpr int32_t fastest = 3;

    bool paused = false;
    int32_t doublings = 0;
    bool toNextLevel = false;  // the frames run without sleeping until it begins

    // A key the player pressed: true when it is one of watching's (space
    // pauses and goes on, the right arrow plays one frame and pauses, up
    // and down are faster and slower, n goes on to the next level).
    bool take(int32_t symbol);
    // Whether the next frame is played now; while paused, each frame asked
    // for is played once.
    bool frameDue();
    // What a sleep of milliseconds between frames takes at this speed.
    int32_t sleepOf(int32_t milliseconds) const;

private:
    int32_t framesAsked = 0;
};
