#include "display/SharedPicture.h"

#include "display/loadImage.h"

#include <map>

SharedPicture sharedPicture(const std::string& path) {
    // Only weak: a picture goes when the last holder does.
    static std::map<std::string, std::weak_ptr<SDL_Surface>> held;
    SharedPicture picture = held[path].lock();
    if (picture == nullptr) {
        picture = SharedPicture(loadImage(path).release(), FreeSurface{});
        if (picture != nullptr) {
            held[path] = picture;
        }
    }
    return picture;
}
