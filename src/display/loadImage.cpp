#include "display/loadImage.h"

#include "platform/Files.h"
#include "platform/Platform.h"

#include <iostream>

void reportUnreadable(const std::string& path) {
    std::cerr << "Error: Image file < " << path << " > could no open." << std::endl;
}

Picture readPicture(const std::string& path) {
    // No picture the game draws is larger than its world; a larger one
    // would take gigabytes to decode and could never be shown whole.
    SDL_Surface* decoded = readPng(path, largestPicture);
    if (decoded == nullptr) {
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // In memory, in the page's own format already.
    Picture converted(decoded);
#else
    Picture converted(SDL_DisplayFormatAlpha(decoded));
    SDL_FreeSurface(decoded);
    // The decoded copy is as large as the picture; its pages go back to the
    // system rather than stay resident until some later picture.
    releaseFreedMemory();
#endif
    if (converted != nullptr) {
        copyWhereOpaque(converted.get());
    }
    return converted;
}

Picture loadImage(const std::string& path) {
    Picture picture = readPicture(path);
    if (picture == nullptr) {
        reportUnreadable(path);
    }
    return picture;
}
