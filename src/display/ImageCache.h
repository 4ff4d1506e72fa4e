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
    // Decodes a picture ahead of its first use, so that showing it later
    // costs nothing; a picture that cannot be read is reported only when it
    // is first asked for, as without reading ahead.
    void readAhead(const std::string& path);

private:
    std::map<std::string, Picture> readEarly;
};
