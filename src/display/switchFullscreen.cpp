/*
 * A failed toggle sets Quit, which ends play's loop before its next frame.
 */
#include "display/switchFullscreen.h"

#include "display/Display.h"
#include "shared/Game.h"

void switchFullscreen(Game* game) {
    if (!game->display->toggleFullscreen()) {
        game->state = Quit;
    }
}
