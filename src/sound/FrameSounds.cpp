#include "sound/FrameSounds.h"

#include "character/Character.h"
#include "input/Input.h"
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
        } else if (game.state == MenuExit && firstArrivalAtTheEnd(game)) {
            // Over the last level's fanfare, still playing.
            sound.play(Effect::endScreen);
            sound.bringOut(Effect::endScreen);
        }
    }
    if (game.level.get() != level) {
        sound.play(Effect::nextLevel);
    } else {
        turned = level->inverted != inverted;
        if (turned) {
            sound.play(level->inverted ? Effect::upsideDown : Effect::upright);
        }
        // Editing changes one cell a frame at most, so a dragged trail is
        // one sound a frame, each replacing the last.
        int32_t now = level->tiles.countSet();
        if (now != tiles) {
            sound.play(now > tiles ? Effect::build : Effect::remove);
        }
    }
    if (game.input->refusedClick) {
        sound.play(Effect::refuse);
    }
    if (game.character->motion == facts::jumping && motion != facts::jumping) {
        sound.play(Effect::jump);
    }
    coins = game.level->coins.countSet();
}

// Each return to play from the end screen finds the last level finished
// again and goes back at once; the jingle is for the first arrival only.
bool FrameSounds::firstArrivalAtTheEnd(const Game& game) {
    return game.input->levelRows == facts::lastRows + 1;
}

void FrameSounds::afterMove(const Game& game) const {
    if (game.level->coins.countSet() < coins) {
        game.sound->play(Effect::coin);
        // A coin taken as the level turns would be lost in the turn's notes.
        if (turned) {
            game.sound->bringOut(Effect::coin);
        }
    }
}

void FrameSounds::afterMenu(const Game& game, GameState before) {
    if (before == MenuPause && game.state == GamePlay) {
        game.sound->play(Effect::resume);
    }
}
