#include "platform/Platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#ifndef __EMSCRIPTEN__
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

Platform::Platform() {
    openClosedStandardStreams();
    ignoreSignalsOfFailedWrites();
    SDL_Init(SDL_INIT_NOPARACHUTE);
}

Platform::~Platform() {
    SDL_Quit();
}

namespace {

[[maybe_unused]] bool everyPixelOpaque(SDL_Surface* picture) {
    SDL_LockSurface(picture);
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
    SDL_UnlockSurface(picture);
    return opaque;
}

}  // namespace

void copyWhereOpaque([[maybe_unused]] SDL_Surface* picture) {
#ifndef __EMSCRIPTEN__
    if (everyPixelOpaque(picture)) {
        SDL_SetAlpha(picture, 0, SDL_ALPHA_OPAQUE);
    }
#endif
}

void releaseFreedMemory() {
#ifndef __EMSCRIPTEN__
    malloc_trim(0);
#endif
}
