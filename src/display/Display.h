// The window, the off-screen world that every frame draws on, and the HUD panel.
#pragma once

#include "display/Picture.h"

#include <cstdint>

struct Display {
    Picture world;
    SDL_Surface* screen = nullptr;  // owned by SDL
    Picture overlay;
    SDL_Rect camera = {0, 0, 600, 600};
    SDL_Rect overlaySource = {0, 0, 580, 80};
    SDL_Rect overlayPosition = {10, 510, 0, 0};
    int32_t backgroundRed = 58;
    int32_t backgroundGreen = 59;
    int32_t backgroundBlue = 49;

    // Opens the captioned window. When video, the window or the world cannot
    // be made, one line on standard error says which, and opened() is false.
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool opened() const { return screen != nullptr && world != nullptr; }

    // Fills both surfaces with the clear colour.
    void clear();
    // Copies the camera's part of the world to the window's top-left corner.
    void copyCameraToScreen();
    // Lays the HUD panel over the bottom strip of the window.
    void layPanel();
    void flip();

private:
    Uint32 clearColour(const SDL_PixelFormat* format) const;
};
