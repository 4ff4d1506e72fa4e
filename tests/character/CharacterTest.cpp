#include "TestWorld.h"
#include "game/StateMachine.h"
#include "platform/Clock.h"
#include "presses/Presses.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A sheet in which every cell has its own colour.
Canvas numberedFigureSheet() {
    Canvas sheet(180, 135);
    for (int y = 0; y < 135; ++y) {
        for (int x = 0; x < 180; ++x) {
            sheet.set(x, y,
                      {static_cast<uint8_t>(40 * (x / 45) + 10),
                       static_cast<uint8_t>(60 * (y / 45) + 10), 99, 255});
        }
    }
    return sheet;
}

class CharacterTest : public testing::Test {
protected:
    WorkingDirectory dir;
    FakeClock clock;
    std::optional<TestWorld> world;

    void SetUp() override {
        dir.writePicture(assets::figureSheet.name, numberedFigureSheet());
        world.emplace();
    }

    Character& character() { return *world->character; }
    Level& level() { return world->level(); }
    void at(float x, float y) {
        character().x = x;
        character().y = y;
    }
    void move(float seconds) { character().move(seconds, level()); }
    void jump() { character().jump(level(), static_cast<int32_t>(FakeClock::now)); }
    // A row of tiles whose top is at world y 500.
    void buildFloorAtRow10() {
        for (int c = 1; c < 14; ++c) {
            level().tiles[10][c] = 1;
        }
    }
    // The sheet cell drawn at the character's place, as (column, row).
    std::pair<int, int> cellDrawn() {
        Rgba colour = pixelAt(world->display->world, static_cast<int>(character().x) + 20,
                              static_cast<int>(character().y) + 20);
        return {(colour.r - 10) / 40, (colour.g - 10) / 60};
    }
    // As a frame draws it, at the clock's time when the frame began.
    void draw() {
        startFrameTicks(static_cast<int32_t>(FakeClock::now));
        world->display->clear();
        character().draw();
    }
};

}  // namespace

TEST_F(CharacterTest, StartsFallingAtItsPlaceFacingRight) {
    CapturedOutput output;
    Character fresh(world->display.get(), 0.8f);
    EXPECT_EQ(output.out(), "Character created.\n");
    EXPECT_EQ(fresh.x, 100.0f);
    EXPECT_EQ(fresh.y, 100.0f);
    EXPECT_EQ(fresh.width, 45);
    EXPECT_EQ(fresh.height, 45);
    EXPECT_EQ(fresh.velocityX, 0);
    EXPECT_EQ(fresh.velocityY, 300);
    EXPECT_EQ(fresh.motion, facts::standing);
    EXPECT_EQ(fresh.facing, facts::facingRight);
    EXPECT_EQ(fresh.frame, -1);
    EXPECT_FLOAT_EQ(fresh.jumpDecay, 0.8f);
    const int clips[24] = {0,  45, 90, 135, 0, 0,  0,  0,   0,  45, 90, 135,
                           45, 45, 45, 45,  0, 45, 90, 135, 90, 90, 90, 90};
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(fresh.clips[i], clips[i]) << i;
    }
}

TEST_F(CharacterTest, WalksByItsVelocityOverTheElapsedTime) {
    at(100, 100);
    character().velocityX = 300;
    character().velocityY = 0;
    move(0.016f);
    EXPECT_FLOAT_EQ(character().x, 104.8f);
    EXPECT_EQ(character().y, 100.0f);
}

TEST_F(CharacterTest, SlidesDownAlongAWall) {
    at(654, 100);  // x + width = 699: pressed against the right wall
    character().velocityX = 300;
    move(0.016f);
    EXPECT_EQ(character().x, 654.0f);
    EXPECT_FLOAT_EQ(character().y, 104.8f);
}

TEST_F(CharacterTest, ComesToRestOnTheFloor) {
    at(100, 100);
    for (int frame = 0; frame < 200; ++frame) {
        move(0.016f);
    }
    int bottom = static_cast<int>(character().y) + 45;
    EXPECT_LT(bottom, 550);  // the floor row begins at 550
    EXPECT_GE(bottom, 545);  // within one step of it
    EXPECT_FALSE(level().collides(100, static_cast<int>(character().y), 45, 45));
}

// Only where a step ends is tested against the tiles, so a long frame must
// not become one long step: it would carry the figure through a tile.
TEST_F(CharacterTest, ALongFrameStopsOnTheTileInItsWay) {
    level().tiles[5][2] = 1;  // world y 250 to 299
    for (float seconds : {0.5f, 1.0f, 2.0f, 60.0f}) {
        at(100, 100);
        character().velocityY = 300;
        move(seconds);
        EXPECT_EQ(static_cast<int>(character().y), 204) << seconds << " s";  // feet on the tile
    }
}

TEST_F(CharacterTest, ALongFrameUpwardsStopsUnderTheTileInItsWay) {
    level().tiles[2][2] = 1;  // world y 100 to 149
    at(100, 400);
    character().velocityY = -700;
    move(2.0f);
    EXPECT_EQ(static_cast<int>(character().y), 150);
}

// A refused step must not leave the figure hovering above the floor, out of
// reach of the take-off probe five pixels under its feet.
TEST_F(CharacterTest, ARefusedStepDownEndsOnTheFloorWhateverTheStep) {
    buildFloorAtRow10();  // top at world y 500
    for (float seconds : {0.016f, 0.020f, 0.033f, 0.050f}) {
        for (float start : {440.0f, 443.3f, 446.9f, 449.5f, 453.2f}) {
            at(100, start);
            character().velocityY = 300;
            for (int i = 0; i < 10; ++i) {
                move(seconds);
            }
            EXPECT_EQ(static_cast<int>(character().y), 454) << seconds << " s from " << start;
        }
    }
}

TEST_F(CharacterTest, AStandingCharacterThatFallsBecomesALeftFacingWalker) {
    ASSERT_EQ(character().motion, facts::standing);
    ASSERT_EQ(character().facing, facts::facingRight);
    move(0.016f);
    EXPECT_EQ(character().motion, facts::walking);
    EXPECT_EQ(character().facing, facts::facingLeft);
}

TEST_F(CharacterTest, IsSupportedWithinFivePixelsAboveAFloor) {
    buildFloorAtRow10();
    for (auto [y, supported] : {std::pair{450.0f, true}, {449.0f, false}, {454.0f, true}}) {
        world->character.reset();
        world->character = std::make_unique<Character>(world->display.get(), 0.8f);
        world->game.character = world->character.get();
        at(100, y);
        jump();
        EXPECT_EQ(character().motion == facts::jumping, supported) << "y " << y;
    }
}

TEST_F(CharacterTest, IsSupportedByATileUnderItsRightEdgeAlone) {
    level().tiles[10][3] = 1;  // under x 150..199
    at(110, 452);              // left edge over column 2, right edge over column 3
    jump();
    EXPECT_EQ(character().motion, facts::jumping);
}

TEST_F(CharacterTest, TakesOffAndTheClimbDecaysEverySeventeenMilliseconds) {
    buildFloorAtRow10();
    at(100, 454);
    jump();
    EXPECT_EQ(character().velocityY, -700);
    EXPECT_EQ(character().motion, facts::jumping);
    EXPECT_EQ(character().jumpStart, static_cast<int32_t>(FakeClock::now));
    EXPECT_EQ(character().lastDecay, static_cast<int32_t>(FakeClock::now));

    std::vector<int32_t> speeds;
    for (int step = 0; step < 6; ++step) {
        FakeClock::now += 17;
        jump();
        speeds.push_back(character().velocityY);
    }
    EXPECT_EQ(speeds, (std::vector<int32_t>{-560, -448, -358, -286, -228, -182}));
}

TEST_F(CharacterTest, NoDecayAtExactlySixteenMilliseconds) {
    buildFloorAtRow10();
    at(100, 454);
    jump();
    FakeClock::now += 16;
    jump();
    EXPECT_EQ(character().velocityY, -700);
    FakeClock::now += 1;
    jump();
    EXPECT_EQ(character().velocityY, -560);
}

TEST_F(CharacterTest, TheJumpEndsAfterThreeHundredFiftyMillisecondsWhereverItIs) {
    buildFloorAtRow10();
    at(100, 454);
    jump();
    at(100, 300);  // in the air
    FakeClock::now += 349;
    jump();
    EXPECT_EQ(character().motion, facts::jumping);
    FakeClock::now += 1;
    jump();
    EXPECT_EQ(character().velocityY, 300);
    EXPECT_EQ(character().motion, facts::standing);
}

TEST_F(CharacterTest, PressingJumpAgainInTheAirSlowsTheFall) {
    buildFloorAtRow10();
    at(100, 454);
    jump();
    FakeClock::now += 20;
    character().motion = facts::standing;  // the jump key was let go
    character().velocityY = 300;
    at(100, 300);

    std::vector<int32_t> speeds;
    for (int step = 0; step < 3; ++step) {
        FakeClock::now += 17;
        jump();
        speeds.push_back(character().velocityY);
    }
    EXPECT_EQ(speeds, (std::vector<int32_t>{240, 192, 153}));
    FakeClock::now += 350;
    jump();
    EXPECT_EQ(character().velocityY, 300);
}

TEST_F(CharacterTest, TheFirstDrawEndsOnTheStandingCellOfItsFacing) {
    draw();
    EXPECT_EQ(cellDrawn(), (std::pair{3, 0}));
    EXPECT_EQ(character().frame, 0);
}

// A walking figure takes its walk cycle only where it goes sideways along a
// floor since the frame before; these walkers do.
TEST_F(CharacterTest, DrawsTheCellOfItsFacingAndMotion) {
    draw();  // the first draw starts the animation at frame 0
    struct Case {
        int facing, motion, frame;
        std::pair<int, int> cell;
    };
    const int left = facts::facingLeft;
    const int right = facts::facingRight;
    const Case cases[] = {
        {left, facts::standing, 2, {3, 1}}, {right, facts::standing, 2, {3, 0}},
        {right, facts::walking, 2, {2, 0}}, {left, facts::walking, 1, {1, 1}},
        {left, facts::jumping, 3, {3, 2}},  {right, facts::jumping, 0, {0, 2}},
    };
    for (const Case& c : cases) {
        character().facing = c.facing;
        character().motion = c.motion;
        character().frame = c.frame;
        character().striding = c.motion == facts::walking;  // its last step went sideways
        draw();
        EXPECT_EQ(cellDrawn(), c.cell) << "facing " << c.facing << " motion " << c.motion;
    }
}

TEST_F(CharacterTest, IsDrawnAtItsPositionTruncated) {
    at(100.7f, 99.2f);
    draw();
    SDL_Surface* surface = world->display->world;
    EXPECT_EQ(pixelAt(surface, 99, 99), clearColour);
    EXPECT_NE(pixelAt(surface, 100, 99), clearColour);
    EXPECT_NE(pixelAt(surface, 144, 143), clearColour);
    EXPECT_EQ(pixelAt(surface, 145, 144), clearColour);
}

TEST_F(CharacterTest, TheWalkCycleAdvancesAfterMoreThanAHundredMilliseconds) {
    draw();
    FakeClock::now += 100;
    draw();
    EXPECT_EQ(character().frame, 0);
    FakeClock::now += 1;
    draw();
    EXPECT_EQ(character().frame, 1);
    for (int expected : {2, 3, 0}) {
        FakeClock::now += 101;
        draw();
        EXPECT_EQ(character().frame, expected);
    }
}

TEST_F(CharacterTest, WithoutItsPictureTheCharacterIsNotDrawn) {
    dir.removePicture(assets::figureSheet.name);
    CapturedOutput output;
    Character invisible(world->display.get(), 0.8f);
    world->display->clear();
    invisible.draw();
    EXPECT_EQ(invisible.sprite, nullptr);
    EXPECT_EQ(pixelAt(world->display->world, 120, 120), clearColour);
}

// In play the walk cycle runs only while the figure walks along a floor:
// falling at the start and landed it stands, walking it walks, pressed
// against a wall or let go it stands again, facing the way it went.
TEST_F(CharacterTest, InPlayTheFigureWalksOnlyWhileItWalksAlongAFloor) {
    world->startPlay();
    level().coins[5][13] = level().coinsBackup[5][13] = 1;  // the level is not finished
    auto frames = [&](int count) {
        std::set<std::pair<int, int>> drawn;
        for (int i = 0; i < count; ++i) {
            uint32_t start = FakeClock::now;
            runFrame(&world->game);
            FakeClock::now = start + 16;
            const SDL_Rect& camera = world->display->camera;
            Rgba colour =
                pixelAt(world->display->world, static_cast<int>(character().x) - camera.x + 20,
                        static_cast<int>(character().y) - camera.y + 20);
            drawn.insert({(colour.r - 10) / 40, (colour.g - 10) / 60});
        }
        return drawn;
    };
    using Cells = std::set<std::pair<int, int>>;
    const int standing = assets::figure::standingFrame;
    const int left = assets::figure::leftRow;
    const int right = assets::figure::rightRow;

    EXPECT_EQ(frames(60), (Cells{{standing, left}})) << "falling and landed";
    pushKey(SDLK_d, true);
    EXPECT_EQ(frames(40), (Cells{{0, right}, {1, right}, {2, right}, {3, right}})) << "walking";
    frames(150);
    EXPECT_EQ(frames(10), (Cells{{standing, right}})) << "against the wall";
    pushKey(SDLK_d, false);
    frames(1);
    EXPECT_EQ(frames(20), (Cells{{standing, right}})) << "let go";
}

// A slower game steps its rules less often than it draws. Every frame of a
// walk along the floor shows the walk cycle's picture (never the standing
// one for a frame between two steps), and the figure on its way between
// its steps, so that the camera moves with each frame.
TEST_F(CharacterTest, AtEverySpeedEachFrameOfAWalkStridesAndMoves) {
    for (int32_t speed : {100, 75, 50}) {
        setGameSpeed(speed);
        world.emplace();
        world->startPlay();
        level().coins[5][13] = level().coinsBackup[5][13] = 1;
        auto frame = [&] { runFrame(&world->game); };  // each sleeps its 16 ms
        for (int i = 0; i < 200; ++i) {
            frame();  // down onto the floor
        }
        pushKey(SDLK_d, true);
        for (int i = 0; i < 4; ++i) {
            frame();
        }
        const Display& display = *world->display;
        int camera = display.camera.x;
        for (int i = 0; i < 60; ++i) {
            const int cycle = character().frame;
            frame();
            Rgba colour =
                pixelAt(display.world, static_cast<int>(character().x) - display.camera.x + 20,
                        static_cast<int>(character().y) - display.camera.y + 20);
            const std::pair<int, int> cell = {(colour.r - 10) / 40, (colour.g - 10) / 60};
            EXPECT_EQ(cell, (std::pair{cycle, assets::figure::rightRow}))
                << "speed " << speed << ", frame " << i;
            EXPECT_NE(display.camera.x, camera) << "speed " << speed << ", frame " << i;
            camera = display.camera.x;
        }
        pushKey(SDLK_d, false);
        frame();
        forgetHeldInputs();
    }
    setGameSpeed(100);
}
