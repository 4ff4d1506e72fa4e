// Reading the game's files from regular files only: a named pipe or a
// device in their place would block the game, or never end.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class FileRead { read, missing, unreadable, tooLarge };

// The whole of a regular file of at most most bytes, read at the size it
// had when it was opened; missing when there is none, unreadable for
// anything else (a folder, a pipe, no leave to read it, cut while read).
FileRead readRegularFile(const std::string& path, size_t most, std::vector<unsigned char>& bytes);

// A PNG picture, decoded only when its header says it is at most largest
// pixels each way and (on the desktop) its data inflates to what that size
// needs; null when the file is not a regular one, not a PNG, too large,
// damaged, or cannot be decoded.
SDL_Surface* readPng(const std::string& path, uint32_t largest);

// The sound files are there to be read: on the page they come after its
// main menu is shown.
bool soundFilesArrived();

// A WAV sound for SDL_mixer, which must have audio open; null when the file
// is not a regular one, holds no sound SDL can safely play, or cannot be
// read.
Mix_Chunk* readWav(const std::string& path);

// The same for a file's bytes already in memory, on the desktop (a page's
// pictures and sounds are decoded by the browser, by path).
SDL_Surface* decodePng(const unsigned char* bytes, size_t size, uint32_t largest);
Mix_Chunk* decodeWav(const unsigned char* bytes, size_t size);
