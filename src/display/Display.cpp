#include "display/Display.h"

#include "display/loadImage.h"
#include "pixels/clipTo.h"
#include "pixels/copyScaled.h"
#include "platform/Events.h"
#include "platform/Lines.h"
#include "platform/Platform.h"
#include "platform/VideoDriver.h"
#include "shared/Assets.h"

#include <algorithm>
#include <string>

namespace {

using facts::worldSize;

void reportFailure(const std::string& what, const std::string& reason, const char* hint = "") {
    writeErr("Error: could not " + what + ": " + reason + hint + "\n");
}

// "the full screen of 1920 x 1080" or "the 600 x 600 window".
std::string screenName(const WindowMode& mode, const Placement& placement) {
    std::string size =
        std::to_string(placement.screenWidth) + " x " + std::to_string(placement.screenHeight);
    return mode.fullscreen ? "the full screen of " + size : "the " + size + " window";
}

}  // namespace

Display::Display(const WindowMode& windowMode) : mode(windowMode) {
    chooseVideoDriver();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        reportFailure("initialise SDL video", SDL_GetError(), videoFailureHint());
        return;
    }
    surviveADestroyedWindow();
    noteTheQuitSignals();
    // Before the window is there, so that the news of its destruction, and
    // every event that comes, finds the kinds the game reads.
    ignoreUnreadEvents();
    // Read before any mode is set: full screen keeps the desktop's own size.
    const SDL_VideoInfo* video = SDL_GetVideoInfo();
    if (video != nullptr && video->current_w > 0 && video->current_h > 0) {
        desktopWidth = video->current_w;
        desktopHeight = video->current_h;
        fitTheWindowToTheDesktop();
    }
    if (!openScreen(mode)) {
        reportFailure("open " + screenName(mode, placementOf(mode)), SDL_GetError());
        return;
    }
    // In memory of its own from the start (a browser's SDL gives a hardware
    // surface none until it is locked).
    ownWorld.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, camera.w, camera.h, 32, 0, 0, 0, 0));
    if (ownWorld == nullptr) {
        reportFailure("create the 600 x 600 world surface", SDL_GetError());
        return;
    }
    clipTo(ownWorld.get(), nullptr);
    chooseWorld();
    overlay = loadImage(assets::panelPicture.path);
    SDL_WM_SetCaption("k o r v ' n", nullptr);
    writeOut("Display Created.\n");
}

// A window larger than the desktop would hide the figure and the panel
// beyond its edges: the scale goes down to the largest whose window fits.
void Display::fitTheWindowToTheDesktop() {
    const int32_t asked = mode.scale;
    while (mode.scale > 1 && (facts::windowSize * mode.scale > desktopWidth ||
                              facts::windowSize * mode.scale > desktopHeight)) {
        --mode.scale;
    }
    if (mode.scale != asked) {
        const std::string size = std::to_string(facts::windowSize * asked);
        writeErr("korvn: a window at scale " + std::to_string(asked) + " (" + size + " x " + size +
                 ") does not fit the " + std::to_string(desktopWidth) + " x " +
                 std::to_string(desktopHeight) + " desktop; it opens at scale " +
                 std::to_string(mode.scale) + ".\n");
    }
}

Uint32 Display::clearColour(const SDL_PixelFormat* format) const {
    return SDL_MapRGB(format, static_cast<Uint8>(backgroundRed),
                      static_cast<Uint8>(backgroundGreen), static_cast<Uint8>(backgroundBlue));
}

void Display::clear() {
    clearAround({0, 0, 0, 0});
}

// Each pixel of the view is cleared or covered once: the bands above,
// below, left and right of the covered rectangle.
void Display::clearAround(const SDL_Rect& covered) {
    SDL_Surface* surface = world;
    clipTo(surface, nullptr);
    const Uint32 colour = clearColour(surface->format);
    const int w = surface->w;
    const int h = surface->h;
    int left = std::clamp(covered.x - camera.x, 0, w);
    int top = std::clamp(covered.y - camera.y, 0, h);
    int right = std::clamp(covered.x - camera.x + covered.w, left, w);
    int bottom = std::clamp(covered.y - camera.y + covered.h, top, h);
    if (left == right || top == bottom) {
        left = right = top = bottom = 0;
    }
    auto band = [](int x, int y, int bw, int bh) {
        return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(bw),
                        static_cast<Uint16>(bh)};
    };
    SDL_Rect bands[] = {
        band(0, 0, w, top),
        band(0, bottom, w, h - bottom),
        band(0, top, left, bottom - top),
        band(right, top, w - right, bottom - top),
    };
    for (SDL_Rect& part : bands) {
        if (part.w > 0 && part.h > 0) {
            paintFill(surface, part, colour);
        }
    }
    limitDrawingToTheWorld();
}

void Display::limitDrawingToTheWorld() {
    SDL_Surface* surface = world;
    // Where the camera looks past the world's edge, the clear colour stays.
    int left = std::max(0, -camera.x);
    int top = std::max(0, -camera.y);
    int right = std::min(static_cast<int>(camera.w), worldSize - camera.x);
    int bottom = std::min(static_cast<int>(camera.h), worldSize - camera.y);
    SDL_Rect inWorld = {static_cast<Sint16>(left), static_cast<Sint16>(top),
                        static_cast<Uint16>(std::max(0, right - left)),
                        static_cast<Uint16>(std::max(0, bottom - top))};
    clipTo(surface, &inWorld);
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
        paintPicture(picture, source, world, at);
    }
}

void Display::fillOnWorld(const SDL_Rect& worldRect, facts::Colour colour) {
    SDL_Rect at;
    if (onWorldSurface(worldRect.x, worldRect.y, worldRect.w, worldRect.h, at)) {
        paintFill(world, at, SDL_MapRGB(world->format, colour.r, colour.g, colour.b));
    }
}

Placement Display::placementOf(const WindowMode& windowMode) const {
    return Placement::of(windowMode, desktopWidth, desktopHeight);
}

bool Display::openScreen(const WindowMode& windowMode) {
    Placement next = placementOf(windowMode);
    Uint32 flags = SDL_HWSURFACE | SDL_DOUBLEBUF | (windowMode.fullscreen ? SDL_FULLSCREEN : 0);
    screen = SDL_SetVideoMode(next.screenWidth, next.screenHeight, 0, flags);
    if (screen == nullptr) {
        world = ownWorld.get();  // never the screen that is gone
        return false;
    }
    mode = windowMode;
    placement = next;
    chooseWorld();
    // The surround and its frame stay on the screen from frame to frame; a
    // screen that flips between two buffers needs them in both.
    surroundFills = 2;
    drawing.forget();
    return true;
}

void Display::chooseWorld() {
    world = ownWorld.get();
    if (ownWorld == nullptr || presentsTheWorld() || !placement.coversScreen()) {
        return;
    }
    const SDL_PixelFormat* a = ownWorld->format;
    const SDL_PixelFormat* b = screen->format;
    if (a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
        a->Bmask == b->Bmask && screen->w == ownWorld->w && screen->h == ownWorld->h) {
        world = screen;
    }
}

// One line says what failed: the mode asked for, and the one the game had
// when that cannot be reopened either.
bool Display::toggleFullscreen() {
    WindowMode had = mode;
    WindowMode wanted = mode;
    wanted.fullscreen = !mode.fullscreen;
    if (openScreen(wanted)) {
        return true;
    }
    std::string reason = SDL_GetError();
    std::string what = "open " + screenName(wanted, placementOf(wanted));
    if (openScreen(had)) {
        reportFailure(what, reason + "; the game stays in " + screenName(had, placement));
        return true;
    }
    reportFailure(what + ", nor " + screenName(had, placementOf(had)) + " again", reason);
    return false;
}

bool Display::toggleFullscreenKeepingThePicture() {
    keepTheShownPicture();
    const bool opened = toggleFullscreen();
    if (screen == nullptr) {
        return opened;
    }
    beginFrame();
    copyCameraToScreen();
    if (drawsOnScreen()) {
        paintPicture(ownWorld.get(), nullptr, screen, {0, 0, 0, 0});
    }
    flip();
    return opened;
}

// A world that is presented holds the whole picture already; otherwise the
// screen does, its panel laid on it.
void Display::keepTheShownPicture() {
    if (screen == nullptr || presentsTheWorld()) {
        return;
    }
    SDL_Rect shown = placement.picture;
    clipTo(ownWorld.get(), nullptr);
    SDL_UpperBlit(screen, &shown, ownWorld.get(), nullptr);
}

bool Display::panelCovers(int32_t x, int32_t y) const {
    return overlay != nullptr && x >= overlayPosition.x &&
           x < overlayPosition.x + overlaySource.w && y >= overlayPosition.y &&
           y < overlayPosition.y + overlaySource.h;
}

// Full screen leaves a surround of the clear colour around the picture.
void Display::fillSurround() {
    if (placement.coversScreen()) {
        return;
    }
    const SDL_Rect& p = placement.picture;
    const Uint32 colour = clearColour(screen->format);
    const int right = p.x + p.w;
    const int bottom = p.y + p.h;
    SDL_Rect bands[] = {
        {0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(std::max(0, int{p.y}))},
        {0, static_cast<Sint16>(bottom), static_cast<Uint16>(screen->w),
         static_cast<Uint16>(std::max(0, screen->h - bottom))},
        {0, p.y, static_cast<Uint16>(std::max(0, int{p.x})), p.h},
        {static_cast<Sint16>(right), p.y, static_cast<Uint16>(std::max(0, screen->w - right)), p.h},
    };
    for (const SDL_Rect& band : bands) {
        paintFill(screen, band, colour);
    }
    drawFrame();
}

// A thin frame in the panel's rim colour shows where the picture ends.
void Display::drawFrame() {
    const SDL_Rect& p = placement.picture;
    const int width = placement.frameWidth();
    const Uint32 colour =
        SDL_MapRGB(screen->format, facts::rimColour.r, facts::rimColour.g, facts::rimColour.b);
    const Uint16 across = static_cast<Uint16>(p.w + 2 * width);
    const Uint16 thick = static_cast<Uint16>(width);
    SDL_Rect sides[] = {
        {static_cast<Sint16>(p.x - width), static_cast<Sint16>(p.y - width), across, thick},
        {static_cast<Sint16>(p.x - width), static_cast<Sint16>(p.y + p.h), across, thick},
        {static_cast<Sint16>(p.x - width), p.y, thick, p.h},
        {static_cast<Sint16>(p.x + p.w), p.y, thick, p.h},
    };
    for (const SDL_Rect& side : sides) {
        paintFill(screen, side, colour);
    }
}

void Display::copyCameraToScreen() {
    if (screen == nullptr) {
        return;
    }
    if (surroundFills > 0) {
        fillSurround();
        --surroundFills;
        surroundChanged = true;
    }
    if (!presentsTheWorld() && !drawsOnScreen()) {
        paintPicture(world, nullptr, screen, {placement.picture.x, placement.picture.y, 0, 0});
    }
}

void Display::layPanel() {
    if (screen == nullptr) {
        return;
    }
    // The panel lies over the window, not the world: nothing of it is cut
    // where the camera looks past the world's edge.
    clipTo(world, nullptr);
    if (!presentsTheWorld()) {
        SDL_Rect at = {static_cast<Sint16>(placement.picture.x + overlayPosition.x),
                       static_cast<Sint16>(placement.picture.y + overlayPosition.y), 0, 0};
        paintPicture(overlay.get(), &overlaySource, screen, at);
        return;
    }
    paintPicture(overlay.get(), &overlaySource, world, overlayPosition);
}

void Display::fillOverPicture(const SDL_Rect& pictureRect, facts::Colour colour) {
    if (screen == nullptr) {
        return;
    }
    clipTo(world, nullptr);
    SDL_Rect at = pictureRect;
    SDL_Surface* target = world;
    if (!presentsTheWorld()) {
        at.x = static_cast<Sint16>(at.x + placement.picture.x);
        at.y = static_cast<Sint16>(at.y + placement.picture.y);
        target = screen;
    }
    paintFill(target, at, SDL_MapRGB(target->format, colour.r, colour.g, colour.b));
}

void Display::drawOnPanel(SDL_Surface* picture, const SDL_Rect& source, const SDL_Rect& at) {
    if (overlay != nullptr) {
        paintPicture(picture, &source, overlay.get(), at);
    }
}

void Display::beginFrame() {
    drawing.begin();
}

void Display::paintPicture(SDL_Surface* picture, const SDL_Rect* source, SDL_Surface* target,
                           const SDL_Rect& at) {
    if (picture == nullptr) {
        return;
    }
    DrawStep step;
    step.target = target;
    step.picture = picture;
    step.wholePicture = source == nullptr;
    if (source != nullptr) {
        step.source = *source;
    }
    step.at = at;
    step.clip = target->clip_rect;
    drawing.add(step);
}

void Display::paintFill(SDL_Surface* target, const SDL_Rect& rect, Uint32 colour) {
    DrawStep step;
    step.target = target;
    step.at = rect;
    step.clip = target->clip_rect;
    step.colour = colour;
    drawing.add(step);
}

// The picture in the screen's own pixel format: the world itself on the
// usual 32-bit screens, a converted copy on any other.
SDL_Surface* Display::pictureInScreenFormat() {
    const SDL_PixelFormat* a = world->format;
    const SDL_PixelFormat* b = screen->format;
    if (a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
        a->Bmask == b->Bmask) {
        return world;
    }
    // Made in the screen's own format, palette and all: a screen of 8 bits
    // maps its pixels through its palette.
    if (converted == nullptr || converted->format->BitsPerPixel != b->BitsPerPixel ||
        converted->format->Rmask != b->Rmask) {
        converted.reset(SDL_ConvertSurface(world, screen->format, SDL_SWSURFACE));
    }
    if (converted == nullptr) {
        return nullptr;
    }
    clipTo(world, nullptr);
    SDL_UpperBlit(world, nullptr, converted.get(), nullptr);
    return converted.get();
}

void Display::flip() {
    const bool changed = drawing.finish();
    if (screen == nullptr || !changed || windowIsGone()) {
        return;  // the window shows this picture already, or is no more
    }
    if (putOnThePage(world)) {
        return;
    }
    SDL_Surface* picture = placement.scale == 1 ? nullptr : pictureInScreenFormat();
    if (picture != nullptr && placement.scale > 1) {
        copyScaled(picture, screen, placement.scale, placement.picture.x, placement.picture.y);
    } else if (picture != nullptr) {
        // Worked out once for each size the picture is shown at.
        if (!resampling.resamples(facts::windowSize, placement.picture.w)) {
            resampling = Resampling(facts::windowSize, placement.picture.w);
        }
        resampling.copy(picture, screen, placement.picture.x, placement.picture.y);
    }
    // A screen of one buffer is sent only what changed: the picture, and
    // the surround in the frames that filled it.
    const SDL_Rect& p = placement.picture;
    if ((screen->flags & SDL_DOUBLEBUF) == 0 && !surroundChanged && !placement.coversScreen()) {
        SDL_UpdateRect(screen, p.x, p.y, p.w, p.h);
    } else {
        SDL_Flip(screen);
    }
    surroundChanged = false;
}
