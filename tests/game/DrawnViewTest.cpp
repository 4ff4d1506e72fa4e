// A frame draws only what the camera sees; the window must still show
// exactly what drawing the whole world and copying the camera's part gives.
#include "TestWorld.h"
#include "game/GameplayFrame.h"
#include "game/MenuFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace {

// The first pixel in which two 600 x 600 windows differ, or "" if none.
std::string firstDifference(SDL_Surface* shown, SDL_Surface* expected) {
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 600; ++x) {
            Rgba a = pixelAt(shown, x, y);
            Rgba b = pixelAt(expected, x, y);
            if (a != b) {
                std::ostringstream text;
                text << "window pixel (" << x << ", " << y << ") is " << int(a.r) << " " << int(a.g)
                     << " " << int(a.b) << ", drawing the whole world gives " << int(b.r) << " "
                     << int(b.g) << " " << int(b.b);
                return text.str();
            }
        }
    }
    return "";
}

struct LevelCase {
    const char* name;
    std::set<std::string> leftOut;  // pictures not in data/
    std::function<void(TestWorld&)> build;
};

void scatterAndFill(TestWorld& world, int rows, int cols, bool everyInnerCell) {
    Level& level = world.useLevel(rows, cols);
    ScriptedRandom random({0, 3, 6, 9, 12, 4, 7, 10, 1, 5});
    level.scatterCoins();
    for (int r = 1; r < rows - 1 && everyInnerCell; ++r) {
        for (int c = 1; c < cols - 1; ++c) {
            level.tiles[r][c] = 1;
        }
    }
}

void randomTilesAndCoins(TestWorld& world) {
    Level& level = world.useLevel(20, 23);
    std::mt19937 random(20261215);
    for (int r = 1; r < level.rows - 1; ++r) {
        for (int c = 1; c < level.cols - 1; ++c) {
            level.tiles[r][c] = random() % 3 == 0 ? 1 : 0;
            level.coins[r][c] = random() % 17 == 0 ? 1 : 0;
        }
    }
}

void firstLevelUpsideDown(TestWorld& world) {
    scatterAndFill(world, 12, 15, false);
    Level& level = world.level();
    for (int c = 2; c < 9; ++c) {
        level.tiles[4][c] = 1;
    }
    level.tiles[7][10] = 1;
    level.invertTiles();
    level.invertCoins();
}

const LevelCase levels[] = {
    {"the first level", {}, [](TestWorld& w) { scatterAndFill(w, 12, 15, false); }},
    {"the full 23 x 26 level", {}, [](TestWorld& w) { scatterAndFill(w, 23, 26, true); }},
    {"random tiles and coins", {}, randomTilesAndCoins},
    {"upside down", {}, firstLevelUpsideDown},
    {"without pictures",
     {assets::panelPicture.name, assets::tileSheet.name, assets::borderSheet.name,
      assets::coinPicture.name, assets::ghostCoinPicture.name, assets::infoPicture.name,
      assets::figureSheet.name, assets::pauseMenuPicture.name},
     randomTilesAndCoins},
};

// Where the figure stands, and so where the camera looks.
const std::pair<float, float> figurePlaces[] = {
    {100, 100},                       // the camera past the world's top-left corner
    {650, 500},                       // inside, on cell edges
    {437, 321},                       // inside, the view's edges cutting through cells
    {1163.5f, 777.25f}, {299.5f, 0},  // the camera at x 0, past the top
    {1700, 300},                      // the view ending at the world's right edge
    {1850, 1850},                     // past the right and bottom edges
    {1980, 1000},                     // the figure half outside the world
    {300, 1975},                      // the figure half below it
    {-700, 400},                      // the view wholly left of the world
    {2600, 2600},                     // wholly beyond it
};

class DrawnViewTest : public testing::Test {
protected:
    FakeClock clock;
    CapturedOutput quiet;
    std::optional<WorkingDirectory> dir;
    std::optional<TestWorld> world;
    // The dummy driver's window has 8 bits per pixel; a 32-bit stand-in
    // shows the frames.
    Picture window{SDL_CreateRGBSurface(SDL_SWSURFACE, 600, 600, 32, 0, 0, 0, 0)};

    void start(const LevelCase& level) {
        world.reset();
        dir.reset();
        dir.emplace(level.leftOut);
        world.emplace();
        world->display->screen = window.get();
        level.build(*world);
    }

    // A frame of play with the figure standing still at the place.
    void playFrameAt(float x, float y) {
        Character& figure = *world->character;
        figure.x = x;
        figure.y = y;
        figure.velocityX = 0;
        figure.velocityY = 0;
        world->game.state = GamePlay;
        std::shared_ptr<Level> drawn = world->game.level;
        runGameplayFrame(&world->game);
        // The whole world is drawn with the level of the game, so the frame
        // must not have moved on to the next one.
        ASSERT_EQ(world->game.level, drawn);
    }
};

}  // namespace

TEST_F(DrawnViewTest, EveryFrameOfPlayShowsWhatTheWholeWorldGives) {
    for (const LevelCase& level : levels) {
        start(level);
        playFrameAt(300, 300);  // the first draw of the figure differs from all later ones
        for (auto [x, y] : figurePlaces) {
            playFrameAt(x, y);
            Picture expected = world->windowFromWholeWorld(true);
            EXPECT_EQ(firstDifference(window.get(), expected.get()), "")
                << level.name << ", the figure at " << x << ", " << y;
        }
    }
}

TEST_F(DrawnViewTest, TheFrameThatPausesShowsThePausePictureUnderTheLevelAsBefore) {
    for (const LevelCase& level : {levels[0], levels[4]}) {
        start(level);
        world->useLevel(5, 5).coins[2][1] = 1;  // smaller than the picture, which shows beside it
        playFrameAt(300, 300);
        pushKey(SDLK_ESCAPE, true);
        playFrameAt(350, 250);
        ASSERT_EQ(world->game.state, MenuPause);
        Picture expected = world->windowFromWholeWorld(true);
        EXPECT_EQ(firstDifference(window.get(), expected.get()), "") << level.name;
    }
}

TEST_F(DrawnViewTest, EveryMenuFrameShowsWhatTheWholeWorldGives) {
    for (const LevelCase& level : {levels[0], levels[4]}) {
        start(level);
        for (GameState state : {MenuMain, MenuPause, MenuExit}) {
            world->game.state = state;
            world->display->camera.x = 345;  // where play left it
            world->display->camera.y = -120;
            runMenuFrame(&world->game);
            Picture expected = world->windowFromWholeWorld(false);
            EXPECT_EQ(firstDifference(window.get(), expected.get()), "")
                << level.name << ", menu " << state;
        }
    }
}

TEST_F(DrawnViewTest, TheFramesAfterALevelChangeShowWhatTheWholeWorldGives) {
    start(levels[0]);
    playFrameAt(300, 300);
    const std::shared_ptr<Level> first = world->game.level;
    pushKey(SDLK_EQUALS, true);  // the key that skips a level
    runGameplayFrame(&world->game);
    ASSERT_NE(world->game.level, first);
    EXPECT_EQ(world->level().rows, 13);

    pushKey(SDLK_EQUALS, false);
    for (auto [x, y] : figurePlaces) {
        playFrameAt(x, y);
        Picture expected = world->windowFromWholeWorld(true);
        EXPECT_EQ(firstDifference(window.get(), expected.get()), "")
            << "the next level, the figure at " << x << ", " << y;
    }
}
