// The first gamepad, read as the usual layout: its buttons by where they
// sit, its left stick and its cross as directions to walk, and its right
// stick as a cursor over the picture. A pad plugged in later is taken up
// while a menu is shown; one unplugged, or one that can no longer be read,
// lets go of what it held.
#pragma once

#include "platform/PadDevice.h"
#include "presses/Controls.h"

#include <SDL.h>

#include <cstdint>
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
    PadDevice device;

    // Nothing is held any more, and the cursor is hidden, back in the
    // middle of the picture.
    void forgetHeld();
    // What a joystick event of SDL's changes.
    void take(const SDL_Event& event, std::vector<PadChange>& changes);
    // A pad gone lets go of everything it held.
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

    void letGoOfEverything(std::vector<PadChange>& changes);
    void press(bool isButton, int which, bool down, std::vector<PadChange>& changes);
    void walkTo(int32_t stick, int32_t cross, std::vector<PadChange>& changes);
};
