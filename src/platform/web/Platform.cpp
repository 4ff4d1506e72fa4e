#include "platform/Platform.h"

#include <emscripten.h>

Platform::Platform() {
    SDL_Init(SDL_INIT_NOPARACHUTE);
}

// A page has no signals.
void noteTheQuitSignals() {}

int quitSignal() {
    return 0;
}

// The page's pictures are read in the drawing format already.
SDL_Surface* inDrawingFormat(SDL_Surface* decoded) {
    decoded->flags |= SDL_SRCALPHA;  // blended, unless found opaque
    // The browser's SDL makes every surface's clip the canvas's size.
    decoded->clip_rect = {0, 0, static_cast<Uint16>(decoded->w), static_cast<Uint16>(decoded->h)};
    return decoded;
}

// The game's own drawing reads the mark.
void markOpaque(SDL_Surface* picture) {
    picture->flags &= ~static_cast<Uint32>(SDL_SRCALPHA);
}

namespace {

// The picture's pixels, seen in place as the page's picture: nothing is
// copied on the way (but when the game's memory grows, and the view with
// it). The page hears of each drawn frame.
// clang-format off
EM_JS(void, putPixelsOnThePage, (const void* pixels, int width, int height), {
    const bytes = width * height * 4;
    if (!Module.korvnPicture || Module.korvnPicture.data.buffer != HEAPU8.buffer ||
        Module.korvnPixels != pixels) {
        Module.korvnPicture =
            new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, bytes), width, height);
        Module.korvnPixels = pixels;
        Module.korvnContext = Module.canvas.getContext("2d");
    }
    Module.korvnContext.putImageData(Module.korvnPicture, 0, 0);
    if (Module.onFrameDrawn) {
        Module.onFrameDrawn();
    }
});
// clang-format on

}  // namespace

bool putOnThePage(const SDL_Surface* picture) {
    putPixelsOnThePage(picture->pixels, picture->w, picture->h);
    return true;
}

// A page can close only a tab that a script opened: the page tries, and
// says so where it could not. The game plays on meanwhile.
bool leaveTheGame() {
    emscripten_run_script("Module.onLeave && Module.onLeave()");
    return false;
}

namespace {

// clang-format off
EM_JS(void, tellTheDevice, (int device), {
    if (Module.onDeviceInUse) {
        Module.onDeviceInUse(["keys", "pad", "touch"][device]);
    }
});
EM_JS(void, tellWhatIsShown, (int screen, int upsideDown, int coinsLeft), {
    if (Module.onShown) {
        Module.onShown(["main menu", "play", "pause", "end screen"][screen], upsideDown !== 0,
                       coinsLeft);
    }
});
EM_JS(void, tellTheControls, (const char* keys, const char* pad), {
    if (Module.onControlsNamed) {
        Module.onControlsNamed(UTF8ToString(keys), UTF8ToString(pad));
    }
});
// clang-format on

}  // namespace

void showDeviceInUse(InputDevice device) {
    static int shown = -1;
    const int now = static_cast<int>(device);
    if (now == shown) {
        return;
    }
    shown = now;
    tellTheDevice(now);
}

// Said only as it changes: a page's live region is read out at each change.
void showWhatIsShown(ShownScreen screen, bool upsideDown, int coinsLeft) {
    static int shown = -1;
    const int now = ((static_cast<int>(screen) * 2 + (upsideDown ? 1 : 0)) << 20) | coinsLeft;
    if (now == shown) {
        return;
    }
    shown = now;
    tellWhatIsShown(static_cast<int>(screen), upsideDown ? 1 : 0, coinsLeft);
}

void describeTheControls(const char* keys, const char* pad) {
    tellTheControls(keys, pad);
}
