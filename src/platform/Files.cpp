#include "platform/Files.h"

#include "platform/WavCheck.h"

#ifndef __EMSCRIPTEN__
#include "platform/PngCheck.h"
#endif

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// Opening without blocking and then asking the open file what it is leaves
// no gap for the path to change in between.
int openRegular(const std::string& path) {
    int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// The whole of a regular file no larger than most bytes.
bool readWhole(const std::string& path, size_t most, std::vector<unsigned char>& bytes) {
    int descriptor = openRegular(path);
    if (descriptor < 0) {
        return false;
    }
    struct stat status;
    bool small = fstat(descriptor, &status) == 0 && status.st_size >= 0 &&
                 static_cast<size_t>(status.st_size) <= most;
    if (small) {
        bytes.resize(static_cast<size_t>(status.st_size));
        small = read(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    close(descriptor);
    return small;
}

// The whole of a sound file, when it holds a sound SDL's loader can take.
bool readPlayableWav(const std::string& path, std::vector<unsigned char>& bytes) {
    return readWhole(path, largestSoundFile, bytes) && playableWav(bytes.data(), bytes.size());
}

}  // namespace

#ifdef __EMSCRIPTEN__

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

Mix_Chunk* readWav(const std::string& path) {
    std::vector<unsigned char> bytes;
    return readPlayableWav(path, bytes) ? Mix_LoadWAV(path.c_str()) : nullptr;
}

#else

// The decoders are handed the whole file from memory, once it is known to
// hold what they can take.

SDL_Surface* readPng(const std::string& path, uint32_t largest) {
    std::vector<unsigned char> bytes;
    if (!readWhole(path, largestPictureFile, bytes) ||
        !decodablePng(bytes.data(), bytes.size(), largest)) {
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (memory == nullptr) {
        return nullptr;
    }
    SDL_Surface* decoded = IMG_LoadPNG_RW(memory);
    SDL_RWclose(memory);
    return decoded;
}

Mix_Chunk* readWav(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!readPlayableWav(path, bytes)) {
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return memory != nullptr ? Mix_LoadWAV_RW(memory, 1) : nullptr;
}

#endif
