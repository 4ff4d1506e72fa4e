#include "platform/VideoDriver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool x11Chosen() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver != nullptr && std::strcmp(driver, "x11") == 0;
}

// A TrueColor visual of the depth on the screen, or 0.
VisualID trueColourVisual(Display* x, int screen, int depth) {
    XVisualInfo pattern{};
    pattern.screen = screen;
    pattern.depth = depth;
    pattern.c_class = TrueColor;
    int count = 0;
    XVisualInfo* found =
        XGetVisualInfo(x, VisualScreenMask | VisualDepthMask | VisualClassMask, &pattern, &count);
    VisualID id = found != nullptr && count > 0 ? found[0].visualid : 0;
    if (found != nullptr) {
        XFree(found);
    }
    return id;
}

// SDL 1.2 draws nothing a screen of 30-bit colour shows (it knows only
// visuals of 8-bit channels and fewer): on such a screen it is handed a
// TrueColor visual of 24 or 32 bits, which the server shows as well.
void chooseAVisualSdlCanDrawOn() {
    if (std::getenv("SDL_VIDEO_X11_VISUALID") != nullptr) {
        return;  // the user's own choice
    }
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) {
        return;  // SDL says why when it tries
    }
    const int screen = DefaultScreen(x);
    VisualID id = 0;
    if (DefaultDepth(x, screen) == 30) {
        id = trueColourVisual(x, screen, 24);
        id = id != 0 ? id : trueColourVisual(x, screen, 32);
    }
    if (id != 0) {
        char text[32];
        std::snprintf(text, sizeof text, "0x%lx", id);
        setenv("SDL_VIDEO_X11_VISUALID", text, 1);
    }
    XCloseDisplay(x);
}

XErrorHandler sdlsErrorHandler = nullptr;

// Drawing into a window that another program destroyed fails, and Xlib's
// own handler would end the game for it; the game ends by the window's
// destruction itself instead, once the news of it arrives.
int passOverAGoneWindow(Display* x, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        return 0;
    }
    return sdlsErrorHandler != nullptr ? sdlsErrorHandler(x, error) : 0;
}

// SDL 2's SDL 1.2 would draw through OpenGL, and Mesa's software OpenGL
// crashes drawing into a window another program has just destroyed. Drawn
// by SDL 2's software renderer, the picture goes to X as SDL 1.2's does
// (XShm), and a gone window is only an error X reports. SDL 1.2 reads
// neither setting; a user's own choice stands.
void drawAsSdl12Does() {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

}  // namespace

void chooseVideoDriver() {
    setenv("SDL_VIDEODRIVER", "x11", 0);
    drawAsSdl12Does();
    if (x11Chosen()) {
        chooseAVisualSdlCanDrawOn();
    }
}

void drawNowhere() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

const char* videoFailureHint() {
    const char* display = std::getenv("DISPLAY");
    return x11Chosen() && (display == nullptr || *display == '\0') ? " (DISPLAY is not set)" : "";
}

void surviveADestroyedWindow() {
    if (x11Chosen()) {
        sdlsErrorHandler = XSetErrorHandler(passOverAGoneWindow);
    }
}
