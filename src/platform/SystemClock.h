// The system's own clock, which the game's is (Clock.h) unless a test or a
// replay puts in another.
#pragma once

#include <cstdint>

uint32_t systemTicks();
void systemSleep(uint32_t milliseconds);
