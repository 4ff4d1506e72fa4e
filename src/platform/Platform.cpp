#include "platform/Platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <malloc.h>
#endif

namespace {

// A standard stream that was closed when the game started would be reused
// by the next file opened, X's connection first, and the game's lines
// would be written into it. Each is opened on /dev/null instead.
void openClosedStandardStreams() {
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            // open takes the lowest free descriptor, which is this one.
            open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        }
    }
}

// A closed pipe on standard output (korvn --replay ... | head -1) and a
// file size limit while recording are told by a failed write, which the
// game handles, not by a signal that ends it before its verdict.
void ignoreSignalsOfFailedWrites() {
#ifndef __EMSCRIPTEN__
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace

namespace {

using SignalHandler = void (*)(int);

volatile std::sig_atomic_t quitSignalled = 0;
bool windowGone = false;
SignalHandler sdlsInterruptHandler = nullptr;
SignalHandler sdlsTerminationHandler = nullptr;

void noteAndPassOn(int number) {
    quitSignalled = number;
    const SignalHandler sdls = number == SIGINT ? sdlsInterruptHandler : sdlsTerminationHandler;
    if (sdls != nullptr) {
        sdls(number);
    }
}

}  // namespace

void noteTheQuitSignals() {
#ifndef __EMSCRIPTEN__
    for (int number : {SIGINT, SIGTERM}) {
        struct sigaction sdls {};
        sigaction(number, nullptr, &sdls);
        if (sdls.sa_handler == SIG_DFL || sdls.sa_handler == SIG_IGN ||
            sdls.sa_handler == noteAndPassOn || (sdls.sa_flags & SA_SIGINFO) != 0) {
            continue;
        }
        (number == SIGINT ? sdlsInterruptHandler : sdlsTerminationHandler) = sdls.sa_handler;
        struct sigaction ours = sdls;
        ours.sa_handler = noteAndPassOn;
        sigaction(number, &ours, nullptr);
    }
#endif
}

int quitSignal() {
    return quitSignalled;
}

void windowDestroyedUnderTheGame() {
    windowGone = true;
}

Platform::Platform() {
    openClosedStandardStreams();
    ignoreSignalsOfFailedWrites();
    SDL_Init(SDL_INIT_NOPARACHUTE);
}

Platform::~Platform() {
    if (windowGone) {
        SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~static_cast<Uint32>(SDL_INIT_VIDEO));
        return;
    }
    SDL_Quit();
}

namespace {

// A browser's SDL would read its canvas back over the game's own memory
// on a lock: there the pixels are read as they are.
bool everyPixelOpaque(SDL_Surface* picture) {
#ifndef __EMSCRIPTEN__
    SDL_LockSurface(picture);
#endif
    bool opaque = true;
    const Uint32 alpha = picture->format->Amask;
    for (int y = 0; y < picture->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                            static_cast<ptrdiff_t>(y) * picture->pitch);
        for (int x = 0; x < picture->w && opaque; ++x) {
            opaque = (row[x] & alpha) == alpha;
        }
    }
#ifndef __EMSCRIPTEN__
    SDL_UnlockSurface(picture);
#endif
    return opaque;
}

}  // namespace

void copyWhereOpaque(SDL_Surface* picture) {
    if (!everyPixelOpaque(picture)) {
        return;
    }
#ifdef __EMSCRIPTEN__
    // The game's own drawing reads the mark.
    picture->flags &= ~static_cast<Uint32>(SDL_SRCALPHA);
#else
    SDL_SetAlpha(picture, 0, SDL_ALPHA_OPAQUE);
#endif
}

#ifdef __EMSCRIPTEN__

// The picture's pixels, seen in place as the page's picture: nothing is
// copied on the way (but when the game's memory grows, and the view with
// it).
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
});
// clang-format on

void putOnThePage(const SDL_Surface* picture) {
    putPixelsOnThePage(picture->pixels, picture->w, picture->h);
}

#endif

void releaseFreedMemory() {
#ifndef __EMSCRIPTEN__
    malloc_trim(0);
#endif
}
