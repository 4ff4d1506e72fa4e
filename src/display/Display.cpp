#include "display/Display.h"

#include "display/loadImage.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

constexpr int windowSize = 600;
constexpr int worldSize = 2000;

void reportFailure(const char* what, const char* why = "") {
    std::cerr << "Error: could not " << what << ": " << SDL_GetError() << why << std::endl;
}

// Left to choose, SDL falls back to drawing in the terminal (aalib, libcaca)
// when there is no display, and writes to standard output as it starts.
// This is a desktop game: unless the user chose a driver, it asks for X11.
void chooseVideoDriver() {
    setenv("SDL_VIDEODRIVER", "x11", 0);
}

// What SDL's own reason leaves out when X11 finds no display to open.
const char* displayMissing() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    bool x11 = driver != nullptr && std::strcmp(driver, "x11") == 0;
    return x11 && (display == nullptr || *display == '\0') ? " (DISPLAY is not set)" : "";
}

}  // namespace

Display::Display() {
    chooseVideoDriver();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        reportFailure("initialise SDL video", displayMissing());
        return;
    }
    screen = SDL_SetVideoMode(windowSize, windowSize, 0, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (screen == nullptr) {
        reportFailure("open the 600 x 600 window");
        return;
    }
    world.reset(SDL_CreateRGBSurface(SDL_HWSURFACE, worldSize, worldSize, 32, 0, 0, 0, 0));
    if (world == nullptr) {
        reportFailure("create the 2000 x 2000 world surface");
        return;
    }
    overlay = loadImage("data//static_screen.png");
    SDL_WM_SetCaption("k o r v ' n", nullptr);
    std::cout << "Display Created." << std::endl;
}

Uint32 Display::clearColour(const SDL_PixelFormat* format) const {
    return SDL_MapRGB(format, static_cast<Uint8>(backgroundRed),
                      static_cast<Uint8>(backgroundGreen), static_cast<Uint8>(backgroundBlue));
}

void Display::clear() {
    SDL_FillRect(world.get(), nullptr, clearColour(world->format));
    SDL_FillRect(screen, nullptr, clearColour(screen->format));
}

void Display::copyCameraToScreen() {
    SDL_UpperBlit(world.get(), &camera, screen, nullptr);
}

void Display::layPanel() {
    SDL_UpperBlit(overlay.get(), &overlaySource, screen, &overlayPosition);
}

void Display::flip() {
    SDL_Flip(screen);
}
