// The least a start to the main menu can do, for startTime.sh to hold the
// game's start against: open the window, load the menu's picture through
// SDL_image, show it, and wait to be closed. It takes the game's caption,
// so that startClock finds it as it finds the game.
//
// Run from the project root, where data/ is.
#include <SDL.h>
#include <SDL_image.h>

#include "shared/Assets.h"

int main(int, char*[]) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        return 1;
    }
    SDL_WM_SetCaption("k o r v ' n", nullptr);
    SDL_Surface* screen = SDL_SetVideoMode(600, 600, 0, SDL_HWSURFACE | SDL_DOUBLEBUF);
    SDL_Surface* menu = IMG_Load(assets::mainMenuPicture.path);
    if (screen == nullptr || menu == nullptr) {
        return 1;
    }
    SDL_UpperBlit(menu, nullptr, screen, nullptr);
    SDL_Flip(screen);
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    }
    SDL_FreeSurface(menu);
    SDL_Quit();
    return 0;
}
