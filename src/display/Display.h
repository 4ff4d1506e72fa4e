// The window, the off-screen world that every frame draws on, and the HUD panel.
#pragma once

#include "display/Picture.h"
#include "game/Facts.h"

#include <cstdint>

struct Display {
    // The part of the world that the camera shows: the surface's top-left
    // pixel is world pixel (camera.x, camera.y). Every frame draws only
    // what the window will show.
    Picture world;
    SDL_Surface* screen = nullptr;  // owned by SDL
    Picture overlay;
    SDL_Rect camera = {0, 0, facts::windowSize, facts::windowSize};
    SDL_Rect overlaySource = sdlRect(facts::panelSource);
    SDL_Rect overlayPosition = sdlRect(facts::panelPosition);
    int32_t backgroundRed = facts::clearColour.r;
    int32_t backgroundGreen = facts::clearColour.g;
    int32_t backgroundBlue = facts::clearColour.b;

    // Opens the captioned window. When video, the window or the world cannot
    // be made, one line on standard error says which, and opened() is false.
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool opened() const { return screen != nullptr && world != nullptr; }

    // Fills the world surface with the clear colour and limits the drawing
    // that follows to the part of the world the camera sees. The camera must
    // be placed first.
    void clear();
    // Draws a picture (or its source part, if given) with its top-left corner
    // at a world pixel.
    void drawOnWorld(SDL_Surface* picture, const SDL_Rect* source, int worldX, int worldY);
    // Fills a rectangle in world pixels with a colour.
    void fillOnWorld(const SDL_Rect& worldRect, facts::Colour colour);
    // Copies what the camera sees to the window.
    void copyCameraToScreen();
    // Lays the HUD panel over the bottom strip of the window.
    void layPanel();
    void flip();

private:
    Uint32 clearColour(const SDL_PixelFormat* format) const;
    // Nothing is ever drawn outside the world's pixels.
    bool onWorldSurface(int worldX, int worldY, int w, int h, SDL_Rect& at) const;
};
