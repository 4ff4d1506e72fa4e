#include "platform/Files.h"

#include "platform/FileOpening.h"
#include "platform/WavCheck.h"

#include <SDL_image.h>
#include <emscripten.h>
#include <unistd.h>

#include <cstring>
#include <vector>

// In the browser the files are packed with the page, and the browser has
// decoded the pictures and sounds already: SDL reads them by path.

namespace {

// Every picture has the PNG signature and then its header chunk, whose
// first fields are the width and height, each 4 bytes, most significant
// first.
constexpr unsigned char pngStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
constexpr size_t headerSize = sizeof pngStart + 8;

uint32_t bigEndian(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]);
}

// The header's size is no larger than largest each way; false when the
// bytes do not begin like a PNG picture.
bool smallEnough(const unsigned char* header, uint32_t largest) {
    if (std::memcmp(header, pngStart, sizeof pngStart) != 0) {
        return false;
    }
    return bigEndian(header + sizeof pngStart) <= largest &&
           bigEndian(header + sizeof pngStart + 4) <= largest;
}

}  // namespace

SDL_Surface* readPng(const std::string& path, uint32_t largest) {
    int descriptor = openRegular(path);
    if (descriptor < 0) {
        return nullptr;
    }
    unsigned char header[headerSize];
    bool readable = read(descriptor, header, headerSize) == static_cast<ssize_t>(headerSize) &&
                    smallEnough(header, largest);
    close(descriptor);
    return readable ? IMG_Load(path.c_str()) : nullptr;
}

// The page fetches the sounds once its main menu is shown; it says when the
// browser has decoded them all.
bool soundFilesArrived() {
    return EM_ASM_INT({ return Module.soundsArrived ? 1 : 0; }, 0) != 0;
}

// The browser's loader reads the file itself, once it is known to hold a
// sound SDL can play.
Mix_Chunk* readWav(const std::string& path) {
    std::vector<unsigned char> bytes;
    std::vector<unsigned char> clean;
    bool playable = readRegularFile(path, largestSoundFile, bytes) == FileRead::read &&
                    playableWav(bytes.data(), bytes.size(), clean);
    return playable ? Mix_LoadWAV(path.c_str()) : nullptr;
}
