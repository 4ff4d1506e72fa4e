/*
 * Drives gameplay input with simulated SDL events and checks what they do to the figure, the level
 * and the game state. A test queues a key, button or quit event and calls handleInput(), which
 * takes one such event, edits under the pointer while a button is held, and moves on to the next
 * level when the coins are gone or "=" is held. Since a call takes a single event, each queued
 * event needs its own call before its effect is checked, or a later check sees the wrong one. The
 * key table, the held button, the erase mode and the level size carry over from call to call, so
 * tests that loop over cases set them back.
 */
#include "PlayFixture.h"
#include "input/GameplayInput.h"
#include "presses/Presses.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GameplayInputTest : public PlayFixture {
protected:
    // Queues one key event and handles it at once. It expects an empty queue: an event left over
    // from before would be taken in place of this one.
    void key(int symbol, bool down) {
        pushKey(symbol, down);
        handleInput();
    }
    // Scans the whole key table, so a test can tell that nothing at all is held. Mouse buttons are
    // kept apart in mouseHeld and do not count here.
    bool anyKeyHeld() const {
        return std::any_of(std::begin(world.input->keys), std::end(world.input->keys),
                           [](uint8_t held) { return held != 0; });
    }
};

}  // namespace

// Each press adds the key's own 300 to the velocity and each release takes the same amount out,
// while the facing follows the latest press. With a, then d, then a released, the velocity goes
// -300, 0, 300. The motion stays walking even when the two keys cancel out.
TEST_F(GameplayInputTest, TheWalkingKeysAddToAndTakeFromTheVelocity) {
    struct Step {
        int key;
        bool down;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int velocityX, facing, motion;
    };
    const int left = facts::facingLeft;
    const int right = facts::facingRight;
    const int walking = facts::walking;
    const Case cases[] = {
        {"a", {{SDLK_a, true}}, -300, left, walking},
        {"d", {{SDLK_d, true}}, 300, right, walking},
        {"a and d together", {{SDLK_a, true}, {SDLK_d, true}}, 0, right, walking},
        {"d and a together", {{SDLK_d, true}, {SDLK_a, true}}, 0, left, walking},
        {"a released", {{SDLK_a, true}, {SDLK_a, false}}, 0, left, walking},
        {"d let go of a and d",
         {{SDLK_a, true}, {SDLK_d, true}, {SDLK_a, false}},
         300,
         right,
         walking},
    };
    for (const Case& c : cases) {
        character().velocityX = 0;
        character().facing = facts::facingRight;
        character().motion = facts::standing;
        for (const Step& step : c.steps) {
            key(step.key, step.down);
        }
        EXPECT_EQ(character().velocityX, c.velocityX) << c.name;
        EXPECT_EQ(character().facing, c.facing) << c.name;
        EXPECT_EQ(character().motion, c.motion) << c.name;
        // Some cases end with a key still down, so the key table, the walking flags and the
        // remembered presses are all cleared; otherwise the next case would begin with a key
        // already held.
        input().releaseAllKeys();
        input().walkingLeft = input().walkingRight = false;
        forgetHeldInputs();
    }
}

TEST_F(GameplayInputTest, KeysAreHeldFromTheirPressToTheirRelease) {
    key(SDLK_LSHIFT, true);
    key(SDLK_d, true);
    EXPECT_TRUE(input().keyHeld(SDLK_LSHIFT));
    EXPECT_TRUE(input().keyHeld(SDLK_d));
    key(SDLK_d, false);
    EXPECT_FALSE(input().keyHeld(SDLK_d));
}

// A release takes its 300 out only from a walking figure. The motion is forced to standing here
// while the velocity is still 300, so the release must leave it alone.
TEST_F(GameplayInputTest, AReleaseWhileStandingLeavesTheVelocity) {
    key(SDLK_d, true);
    character().motion = facts::standing;
    key(SDLK_d, false);
    EXPECT_EQ(character().velocityX, 300);
}

TEST_F(GameplayInputTest, EscapeStopsThePlayerClearsEveryKeyAndPauses) {
    key(SDLK_w, true);
    key(SDLK_d, true);
    // The button gets a pass of its own before Escape, so that it is already held when the keys
    // are cleared. Escape lets go of the keys but not of the mouse button, and turns the jump's
    // upward speed back into the falling speed of 300.
    pushMouseButton(SDL_BUTTON_LEFT, true);
    handleInput();
    key(SDLK_ESCAPE, true);
    EXPECT_EQ(world.game.state, MenuPause);
    EXPECT_EQ(character().velocityX, 0);
    EXPECT_EQ(character().motion, facts::standing);
    EXPECT_EQ(character().velocityY, 300);
    EXPECT_FALSE(anyKeyHeld());
    EXPECT_TRUE(input().mouseHeld);
}

// The figure must not walk away on its own after a pause: the pause already
// took the walking speed out, so a later release must not take it out again.
TEST_F(GameplayInputTest, AWalkingKeyHeldThroughAPauseAndReleasedLaterStopsTheFigure) {
    key(SDLK_d, true);
    key(SDLK_ESCAPE, true);
    world.game.state = GamePlay;  // space in the pause menu
    // One 16 ms step sets the figure walking again. Without it the release below would be ignored
    // because the figure stands, and the test would pass for the wrong reason.
    character().move(0.016f, &world.game);
    ASSERT_EQ(character().motion, facts::walking);
    key(SDLK_d, false);
    EXPECT_EQ(character().velocityX, 0);
    // A fresh press and release must still cancel out, -300 and then +300, which shows that no
    // stale walking state is left from the pause.
    key(SDLK_a, true);
    key(SDLK_a, false);
    EXPECT_EQ(character().velocityX, 0);
}

TEST_F(GameplayInputTest, ReleasingTheJumpKeyEndsTheJump) {
    // Lays a floor across row 10, whose top is at y = 500. The figure is 45 high, so at y = 454
    // its box ends at 499, just above the floor, where a jump can start.
    for (int c = 1; c < 14; ++c) {
        level().tiles[10][c] = 1;
    }
    character().x = 100;
    character().y = 454;
    key(SDLK_w, true);  // the jump starts in the frame of the press
    EXPECT_EQ(character().motion, facts::jumping);
    EXPECT_EQ(character().velocityY, -700);
    key(SDLK_w, false);
    EXPECT_EQ(character().motion, facts::standing);
    EXPECT_EQ(character().velocityY, 300);
}

TEST_F(GameplayInputTest, KeySymbolsBeyondTheTableAreIgnored) {
    // SDLK_LAST is the first symbol past the valid ones and -1 lies below them, so both ends of
    // the table are tried. The first entry is turned into an int because the list needs a single
    // type.
    for (int symbol : {int{SDLK_LAST}, SDLK_LAST + 1, 4000, -1}) {
        key(symbol, true);
        key(symbol, false);
        EXPECT_FALSE(input().keyHeld(symbol));
    }
    EXPECT_FALSE(anyKeyHeld());
    EXPECT_EQ(character().velocityX, 0);
}

// Only the left and right buttons change the erase mode: left switches to building, right to
// removing. The others leave it as it was but still count as held. SDL 1.2 reports the wheel as
// button presses, which is why it appears among the buttons.
TEST_F(GameplayInputTest, TheMouseButtonsChooseBetweenBuildingAndRemoving) {
    struct Case {
        Uint8 button;
        bool eraseBefore, eraseAfter;
    };
    const Case cases[] = {
        {SDL_BUTTON_LEFT, true, false},   {SDL_BUTTON_RIGHT, false, true},
        {SDL_BUTTON_MIDDLE, true, true},  {SDL_BUTTON_MIDDLE, false, false},
        {SDL_BUTTON_WHEELUP, true, true}, {SDL_BUTTON_WHEELDOWN, false, false},
    };
    for (const Case& c : cases) {
        eraseMode = c.eraseBefore;
        input().mouseHeld = false;
        pushMouseButton(c.button, true);
        handleInput();
        EXPECT_TRUE(input().mouseHeld) << int(c.button);
        EXPECT_EQ(eraseMode, c.eraseAfter) << int(c.button);
        pushMouseButton(c.button, false);
        handleInput();
        EXPECT_FALSE(input().mouseHeld);
    }
}

TEST_F(GameplayInputTest, AHeldButtonEditsUnderTheMouseThroughTheCamera) {
    // Keeps the figure well away from the cells edited below.
    character().x = 500;
    character().y = 400;
    world.display->camera.x = -200;
    world.display->camera.y = -200;
    warpMouse(275, 275);  // world (75, 75): cell (1, 1)
    pushMouseButton(SDL_BUTTON_LEFT, true);
    handleInput();
    EXPECT_EQ(input().mouseX, 275);
    EXPECT_EQ(input().mouseY, 275);
    EXPECT_EQ(level().tiles[1][1], 1);

    warpMouse(375, 275);  // dragging on: cell (1, 3)
    handleInput();
    EXPECT_EQ(level().tiles[1][3], 1);

    // The release and the right press take a call each. The pointer has not moved, so the right
    // button removes the cell just built at (1, 3).
    pushMouseButton(SDL_BUTTON_LEFT, false);
    handleInput();
    pushMouseButton(SDL_BUTTON_RIGHT, true);
    handleInput();
    EXPECT_EQ(level().tiles[1][3], 0);
}

TEST_F(GameplayInputTest, EditingOnTheBorderOrUpsideDownChangesNothingButTheButtonStaysHeld) {
    character().x = 500;
    character().y = 400;
    int before = level().tiles.countSet();
    warpMouse(10, 10);  // with the camera at (0, 0): the border cell (0, 0)
    pushMouseButton(SDL_BUTTON_RIGHT, true);
    handleInput();
    EXPECT_EQ(level().tiles.countSet(), before);
    EXPECT_TRUE(input().mouseHeld);

    // Right side up, a left press at (75, 75) would build in cell (1, 1). In an inverted level it
    // must stay empty.
    level().invertTiles();
    warpMouse(75, 75);
    pushMouseButton(SDL_BUTTON_LEFT, true);
    handleInput();
    EXPECT_EQ(level().tiles[1][1], 0);
}

// The panel hides the world under it: a click or a drag over it builds and
// removes nothing there, in either mode, and editing goes on once the
// pointer leaves it.
TEST_F(GameplayInputTest, ClicksAndDragsOverThePanelEditNothing) {
    character().x = 100;
    character().y = 100;
    world.display->camera.x = 0;
    world.display->camera.y = 0;
    const facts::Rect panel = {facts::panelPosition.x, facts::panelPosition.y, facts::panelSource.w,
                               facts::panelSource.h};
    // The panel lies over rows 10 and 11 of a level with room there.
    Level& tall = world.useLevel(14, 15);
    // A coin keeps the level unfinished; with none left, handleInput() would move on to another
    // level in the middle of the test.
    tall.coins[3][3] = tall.coinsBackup[3][3] = 1;
    const int under = panel.y + 20;  // world row 10
    // Row 10 starts empty for building and full for removing, so a wrong edit shows either way.
    // The order of the buttons matters: the right button's round removes the cell at (9, 5) that
    // the left button's round built.
    for (Uint8 button : {Uint8{SDL_BUTTON_LEFT}, Uint8{SDL_BUTTON_RIGHT}}) {
        for (int c = 1; c < 14; ++c) {
            tall.tiles[10][c] = button == SDL_BUTTON_RIGHT ? 1 : 0;
        }
        std::vector<uint8_t> before = tall.tiles.cells;
        warpMouse(panel.x + 40, under);
        pushMouseButton(button, true);
        handleInput();
        for (int x = panel.x + 60; x < panel.x + panel.w; x += 70) {
            warpMouse(x, under);
            handleInput();
        }
        EXPECT_EQ(tall.tiles.cells, before) << "button " << int{button};
        // The button is still held from the press over the panel, so editing must resume without a
        // new press.
        warpMouse(275, panel.y - 20);  // just above it: row 9, column 5
        handleInput();
        EXPECT_EQ(tall.tiles[9][5], button == SDL_BUTTON_LEFT ? 1 : 0) << "button " << int{button};
        pushMouseButton(button, false);
        handleInput();
    }
}

TEST_F(GameplayInputTest, TakesOneEventPerCallInTheQueuesOrder) {
    pushKey(SDLK_d, true);
    pushMouseButton(SDL_BUTTON_RIGHT, true);
    pushKey(SDLK_d, false);
    handleInput();
    EXPECT_EQ(character().velocityX, 300);
    EXPECT_FALSE(input().mouseHeld);
    handleInput();
    EXPECT_TRUE(input().mouseHeld);
    EXPECT_EQ(character().velocityX, 300);
    handleInput();
    EXPECT_EQ(character().velocityX, 0);
}

// SDL's queue holds 128 events; a moving mouse sends hundreds a second.
TEST_F(GameplayInputTest, MovingTheMouseNeverHoldsUpOrDropsAKeyAButtonOrTheCloseRequest) {
    auto moveTheMouse = [] {
        for (int i = 0; i < 500; ++i) {
            // Switching between x = 100 and x = 101 makes every warp a real move. The last one, i
            // = 499, leaves the pointer at 101, as checked at the end.
            SDL_WarpMouse(static_cast<Uint16>(100 + i % 2), 200);
        }
    };
    moveTheMouse();
    pushKey(SDLK_d, true);
    moveTheMouse();
    // A single call must get past all the motion before the key press and reach it.
    handleInput();
    EXPECT_EQ(character().velocityX, 300);

    moveTheMouse();
    pushKey(SDLK_d, false);
    moveTheMouse();
    pushMouseButton(SDL_BUTTON_RIGHT, true);
    moveTheMouse();
    handleInput();
    EXPECT_EQ(character().velocityX, 0);
    handleInput();
    EXPECT_TRUE(input().mouseHeld);

    moveTheMouse();
    pushQuit();
    handleInput();
    EXPECT_EQ(world.game.state, Quit);
    int x = 0;
    SDL_GetMouseState(&x, nullptr);
    EXPECT_EQ(x, 101);  // the pointer itself is still followed
}

TEST_F(GameplayInputTest, ClosingTheWindowQuits) {
    pushQuit();
    handleInput();
    EXPECT_EQ(world.game.state, Quit);
}

TEST_F(GameplayInputTest, SpaceTwiceGivesBackTilesCoinsAndPosition) {
    level().tiles[3][4] = 1;
    level().coins[6][5] = level().coinsBackup[6][5] = 1;
    level().coins[2][7] = level().coinsBackup[2][7] = 1;
    Layer tiles = level().tiles;
    character().x = 100;
    character().y = 100;
    character().velocityX = 300;
    character().facing = facts::facingRight;
    // Holds a key down so that the check after the flip has something to find cleared.
    key(SDLK_w, true);

    // The flip sends row r to row 11 - r in this level of 12 rows: the tile goes from row 3 to row
    // 8 and the coin from row 6 to row 5.
    key(SDLK_SPACE, true);
    EXPECT_TRUE(level().inverted);
    EXPECT_EQ(level().tiles[8][4], 1);
    EXPECT_EQ(level().coins[5][5], 1);
    EXPECT_EQ(character().y, 455.0f);  // 12 x 50 - 100 - 45
    EXPECT_FALSE(anyKeyHeld());
    EXPECT_EQ(character().velocityX, 300);
    // The coin is gone from the level but stays in the backup, from which the second flip restores
    // all the coins.
    level().collectCoins(250, 250, 45, 45);  // takes the mirrored (5, 5)
    ASSERT_EQ(level().coins[5][5], 0);

    key(SDLK_SPACE, false);
    key(SDLK_SPACE, true);
    EXPECT_FALSE(level().inverted);
    EXPECT_EQ(level().tiles.cells, tiles.cells);
    EXPECT_EQ(level().coins.cells, level().coinsBackup.cells);
    EXPECT_EQ(character().x, 100.0f);
    EXPECT_EQ(character().y, 100.0f);
}

// Both fractions are large enough to tell truncation from rounding: 100.7 would round to 101, and
// 600 - 99.2 - 45 = 455.8 would round to 456.
TEST_F(GameplayInputTest, TheMirrorTruncatesThePosition) {
    character().x = 100.7f;
    character().y = 99.2f;
    key(SDLK_SPACE, true);
    EXPECT_EQ(character().x, 100.0f);
    EXPECT_EQ(character().y, 455.0f);  // trunc(600 - 99.2 - 45)
}

TEST_F(GameplayInputTest, HoldingEqualsGrowsTheLevelsToTheEndScreen) {
    CapturedOutput output;
    pushKey(SDLK_EQUALS, true);
    std::vector<std::pair<int, int>> sizes;
    // Each pass with "=" held adds a row and a column, so twelve passes lead from 12 rows to the
    // end screen. The limit of 50 only stops the loop if that screen is not reached.
    for (int i = 0; i < 50 && world.game.state == GamePlay; ++i) {
        sizes.emplace_back(level().rows, level().cols);
        level().coins[2][1] = 1;  // not emptied: "=" alone moves on
        handleInput();
    }
    ASSERT_EQ(world.game.state, MenuExit) << "50 frames of \"=\" did not reach the end screen";
    std::vector<std::pair<int, int>> expected;
    for (int rows = 13; rows <= 23; ++rows) {
        expected.emplace_back(rows, rows + 3);
    }
    sizes.erase(sizes.begin());  // the first pass saw the first level
    EXPECT_EQ(sizes, expected);
    // The input's size has gone one step past the last level, while the level itself stays at 23
    // rows.
    EXPECT_EQ(input().levelRows, 24);
    EXPECT_EQ(input().levelCols, 27);
    EXPECT_EQ(level().rows, 23);
    EXPECT_EQ(countOf(output.out(), "New Level created.\n"), 11u);  // and the first: twelve
}

TEST_F(GameplayInputTest, AnEmptiedLastLevelSendsEveryReturnBackToTheEndScreen) {
    Level& last = world.useLevel(23, 26);
    input().levelRows = 23;
    input().levelCols = 26;
    handleInput();  // no coins left
    EXPECT_EQ(world.game.state, MenuExit);

    world.game.state = GamePlay;  // space on the end screen
    // The level still has no coins, so this pass ends the game again. The input's size grows each
    // time, from 23 to 24 and then 25 rows, but no new level replaces the last one.
    handleInput();
    EXPECT_EQ(world.game.state, MenuExit);
    EXPECT_EQ(input().levelRows, 25);
    EXPECT_EQ(input().levelCols, 28);
    EXPECT_EQ(&level(), &last);
}

TEST_F(GameplayInputTest, ANewLevelStartsUprightWithItsCoinsAndKeepsTheCharacter) {
    CapturedOutput quiet;
    ScriptedRandom random({0});
    // Starts from an inverted level without coins: the missing coins bring on the new level, and
    // the inversion shows that it is not carried over.
    level().invertTiles();
    level().coins.clear();
    character().x = 300;
    character().y = 200;
    character().velocityX = -300;
    handleInput();
    EXPECT_EQ(level().rows, 13);
    EXPECT_EQ(level().cols, 16);
    EXPECT_FALSE(level().inverted);
    EXPECT_EQ(level().coins.countSet(), 10);  // rows 2 to 11, column 1
    EXPECT_EQ(ScriptedRandom::seeds, 1);
    EXPECT_EQ(character().x, 300.0f);
    EXPECT_EQ(character().y, 200.0f);
    EXPECT_EQ(character().velocityX, -300);
}
