#include "presses/Pad.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t fullTilt = 32767;
// Past a third of its travel a stick walks; back inside, the walk ends.
constexpr int32_t walkDeadZone = fullTilt / 3;
// A right stick at rest may lean a little; the cursor stays.
constexpr int32_t aimDeadZone = fullTilt / 5;
constexpr float cursorPixelsPerSecond = 500.0f;
// A stall of the game is not taken as the stick held all that while.
constexpr int32_t longestCursorStep = 100;

static_assert(sizeof PadLayout::buttons / sizeof(int) == padButtonCount,
              "the system numbers every button of the usual pad");

int indexOfButton(int number) {
    const int* buttons = padLayout().buttons;
    const int* end = buttons + padButtonCount;
    const int* found = std::find(buttons, end, number);
    return found == end ? -1 : static_cast<int>(found - buttons);
}

// How far past its dead zone the stick leans, from -1 to 1.
float beyondDeadZone(int32_t value) {
    const int32_t magnitude = std::min(std::abs(value), fullTilt);
    if (magnitude <= aimDeadZone) {
        return 0.0f;
    }
    const float share =
        static_cast<float>(magnitude - aimDeadZone) / static_cast<float>(fullTilt - aimDeadZone);
    return value < 0 ? -share : share;
}

}  // namespace

// A new game, even in the same process, starts the cursor where a play
// recorded in a run of its own started it.
void Pad::forgetHeld() {
    std::fill(std::begin(buttons), std::end(buttons), false);
    std::fill(std::begin(directions), std::end(directions), false);
    stickX = crossX = aimX = aimY = 0;
    cursorX = cursorY = static_cast<float>(pictureSize / 2);
    cursorShown = false;
    aiming = false;
}

void Pad::letGoOfEverything(std::vector<PadChange>& changes) {
    for (int i = 0; i < padButtonCount; ++i) {
        press(true, i, false, changes);
    }
    walkTo(0, 0, changes);
    aimX = aimY = 0;
    cursorShown = false;
}

void Pad::checkItIsThere(std::vector<PadChange>& changes) {
    if (device.lost()) {
        letGoOfEverything(changes);
    }
}

void Pad::press(bool isButton, int which, bool down, std::vector<PadChange>& changes) {
    bool& held = isButton ? buttons[which] : directions[which];
    if (held != down) {
        held = down;
        changes.push_back({isButton, which, down});
    }
}

// The walk of the stick and of the cross, each by its own directions.
void Pad::walkTo(int32_t stick, int32_t cross, std::vector<PadChange>& changes) {
    stickX = stick;
    crossX = cross;
    auto walk = [&](PadDirection direction, bool down) {
        press(false, static_cast<int>(direction), down, changes);
    };
    walk(PadDirection::stickLeft, stickX < -walkDeadZone);
    walk(PadDirection::stickRight, stickX > walkDeadZone);
    walk(PadDirection::crossLeft, crossX < -walkDeadZone);
    walk(PadDirection::crossRight, crossX > walkDeadZone);
}

void Pad::take(const SDL_Event& event, std::vector<PadChange>& changes) {
    const PadLayout& layout = padLayout();
    if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) {
        const bool down = event.type == SDL_JOYBUTTONDOWN;
        const int number = event.jbutton.button;
        const int button = indexOfButton(number);
        if (button >= 0) {
            press(true, button, down, changes);
        } else if (number == layout.crossLeftButton || number == layout.crossRightButton) {
            const int32_t leaning = number == layout.crossLeftButton ? -fullTilt : fullTilt;
            walkTo(stickX, down ? leaning : 0, changes);
        }
        return;
    }
    if (event.type == SDL_JOYHATMOTION && event.jhat.hat == 0) {
        const int32_t leaning = (event.jhat.value & SDL_HAT_LEFT) != 0    ? -fullTilt
                                : (event.jhat.value & SDL_HAT_RIGHT) != 0 ? fullTilt
                                                                          : 0;
        walkTo(stickX, leaning, changes);
        return;
    }
    if (event.type != SDL_JOYAXISMOTION) {
        return;
    }
    const int axis = event.jaxis.axis;
    const int32_t value = event.jaxis.value;
    if (axis == layout.stickX) {
        walkTo(value, crossX, changes);
    } else if (axis == layout.crossAxis) {
        walkTo(stickX, value, changes);
    } else if (axis == layout.aimX) {
        aimX = value;
    } else if (axis == layout.aimY) {
        aimY = value;
    }
}

void Pad::keepCursorWithin(int size) {
    pictureSize = size;
    const auto largest = static_cast<float>(pictureSize - 1);
    cursorX = std::clamp(cursorX, 0.0f, largest);
    cursorY = std::clamp(cursorY, 0.0f, largest);
}

// The stick's lean counts from the first frame after it began to.
void Pad::moveCursor(int32_t now) {
    if (aimX == 0 && aimY == 0) {
        aiming = false;
        return;
    }
    const int32_t elapsed =
        aiming ? std::clamp(tickDifference(now, lastMoved), 0, longestCursorStep) : 0;
    aiming = true;
    lastMoved = now;
    const float leanX = beyondDeadZone(aimX);
    const float leanY = beyondDeadZone(aimY);
    if (leanX == 0.0f && leanY == 0.0f) {
        return;
    }
    const float step = cursorPixelsPerSecond * static_cast<float>(elapsed) / 1000.0f;
    const auto largest = static_cast<float>(pictureSize - 1);
    cursorX = std::clamp(cursorX + leanX * step, 0.0f, largest);
    cursorY = std::clamp(cursorY + leanY * step, 0.0f, largest);
    cursorShown = true;
}

bool Pad::cursor(int& x, int& y) const {
    x = static_cast<int>(cursorX);
    y = static_cast<int>(cursorY);
    return cursorShown;
}
