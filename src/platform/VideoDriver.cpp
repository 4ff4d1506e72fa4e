/*
 * Picks SDL's video driver through the environment, and reads it back to explain a failure.
 */
#include "platform/VideoDriver.h"

#include <cstdlib>
#include <cstring>

void chooseVideoDriver() {
    // The 0 keeps a value already set, even an empty one.
    setenv("SDL_VIDEODRIVER", "x11", 0);
}

const char* videoFailureHint() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    bool x11 = driver != nullptr && std::strcmp(driver, "x11") == 0;
    return x11 && (display == nullptr || *display == '\0') ? " (DISPLAY is not set)" : "";
}
