#include "sound/FrameSounds.h"

#include "level/Level.h"
#include "shared/Facts.h"
#include "shared/Game.h"
#include "sound/Sound.h"

void FrameSounds::afterInput(const Game& game) {
    Sound& sound = *game.sound;
    const Happened& happened = game.happened;
    if (happened.paused) {
        sound.play(Effect::pause);
    } else if (happened.reachedTheEnd) {
        // Over the last level's fanfare, still playing.
        sound.play(Effect::endScreen);
        sound.bringOut(Effect::endScreen);
    }
    if (happened.newLevel) {
        sound.play(Effect::nextLevel);
    } else {
        if (happened.turned) {
            sound.play(game.level->inverted ? Effect::upsideDown : Effect::upright);
        }
        // Editing changes one cell a step at most, so a dragged trail is
        // one sound a step, each replacing the last.
        if (happened.built || happened.removed) {
            sound.play(happened.built ? Effect::build : Effect::remove);
        }
    }
    if (happened.refused) {
        sound.play(Effect::refuse);
    }
    if (happened.tookOff) {
        sound.play(Effect::jump);
    }
}

void FrameSounds::afterMove(const Game& game) {
    if (game.happened.tookACoin) {
        game.sound->play(Effect::coin);
        // A coin taken as the level turns would be lost in the turn's notes.
        if (game.happened.turned) {
            game.sound->bringOut(Effect::coin);
        }
    }
}

void FrameSounds::afterMenu(const Game& game, GameState before) {
    if (before == MenuPause && game.state == GamePlay) {
        game.sound->play(Effect::resume);
    }
}
