#include "sound/FrameSounds.h"

#include "character/Character.h"
#include "level/Level.h"
#include "shared/Facts.h"
#include "shared/Game.h"
#include "sound/Sound.h"

FrameSounds::FrameSounds(const Game& game)
    : level(game.level.get()),
      state(game.state),
      inverted(level->inverted),
      tiles(level->tiles.countSet()),
      motion(game.character->motion) {}

void FrameSounds::afterInput(const Game& game) {
    Sound& sound = *game.sound;
    if (game.state != state) {
        if (game.state == MenuPause) {
            sound.play(Effect::pause);
        } else if (game.state == MenuExit) {
            sound.play(Effect::endScreen);
        }
    }
    if (game.level.get() != level) {
        sound.play(Effect::nextLevel);
    } else {
        if (level->inverted != inverted) {
            sound.play(level->inverted ? Effect::upsideDown : Effect::upright);
        }
        // Editing changes one cell a frame at most, so a dragged trail is
        // one sound a frame, each replacing the last.
        int32_t now = level->tiles.countSet();
        if (now != tiles) {
            sound.play(now > tiles ? Effect::build : Effect::remove);
        }
    }
    if (game.character->motion == facts::jumping && motion != facts::jumping) {
        sound.play(Effect::jump);
    }
    coins = game.level->coins.countSet();
}

void FrameSounds::afterMove(const Game& game) const {
    if (game.level->coins.countSet() < coins) {
        game.sound->play(Effect::coin);
    }
}

void FrameSounds::afterMenu(const Game& game, GameState before) {
    if (before == MenuPause && game.state == GamePlay) {
        game.sound->play(Effect::resume);
    }
}
