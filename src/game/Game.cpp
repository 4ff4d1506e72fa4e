/*
 * Switches the screen mode and turns a failed switch into the Quit state.
 */
#include "game/Game.h"

#include "display/Display.h"

void switchFullscreen(Game* game) {
    if (!game->display->toggleFullscreen()) {
        game->state = Quit;
    }
}
