/*
 * Draws the held keys and the edited cell over the picture, reading the game's Input without
 * changing it. One flag, shared by the whole process, turns this on; while it is off
 * drawTheInputShown returns at once. The cell's frame is drawn before the plate and marks, so
 * these stay readable where they overlap.
 */
#include "game/ShownInput.h"

#include "display/Display.h"
#include "input/GameplayInput.h"
#include "input/Input.h"
#include "level/Level.h"
#include "pixels/frameSides.h"
#include "shared/Game.h"

namespace {

bool inputShown = false;

void mark(Display& display, const SDL_Rect& place, bool lit) {
    display.fillOverPicture(place, lit ? shownInput::held : shownInput::notHeld);
}

// The frame round the level's cell under the pointer, the cell a held
// button edits, in the picture's pixels; nothing beside the level.
void markTheEditedCell(Display& display, const Input& input, const Level& level) {
    // Adding the camera turns picture pixels into level pixels; taking it off again below gives
    // the cell's corner in the picture. With tiles of 32, camera 100 and pointer 50, x is 150, in
    // cell 4, whose left edge is 128 - 100 = 28.
    const int32_t x = display.camera.x + input.mouseX;
    const int32_t y = display.camera.y + input.mouseY;
    if (x < 0 || y < 0 || x >= level.cols * level.tileSize || y >= level.rows * level.tileSize) {
        return;
    }
    const int32_t size = level.tileSize;
    const int32_t left = level.cellOf(x) * size - display.camera.x;
    const int32_t top = level.cellOf(y) * size - display.camera.y;
    const facts::Colour colour = eraseMode ? shownInput::removing : shownInput::building;
    for (const SDL_Rect& side : frameSides(left, top, size, shownInput::frameWidth)) {
        display.fillOverPicture(side, colour);
    }
}

}  // namespace

void showTheInput(bool shown) {
    inputShown = shown;
}

void drawTheInputShown(Game* game) {
    if (!inputShown) {
        return;
    }
    Display& display = *game->display;
    const Input& input = *game->input;
    // Over the HUD panel editAtMouse leaves mouseX and mouseY alone, so the frame stays at the
    // last place read.
    if (input.mouseHeld) {
        markTheEditedCell(display, input, *game->level);
    }
    display.fillOverPicture(shownInput::plate, shownInput::plateColour);
    mark(display, shownInput::walkLeft, input.keyHeld(SDLK_a));
    mark(display, shownInput::jump, input.keyHeld(SDLK_w));
    mark(display, shownInput::walkRight, input.keyHeld(SDLK_d));
    mark(display, shownInput::turn, input.keyHeld(SDLK_SPACE));
}
