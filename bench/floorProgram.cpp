// The floor of a frame as frames once were, in a real window: every 16 ms
// it clears a 2000 x 2000 world and the window, copies the camera's
// 600 x 600 part to the window, lays the HUD panel and flips. restingCpu.sh
// holds the game's CPU time against it under the same X server.
//
// Run from the project root, where data/ is; it ends when its window is closed.
#include <SDL.h>
#include <SDL_image.h>

#include "shared/Assets.h"
#include "shared/Facts.h"

int main(int, char*[]) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0) {
        return 1;
    }
    SDL_Surface* screen = SDL_SetVideoMode(600, 600, 0, SDL_HWSURFACE | SDL_DOUBLEBUF);
    SDL_Surface* world = SDL_CreateRGBSurface(SDL_HWSURFACE, 2000, 2000, 32, 0, 0, 0, 0);
    SDL_Surface* loaded = IMG_Load(assets::panelPicture.path);
    if (screen == nullptr || world == nullptr || loaded == nullptr) {
        return 1;
    }
    SDL_Surface* panel = SDL_DisplayFormatAlpha(loaded);
    SDL_WM_SetCaption("floor", nullptr);
    SDL_Rect camera = {-200, -200, 600, 600};
    SDL_Rect panelSource = {0, 0, facts::panelSource.w, facts::panelSource.h};
    const facts::Colour clear = facts::clearColour;
    for (;;) {
        Uint32 start = SDL_GetTicks();
        SDL_Event event;
        if (SDL_PollEvent(&event) != 0 && event.type == SDL_QUIT) {
            break;
        }
        SDL_FillRect(world, nullptr, SDL_MapRGB(world->format, clear.r, clear.g, clear.b));
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, clear.r, clear.g, clear.b));
        SDL_UpperBlit(world, &camera, screen, nullptr);
        SDL_Rect panelAt = {facts::panelPosition.x, facts::panelPosition.y, 0, 0};
        SDL_UpperBlit(panel, &panelSource, screen, &panelAt);
        SDL_Flip(screen);
        Uint32 spent = SDL_GetTicks() - start;
        SDL_Delay(spent < 16 ? 16 - spent : 0);
    }
    SDL_Quit();
    return 0;
}
