// Times a start of the game to its main menu, as a player sees it: from
// just before the program is started until its window, mapped, shows
// anything but black at its middle. Prints the milliseconds and ends the
// game. Its own polling is one small X request a millisecond, so the
// figure is the game's and not the clock's.
//
//   startClock COMMAND [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

const char* const caption = "k o r v ' n";

// A window that goes away between two requests is no fault of the game's.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

bool captioned(Display* x, Window window) {
    char* name = nullptr;
    bool found =
        XFetchName(x, window, &name) != 0 && name != nullptr && std::strcmp(name, caption) == 0;
    if (name != nullptr) {
        XFree(name);
    }
    return found;
}

Window findCaptioned(Display* x, Window parent) {
    Window root = 0;
    Window above = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, parent, &root, &above, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        found = captioned(x, children[i]) ? children[i] : findCaptioned(x, children[i]);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// The window is on the screen and its middle pixel is not black.
bool showsSomething(Display* x, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x, window, &attributes) == 0 || attributes.map_state != IsViewable) {
        return false;
    }
    Window root = DefaultRootWindow(x);
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(x, window, root, attributes.width / 2, attributes.height / 2, &rootX,
                          &rootY, &child);
    XImage* image = XGetImage(x, root, rootX, rootY, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool lit = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
    XDestroyImage(image);
    return lit;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startClock COMMAND [ARGUMENT...]\n");
        return 2;
    }
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) {
        std::fprintf(stderr, "startClock: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    auto start = std::chrono::steady_clock::now();
    pid_t game = fork();
    if (game == 0) {
        // The game's own lines would mix with the figure.
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Window window = 0;
    for (;;) {
        if (waitpid(game, nullptr, WNOHANG) == game) {
            std::fprintf(stderr, "startClock: the game ended before it showed its menu\n");
            return 1;
        }
        if (window == 0) {
            window = findCaptioned(x, DefaultRootWindow(x));
        }
        if (window != 0 && showsSomething(x, window)) {
            break;
        }
        usleep(1000);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    XCloseDisplay(x);
    return 0;
}
