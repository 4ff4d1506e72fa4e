// A pad plays the game as keys and the mouse do: its events, as SDL gives
// them, become the game's own actions, in play and in every menu.
#include "PlayFixture.h"
#include "game/StateMachine.h"
#include "input/GameplayInput.h"
#include "presses/Presses.h"

#include <gtest/gtest.h>
#include <linux/joystick.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// The desktop's numbers for the usual pad, as Linux's joystick interface
// gives them.
constexpr int south = 0;
constexpr int east = 1;
constexpr int leftShoulder = 4;
constexpr int rightShoulder = 5;
constexpr int start = 7;
constexpr int stickX = 0;
constexpr int aimX = 3;
constexpr int aimY = 4;
constexpr int crossX = 6;
constexpr int fullTilt = 32767;

constexpr Rgba cursorWhite = {facts::cursorColour.r, facts::cursorColour.g, facts::cursorColour.b,
                              255};

// The cursor's white on the world surface.
int cursorPixels(SDL_Surface* world) {
    int count = 0;
    for (int y = 0; y < world->h; ++y) {
        for (int x = 0; x < world->w; ++x) {
            count += pixelAt(world, x, y) == cursorWhite ? 1 : 0;
        }
    }
    return count;
}

// Where the pointer is, while it is the pad's cursor.
bool padCursor(int& x, int& y) {
    const Pointer pointer = readPointer();
    x = pointer.x;
    y = pointer.y;
    return pointer.padCursor;
}

class PadTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The figure on the floor of the first level, the view on it.
        frames(60);
    }
    void TearDown() override { forgetHeldInputs(); }
};

}  // namespace

TEST_F(PadTest, TheStickAndTheCrossWalkPastTheirDeadZoneAndStopInsideIt) {
    struct Step {
        int axis;
        int value;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int velocityX;
    };
    const Case cases[] = {
        {"the stick to the left", {{stickX, -20000}}, -300},
        {"the stick to the right", {{stickX, 20000}}, 300},
        {"the stick a little to the left", {{stickX, -9000}}, 0},
        {"the stick left, then back to the middle", {{stickX, -20000}, {stickX, -3000}}, 0},
        {"the stick from left to right at once", {{stickX, -fullTilt}, {stickX, fullTilt}}, 300},
        {"the cross to the right", {{crossX, fullTilt}}, 300},
        {"the cross to the left and back", {{crossX, -fullTilt}, {crossX, 0}}, 0},
        {"the stick and the cross both left", {{stickX, -fullTilt}, {crossX, -fullTilt}}, -300},
    };
    for (const Case& c : cases) {
        // A stick from one side to the other lets go and presses: two of the
        // game's events, one a frame.
        for (const Step& step : c.steps) {
            pushPadAxis(step.axis, step.value);
            frames(2);
        }
        EXPECT_EQ(character().velocityX, c.velocityX) << c.what;
        pushPadAxis(stickX, 0);
        pushPadAxis(crossX, 0);
        frames(3);
        EXPECT_EQ(character().velocityX, 0) << c.what << ", let go";
    }
}

// Linux's drivers give the cross as an axis (above), as a hat, or as the
// buttons after the usual eleven; each walks.
TEST_F(PadTest, TheCrossWalksAsAHatAndAsButtons) {
    constexpr int crossLeft = 11;
    constexpr int crossRight = 12;
    auto hat = [](Uint8 value) {
        SDL_Event event = {};
        event.type = SDL_JOYHATMOTION;
        event.jhat.hat = 0;
        event.jhat.value = value;
        SDL_PushEvent(&event);
    };
    hat(SDL_HAT_LEFT);
    frames(2);
    EXPECT_EQ(character().velocityX, -300) << "the hat to the left";
    hat(SDL_HAT_RIGHTUP);
    frames(3);
    EXPECT_EQ(character().velocityX, 300) << "the hat up and to the right";
    hat(SDL_HAT_CENTERED);
    frames(2);
    EXPECT_EQ(character().velocityX, 0) << "the hat let go";
    pushPadButton(crossRight, true);
    frames(2);
    EXPECT_EQ(character().velocityX, 300) << "the cross's right button";
    pushPadButton(crossRight, false);
    frames(2);
    pushPadButton(crossLeft, true);
    frames(2);
    EXPECT_EQ(character().velocityX, -300) << "the cross's left button";
    pushPadButton(crossLeft, false);
    frames(2);
    EXPECT_EQ(character().velocityX, 0) << "the cross's buttons let go";
}

TEST_F(PadTest, TheButtonsJumpTurnAndPause) {
    pushPadButton(south, true);
    frames(1);
    EXPECT_TRUE(input().keyHeld(SDLK_w));
    pushPadButton(south, false);
    frames(1);
    EXPECT_FALSE(input().keyHeld(SDLK_w));

    pushPadButton(east, true);
    frames(1);
    EXPECT_TRUE(level().inverted);
    pushPadButton(east, false);
    frames(1);

    pushPadButton(start, true);
    frames(1);
    EXPECT_EQ(world.game.state, MenuPause);
    pushPadButton(start, false);
    frames(1);
    // Start again plays on.
    pushPadButton(start, true);
    frames(1);
    EXPECT_EQ(world.game.state, GamePlay);
}

TEST_F(PadTest, InEveryMenuSouthAndStartPlay) {
    for (GameState menu : {MenuMain, MenuPause, MenuExit}) {
        for (int button : {south, start}) {
            world.game.state = menu;
            world.input->levelRows = facts::firstRows;
            pushPadButton(button, true);
            frames(1);
            EXPECT_EQ(world.game.state, GamePlay) << menu << ", button " << button;
            pushPadButton(button, false);
            frames(1);
        }
    }
}

// Held by a key and by the pad, a walk goes on until both let go, and is
// never twice as fast.
TEST_F(PadTest, AKeyAndThePadHoldTheSameWalkTogether) {
    pushKey(SDLK_d, true);
    frames(1);
    pushPadAxis(stickX, fullTilt);
    frames(1);
    EXPECT_EQ(character().velocityX, 300);
    pushKey(SDLK_d, false);
    frames(1);
    EXPECT_EQ(character().velocityX, 300);
    pushPadAxis(stickX, 0);
    frames(1);
    EXPECT_EQ(character().velocityX, 0);

    pushPadButton(rightShoulder, true);
    frames(1);
    pushMouseButton(SDL_BUTTON_LEFT, true);
    frames(1);
    pushPadButton(rightShoulder, false);
    frames(1);
    EXPECT_TRUE(input().mouseHeld);
    pushMouseButton(SDL_BUTTON_LEFT, false);
    frames(1);
    EXPECT_FALSE(input().mouseHeld);
}

// The right stick moves the cursor, never out of the picture; the right
// shoulder builds at it and the left one removes, as the mouse's buttons
// do; the cursor is drawn as a frame around its cell until the mouse moves.
TEST_F(PadTest, TheCursorMovesBuildsAndRemovesWithinThePicture) {
    int x = 0;
    int y = 0;
    EXPECT_FALSE(padCursor(x, y));
    // To the right of the figure, two cells on.
    pushPadAxis(aimX, fullTilt);
    for (int i = 0; i < 200 && (!padCursor(x, y) || x < 420); ++i) {
        frames(1);
    }
    pushPadAxis(aimX, 0);
    frames(1);
    ASSERT_TRUE(padCursor(x, y));
    ASSERT_GE(x, 420);
    EXPECT_EQ(y, 300);

    const int row = (display().camera.y + y) / facts::tileSize;
    const int col = (display().camera.x + x) / facts::tileSize;
    ASSERT_FALSE(level().isBorder(row, col));
    level().tiles[row][col] = 0;
    pushPadButton(rightShoulder, true);
    frames(1);
    pushPadButton(rightShoulder, false);
    frames(1);
    EXPECT_EQ(level().tiles[row][col], 1);
    // The frame around the cell: white two pixels in, on the world surface.
    const int left = col * facts::tileSize - display().camera.x;
    const int top = row * facts::tileSize - display().camera.y;
    EXPECT_EQ(pixelAt(world.display->world, left + 2, top + 20), cursorWhite);
    pushPadButton(leftShoulder, true);
    frames(1);
    pushPadButton(leftShoulder, false);
    frames(1);
    EXPECT_EQ(level().tiles[row][col], 0);

    // Upside down, where nothing is built, the cursor is not drawn.
    for (bool inverted : {true, false}) {
        pushPadButton(east, true);
        frames(1);
        pushPadButton(east, false);
        frames(1);
        ASSERT_EQ(level().inverted, inverted);
        const int white = cursorPixels(world.display->world);
        EXPECT_TRUE(inverted ? white == 0 : white > 0) << "inverted " << inverted << ": " << white;
    }

    // Held up and right for long: the cursor stops at the picture's corner.
    pushPadAxis(aimX, fullTilt);
    pushPadAxis(aimY, -fullTilt);
    frames(200);
    ASSERT_TRUE(padCursor(x, y));
    EXPECT_EQ(x, facts::windowSize - 1);
    EXPECT_EQ(y, 0);
    pushPadAxis(aimX, 0);
    pushPadAxis(aimY, 0);
    frames(1);

    warpMouse(100, 100);
    frames(1);
    EXPECT_FALSE(padCursor(x, y));
    EXPECT_NE(pixelAt(world.display->world, left + 2, top + 20), cursorWhite);
}

// A pad plugged in while a menu is shown is taken up there; unplugged while
// it walks, the walk ends.
TEST_F(PadTest, APadPluggedInIsTakenUpInAMenuAndUnpluggedLetsGo) {
    const std::string device = std::getenv("SDL_JOYSTICK_DEVICE");
    std::ofstream(device, std::ios::binary).flush();
    world.game.state = MenuPause;
    frames(1);
    world.game.state = GamePlay;
    frames(1);
    js_event walkLeft = {0, -20000, JS_EVENT_AXIS, 0};
    std::ofstream(device, std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(&walkLeft), sizeof walkLeft);
    frames(2);
    EXPECT_EQ(character().velocityX, -300);
    std::filesystem::remove(device);
    frames(2);
    EXPECT_EQ(character().velocityX, 0);
}
