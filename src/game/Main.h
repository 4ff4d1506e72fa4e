// The game's own main: builds the game's objects and runs the state machine.
#pragma once

#include <string>

namespace korvn {

// Called by the process entry once SDL is initialised. Returns 0 when the
// window is closed (or after --help and --version), 1 when the window cannot
// be opened, 2 when the command line holds what it does not know.
int main(int argc, char* argv[]);

// The play going on, recorded so far and ended as if it ended now, in a
// recording's bytes; false when it is not being recorded.
bool finishedPlay(std::string& bytes);

}  // namespace korvn
