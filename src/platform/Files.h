// Reading the game's pictures and sounds from regular files only: a named
// pipe or a device in their place would block the game, or never end.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>

// A PNG picture, decoded only when its header says it is at most largest
// pixels each way and (on the desktop) its data inflates to what that size
// needs; null when the file is not a regular one, not a PNG, too large,
// damaged, or cannot be decoded.
SDL_Surface* readPng(const std::string& path, uint32_t largest);

// A WAV sound for SDL_mixer, which must have audio open; null when the file
// is not a regular one, holds no sound SDL can safely play, or cannot be
// read.
Mix_Chunk* readWav(const std::string& path);
