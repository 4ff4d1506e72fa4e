// The process entry, standing in for the main shim that SDL 1.2 lacks on
// Linux: SDL starts here and shuts down when the game's main returns.
#include "game/Main.h"
#include "platform/Platform.h"

int main(int argc, char* argv[]) {
    Platform platform;
    return korvn::main(argc, argv);
}
