// The first gamepad SDL finds, read as the usual layout: its buttons by
// where they sit, its left stick and its cross as directions to walk, and
// its right stick as a cursor over the picture. A pad plugged in later is
// taken up while a menu is shown; one unplugged, or one that can no longer
// be read, lets go of what it held.
#pragma once

#include "platform/Controls.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

enum class PadDirection : uint8_t { stickLeft, stickRight, crossLeft, crossRight };
constexpr int padDirectionCount = 4;

// A button or a direction pressed or let go.
struct PadChange {
    bool isButton;
    int which;  // a PadButton or a PadDirection
    bool down;
};

struct Pad {
    // SDL's joystick subsystem and the first pad it finds, if any; from
    // then on pads plugged in and out are watched for.
    void start();
    bool opened() const { return joystick != nullptr; }

    // Nothing is held any more, and the cursor is hidden.
    void forgetHeld();
    // What a joystick event of SDL's changes.
    void take(const SDL_Event& event, std::vector<PadChange>& changes);
    // A menu is shown: a pad plugged in since is opened.
    void lookForAPad();
    // A pad unplugged, or broken, lets go of everything it held.
    void checkItIsThere(std::vector<PadChange>& changes);

    // The cursor, in the picture's pixels, stays within the picture, size
    // pixels each way; the right stick moves it about 500 of them a second
    // of the game's time at full tilt.
    void keepCursorWithin(int size);
    // At the game's time of the frame, as every rule goes by it: a replay
    // moves the cursor as the play did.
    void moveCursor(int32_t now);
    // Where the cursor is, while the pad was the last to move it.
    bool cursor(int& x, int& y) const;
    void hideCursor() { cursorShown = false; }

private:
    SDL_Joystick* joystick = nullptr;
    // On the desktop: the file SDL reads the pad from, its descriptor, and
    // what tells of pads plugged in and out. The desktop's start looks as if
    // one came; a browser says so itself.
    std::string device;
    [[maybe_unused]] int descriptor = -1;
    [[maybe_unused]] int watch = -1;
#ifdef __EMSCRIPTEN__
    bool devicesChanged = false;
#else
    bool devicesChanged = true;
#endif
    bool buttons[padButtonCount] = {};
    bool directions[padDirectionCount] = {};
    int32_t stickX = 0;
    int32_t crossX = 0;
    int32_t aimX = 0;  // the right stick
    int32_t aimY = 0;
    int pictureSize = 600;
    float cursorX = 300.0f;
    float cursorY = 300.0f;
    bool cursorShown = false;
    int32_t lastMoved = 0;
    bool aiming = false;  // the right stick leant at the last move

    void open();
    void close(std::vector<PadChange>& changes);
    void press(bool isButton, int which, bool down, std::vector<PadChange>& changes);
    void walkTo(int32_t stick, int32_t cross, std::vector<PadChange>& changes);
    void readDevicesChanged();
    bool broken() const;
};
