#include "display/Display.h"

#include "display/loadImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

using facts::windowSize;
using facts::worldSize;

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
    world.reset(SDL_CreateRGBSurface(SDL_HWSURFACE, camera.w, camera.h, 32, 0, 0, 0, 0));
    if (world == nullptr) {
        reportFailure("create the 600 x 600 world surface");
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
    SDL_Surface* surface = world.get();
    SDL_SetClipRect(surface, nullptr);
    SDL_FillRect(surface, nullptr, clearColour(surface->format));
    // Where the camera looks past the world's edge, the clear colour stays.
    int left = std::max(0, -camera.x);
    int top = std::max(0, -camera.y);
    int right = std::min(static_cast<int>(camera.w), worldSize - camera.x);
    int bottom = std::min(static_cast<int>(camera.h), worldSize - camera.y);
    SDL_Rect inWorld = {static_cast<Sint16>(left), static_cast<Sint16>(top),
                        static_cast<Uint16>(std::max(0, right - left)),
                        static_cast<Uint16>(std::max(0, bottom - top))};
    SDL_SetClipRect(surface, &inWorld);
}

// The world rectangle on the world surface, or false when none of it is on
// the surface (which also keeps its coordinates within SDL's 16 bits).
bool Display::onWorldSurface(int worldX, int worldY, int w, int h, SDL_Rect& at) const {
    int x = worldX - camera.x;
    int y = worldY - camera.y;
    if (x >= world->w || y >= world->h || x + w <= 0 || y + h <= 0) {
        return false;
    }
    at = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
          static_cast<Uint16>(h)};
    return true;
}

void Display::drawOnWorld(SDL_Surface* picture, const SDL_Rect* source, int worldX, int worldY) {
    if (picture == nullptr) {
        return;
    }
    int w = source != nullptr ? source->w : picture->w;
    int h = source != nullptr ? source->h : picture->h;
    SDL_Rect at;
    if (onWorldSurface(worldX, worldY, w, h, at)) {
        SDL_UpperBlit(picture, const_cast<SDL_Rect*>(source), world.get(), &at);
    }
}

void Display::fillOnWorld(const SDL_Rect& worldRect, facts::Colour colour) {
    SDL_Rect at;
    if (onWorldSurface(worldRect.x, worldRect.y, worldRect.w, worldRect.h, at)) {
        SDL_FillRect(world.get(), &at, SDL_MapRGB(world->format, colour.r, colour.g, colour.b));
    }
}

void Display::copyCameraToScreen() {
    SDL_UpperBlit(world.get(), nullptr, screen, nullptr);
}

void Display::layPanel() {
    SDL_UpperBlit(overlay.get(), &overlaySource, screen, &overlayPosition);
}

void Display::flip() {
    SDL_Flip(screen);
}
