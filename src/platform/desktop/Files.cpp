#include "platform/Files.h"

#include "platform/PngCheck.h"
#include "platform/WavCheck.h"

#include <SDL_image.h>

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
