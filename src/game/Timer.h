// Frame timing shared by the menu and gameplay frames.
#pragma once

#include <cstdint>

struct Timer {
    int32_t lastTicks = 0;   // start of the previous gameplay frame
    int32_t frameStart = 0;  // start of the current frame, of either kind

    // Starts SDL's timer subsystem.
    Timer();

    void startFrame();
    // Sleeps out the rest of the 16 ms frame that began at frameStart.
    void pace() const;
};
