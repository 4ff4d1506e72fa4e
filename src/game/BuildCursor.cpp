#include "game/BuildCursor.h"

#include "display/Display.h"
#include "level/Level.h"
#include "pixels/frameSides.h"
#include "presses/Presses.h"
#include "shared/Facts.h"
#include "shared/Game.h"

namespace {

// A frame of the width just inside the square.
void drawFrame(Display& display, int32_t x, int32_t y, int32_t size, int32_t width,
               facts::Colour colour) {
    for (const SDL_Rect& side : frameSides(x, y, size, width)) {
        display.fillOnWorld(side, colour);
    }
}

}  // namespace

// The cursor is read through the pointer's seam, as the rules read it: a
// replay draws it where the play did.
void drawBuildCursor(Game* game) {
    const Pointer pointer = readPointer();
    if (!pointer.padCursor || pointer.x < 0) {
        return;
    }
    const int32_t x = pointer.x;
    const int32_t y = pointer.y;
    Display& display = *game->display;
    // Upside down, over the panel, or beside the level, the pad builds
    // nothing.
    const Level& level = *game->level;
    if (level.inverted) {
        return;
    }
    const int32_t worldX = display.camera.x + x;
    const int32_t worldY = display.camera.y + y;
    if (display.panelCovers(x, y) || worldX < 0 || worldY < 0 ||
        worldX >= level.bounds.x + level.bounds.w || worldY >= level.bounds.y + level.bounds.h) {
        return;
    }
    const int32_t size = level.tileSize;
    const int32_t left = level.cellOf(worldX) * size;
    const int32_t top = level.cellOf(worldY) * size;
    drawFrame(display, left, top, size, 1, facts::cursorEdgeColour);
    drawFrame(display, left + 1, top + 1, size - 2, 2, facts::cursorColour);
    drawFrame(display, left + 3, top + 3, size - 6, 1, facts::cursorEdgeColour);
}
