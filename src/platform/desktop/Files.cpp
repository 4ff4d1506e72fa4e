#include "platform/Files.h"

#include "platform/PngCheck.h"
#include "platform/WavCheck.h"

#include <SDL_image.h>

// The decoders are handed the whole file from memory, once it is known to
// hold what they can take.

// A plain picture is made from the rows the check inflated, as SDL_image
// makes it (its bytes red, green, blue and alpha in that order); the rest
// SDL_image decodes.
SDL_Surface* surfaceOf(const PlainPng& plain) {
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    const Uint32 alpha = plain.channels == 4 ? (little ? 0xff000000 : 0x000000ff) : 0;
    const int shift = plain.channels == 4 ? 0 : 8;
    SDL_Surface* surface = SDL_CreateRGBSurface(
        SDL_SWSURFACE, static_cast<int>(plain.width), static_cast<int>(plain.height),
        static_cast<int>(8 * plain.channels), little ? 0x000000ff : 0xff000000u >> shift,
        little ? 0x0000ff00 : 0x00ff0000u >> shift, little ? 0x00ff0000 : 0x0000ff00u >> shift,
        alpha);
    if (surface != nullptr &&
        !unfilteredRows(plain, static_cast<unsigned char*>(surface->pixels), surface->pitch)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

SDL_Surface* decodePng(const unsigned char* bytes, size_t size, uint32_t largest) {
    PlainPng plain;
    if (!decodablePng(bytes, size, largest, &plain)) {
        return nullptr;
    }
    if (!plain.rows.empty()) {
        return surfaceOf(plain);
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

bool soundFilesArrived() {
    return true;
}

Mix_Chunk* readWav(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (readRegularFile(path, largestSoundFile, bytes) != FileRead::read) {
        return nullptr;
    }
    return decodeWav(bytes.data(), bytes.size());
}
