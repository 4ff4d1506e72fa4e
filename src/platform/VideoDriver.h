// Which of SDL's video drivers the game asks for, and what SDL's own reason
// leaves out when video cannot start.
#pragma once

// Left to choose, SDL falls back to drawing in the terminal (aalib,
// libcaca) when there is no display, and writes to standard output as it
// starts. This is a desktop game: unless the user chose a driver, it asks
// for X11. Call before video starts.
void chooseVideoDriver();
// Video that draws nowhere, for a run that shows nothing (a replay summed
// up): SDL's dummy driver, whatever the user chose. Call before video
// starts.
void drawNowhere();

// " (DISPLAY is not set)" when X11 had no display to open, else "".
const char* videoFailureHint();

// Once video has started: a window destroyed by another program is no
// reason for Xlib to end the game (the game hears of it as a close request).
void surviveADestroyedWindow();
