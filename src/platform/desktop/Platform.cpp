#include "platform/Platform.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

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
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

using SignalHandler = void (*)(int);

volatile std::sig_atomic_t quitSignalled = 0;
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

Platform::Platform() {
    openClosedStandardStreams();
    ignoreSignalsOfFailedWrites();
    SDL_Init(SDL_INIT_NOPARACHUTE);
}

void noteTheQuitSignals() {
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
}

int quitSignal() {
    return quitSignalled;
}

SDL_Surface* inDrawingFormat(SDL_Surface* decoded) {
    SDL_Surface* converted = SDL_DisplayFormatAlpha(decoded);
    SDL_FreeSurface(decoded);
    // The decoded copy is as large as the picture; its pages go back to the
    // system rather than stay resident until some later picture.
    malloc_trim(0);
    return converted;
}

void markOpaque(SDL_Surface* picture) {
    SDL_SetAlpha(picture, 0, SDL_ALPHA_OPAQUE);
}

bool putOnThePage(const SDL_Surface*) {
    return false;
}

bool leaveTheGame() {
    return true;
}

void showDeviceInUse(InputDevice) {}

void describeTheControls(const char*, const char*) {}

void showWhatIsShown(ShownScreen, bool, int) {}
