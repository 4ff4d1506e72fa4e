#include "game/MenuFrame.h"

#include "display/Display.h"
#include "display/ImageCache.h"
#include "display/switchFullscreen.h"
#include "game/Timer.h"
#include "input/Input.h"
#include "shared/Assets.h"
#include "shared/Game.h"
#include "sound/FrameSounds.h"

namespace {

const char* menuPicture(GameState state) {
    switch (state) {
        case MenuMain:
            return assets::mainMenuPicture.path;
        case MenuPause:
            return assets::pauseMenuPicture.path;
        case MenuExit:
            return assets::endScreenPicture.path;
        default:
            return nullptr;
    }
}

void applyMenuEvent(Game* game, const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        game->state = Quit;
    } else if (event.type == SDL_KEYDOWN && Input::symbolOf(event) == SDLK_SPACE) {
        game->state = GamePlay;
    } else if (event.type == SDL_KEYDOWN && Input::symbolOf(event) == SDLK_F11) {
        switchFullscreen(game);
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        // A button held into the pause and let go there ends its editing:
        // play must not go on building under the pointer.
        game->input->mouseHeld = false;
    }
}

}  // namespace

void runMenuFrame(Game* game) {
    Timer& timer = *game->timer;
    timer.startFrame();
    // Play's clock stands still in the menus, so the time spent there never
    // reaches the figure: the first frame of play moves it by one frame.
    timer.lastTicks = timer.frameStart;
    GameState before = game->state;
    if (pollEvent(&game->input->event) != 0) {
        applyMenuEvent(game, game->input->event);
    }
    FrameSounds::afterMenu(*game, before);
    showMenu(game);
    timer.pace();
}

void showMenu(Game* game) {
    Display& display = *game->display;
    display.camera.x = 0;
    display.camera.y = 0;
    display.clear();
    drawMenuBackground(game);
    display.copyCameraToScreen();
    display.flip();
}

void drawMenuBackground(Game* game) {
    const char* path = menuPicture(game->state);
    if (path == nullptr) {
        return;
    }
    game->display->drawOnWorld(game->imageCache->get(path), nullptr, 0, 0);
}
