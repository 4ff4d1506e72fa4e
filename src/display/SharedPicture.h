// Pictures shared by all that show them: each is decoded once while
// anything holds it, so a new level takes its pictures from the level it
// replaces instead of decoding the same files again.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

using SharedPicture = std::shared_ptr<SDL_Surface>;

// The picture at the path, decoded by loadImage only when nothing holds it
// yet. One that cannot be read is reported, as loadImage reports it, each
// time it is asked for.
SharedPicture sharedPicture(const std::string& path);
