#include "platform/PadDevice.h"

#include <emscripten.h>

namespace {

// The browser's standard mapping: the cross as buttons of its own.
constexpr PadLayout standardLayout = {{0, 1, 2, 3, 4, 5, 8, 9}, 0, 2, 3, -1, 14, 15};

}  // namespace

const PadLayout& padLayout() {
    return standardLayout;
}

void PadDevice::start() {
    readDevicesChanged();
    if (devicesChanged && SDL_NumJoysticks() > 0) {
        open();
    }
}

void PadDevice::open() {
    joystick = SDL_JoystickOpen(0);
    if (SDL_JoystickEventState(SDL_QUERY) != SDL_ENABLE) {
        SDL_JoystickEventState(SDL_ENABLE);
    }
}

void PadDevice::close() {
    SDL_JoystickClose(joystick);
    joystick = nullptr;
}

// A page that asks the browser for its gamepads has the browser poll them
// from then on: the page asks only once the browser has said one came (the
// page notes it in korvnGamepadsCame).
void PadDevice::readDevicesChanged() {
    // clang-format off
    const int came = EM_ASM_INT({
        const came = window.korvnGamepadsCame == true;
        window.korvnGamepadsCame = false;
        return came ? 1 : 0;
    }, 0);
    // clang-format on
    devicesChanged = devicesChanged || came != 0;
}

// The page's flag costs nothing to read: a pad is taken up in play too.
void PadDevice::lookForAPad(bool) {
    readDevicesChanged();
    if (opened() || !devicesChanged) {
        return;
    }
    devicesChanged = false;
    if (SDL_NumJoysticks() > 0) {
        open();
    }
}

// The browser's pad is gone when it has no buttons left.
bool PadDevice::lost() {
    if (!opened() || SDL_JoystickNumButtons(joystick) != 0) {
        return false;
    }
    close();
    return true;
}

// The browser's SDL asks the browser for its pads only when told.
void PadDevice::update() {
    if (opened()) {
        SDL_JoystickUpdate();
    }
}
