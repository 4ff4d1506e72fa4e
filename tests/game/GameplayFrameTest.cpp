#include "TestWorld.h"
#include "game/GameplayFrame.h"

#include <gtest/gtest.h>

namespace {

const Rgba panelColour = {200, 30, 30, 255};

class GameplayFrameTest : public testing::Test {
protected:
    WorkingDirectory dir;
    FakeClock clock;
    std::optional<TestWorld> world;
    // The dummy driver's window has 8 bits per pixel, too few to compare
    // colours, so the frames show the window on a 32-bit stand-in.
    Picture window{SDL_CreateRGBSurface(SDL_SWSURFACE, 600, 600, 32, 0, 0, 0, 0)};

    void SetUp() override {
        dir.writePicture(assets::panelPicture.name, Canvas(580, 80, panelColour));
        // Opaque, so that the figure's first draw looks like every later one.
        dir.writePicture(assets::figureSheet.name, Canvas(180, 135, {90, 20, 200, 255}));
        start();
    }

    void start() {
        world.emplace();
        world->startPlay();
        world->display->screen = window.get();
        // One coin out of the way keeps the level from counting as finished.
        world->level().coins[5][13] = world->level().coinsBackup[5][13] = 1;
    }

    Character& character() { return *world->character; }
    Display& display() { return *world->display; }
    void frameWithCharacterAt(float x, float y) {
        character().x = x;
        character().y = y;
        character().velocityY = 0;
        runGameplayFrame(&world->game);
    }
    // True when the window pixel shows the world pixel behind it, as drawing
    // the whole world gives it.
    bool windowShowsWorld(int x, int y) {
        Picture expected = world->windowFromWholeWorld(true);
        return pixelAt(window.get(), x, y) == pixelAt(expected.get(), x, y);
    }
    bool windowShows(int x, int y, Rgba colour) { return pixelAt(window.get(), x, y) == colour; }
};

}  // namespace

TEST(CameraTest, PutsTheCharacterAtWindowPixelThreeHundred) {
    const std::pair<float, int> cases[] = {
        {100.0f, -200}, {500.75f, 200}, {420.5f, 120},  {299.5f, 0},
        {0.0f, -300},   {300.0f, 0},    {1250.9f, 950},
    };
    for (auto [coordinate, camera] : cases) {
        EXPECT_EQ(placeCamera(coordinate), camera) << coordinate;
    }
}

TEST_F(GameplayFrameTest, TheWindowShowsTheWorldAroundTheCharacter) {
    frameWithCharacterAt(100, 100);
    EXPECT_EQ(display().camera.x, -200);
    EXPECT_EQ(display().camera.y, -200);
    for (auto [x, y] : {std::pair{0, 0}, {199, 300}, {300, 199}, {199, 199}}) {
        EXPECT_TRUE(windowShows(x, y, clearColour)) << x << ", " << y;
    }
    for (auto [x, y] : {std::pair{200, 200}, {225, 300}, {300, 300}, {320, 320}, {599, 505}}) {
        EXPECT_TRUE(windowShowsWorld(x, y)) << x << ", " << y;
    }
}

TEST_F(GameplayFrameTest, TheCameraFollowsTheCharacterAsDrawn) {
    frameWithCharacterAt(500.75f, 420.5f);
    EXPECT_EQ(display().camera.x, 200);
    EXPECT_EQ(display().camera.y, 120);
    EXPECT_EQ(display().camera.w, 600);
    EXPECT_EQ(display().camera.h, 600);
    EXPECT_TRUE(windowShowsWorld(300, 300));
    EXPECT_TRUE(windowShowsWorld(10, 10));
}

// A frame too short for a step of play still takes its event: the turn
// moves the figure, and the camera goes with it in that very frame.
TEST_F(GameplayFrameTest, AFrameWithNoStepThatTurnsTheLevelShowsTheFigure) {
    frameWithCharacterAt(500, 150);
    // The next frame comes before a step's time has passed.
    world->timer->lastTicks = static_cast<int32_t>(FakeClock::now);
    world->timer->owed = 0;
    pushKey(SDLK_SPACE, true);
    runGameplayFrame(&world->game);
    ASSERT_TRUE(world->level().inverted);
    ASSERT_GT(character().y, 300);
    EXPECT_EQ(display().camera.x, placeCamera(character().x));
    EXPECT_EQ(display().camera.y, placeCamera(character().y));
    EXPECT_TRUE(windowShowsWorld(320, 320));
}

TEST_F(GameplayFrameTest, ThePanelLiesOverTheBottomStrip) {
    frameWithCharacterAt(300, 300);
    for (auto [x, y] : {std::pair{10, 510}, {589, 510}, {10, 589}, {589, 589}, {300, 520}}) {
        EXPECT_TRUE(windowShows(x, y, panelColour)) << x << ", " << y;
    }
    for (auto [x, y] : {std::pair{9, 510}, {10, 509}, {590, 589}, {589, 590}}) {
        EXPECT_TRUE(windowShowsWorld(x, y)) << x << ", " << y;
    }
}

TEST_F(GameplayFrameTest, WithoutThePanelTheSceneShowsThrough) {
    dir.removePicture(assets::panelPicture.name);
    CapturedOutput quiet;
    start();
    frameWithCharacterAt(300, 300);
    EXPECT_TRUE(windowShowsWorld(300, 550));
    EXPECT_TRUE(windowShowsWorld(10, 510));
}

TEST_F(GameplayFrameTest, PassesTheElapsedTimeToTheMovement) {
    world->timer->lastTicks = static_cast<int32_t>(FakeClock::now) - 16;
    character().x = 100;
    character().y = 100;
    runGameplayFrame(&world->game);
    EXPECT_FLOAT_EQ(character().y, 104.8f);
    EXPECT_EQ(world->timer->lastTicks, static_cast<int32_t>(FakeClock::now) - 16);
    EXPECT_EQ(FakeClock::sleeps, (std::vector<uint32_t>{16}));
}

TEST_F(GameplayFrameTest, TheFrameThatBuildsTheNextLevelStillDrawsTheOldOne) {
    CapturedOutput quiet;
    world->level().tiles[3][4] = 1;  // an even column, where the new level has no coin
    std::weak_ptr<Level> old = world->game.level;
    pushKey(SDLK_EQUALS, true);
    frameWithCharacterAt(500, 400);

    EXPECT_NE(world->game.level, old.lock());
    EXPECT_TRUE(old.expired());
    // The old level's tile at world (225, 175) is in the window; the new
    // level has none there. The camera is at (200, 100).
    Rgba background = levelBackground;
    EXPECT_NE(pixelAt(window.get(), 25, 75), background);
    runGameplayFrame(&world->game);
    EXPECT_EQ(pixelAt(window.get(), 25, 75), background);
}

TEST_F(GameplayFrameTest, ThePauseFrameDrawsThePausePictureUnderTheLevel) {
    CapturedOutput quiet;
    world->useLevel(5, 5);  // smaller than the picture, so it shows beside it
    pushKey(SDLK_ESCAPE, true);
    world->timer->lastTicks = static_cast<int32_t>(FakeClock::now);  // no step: the figure stays
    frameWithCharacterAt(300, 300);  // the camera at the world's corner, the figure at 300
    EXPECT_EQ(world->game.state, MenuPause);
    SDL_Surface* pause = world->imageCache->get(assets::pauseMenuPicture.path);
    EXPECT_TRUE(showsPicture(window.get(), 350, 300, pause, 350, 300, 250, 200));
    EXPECT_EQ(pixelAt(window.get(), 60, 60), levelBackground);
}

// At rest a frame draws what the window shows already, and is not drawn
// again: a pixel changed behind the game's back stays. Anything that
// changes the picture draws the whole view again.
TEST_F(GameplayFrameTest, AFrameThatShowsNothingNewIsNotDrawnAgain) {
    frameWithCharacterAt(300, 300);
    frameWithCharacterAt(300, 300);
    const Rgba marker = {1, 2, 3, 255};
    const Uint32 painted = SDL_MapRGB(window->format, marker.r, marker.g, marker.b);
    SDL_Rect spot = {10, 10, 1, 1};
    SDL_FillRect(window.get(), &spot, painted);

    frameWithCharacterAt(300, 300);
    EXPECT_TRUE(windowShows(10, 10, marker)) << "the frame at rest was drawn again";

    frameWithCharacterAt(301, 300);
    EXPECT_FALSE(windowShows(10, 10, marker));
    EXPECT_TRUE(windowShowsWorld(10, 10));
    EXPECT_TRUE(windowShowsWorld(300, 300));
}
