#include "display/Display.h"

#include "display/loadImage.h"

#include <iostream>

namespace {

constexpr int windowSize = 600;
constexpr int worldSize = 2000;

void reportFailure(const char* what) {
    std::cerr << "Error: could not " << what << ": " << SDL_GetError() << std::endl;
}

}  // namespace

Display::Display() {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        reportFailure("initialise SDL video");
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
