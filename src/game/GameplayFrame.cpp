#include "game/GameplayFrame.h"

#include "character/Character.h"
#include "display/Display.h"
#include "game/MenuFrame.h"
#include "game/Timer.h"
#include "input/GameplayInput.h"
#include "level/Level.h"
#include "platform/Clock.h"
#include "shared/Facts.h"
#include "shared/Game.h"
#include "sound/FrameSounds.h"

#include <memory>

int placeCamera(float characterCoordinate) {
    constexpr double middle = facts::windowSize / 2.0;
    return static_cast<int>(static_cast<double>(characterCoordinate) - middle);
}

void runGameplayFrame(Game* game) {
    Display& display = *game->display;
    Character& character = *game->character;
    Timer& timer = *game->timer;
    // This frame draws the level it starts with, even if the input replaces
    // it; holding it here keeps a replaced level alive until the frame ends.
    std::shared_ptr<Level> level = game->level;

    timer.startFrame();
    int32_t now = currentTicks();
    int32_t elapsed = tickDifference(now, timer.lastTicks);
    timer.lastTicks = now;

    FrameSounds sounds(*game);
    handleGameplayInput(game->input, game);
    sounds.afterInput(*game);
    character.move(static_cast<float>(static_cast<double>(elapsed) / 1000.0), game);
    sounds.afterMove(*game);

    // Drawing does not move the figure, so the camera can be placed on it
    // first and only what it sees is drawn.
    display.camera.x = static_cast<Sint16>(placeCamera(character.x));
    display.camera.y = static_cast<Sint16>(placeCamera(character.y));
    display.clear();
    drawMenuBackground(game);
    level->draw(game);
    character.draw();
    display.copyCameraToScreen();
    display.layPanel();
    display.flip();
    timer.pace();
}
