#include "platform/Files.h"

#include "platform/WavCheck.h"

#ifndef __EMSCRIPTEN__
#include "platform/PngCheck.h"
#endif

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
        errno = EISDIR;  // there, but no file to read
        return -1;
    }
    return descriptor;
}

}  // namespace

// The size is asked of the open file, and no more than that is read: a
// file that grows meanwhile cannot make the read any longer.
FileRead readRegularFile(const std::string& path, size_t most, std::vector<unsigned char>& bytes) {
    int descriptor = openRegular(path);
    if (descriptor < 0) {
        return errno == ENOENT ? FileRead::missing : FileRead::unreadable;
    }
    struct stat status;
    FileRead result = FileRead::unreadable;
    if (fstat(descriptor, &status) == 0 && status.st_size >= 0) {
        result = static_cast<uint64_t>(status.st_size) > most ? FileRead::tooLarge : FileRead::read;
    }
    if (result == FileRead::read) {
        bytes.resize(static_cast<size_t>(status.st_size));
        size_t done = 0;
        ssize_t got = 1;
        while (done < bytes.size() && got > 0) {
            got = read(descriptor, bytes.data() + done, bytes.size() - done);
            done += got > 0 ? static_cast<size_t>(got) : 0;
        }
        result = done == bytes.size() ? FileRead::read : FileRead::unreadable;
    }
    close(descriptor);
    return result;
}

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

// The browser's SDL keeps a picture's pixels in a canvas; the game draws
// from memory, so each picture's pixels are copied out once, as it is read,
// into memory of the page's own format (red in the lowest byte, alpha in
// the highest).
SDL_Surface* inMemory(SDL_Surface* decoded) {
    if (decoded == nullptr) {
        return nullptr;
    }
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, decoded->w, decoded->h, 32, 0x000000ff,
                                             0x0000ff00, 0x00ff0000, 0xff000000);
    if (copy != nullptr) {
        copy->flags |= SDL_SRCALPHA;  // blended, unless found opaque
        // The browser's SDL makes every surface's clip the canvas's size.
        copy->clip_rect = {0, 0, static_cast<Uint16>(copy->w), static_cast<Uint16>(copy->h)};
        SDL_LockSurface(decoded);
        const size_t rowBytes = static_cast<size_t>(decoded->w) * 4;
        for (int row = 0; row < decoded->h; ++row) {
            std::memcpy(static_cast<Uint8*>(copy->pixels) + row * copy->pitch,
                        static_cast<const Uint8*>(decoded->pixels) + row * decoded->pitch,
                        rowBytes);
        }
        SDL_UnlockSurface(decoded);
    }
    SDL_FreeSurface(decoded);
    return copy;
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
    return readable ? inMemory(IMG_Load(path.c_str())) : nullptr;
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

#else

// The decoders are handed the whole file from memory, once it is known to
// hold what they can take.

SDL_Surface* decodePng(const unsigned char* bytes, size_t size, uint32_t largest) {
    if (!decodablePng(bytes, size, largest)) {
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (memory == nullptr) {
        return nullptr;
    }
    SDL_Surface* decoded = IMG_LoadPNG_RW(memory);
    SDL_RWclose(memory);
    return decoded;
}

Mix_Chunk* decodeWav(const unsigned char* bytes, size_t size) {
    std::vector<unsigned char> clean;
    if (!playableWav(bytes, size, clean)) {
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(clean.data(), static_cast<int>(clean.size()));
    return memory != nullptr ? Mix_LoadWAV_RW(memory, 1) : nullptr;
}

SDL_Surface* readPng(const std::string& path, uint32_t largest) {
    std::vector<unsigned char> bytes;
    if (readRegularFile(path, largestPictureFile, bytes) != FileRead::read) {
        return nullptr;
    }
    return decodePng(bytes.data(), bytes.size(), largest);
}

Mix_Chunk* readWav(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (readRegularFile(path, largestSoundFile, bytes) != FileRead::read) {
        return nullptr;
    }
    return decodeWav(bytes.data(), bytes.size());
}

#endif
