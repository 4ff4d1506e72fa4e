#include "platform/Pad.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <dirent.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace {

// Where the two number the usual pad's buttons and axes: the browser's
// standard mapping, and Linux's joystick interface, through which SDL 1.2
// reads a pad on the desktop. A number of -1: that one has none. Linux's
// drivers give the cross as an axis, as buttons after the usual eleven, or
// (through SDL 2's SDL 1.2, or where SDL knows the pad) as a hat.
struct Layout {
    int buttons[padButtonCount];  // by PadButton
    int stickX;
    int aimX;  // the right stick
    int aimY;
    int crossAxis;  // left and right on the cross, as an axis
    int crossLeftButton;
    int crossRightButton;
};
#ifdef __EMSCRIPTEN__
constexpr Layout layout = {{0, 1, 2, 3, 4, 5, 8, 9}, 0, 2, 3, -1, 14, 15};
#else
constexpr Layout layout = {{0, 1, 2, 3, 4, 5, 6, 7}, 0, 3, 4, 6, 11, 12};
#endif

constexpr int32_t fullTilt = 32767;
// Past a third of its travel a stick walks; back inside, the walk ends.
constexpr int32_t walkDeadZone = fullTilt / 3;
// A right stick at rest may lean a little; the cursor stays.
constexpr int32_t aimDeadZone = fullTilt / 5;
constexpr float cursorPixelsPerSecond = 500.0f;
// A stall of the game is not taken as the stick held all that while.
constexpr int32_t longestCursorStep = 100;

int indexOfButton(int number) {
    const int* end = layout.buttons + padButtonCount;
    const int* found = std::find(layout.buttons, end, number);
    return found == end ? -1 : static_cast<int>(found - layout.buttons);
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

#ifndef __EMSCRIPTEN__

// The descriptors open now, but for the one that lists them.
std::vector<int> openDescriptors() {
    std::vector<int> found;
    if (DIR* folder = opendir("/proc/self/fd")) {
        while (dirent* entry = readdir(folder)) {
            const int descriptor = std::atoi(entry->d_name);
            if (entry->d_name[0] != '.' && descriptor != dirfd(folder)) {
                found.push_back(descriptor);
            }
        }
        closedir(folder);
    }
    return found;
}

std::string pathOf(int descriptor) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : "";
}

// The pad's file that SDL_JOYSTICK_DEVICE names, or "".
std::string namedPad() {
    const char* named = std::getenv("SDL_JOYSTICK_DEVICE");
    if (named == nullptr) {
        return "";
    }
    const std::string path = named;
    return path.substr(0, path.find(':'));
}

// The folders where pads come and go: Linux's own, and the one of a pad
// that SDL_JOYSTICK_DEVICE names.
std::vector<std::string> padFolders() {
    std::vector<std::string> folders = {"/dev/input"};
    const std::string named = namedPad();
    if (!named.empty()) {
        size_t slash = named.rfind('/');
        folders.push_back(slash == std::string::npos ? "."
                          : slash == 0               ? "/"
                                                     : named.substr(0, slash));
    }
    return folders;
}

bool aPadsFile(const std::string& path) {
    return path.rfind("/dev/input/", 0) == 0 || (!namedPad().empty() && path == namedPad());
}

#endif

}  // namespace

void Pad::start() {
#ifndef __EMSCRIPTEN__
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const std::string& folder : padFolders()) {
        if (watch >= 0) {
            inotify_add_watch(watch, folder.c_str(),
                              IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO);
        }
    }
#endif
    readDevicesChanged();
    if (devicesChanged && SDL_NumJoysticks() > 0) {
        open();
    }
}

void Pad::open() {
#ifndef __EMSCRIPTEN__
    // The pad is the one file SDL 1.2 opens now, or (SDL 2's SDL 1.2 opens
    // its pads as it counts them) one of pads' files it holds open: its
    // name tells when it goes.
    std::vector<int> before = openDescriptors();
    joystick = SDL_JoystickOpen(0);
    for (int opened : openDescriptors()) {
        const bool fresh = std::find(before.begin(), before.end(), opened) == before.end();
        const std::string path = pathOf(opened);
        if (fresh || (descriptor < 0 && aPadsFile(path))) {
            descriptor = opened;
            device = path;
        }
    }
#else
    joystick = SDL_JoystickOpen(0);
#endif
    // Setting it has SDL empty its whole queue, and take in and throw away
    // what comes meanwhile: a close request among it. Only once, if at all.
    if (SDL_JoystickEventState(SDL_QUERY) != SDL_ENABLE) {
        SDL_JoystickEventState(SDL_ENABLE);
    }
}

void Pad::close(std::vector<PadChange>& changes) {
    for (int i = 0; i < padButtonCount; ++i) {
        press(true, i, false, changes);
    }
    walkTo(0, 0, changes);
    aimX = aimY = 0;
    cursorShown = false;
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    device.clear();
    descriptor = -1;
}

void Pad::forgetHeld() {
    std::fill(std::begin(buttons), std::end(buttons), false);
    std::fill(std::begin(directions), std::end(directions), false);
    stickX = crossX = aimX = aimY = 0;
    cursorShown = false;
}

void Pad::readDevicesChanged() {
#ifdef __EMSCRIPTEN__
    // A page that asks the browser for its gamepads has the browser poll
    // them from then on: the page asks only once the browser has said one
    // came (the page notes it in korvnGamepadsCame).
    // clang-format off
    const int came = EM_ASM_INT({
        const came = window.korvnGamepadsCame == true;
        window.korvnGamepadsCame = false;
        return came ? 1 : 0;
    }, 0);
    // clang-format on
    devicesChanged = devicesChanged || came != 0;
#else
    char events[4096];
    while (watch >= 0 && read(watch, events, sizeof events) > 0) {
        devicesChanged = true;
    }
#endif
}

void Pad::lookForAPad() {
    if (opened()) {
        return;
    }
    // Looking again costs SDL a look at every device: only when one came.
    readDevicesChanged();
    if (!devicesChanged) {
        return;
    }
    devicesChanged = false;
#ifndef __EMSCRIPTEN__
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
#endif
    if (SDL_NumJoysticks() > 0) {
        open();
    }
}

void Pad::checkItIsThere(std::vector<PadChange>& changes) {
    if (!opened()) {
        return;
    }
#ifndef __EMSCRIPTEN__
    readDevicesChanged();
    struct stat status;
    const bool gone = devicesChanged && !device.empty() && stat(device.c_str(), &status) != 0;
    // SDL 2's SDL 1.2 reads the pad itself, and counts no pad once it has
    // gone or broken.
    if (gone || broken() || SDL_NumJoysticks() == 0) {
        close(changes);
    }
#else
    // The browser's pad is gone when it has no buttons left.
    if (SDL_JoystickNumButtons(joystick) == 0) {
        close(changes);
    }
#endif
}

// Linux says of a pad whose device went away, though its file stays, that
// it hangs up; SDL only finds its reads failing, and holds what it held.
bool Pad::broken() const {
#ifndef __EMSCRIPTEN__
    pollfd asked = {descriptor, POLLIN, 0};
    return descriptor >= 0 && poll(&asked, 1, 0) > 0 &&
           (asked.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
#else
    return false;
#endif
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
