/*
 * Shuts SDL down at exit, in one of two ways picked by a flag.
 */
#include "platform/Platform.h"

#include <csignal>

namespace {

bool windowGone = false;

}  // namespace

void windowDestroyedUnderTheGame() {
    windowGone = true;
}

bool windowIsGone() {
    return windowGone;
}

Platform::~Platform() {
    if (windowGone) {
        // SDL_Quit would take video down too, so the other running subsystems are quit by mask.
        SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~static_cast<Uint32>(SDL_INIT_VIDEO));
        return;
    }
    SDL_Quit();
}
