#include "display/loadImage.h"

#include "platform/openRegularFile.h"

#include <SDL_image.h>
#include <malloc.h>

#include <cstring>
#include <iostream>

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

// The size the PNG header states, before anything is decoded; false when
// the file does not begin like a PNG picture.
bool statedSize(SDL_RWops* file, uint32_t& width, uint32_t& height) {
    unsigned char header[headerSize];
    if (SDL_RWread(file, header, 1, headerSize) != static_cast<int>(headerSize) ||
        std::memcmp(header, pngStart, sizeof pngStart) != 0) {
        return false;
    }
    width = bigEndian(header + sizeof pngStart);
    height = bigEndian(header + sizeof pngStart + 4);
    return SDL_RWseek(file, 0, RW_SEEK_SET) == 0;
}

// Decodes a PNG picture no larger than the world; a larger one would take
// gigabytes to decode and could never be shown whole.
SDL_Surface* decode(const std::string& path) {
    SDL_RWops* file = openRegularFile(path);
    if (file == nullptr) {
        return nullptr;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    SDL_Surface* decoded = nullptr;
    if (statedSize(file, width, height) && width <= largestPicture && height <= largestPicture) {
        decoded = IMG_LoadPNG_RW(file);
    }
    SDL_RWclose(file);
    return decoded;
}

bool everyPixelOpaque(SDL_Surface* picture) {
    const SDL_PixelFormat* format = picture->format;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                            static_cast<ptrdiff_t>(y) * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask) {
                return false;
            }
        }
    }
    return true;
}

Picture reportUnreadable(const std::string& path) {
    std::cerr << "Error: Image file < " << path << " > could no open." << std::endl;
    return nullptr;
}

}  // namespace

Picture loadImage(const std::string& path) {
    SDL_Surface* decoded = decode(path);
    if (decoded == nullptr) {
        return reportUnreadable(path);
    }
    Picture converted(SDL_DisplayFormatAlpha(decoded));
    SDL_FreeSurface(decoded);
    // The decoded copy is as large as the picture; hand its pages back to
    // the system rather than keep them resident until some later picture.
    malloc_trim(0);
    if (converted == nullptr) {
        return reportUnreadable(path);
    }
    // Blending a pixel that hides what is under it gives the pixel itself, so
    // a picture without see-through pixels is copied instead: the same
    // result, far faster.
    if (everyPixelOpaque(converted.get())) {
        SDL_SetAlpha(converted.get(), 0, SDL_ALPHA_OPAQUE);
    }
    return converted;
}
