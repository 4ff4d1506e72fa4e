/*
 * Picks F11 presses out of the events and switches the screen for them; other events are left to
 * the caller.
 */
#include "game/fullscreenKey.h"

#include "display/Display.h"
#include "presses/Presses.h"
#include "shared/Facts.h"
#include "shared/Game.h"

bool takeFullscreenKey(Game* game, const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || keySymbolOf(event) != SDLK_F11) {
        return false;
    }
    switchTheScreen(game);
    return true;
}

void switchTheScreen(Game* game) {
    Display& display = *game->display;
    if (!display.toggleFullscreen()) {
        game->state = Quit;
    }
    keepKeysThroughModeChange();
    // Read after the toggle, as the picture may lie elsewhere in the new mode.
    showPointerOver(display.placement.picture, facts::windowSize);
}
