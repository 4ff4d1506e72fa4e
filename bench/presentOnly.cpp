// Only what every frame must do, in a real window: copy one 600 x 600 view
// and the HUD panel to the window and present it, every 16 ms.
// restingCpu.sh holds the game's CPU time against it under the same X
// server.
//
// Run from the project root, where data/ is; it ends when its window is closed.
#include <SDL.h>
#include <SDL_image.h>

#include "shared/Assets.h"
#include "shared/Facts.h"

int main(int, char*[]) {
    // No timer subsystem, as in the game: SDL_GetTicks and SDL_Delay work without it.
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        return 1;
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
