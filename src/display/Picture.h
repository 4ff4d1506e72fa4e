// Owning handle for an SDL surface: the surface is freed with the handle.
#pragma once

#include <SDL.h>

#include <memory>

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Picture = std::unique_ptr<SDL_Surface, FreeSurface>;

// One of the game's rectangles as SDL takes it.
template <typename Rect>
constexpr SDL_Rect sdlRect(const Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}
