// Pictures loaded by path on first use and kept for the whole run.
#pragma once

#include "display/Picture.h"

#include <map>
#include <string>

struct ImageCache {
    std::map<std::string, Picture> pictures;

    // The surface stays owned by the cache. A path that failed once stays
    // empty, so its error line is written only once.
    SDL_Surface* get(const std::string& path);
};
