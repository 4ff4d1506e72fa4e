#include "game/GameplayFrame.h"

#include "character/Character.h"
#include "display/Display.h"
#include "game/BuildCursor.h"
#include "game/MenuFrame.h"
#include "game/ShownInput.h"
#include "game/Timer.h"
#include "game/fullscreenKey.h"
#include "input/GameplayInput.h"
#include "input/Input.h"
#include "level/Level.h"
#include "platform/Clock.h"
#include "presses/Presses.h"
#include "shared/Facts.h"
#include "shared/Game.h"
#include "sound/FrameSounds.h"

#include <memory>

int placeCamera(float characterCoordinate) {
    constexpr double middle = facts::windowSize / 2.0;
    return static_cast<int>(static_cast<double>(characterCoordinate) - middle);
}

namespace {

// At that share of the figure's last step: 1 puts the camera on the figure
// as the rules left it.
void aimCamera(Display& display, const Character& character, float betweenSteps = 1.0f) {
    display.camera.x = static_cast<Sint16>(placeCamera(character.drawnX(betweenSteps)));
    display.camera.y = static_cast<Sint16>(placeCamera(character.drawnY(betweenSteps)));
}

// A slower game steps less often than it draws: each frame between two
// steps shows the figure on its way between them, so that the picture
// moves every frame, one step behind the rules. At full speed every frame
// shows the figure as the rules left it.
float shareOfTheLastStep(const Timer& timer) {
    if (gameSpeed() == 100) {
        return 1.0f;
    }
    return static_cast<float>(timer.owed) / static_cast<float>(Timer::stepMilliseconds);
}

// The frame's one event, then its steps of game time: each applies the
// held keys and buttons, moves the figure as a 16 ms frame moved it, and
// aims the camera, through which the next step edits. A step that left
// play ends the frame's steps, as a 16 ms frame ended play's frames.
void advance(Game* game, int32_t now, int32_t steps) {
    Character& character = *game->character;
    const Timer& timer = *game->timer;
    const float stepSeconds =
        static_cast<float>(static_cast<double>(Timer::stepMilliseconds) / 1000.0);
    game->happened = {};
    takeGameplayEvent(game);
    if (steps == 0) {
        FrameSounds::afterInput(*game);
    }
    for (int32_t step = 0; step < steps && (step == 0 || game->state == GamePlay); ++step) {
        applyHeldInput(game->input, game, timer.stepTicks(now, step, steps));
        FrameSounds::afterInput(*game);
        character.move(stepSeconds, game);
        FrameSounds::afterMove(*game);
        aimCamera(*game->display, character);
        game->happened = {};
    }
}

}  // namespace

void takeGameplayEvent(Game* game) {
    Input* input = game->input;
    if (pollEvent(&input->event) != 0 && !takeFullscreenKey(game, input->event)) {
        applyGameplayEvent(input, game);
    }
}

void runGameplayFrame(Game* game) {
    Display& display = *game->display;
    Character& character = *game->character;
    Timer& timer = *game->timer;
    // This frame draws the level it starts with, even if the input replaces
    // it; holding it here keeps a replaced level alive until the frame ends.
    std::shared_ptr<Level> level = game->level;
    // A return from the end screen finds the last level finished again and
    // goes straight back: it shows the end screen, not that level.
    bool backFromTheEnd = facts::pastTheLastLevel(game->input->levelRows, game->input->levelCols);

    timer.startFrame();
    // The pointer is read in the picture's pixels, wherever it lies.
    showPointerOver(display.placement.picture, facts::windowSize);
    int32_t now = gameTime(frameTicks());
    int32_t steps = timer.stepsUntil(now);
    // The camera on the figure, as the last frame of play left it: so the
    // first frame after a menu edits through it, not the menu's.
    aimCamera(display, character);
    advance(game, now, steps);
    if (backFromTheEnd && game->state == MenuExit) {
        showMenu(game);
        timer.pace();
        return;
    }

    // A frame with no step may still have turned the level, and the figure
    // with it: the camera goes to the figure as drawn, and only what it sees
    // is drawn. The level's background covers its bounds, so only the rest
    // is cleared.
    const float betweenSteps = shareOfTheLastStep(timer);
    aimCamera(display, character, betweenSteps);
    display.beginFrame();
    display.clearAround(level->bounds);
    drawMenuBackground(game);
    level->draw(game);
    character.draw(betweenSteps);
    drawBuildCursor(game);
    display.copyCameraToScreen();
    display.layPanel();
    drawTheInputShown(game);
    display.flip();
    timer.pace();
}
