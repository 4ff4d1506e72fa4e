#include "game/MenuFrame.h"

#include "display/Display.h"
#include "display/ImageCache.h"
#include "game/Timer.h"
#include "game/fullscreenKey.h"
#include "input/Input.h"
#include "platform/Clock.h"
#include "presses/Presses.h"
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
    } else if (event.type == SDL_KEYDOWN && keySymbolOf(event) == SDLK_SPACE) {
        game->state = GamePlay;
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        // A button held into the pause and let go there ends its editing:
        // play must not go on building under the pointer.
        game->input->mouseHeld = false;
    }
}

// The picture of the current menu; none during play.
SDL_Surface* pictureOf(Game* game) {
    const char* path = menuPicture(game->state);
    return path != nullptr ? game->imageCache->get(path) : nullptr;
}

}  // namespace

void runMenuFrame(Game* game) {
    Timer& timer = *game->timer;
    timer.startFrame();
    // Play's clock stands still in the menus, so the time spent there never
    // reaches the figure: the first frame of play moves it by one frame.
    timer.lastTicks = gameTime(frameTicks());
    GameState before = game->state;
    if (pollEvent(&game->input->event) != 0 && !takeFullscreenKey(game, game->input->event)) {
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
    // A picture copied without blending covers what lies under it: only
    // the rest of the view is cleared, and each pixel written once.
    display.beginFrame();
    SDL_Surface* picture = pictureOf(game);
    if (picture != nullptr && (picture->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY)) == 0) {
        display.clearAround(
            {0, 0, static_cast<Uint16>(picture->w), static_cast<Uint16>(picture->h)});
    } else {
        display.clear();
    }
    drawMenuBackground(game);
    display.copyCameraToScreen();
    display.flip();
}

void drawMenuBackground(Game* game) {
    game->display->drawOnWorld(pictureOf(game), nullptr, 0, 0);
}
