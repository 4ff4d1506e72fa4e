#include "platform/PadDevice.h"

#include "platform/Events.h"

#include <dirent.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Linux's joystick interface, through which SDL 1.2 reads a pad. Its
// drivers give the cross as an axis, as buttons after the usual eleven, or
// (through SDL 2's SDL 1.2, or where SDL knows the pad) as a hat.
constexpr PadLayout linuxLayout = {{0, 1, 2, 3, 4, 5, 6, 7}, 0, 3, 4, 6, 11, 12};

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

// Linux says of a pad whose device went away, though its file stays, that
// it hangs up; SDL only finds its reads failing, and holds what it held.
bool hungUp(int descriptor) {
    pollfd asked = {descriptor, POLLIN, 0};
    return descriptor >= 0 && poll(&asked, 1, 0) > 0 &&
           (asked.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
}

}  // namespace

const PadLayout& padLayout() {
    return linuxLayout;
}

void PadDevice::start() {
    // SDL 1.2 hands on a pad's events whichever window has the focus; SDL
    // 2's (under the next Debian's SDL 1.2) drops them unless told, and a
    // game that plays on when looked away would stop hearing its pad.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 0);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const std::string& folder : padFolders()) {
        if (watch >= 0) {
            inotify_add_watch(watch, folder.c_str(),
                              IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO);
        }
    }
    if (SDL_NumJoysticks() > 0) {
        open();
    }
}

// The pad is the one file SDL 1.2 opens now, or (SDL 2's SDL 1.2 opens its
// pads as it counts them) one of pads' files it holds open: its name tells
// when it goes. Opening a pad has SDL empty its queue: what waits there is
// taken first.
void PadDevice::open() {
    gatherSystemEvents();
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
    // Setting it has SDL empty its whole queue, and take in and throw away
    // what comes meanwhile: a close request among it. Only once, if at all.
    if (SDL_JoystickEventState(SDL_QUERY) != SDL_ENABLE) {
        SDL_JoystickEventState(SDL_ENABLE);
    }
}

void PadDevice::close() {
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    device.clear();
    descriptor = -1;
}

void PadDevice::readDevicesChanged() {
    char events[4096];
    while (watch >= 0 && read(watch, events, sizeof events) > 0) {
        devicesChanged = true;
    }
}

void PadDevice::lookForAPad(bool inAMenu) {
    if (!inAMenu) {
        return;
    }
    readDevicesChanged();
    if (opened() || !devicesChanged) {
        return;
    }
    devicesChanged = false;
    gatherSystemEvents();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    if (SDL_NumJoysticks() > 0) {
        open();
    }
}

// SDL 2's SDL 1.2 reads the pad itself, and counts no pad once it has gone.
bool PadDevice::lost() {
    if (!opened()) {
        return false;
    }
    readDevicesChanged();
    struct stat status;
    const bool gone = devicesChanged && !device.empty() && stat(device.c_str(), &status) != 0;
    if (!gone && !hungUp(descriptor) && SDL_NumJoysticks() > 0) {
        return false;
    }
    close();
    return true;
}

// SDL reads the pad's device as it takes in its events.
void PadDevice::update() {}
