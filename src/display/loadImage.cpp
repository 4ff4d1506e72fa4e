#include "display/loadImage.h"

#include "pixels/everyPixelOpaque.h"
#include "platform/Files.h"
#include "platform/Lines.h"
#include "platform/Platform.h"

void reportUnreadable(const std::string& path) {
    writeErr("Error: Image file < " + path + " > could no open.\n");
}

Picture readPicture(const std::string& path) {
    // No picture the game draws is larger than its world; a larger one
    // would take gigabytes to decode and could never be shown whole.
    SDL_Surface* decoded = readPng(path, largestPicture);
    if (decoded == nullptr) {
        return nullptr;
    }
    Picture converted(inDrawingFormat(decoded));
    if (converted != nullptr && everyPixelOpaque(converted.get())) {
        markOpaque(converted.get());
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
