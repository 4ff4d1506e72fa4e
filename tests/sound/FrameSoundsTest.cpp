// Which effects the game asks for, frame by frame, as a player plays. The
// game here is muted: it asks all the same, and nothing else changes.
#include "PlayFixture.h"
#include "input/GameplayInput.h"
#include "sound/Sound.h"

#include <gtest/gtest.h>

namespace {

class FrameSoundsTest : public PlayFixture {
protected:
    int asked(Effect effect) const { return world.objects.sound->timesAsked(effect); }
};

}  // namespace

TEST_F(FrameSoundsTest, ATakeOffIsHeardOnceAJump) {
    frames(120);  // down onto the floor
    pushKey(SDLK_w, true);
    frames(3);
    EXPECT_EQ(asked(Effect::jump), 1);
    frames(60);  // up, down and off again, the key still held
    EXPECT_EQ(asked(Effect::jump), 2);
    pushKey(SDLK_w, false);
    frames(60);
    EXPECT_EQ(asked(Effect::jump), 2);
}

// A drag builds a trail, one tile a frame at most, and one sound a tile.
TEST_F(FrameSoundsTest, EveryTileBuiltOrRemovedIsHeardOnce) {
    world.character->x = 500;
    frames(120);         // on the floor, the camera at (200, 204)
    warpMouse(80, 221);  // world (280, 425): cell (8, 5)
    pushMouseButton(SDL_BUTTON_LEFT, true);
    frames(3);  // the same cell in every frame
    EXPECT_EQ(asked(Effect::build), 1);
    for (int x = 130; x <= 230; x += 50) {  // three cells more, one a frame
        warpMouse(x, 221);
        frame();
    }
    EXPECT_EQ(asked(Effect::build), 4);
    pushMouseButton(SDL_BUTTON_LEFT, false);
    pushMouseButton(SDL_BUTTON_RIGHT, true);
    frames(2);
    EXPECT_EQ(asked(Effect::remove), 1);
    EXPECT_EQ(asked(Effect::build), 4);
}

TEST_F(FrameSoundsTest, EachTurnOfTheLevelIsHeardAsItsOwnWay) {
    tap(SDLK_SPACE);
    EXPECT_EQ(asked(Effect::upsideDown), 1);
    EXPECT_EQ(asked(Effect::upright), 0);
    tap(SDLK_SPACE);
    EXPECT_EQ(asked(Effect::upright), 1);
}

TEST_F(FrameSoundsTest, ACoinTakenIsHeard) {
    world.level().coins[8][2] = world.level().coinsBackup[8][2] = 1;
    frames(120);      // on the floor
    tap(SDLK_SPACE);  // upside down: the figure falls from the top through the coin, now in row 3
    frames(60);
    EXPECT_EQ(world.level().coins[3][2], 0);
    EXPECT_EQ(asked(Effect::coin), 1);
    tap(SDLK_SPACE);  // upright: the coins come back, unheard
    EXPECT_EQ(asked(Effect::coin), 1);
}

TEST_F(FrameSoundsTest, TheNextLevelAndTheEndScreenAreHeard) {
    CapturedOutput quiet;
    world.level().coins.clear();
    frame();
    EXPECT_EQ(asked(Effect::nextLevel), 1);
    EXPECT_EQ(asked(Effect::endScreen), 0);

    world.emptyTheLastLevel();
    frame();
    EXPECT_EQ(world.game.state, MenuExit);
    EXPECT_EQ(asked(Effect::endScreen), 1);
    EXPECT_EQ(asked(Effect::nextLevel), 1);
}

TEST_F(FrameSoundsTest, PauseAndResumeAreHeardButNotTheStart) {
    world.game.state = MenuMain;
    tap(SDLK_SPACE);
    EXPECT_EQ(world.game.state, GamePlay);
    EXPECT_EQ(asked(Effect::resume), 0);
    tap(SDLK_ESCAPE);
    EXPECT_EQ(world.game.state, MenuPause);
    EXPECT_EQ(asked(Effect::pause), 1);
    tap(SDLK_SPACE);
    EXPECT_EQ(world.game.state, GamePlay);
    EXPECT_EQ(asked(Effect::resume), 1);
}

// A click that cannot build or remove says so, once, on the press; one that
// can, or one with nothing to do, does not.
TEST_F(FrameSoundsTest, ARefusedClickIsHeardOnceOnItsPress) {
    frames(120);  // on the floor at (100, 504), the camera at (-200, 204)
    struct Case {
        const char* name;
        Uint8 button;
        int x, y;  // window pixels
        bool upsideDown;
        int refused;
    };
    const Case cases[] = {
        {"on the border", SDL_BUTTON_LEFT, 220, 300, false, 1},
        {"on the figure", SDL_BUTTON_LEFT, 320, 320, false, 1},
        {"upside down", SDL_BUTTON_LEFT, 450, 200, true, 1},
        {"removing upside down", SDL_BUTTON_RIGHT, 450, 200, true, 1},
        {"building where it can", SDL_BUTTON_LEFT, 450, 200, false, 0},
        {"removing where nothing is", SDL_BUTTON_RIGHT, 500, 150, false, 0},
    };
    for (const Case& c : cases) {
        if (level().inverted != c.upsideDown) {
            level().invertTiles();
        }
        int before = asked(Effect::refuse);
        warpMouse(c.x, c.y);
        pushMouseButton(c.button, true);
        frames(5);  // held: refused again and again, heard once
        EXPECT_EQ(asked(Effect::refuse) - before, c.refused) << c.name;
        pushMouseButton(c.button, false);
        frame();
    }
}

// Turned so that the figure lands in a coin's cell at once, the coin is
// taken in the frame of the turn and is brought out over the turn's notes.
TEST_F(FrameSoundsTest, ACoinTakenAsTheLevelTurnsIsBroughtOutOverIt) {
    frames(120);  // on the floor, at (100, 504)
    // Mirrored in the level's height the figure stands at y 51 and falls
    // into row 2 in that same frame, where this coin turns to.
    level().coins[9][2] = level().coinsBackup[9][2] = 1;
    tap(SDLK_SPACE);
    EXPECT_EQ(level().coins[2][2], 0);
    EXPECT_EQ(asked(Effect::upsideDown), 1);
    EXPECT_EQ(asked(Effect::coin), 1);
    EXPECT_EQ(world.objects.sound->timesBroughtOut(Effect::coin), 1);
}

// The end jingle is for reaching the end; every space on the end screen
// finds the last level finished again, unheard.
TEST_F(FrameSoundsTest, TheEndJingleIsHeardOncePerArrival) {
    CapturedOutput quiet;
    world.emptyTheLastLevel();
    frame();
    EXPECT_EQ(world.game.state, MenuExit);
    for (int i = 0; i < 3; ++i) {
        tap(SDLK_SPACE);
        frames(2);
        EXPECT_EQ(world.game.state, MenuExit);
    }
    EXPECT_EQ(asked(Effect::endScreen), 1);
}
