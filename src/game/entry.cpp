// The process entry, standing in for the main shim that SDL 1.2 lacks on
// Linux: SDL is initialised here and shut down at process exit.
#include "game/Main.h"

#include <SDL.h>

#include <cstdlib>

int main(int argc, char* argv[]) {
    SDL_Init(SDL_INIT_NOPARACHUTE);
    std::atexit(SDL_Quit);
    return korvn::main(argc, argv);
}
