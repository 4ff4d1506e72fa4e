// The window, the off-screen world that every frame draws on, and the HUD panel.
#pragma once

#include "display/DrawList.h"
#include "display/Picture.h"
#include "display/Placement.h"
#include "pixels/Resampling.h"
#include "platform/Platform.h"
#include "shared/Facts.h"
#include "shared/WindowMode.h"

#include <SDL.h>

#include <cstdint>

struct Display {
    // The part of the world that the camera shows: the surface's top-left
    // pixel is world pixel (camera.x, camera.y). Every frame draws only
    // what the window will show. It is the window's own surface where the
    // picture fills the window at scale 1 in the same pixel format, else a
    // surface of the display's own that is copied to the window.
    SDL_Surface* world = nullptr;
    SDL_Surface* screen = nullptr;  // owned by SDL
    Picture overlay;
    SDL_Rect camera = {0, 0, facts::windowSize, facts::windowSize};
    SDL_Rect overlaySource = sdlRect(facts::panelSource);
    SDL_Rect overlayPosition = sdlRect(facts::panelPosition);
    int32_t backgroundRed = facts::clearColour.r;
    int32_t backgroundGreen = facts::clearColour.g;
    int32_t backgroundBlue = facts::clearColour.b;

    // How the picture reaches the screen. At scale 1 the world and the panel
    // are copied straight to the screen; at any other the panel is laid on
    // the picture, which is then copied once, scaled, at the flip.
    WindowMode mode;
    Placement placement{};
    int32_t desktopWidth = facts::windowSize;
    int32_t desktopHeight = facts::windowSize;

    // Opens the captioned window, 600 x 600 unless the mode asks for more.
    // When video, the window or the world cannot be made, one line on
    // standard error says which, and opened() is false.
    explicit Display(const WindowMode& windowMode = {});
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool opened() const { return screen != nullptr && world != nullptr; }

    // What is drawn from here to the flip is carried out at the flip, and
    // only when it differs from the frame the window shows.
    void beginFrame();
    // Fills the world surface with the clear colour and limits the drawing
    // that follows to the part of the world the camera sees. The camera must
    // be placed first.
    void clear();
    // The same, but for a rectangle of the world that the drawing to come
    // covers whole (the level's background, an opaque menu picture): only
    // the rest is filled.
    void clearAround(const SDL_Rect& covered);
    // Draws a picture (or its source part, if given) with its top-left corner
    // at a world pixel.
    void drawOnWorld(SDL_Surface* picture, const SDL_Rect* source, int worldX, int worldY);
    // Fills a rectangle in world pixels with a colour.
    void fillOnWorld(const SDL_Rect& worldRect, facts::Colour colour);
    // Copies what the camera sees to the window.
    void copyCameraToScreen();
    // Lays the HUD panel over the bottom strip of the window.
    void layPanel();
    // Fills a rectangle of the picture's own pixels over all the frame drew
    // there, the panel too, wherever the camera looks.
    void fillOverPicture(const SDL_Rect& pictureRect, facts::Colour colour);
    // Draws a part of a picture onto the HUD panel itself, at a panel pixel.
    void drawOnPanel(SDL_Surface* picture, const SDL_Rect& source, const SDL_Rect& at);
    void flip();

    // Between the window and full screen. When the other mode cannot be
    // opened the one the game had is opened again; false when neither can
    // be had. Either failure is one line on standard error. Without a
    // screen the display draws nothing more.
    bool toggleFullscreen();
    // The same, with the picture shown kept and shown again in the other
    // mode: a replay's last picture stays until the replay is closed.
    bool toggleFullscreenKeepingThePicture();
    // The HUD panel covers the picture pixel, so the world there is hidden.
    bool panelCovers(int32_t x, int32_t y) const;

private:
    Uint32 clearColour(const SDL_PixelFormat* format) const;
    void fitTheWindowToTheDesktop();
    void limitDrawingToTheWorld();
    // Every pixel the display writes goes through these two.
    void paintPicture(SDL_Surface* picture, const SDL_Rect* source, SDL_Surface* target,
                      const SDL_Rect& at);
    void paintFill(SDL_Surface* target, const SDL_Rect& rect, Uint32 colour);
    // Nothing is ever drawn outside the world's pixels.
    bool onWorldSurface(int worldX, int worldY, int w, int h, SDL_Rect& at) const;
    Placement placementOf(const WindowMode& windowMode) const;
    // On success, the mode and placement are those of the new screen.
    bool openScreen(const WindowMode& windowMode);
    // Draws straight onto the window where it can; onto ownWorld otherwise.
    void chooseWorld();
    bool drawsOnScreen() const { return world == screen; }
    // The world, with the panel laid on it, is sent to the screen at the
    // flip: widened onto it, or in a browser put on the page as it is.
    bool presentsTheWorld() const { return inABrowser || placement.scale != 1; }
    void fillSurround();
    void drawFrame();
    // Whole, with its panel, in the display's own world.
    void keepTheShownPicture();
    // Null when no copy in the screen's format can be made.
    SDL_Surface* pictureInScreenFormat();

    Picture ownWorld;
    int surroundFills = 0;         // frames yet to fill the surround, after a mode change
    bool surroundChanged = false;  // filled in this frame, to be shown
    DrawList drawing;
    Picture converted;      // the picture for a screen of another pixel format
    Resampling resampling;  // for a picture between whole scales
};
