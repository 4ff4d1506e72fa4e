// Only what every frame must do, in a real window: copy one 600 x 600 view
// and the HUD panel to the window and present it, every 16 ms.
// restingCpu.sh holds the game's CPU time against it under the same X
// server.
//
//   presentOnly                           the 600 x 600 window
//   presentOnly --fullscreen WIDTH HEIGHT  full screen, a ready HEIGHT x HEIGHT
//                                          picture in its middle, sent alone
//                                          as the game sends its picture
//
// Run from the project root, where data/ is; it ends when its window is closed.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "shared/Assets.h"
#include "shared/Facts.h"

namespace {

int fullScreen(int width, int height) {
    SDL_Surface* screen = SDL_SetVideoMode(width, height, 0, SDL_HWSURFACE | SDL_FULLSCREEN);
    if (screen == nullptr) {
        return 1;
    }
    SDL_Surface* ready = SDL_CreateRGBSurface(SDL_SWSURFACE, height, height,
                                              screen->format->BitsPerPixel, screen->format->Rmask,
                                              screen->format->Gmask, screen->format->Bmask, 0);
    SDL_FillRect(ready, nullptr, SDL_MapRGB(ready->format, 40, 60, 90));
    SDL_WM_SetCaption("present only", nullptr);
    const Sint16 left = static_cast<Sint16>((width - height) / 2);
    for (;;) {
        Uint32 start = SDL_GetTicks();
        SDL_Event event;
        if (SDL_PollEvent(&event) != 0 && event.type == SDL_QUIT) {
            break;
        }
        SDL_Rect at = {left, 0, 0, 0};
        SDL_UpperBlit(ready, nullptr, screen, &at);
        SDL_UpdateRect(screen, left, 0, static_cast<Uint32>(height), static_cast<Uint32>(height));
        Uint32 spent = SDL_GetTicks() - start;
        SDL_Delay(spent < 16 ? 16 - spent : 0);
    }
    SDL_FreeSurface(ready);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // No timer subsystem, as in the game: SDL_GetTicks and SDL_Delay work without it.
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        return 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "--fullscreen") == 0) {
        return fullScreen(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    SDL_Surface* screen = SDL_SetVideoMode(600, 600, 0, SDL_HWSURFACE | SDL_DOUBLEBUF);
    SDL_Surface* loaded = IMG_Load(assets::panelPicture.path);
    if (screen == nullptr || loaded == nullptr) {
        return 1;
    }
    SDL_Surface* view = SDL_DisplayFormat(screen);
    SDL_Surface* panel = SDL_DisplayFormatAlpha(loaded);
    const facts::Colour clear = facts::clearColour;
    SDL_FillRect(view, nullptr, SDL_MapRGB(view->format, clear.r, clear.g, clear.b));
    SDL_WM_SetCaption("present only", nullptr);
    SDL_Rect panelSource = {0, 0, facts::panelSource.w, facts::panelSource.h};
    for (;;) {
        Uint32 start = SDL_GetTicks();
        SDL_Event event;
        if (SDL_PollEvent(&event) != 0 && event.type == SDL_QUIT) {
            break;
        }
        SDL_UpperBlit(view, nullptr, screen, nullptr);
        SDL_Rect panelAt = {facts::panelPosition.x, facts::panelPosition.y, 0, 0};
        SDL_UpperBlit(panel, &panelSource, screen, &panelAt);
        SDL_Flip(screen);
        Uint32 spent = SDL_GetTicks() - start;
        SDL_Delay(spent < 16 ? 16 - spent : 0);
    }
    SDL_Quit();
    return 0;
}
