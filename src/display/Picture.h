// Owning handle for an SDL surface: the surface is freed with the handle.
#pragma once

#include <SDL.h>

#include <memory>

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Picture = std::unique_ptr<SDL_Surface, FreeSurface>;
