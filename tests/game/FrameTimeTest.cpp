// Time as play meets it: slow machines, stalls, and time spent in the menus.
#include "PlayFixture.h"
#include "game/StateMachine.h"
#include "input/GameplayInput.h"
#include "platform/Clock.h"
#include "presses/Presses.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FrameTimeTest : public PlayFixture {
protected:
    // The figure's top edge in whole pixels, as it is drawn.
    int standingRow() { return static_cast<int>(character().y); }
};

}  // namespace

// With w held the figure jumps again as soon as it lands: it never stands on
// the floor for two frames in a row, however long a frame takes.
TEST_F(FrameTimeTest, EveryLandingIsFollowedByATakeOffAtAnyFrameTime) {
    for (uint32_t milliseconds : {16u, 20u, 33u, 50u}) {
        for (float start : {300.0f, 331.0f, 362.5f, 397.25f}) {
            character().x = 100;
            character().y = start;
            character().velocityY = 300;
            character().motion = facts::standing;
            pushKey(SDLK_w, true);
            int takeOffs = 0;
            int standing = 0;
            int longestStand = 0;
            for (int i = 0; i < 5000 / static_cast<int>(milliseconds); ++i) {
                float before = character().y;
                int motionBefore = character().motion;
                frame(milliseconds);
                takeOffs +=
                    character().motion == facts::jumping && motionBefore != facts::jumping ? 1 : 0;
                standing = character().y == before && character().motion != facts::jumping
                               ? standing + 1
                               : 0;
                longestStand = std::max(longestStand, standing);
            }
            pushKey(SDLK_w, false);
            frame(milliseconds);
            EXPECT_LE(longestStand, 1) << milliseconds << " ms frames from y " << start;
            EXPECT_GE(takeOffs, 5) << milliseconds << " ms frames from y " << start;
        }
    }
}

// Standing on a built tile through a pause of any length, and going on.
TEST_F(FrameTimeTest, APauseNeverDropsTheFigureThroughItsPlatform) {
    level().tiles[7][2] = 1;  // world y 350 to 399, under the figure's column
    for (uint32_t pauseMs : {500u, 800u, 5000u, 600000u}) {
        character().x = 100;
        character().y = 250;
        frames(60);
        ASSERT_EQ(standingRow(), 304) << "on the platform before a pause of " << pauseMs;

        tap(SDLK_ESCAPE);
        ASSERT_EQ(world.game.state, MenuPause);
        frames(3);
        FakeClock::now += pauseMs;
        pushKey(SDLK_SPACE, true);
        frame();
        ASSERT_EQ(world.game.state, GamePlay);
        frames(30);
        EXPECT_EQ(standingRow(), 304) << "after a pause of " << pauseMs << " ms";
    }
}

// A stall reaches the figure only as far as a frame's most steps; it never
// carries it through the tile below, and it lands there.
TEST_F(FrameTimeTest, AFrameOfTwoSecondsStopsOnTheTileBelow) {
    level().tiles[7][2] = 1;
    character().x = 100;
    character().y = 100;
    frame(2000);
    frame(16);  // this frame measured the two seconds
    EXPECT_LE(character().y, 100 + 4.8f * (Timer::mostSteps + 1) + 0.01f);
    frames(60);
    EXPECT_EQ(standingRow(), 304);
}

TEST_F(FrameTimeTest, PlayAfterALongStayInTheMainMenuStartsWithOneFrameOfMotion) {
    world.game.state = MenuMain;
    world.timer->lastTicks = 0;  // as built at start-up
    frames(3);
    FakeClock::now += 60000;
    pushKey(SDLK_SPACE, true);
    frame();
    ASSERT_EQ(world.game.state, GamePlay);
    frame();
    EXPECT_FLOAT_EQ(character().y, 104.8f);  // 16 ms of falling at 300 pixels a second
}

// The pause menu takes the release of a button held into it; play must not
// go on editing with no button held.
TEST_F(FrameTimeTest, AButtonLetGoDuringThePauseEditsNothingAfterIt) {
    eraseMode = false;
    character().x = 500;
    character().y = 400;
    warpMouse(75, 75);  // with the camera at (0, 0) below: cell (1, 1)
    world.display->camera.x = 0;
    world.display->camera.y = 0;
    pushMouseButton(SDL_BUTTON_LEFT, true);
    pushKey(SDLK_ESCAPE, true);
    handleInput();
    handleInput();
    ASSERT_EQ(world.game.state, MenuPause);
    ASSERT_EQ(level().tiles[1][1], 1);

    pushMouseButton(SDL_BUTTON_LEFT, false);
    frame();
    warpMouse(175, 75);  // cell (1, 3), which a held button would fill
    pushKey(SDLK_SPACE, true);
    frame();
    ASSERT_EQ(world.game.state, GamePlay);
    handleInput();
    EXPECT_EQ(level().tiles[1][3], 0);
    EXPECT_FALSE(world.input->mouseHeld);
}

namespace {

// Frames that wander between 15 and 18 ms, the same every run.
std::vector<uint32_t> wanderingFrames(size_t count) {
    std::vector<uint32_t> lengths;
    uint32_t state = 20261216u;
    for (size_t i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        lengths.push_back(15 + (state >> 16) % 4);
    }
    return lengths;
}

// The figure's place after each of the steps its frames have run, and the
// steps; as the frames of the given lengths leave it.
struct Path {
    std::vector<std::pair<float, float>> places;  // by steps run, at frames' ends
    std::vector<int> stepsRun;
};

}  // namespace

// The rules advance in steps of 16 ms of game time, whatever the frames
// take: frames of any length give the figure the path that 16 ms frames
// give it, to the pixel wherever the frames have run the same steps.
class StepsTest : public FrameTimeTest {
protected:
    // From (x, y) with the keys held, frames of the lengths given (the last
    // one repeated) for about a second and a half of play.
    Path play(float x, float y, std::vector<int> keys, std::vector<uint32_t> lengths) {
        character().x = x;
        character().y = y;
        character().velocityX = 0;
        character().velocityY = character().fallSpeed;
        character().motion = facts::standing;
        for (int key : keys) {
            pushKey(key, true);
        }
        // The first frame comes a step after the last, as after a menu.
        world.timer->lastTicks = static_cast<int32_t>(FakeClock::now) - 16;
        world.timer->owed = 0;
        Path path;
        path.places.push_back({x, y});
        int steps = 0;
        uint32_t elapsed = 0;
        for (size_t i = 0; elapsed < 1600; ++i) {
            uint32_t length = lengths[std::min(i, lengths.size() - 1)];
            frame(length);
            steps = (static_cast<int>(elapsed) + 16) / 16;  // the first frame ran one step
            elapsed += length;
            path.places.push_back({character().x, character().y});
            path.stepsRun.push_back(steps);
        }
        return path;
    }
};

TEST_F(StepsTest, AHeldJumpAWalkAndAFallGoTheSameWayAtEveryFrameLength) {
    const std::vector<std::vector<uint32_t>> lengths = {{10}, {17}, {20},
                                                        {33}, {50}, wanderingFrames(200)};
    struct Start {
        const char* name;
        float x, y;
        std::vector<int> keys;
    };
    const Start starts[] = {
        {"a held jump from the floor", 300, 504, {SDLK_w}},
        {"a walk and a fall", 100, 100, {SDLK_d}},
        {"a jump while walking", 100, 504, {SDLK_w, SDLK_d}},
    };
    for (const Start& start : starts) {
        // At 16 ms frames each frame is one step: the place after n steps.
        Path steady = play(start.x, start.y, start.keys, {16});
        for (const std::vector<uint32_t>& frames : lengths) {
            input().releaseAllKeys();
            input().walkingLeft = input().walkingRight = false;
            Path path = play(start.x, start.y, start.keys, frames);
            for (size_t i = 0; i < path.stepsRun.size(); ++i) {
                size_t steps = static_cast<size_t>(path.stepsRun[i]);
                if (steps < steady.places.size()) {
                    EXPECT_EQ(path.places[i + 1], steady.places[steps])
                        << start.name << ", frames of " << frames[0] << " ms, after " << steps
                        << " steps";
                }
            }
            input().releaseAllKeys();
            input().walkingLeft = input().walkingRight = false;
        }
        input().releaseAllKeys();
    }
}

// A ledge two tiles high is within a held jump's reach at every frame
// length: jumping and walking at it, the figure ends on top of it.
TEST_F(StepsTest, ALedgeTwoTilesHighIsReachedAtEveryFrameLength) {
    for (int row = 9; row <= 10; ++row) {
        for (int col = 5; col <= 13; ++col) {
            level().tiles[row][col] = 1;  // top at world y 450
        }
    }
    const std::vector<std::vector<uint32_t>> lengths = {
        {10}, {16}, {17}, {20}, {33}, {50}, wanderingFrames(200)};
    for (const std::vector<uint32_t>& frames : lengths) {
        input().releaseAllKeys();
        input().walkingLeft = input().walkingRight = false;
        play(100, 504, {SDLK_w, SDLK_d}, frames);
        pushKey(SDLK_w, false);
        pushKey(SDLK_d, false);
        this->frames(60);  // let go, and come to rest
        EXPECT_EQ(standingRow(), 450 - 46) << "frames of " << frames[0] << " ms";
        EXPECT_GT(character().x, 250) << "frames of " << frames[0] << " ms";
    }
}

// A button held through the pause edits, in the first frame of play after
// it, through the camera on the figure, not the menu's at (0, 0): over the
// outer wall it builds nothing, over a free cell it builds that cell.
TEST_F(FrameTimeTest, TheFirstFrameAfterThePauseEditsThroughThePlayCamera) {
    eraseMode = false;
    character().x = 100;
    character().y = 304;  // the camera at (-200, 4) in play
    level().tiles[7][2] = 1;
    frames(30);  // on the tile
    ASSERT_EQ(world.display->camera.x, -200);
    ASSERT_EQ(world.display->camera.y, 4);
    struct Case {
        const char* name;
        int x, y;      // window pixels
        int row, col;  // the cell the play camera shows there
        bool built;
    };
    const Case cases[] = {
        // The menu's camera would make this cell (6, 3).
        {"over the outer wall", 180, 300, 6, 0, false},
        // The menu's camera would make this one (2, 9).
        {"over a free cell", 475, 120, 2, 5, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> before = level().tiles.cells;
        warpMouse(595, 595);  // over the panel: nothing to build before the pause
        pushMouseButton(SDL_BUTTON_LEFT, true);
        frame();
        tap(SDLK_ESCAPE);
        ASSERT_EQ(world.game.state, MenuPause) << c.name;
        frames(3);
        ASSERT_EQ(world.display->camera.y, 0) << "the menu's camera";
        warpMouse(c.x, c.y);
        pushKey(SDLK_SPACE, true);
        frame();
        ASSERT_EQ(world.game.state, GamePlay) << c.name;
        frame();  // the first frame of play
        std::vector<uint8_t> after = level().tiles.cells;
        if (c.built) {
            EXPECT_EQ(level().tiles[c.row][c.col], 1) << c.name;
            level().tiles[c.row][c.col] = 0;
        }
        EXPECT_EQ(level().tiles.cells, before) << c.name << ": no other cell";
        pushMouseButton(SDL_BUTTON_LEFT, false);
        frames(2);
    }
}

// Every space on the end screen brings a frame of play that finds the last
// level finished again: it shows the end screen, not that level.
TEST_F(FrameTimeTest, AReturnFromTheEndScreenShowsNoFrameOfTheFinishedLevel) {
    CapturedOutput quiet;
    world.emptyTheLastLevel();
    frame();
    ASSERT_EQ(world.game.state, MenuExit);
    frame();
    SDL_Surface* end = world.imageCache->get(assets::endScreenPicture.path);
    for (int i = 0; i < 3; ++i) {
        pushKey(SDLK_SPACE, true);
        frame();
        ASSERT_EQ(world.game.state, GamePlay);
        frame();  // the frame of play, back to the end screen
        EXPECT_EQ(world.game.state, MenuExit);
        EXPECT_TRUE(showsPicture(world.display->world, 0, 0, end, 0, 0, 600, 600)) << i;
        pushKey(SDLK_SPACE, false);
        frame();
    }
}

// --speed: the game's time at a share of the clock's, for every rule. At
// half speed a walk covers half the ground in the same time, and a held
// jump rises as high, only more slowly.
TEST(SpeedTest, AtHalfSpeedAWalkGoesHalfAsFarAndAJumpRisesAsHigh) {
    struct Played {
        float walked;
        float rise;
    };
    auto playAt = [](int32_t speed) {
        setGameSpeed(speed);
        WorkingDirectory dir;
        FakeClock clock;
        TestWorld world;
        world.startPlay();
        world.level().coins[5][13] = world.level().coinsBackup[5][13] = 1;
        Character& figure = *world.character;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                runFrame(&world.game);
                FakeClock::now += 16;
            }
        };
        frames(200);  // down onto the floor
        const float start = figure.x;
        pushKey(SDLK_d, true);
        frames(40);
        pushKey(SDLK_d, false);
        const float walked = figure.x - start;
        frames(200);
        const float floor = figure.y;
        float highest = floor;
        pushKey(SDLK_w, true);
        for (int i = 0; i < 120; ++i) {
            frames(1);
            highest = std::min(highest, figure.y);
        }
        pushKey(SDLK_w, false);
        frames(1);
        forgetHeldInputs();
        return Played{walked, floor - highest};
    };
    const Played full = playAt(100);
    const Played half = playAt(50);
    setGameSpeed(100);
    EXPECT_GT(full.walked, 100.0f);
    EXPECT_NEAR(half.walked, full.walked / 2, 5.0f);
    EXPECT_GT(full.rise, 50.0f);
    EXPECT_NEAR(half.rise, full.rise, 2.0f);
}
