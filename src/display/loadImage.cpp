#include "display/loadImage.h"

#include <SDL_image.h>

#include <malloc.h>

#include <iostream>

namespace {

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

}  // namespace

Picture loadImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        std::cerr << "Error: Image file < " << path << " > could no open." << std::endl;
        return nullptr;
    }
    Picture converted(SDL_DisplayFormatAlpha(loaded));
    SDL_FreeSurface(loaded);
    // The decoded copy is as large as the picture; hand its pages back to
    // the system rather than keep them resident until some later picture.
    malloc_trim(0);
    // Blending a pixel that hides what is under it gives the pixel itself, so
    // a picture without see-through pixels is copied instead: the same
    // result, far faster.
    if (converted != nullptr && everyPixelOpaque(converted.get())) {
        SDL_SetAlpha(converted.get(), 0, SDL_ALPHA_OPAQUE);
    }
    return converted;
}
