// Opens a file for SDL to read, only if it is a regular file: a named pipe
// or a device would block the game, or never end.
#pragma once

#include <SDL.h>

#include <string>

// A stream that closes the file with it, or null.
SDL_RWops* openRegularFile(const std::string& path);
