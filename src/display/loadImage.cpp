#include "display/loadImage.h"

#include <SDL_image.h>

#include <iostream>

Picture loadImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        std::cerr << "Error: Image file < " << path << " > could no open." << std::endl;
        return nullptr;
    }
    Picture converted(SDL_DisplayFormatAlpha(loaded));
    SDL_FreeSurface(loaded);
    return converted;
}
