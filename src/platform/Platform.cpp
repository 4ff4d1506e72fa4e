#include "platform/Platform.h"

#include <SDL.h>

Platform::Platform() {
    SDL_Init(SDL_INIT_NOPARACHUTE);
}

Platform::~Platform() {
    SDL_Quit();
}
