#include "input/GameplayInput.h"

#include "character/Character.h"
#include "display/Display.h"
#include "input/Input.h"
#include "level/Level.h"
#include "platform/Clock.h"
#include "presses/Presses.h"
#include "shared/Facts.h"
#include "shared/Game.h"

#include <memory>

bool eraseMode = false;

namespace {

void applyMouseButton(Input* input, Uint8 button) {
    if (button == SDL_BUTTON_LEFT) {
        eraseMode = false;
    } else if (button == SDL_BUTTON_RIGHT) {
        eraseMode = true;
    }
    input->mouseHeld = true;
}

void pause(Input* input, Game* game) {
    Character& character = *game->character;
    character.velocityX = 0;
    character.motion = facts::standing;
    character.velocityY = character.fallSpeed;
    input->releaseAllKeys();
    input->walkingLeft = false;
    input->walkingRight = false;
    game->state = MenuPause;
    game->happened.paused = true;
}

// Turns the level upside down or back and mirrors the character in its height.
void turnLevel(Game* game) {
    Level& level = *game->level;
    Character& character = *game->character;
    level.invertTiles();
    level.invertCoins();
    if (!level.inverted) {
        level.restoreCoins();
    }
    character.y = static_cast<float>(static_cast<int32_t>(
        static_cast<double>(level.rows * level.tileSize) - character.y - character.height));
    character.x = static_cast<float>(static_cast<int32_t>(character.x));
    character.placed();
    game->happened.turned = true;
}

// direction is -1 for left, 1 for right.
void startWalking(Character& character, int32_t direction) {
    character.velocityX += direction * character.speed;
    character.facing = direction < 0 ? facts::facingLeft : facts::facingRight;
    character.motion = facts::walking;
}

// A walking key's release takes its speed out again, but only a press that
// is still in velocityX: a pause has already set velocityX to 0.
void stopWalking(Character& character, int32_t direction, bool& walking) {
    if (character.motion != facts::standing && walking) {
        character.velocityX -= direction * character.speed;
    }
    walking = false;
}

void applyKeyDown(Input* input, Game* game, int symbol) {
    input->setKey(symbol, true);
    Character& character = *game->character;
    switch (symbol) {
        case SDLK_ESCAPE:
            pause(input, game);
            break;
        case SDLK_SPACE:
            input->releaseAllKeys();
            turnLevel(game);
            break;
        case SDLK_a:
            startWalking(character, -1);
            input->walkingLeft = true;
            break;
        case SDLK_d:
            startWalking(character, 1);
            input->walkingRight = true;
            break;
        default:
            break;
    }
}

void applyKeyUp(Input* input, Game* game, int symbol) {
    input->setKey(symbol, false);
    Character& character = *game->character;
    switch (symbol) {
        case SDLK_a:
            stopWalking(character, -1, input->walkingLeft);
            break;
        case SDLK_d:
            stopWalking(character, 1, input->walkingRight);
            break;
        case SDLK_w:
            character.motion = facts::standing;  // ends a jump early
            character.velocityY = character.fallSpeed;
            break;
        default:
            break;
    }
}

void applyEvent(Input* input, Game* game) {
    const SDL_Event& event = input->event;
    switch (event.type) {
        case SDL_QUIT:
            game->state = Quit;
            break;
        case SDL_MOUSEBUTTONDOWN:
            applyMouseButton(input, event.button.button);
            break;
        case SDL_MOUSEBUTTONUP:
            input->mouseHeld = false;
            break;
        case SDL_KEYDOWN:
            applyKeyDown(input, game, keySymbolOf(event));
            break;
        case SDL_KEYUP:
            applyKeyUp(input, game, keySymbolOf(event));
            break;
        default:
            break;
    }
}

// Edits at the mouse's world position, through the camera of the last frame.
// The pointer is read in the picture's pixels. Over the surround of a full
// screen, and over the HUD panel, which hides the world there, it edits
// nothing.
Edit editAtMouse(Input* input, Game* game) {
    const Pointer pointer = readPointer();
    const Display& display = *game->display;
    if (pointer.x < 0 || display.panelCovers(pointer.x, pointer.y)) {
        return Edit::nothing;
    }
    input->mouseX = pointer.x;
    input->mouseY = pointer.y;
    int32_t worldX = display.camera.x + input->mouseX;
    int32_t worldY = display.camera.y + input->mouseY;
    if (eraseMode) {
        return game->level->eraseTile(worldX, worldY);
    }
    return game->level->placeTile(worldX, worldY, game->character->box());
}

bool buildingOrErasingPress(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONDOWN &&
           (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT);
}

void moveToNextLevel(Input* input, Game* game) {
    ++input->levelRows;
    ++input->levelCols;
    if (facts::pastTheLastLevel(input->levelRows, input->levelCols)) {
        game->state = MenuExit;
        // Each return to play from the end screen finds the last level
        // finished again and goes back at once: only the first arrival is
        // an arrival.
        game->happened.reachedTheEnd = input->levelRows == facts::lastRows + 1;
        return;
    }
    game->level = std::make_shared<Level>(input->levelRows, input->levelCols);
    game->level->scatterCoins();
    game->happened.newLevel = true;
}

}  // namespace

void applyGameplayEvent(Input* input, Game* game) {
    applyEvent(input, game);
    input->freshPress = input->freshPress || buildingOrErasingPress(input->event);
}

void applyHeldInput(Input* input, Game* game, int32_t stepTicks) {
    Happened& happened = game->happened;
    if (input->keyHeld(SDLK_w) && game->character->jump(*game->level, stepTicks)) {
        happened.tookOff = true;
    }
    if (input->mouseHeld) {
        Edit edit = editAtMouse(input, game);
        happened.built = happened.built || (edit == Edit::done && !eraseMode);
        happened.removed = happened.removed || (edit == Edit::done && eraseMode);
        happened.refused = happened.refused || (input->freshPress && edit == Edit::refused);
        input->freshPress = false;
    }
    int32_t coinsLeft = game->level->coins.countSet();
    if (coinsLeft == 0 || input->keyHeld(SDLK_EQUALS)) {
        moveToNextLevel(input, game);
    }
}
