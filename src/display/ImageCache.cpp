#include "display/ImageCache.h"

#include "display/loadImage.h"

SDL_Surface* ImageCache::get(const std::string& path) {
    auto found = pictures.find(path);
    if (found == pictures.end()) {
        found = pictures.emplace(path, loadImage(path)).first;
    }
    return found->second.get();
}
