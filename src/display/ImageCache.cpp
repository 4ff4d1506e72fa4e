/*
 * Looks a path up among the finished pictures, then among those decoded ahead, and loads it only
 * when neither has it.
 */
#include "display/ImageCache.h"

#include "display/loadImage.h"

SDL_Surface* ImageCache::get(const std::string& path) {
    auto found = pictures.find(path);
    if (found != pictures.end()) {
        return found->second.get();
    }
    auto early = readEarly.find(path);
    if (early == readEarly.end()) {
        found = pictures.emplace(path, loadImage(path)).first;
    } else {
        // Reported once: the empty picture moves to pictures, where later calls find it first.
        if (early->second == nullptr) {
            reportUnreadable(path);
        }
        found = pictures.emplace(path, std::move(early->second)).first;
        readEarly.erase(early);
    }
    return found->second.get();
}

void ImageCache::readAhead(const std::string& path) {
    if (pictures.count(path) == 0 && readEarly.count(path) == 0) {
        readEarly.emplace(path, readPicture(path));
    }
}
