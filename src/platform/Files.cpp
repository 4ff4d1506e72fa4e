#include "platform/Files.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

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

}  // namespace

#ifdef __EMSCRIPTEN__

// In the browser the files are packed with the page, and the browser has
// decoded the pictures and sounds already: SDL reads them by path.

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
    int descriptor = openRegular(path);
    if (descriptor < 0) {
        return nullptr;
    }
    close(descriptor);
    return Mix_LoadWAV(path.c_str());
}

#else

namespace {

// A stream that closes the file with it, or null.
SDL_RWops* openRegularFile(const std::string& path) {
    int descriptor = openRegular(path);
    if (descriptor < 0) {
        return nullptr;
    }
    FILE* file = fdopen(descriptor, "rb");
    if (file == nullptr) {
        close(descriptor);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, 1);
    if (stream == nullptr) {
        std::fclose(file);
    }
    return stream;
}

}  // namespace

SDL_Surface* readPng(const std::string& path, uint32_t largest) {
    SDL_RWops* file = openRegularFile(path);
    if (file == nullptr) {
        return nullptr;
    }
    unsigned char header[headerSize];
    SDL_Surface* decoded = nullptr;
    if (SDL_RWread(file, header, 1, headerSize) == static_cast<int>(headerSize) &&
        smallEnough(header, largest) && SDL_RWseek(file, 0, RW_SEEK_SET) == 0) {
        decoded = IMG_LoadPNG_RW(file);
    }
    SDL_RWclose(file);
    return decoded;
}

Mix_Chunk* readWav(const std::string& path) {
    SDL_RWops* file = openRegularFile(path);
    return file != nullptr ? Mix_LoadWAV_RW(file, 1) : nullptr;
}

#endif
