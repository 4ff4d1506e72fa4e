// The first gamepad the system has, as a device: opened when there is one,
// looked for again when the system says pads came or went, and closed when
// it goes or can no longer be read. What its buttons and axes stand for is
// the presses' business; how the system numbers them is said here.
#pragma once

#include <SDL.h>

#include <string>

// Where the system numbers the usual pad's buttons and axes. The buttons by
// where they sit: south, east, west, north, the left and the right
// shoulder, back and start. A number of -1: the system gives none.
struct PadLayout {
    int buttons[8];
    int stickX;  // the left stick, left and right
    int aimX;    // the right stick
    int aimY;
    int crossAxis;  // the cross, left and right, as an axis
    int crossLeftButton;
    int crossRightButton;
};
const PadLayout& padLayout();

struct PadDevice {
    // SDL's joysticks and the first pad found; from then on pads plugged in
    // and out are watched for.
    void start();
    bool opened() const { return joystick != nullptr; }
    // One that came since, if none is open, looked for only when the system
    // said one came. Where looking starts the system's joysticks again (the
    // desktop's), it waits for a menu, which that costs no frame of play.
    void lookForAPad(bool inAMenu);
    // The pad went, or can no longer be read: it is closed, and true.
    bool lost();
    // Asks the system for the pad's state, where SDL does not of its own.
    void update();

private:
    SDL_Joystick* joystick = nullptr;
    // On the desktop: the file SDL reads the pad from, its descriptor, and
    // what tells of pads plugged in and out. The desktop's start looks as if
    // one came; a browser says so itself.
    [[maybe_unused]] std::string device;
    [[maybe_unused]] int descriptor = -1;
    [[maybe_unused]] int watch = -1;
    bool devicesChanged = false;

    void open();
    void close();
    void readDevicesChanged();
};
