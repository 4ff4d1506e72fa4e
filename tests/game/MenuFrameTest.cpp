/*
 * Runs the menus frame by frame and checks what each frame leaves behind: pixels on the world
 * surface, the game state, error lines and sleeps. Tests push events into SDL's queue and then
 * call runMenuFrame, which takes them, so the order of pushes and frames matters. One fixture
 * starts the game at once; the other waits until the test has prepared the pictures in data/. The
 * timer's pacing is also tested by itself, without a game.
 */
#include "TestWorld.h"
#include "game/MenuFrame.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A picture of our own, smaller than the window, in a colour the real
// artwork never uses.
Canvas smallPicture() {
    return Canvas(300, 200, {200, 40, 160, 255});
}

// Members are built in the order they are declared, so the folder and the clock are in place
// before the world starts, and they go away only after it.
class MenuFrameTest : public testing::Test {
protected:
    WorkingDirectory dir;
    FakeClock clock;
    TestWorld world;

    SDL_Surface* worldSurface() { return world.display->world; }
};

// The menus' pictures are read when the game starts: these tests change
// data/ first and start the game after.
class MenuPictureTest : public testing::Test {
protected:
    WorkingDirectory dir;
    FakeClock clock;
    // Empty until a test calls emplace(), so worldSurface() may be used only after that.
    std::optional<TestWorld> world;

    SDL_Surface* worldSurface() { return world->display->world; }
};

}  // namespace

TEST_F(MenuFrameTest, ShowsTheMainMenuPictureFromTheWindowsCorner) {
    CapturedOutput output;
    runMenuFrame(&world.game);

    SDL_Surface* picture = world.imageCache->get(assets::mainMenuPicture.path);
    // Stops here if the picture could not be read, before the comparison needs its pixels.
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(showsPicture(worldSurface(), 0, 0, picture, 0, 0, 600, 600));
    EXPECT_EQ(world.game.state, MenuMain);
    EXPECT_EQ(output.err(), "");
}

TEST_F(MenuFrameTest, EachMenuShowsItsOwnPicture) {
    for (GameState state : {MenuMain, MenuPause, MenuExit}) {
        const char* path = state == MenuMain    ? assets::mainMenuPicture.path
                           : state == MenuPause ? assets::pauseMenuPicture.path
                                                : assets::endScreenPicture.path;
        // The state is set directly and no event is queued, so the frame has nothing that would
        // lead it out of this menu.
        world.game.state = state;
        runMenuFrame(&world.game);
        EXPECT_TRUE(showsPicture(worldSurface(), 0, 0, world.imageCache->get(path), 0, 0, 600, 600))
            << path;
    }
}

TEST_F(MenuFrameTest, SpaceGoesToPlayAndThatFrameShowsOnlyTheClearColour) {
    for (GameState state : {MenuMain, MenuPause, MenuExit}) {
        world.game.state = state;
        pushKey(SDLK_SPACE, true);
        runMenuFrame(&world.game);
        EXPECT_EQ(world.game.state, GamePlay);
        // The event is taken before the background is drawn. By then the state is GamePlay, for
        // which drawMenuBackground draws nothing, so the cleared surface is all that is left.
        EXPECT_EQ(pixelAt(worldSurface(), 300, 300), clearColour);
    }
    // Space was pressed three times and never released, yet it does not count as held: the press
    // that leaves a menu is not carried into play.
    EXPECT_EQ(world.input->keyHeld(SDLK_SPACE), false);
}

TEST_F(MenuFrameTest, ClosingTheWindowQuits) {
    pushQuit();
    runMenuFrame(&world.game);
    EXPECT_EQ(world.game.state, Quit);
    EXPECT_EQ(pixelAt(worldSurface(), 300, 300), clearColour);
}

TEST_F(MenuFrameTest, OtherKeysAndTheSpaceReleaseDoNothing) {
    for (SDLKey key : {SDLK_ESCAPE, SDLK_a, SDLK_w, SDLK_RETURN}) {
        pushKey(key, true);
        runMenuFrame(&world.game);
    }
    // A release with no press before it: a menu that acted on either kind of Space event would
    // leave for play here.
    pushKey(SDLK_SPACE, false);
    runMenuFrame(&world.game);
    pushMouseButton(SDL_BUTTON_LEFT, true);
    runMenuFrame(&world.game);
    EXPECT_EQ(world.game.state, MenuMain);
}

// Three events need three frames. The Space bar is third in the queue, so the state is still
// MenuMain after two frames and changes in the third.
TEST_F(MenuFrameTest, TakesOneEventPerFrameInTheQueuesOrder) {
    pushMouseButton(SDL_BUTTON_LEFT, true);
    pushMouseButton(SDL_BUTTON_LEFT, false);
    pushKey(SDLK_SPACE, true);

    runMenuFrame(&world.game);
    runMenuFrame(&world.game);
    EXPECT_EQ(world.game.state, MenuMain);
    runMenuFrame(&world.game);
    EXPECT_EQ(world.game.state, GamePlay);
}

TEST_F(MenuFrameTest, MovingTheMouseNeverHoldsUpTheSpaceBarOrTheCloseRequest) {
    // The x coordinate alternates between 300 and 301, so every warp really moves the pointer. If
    // each motion used up a frame's one event, Space would have to wait behind hundreds of frames;
    // it must work in the very next one.
    for (int i = 0; i < 500; ++i) {
        SDL_WarpMouse(static_cast<Uint16>(300 + i % 2), 300);
    }
    pushKey(SDLK_SPACE, true);
    runMenuFrame(&world.game);
    EXPECT_EQ(world.game.state, GamePlay);

    world.game.state = MenuPause;
    for (int i = 0; i < 500; ++i) {
        SDL_WarpMouse(static_cast<Uint16>(300 + i % 2), 300);
    }
    pushQuit();
    runMenuFrame(&world.game);
    EXPECT_EQ(world.game.state, Quit);
}

TEST_F(MenuFrameTest, PutsTheCameraBackAtTheCorner) {
    // Stands for a camera left somewhere else by play. One menu frame has to bring it back to the
    // corner.
    world.display->camera.x = 123;
    world.display->camera.y = -45;
    runMenuFrame(&world.game);
    EXPECT_EQ(world.display->camera.x, 0);
    EXPECT_EQ(world.display->camera.y, 0);
    EXPECT_EQ(world.display->camera.w, 600);
    EXPECT_EQ(world.display->camera.h, 600);
}

TEST_F(MenuFrameTest, PacesItselfToSixteenMilliseconds) {
    runMenuFrame(&world.game);
    runMenuFrame(&world.game);
    // The frames' own work takes no time on the fake clock, so each one sleeps its full 16 ms.
    EXPECT_EQ(FakeClock::sleeps, (std::vector<uint32_t>{16, 16}));
}

TEST_F(MenuFrameTest, DrawMenuBackgroundDrawsNothingDuringPlay) {
    // Called directly, without the clearing a whole frame does, the function must leave this fill
    // as it is. The empty cache then shows that it did not even ask for a picture.
    SDL_FillRect(worldSurface(), nullptr, SDL_MapRGB(worldSurface()->format, 1, 2, 3));
    world.game.state = GamePlay;
    drawMenuBackground(&world.game);
    EXPECT_EQ(pixelAt(worldSurface(), 10, 10), (Rgba{1, 2, 3, 255}));
    EXPECT_TRUE(world.imageCache->pictures.empty());
}

// The pacing sleeps out what is left of 16 ms, counted from the frame's start.
TEST(TimerTest, SleepsOutTheRestOfTheFrame) {
    struct Case {
        uint32_t work;
        std::vector<uint32_t> sleeps;
    };
    // With 10 ms of work, 6 are slept. From 16 ms on there must be no call to sleep at all; at 40,
    // an unsigned 16 - 40 would wrap to a sleep of weeks.
    for (const Case& c :
         {Case{0, {16}}, Case{10, {6}}, Case{15, {1}}, Case{16, {}}, Case{40, {}}}) {
        // A new clock for each case, so that the list of sleeps holds only this case's.
        FakeClock clock;
        Timer timer;
        timer.startFrame();
        FakeClock::now += c.work;
        timer.pace();
        EXPECT_EQ(FakeClock::sleeps, c.sleeps) << c.work << " ms of work";
    }
    SDL_Quit();
}

TEST(TimerTest, CountsAcrossTheWrapOfTheTickCounter) {
    FakeClock clock;
    Timer timer;
    // Six ticks before the 32-bit counter returns to 0. Unsigned subtraction still gives the right
    // time across the wrap: 4 - 0xFFFFFFFA is 10, which leaves 6 ms to sleep.
    FakeClock::now = 0xFFFFFFFAu;
    timer.startFrame();
    FakeClock::now += 10;  // wraps around to 4
    timer.pace();
    EXPECT_EQ(FakeClock::sleeps, (std::vector<uint32_t>{6}));
    SDL_Quit();
}

TEST_F(MenuPictureTest, LeavesTheClearColourAroundASmallerPicture) {
    dir.writePicture(assets::mainMenuPicture.name, smallPicture());
    world.emplace();
    runMenuFrame(&world->game);

    // The picture covers x from 0 to 299 and y from 0 to 199. This is its last pixel; the next two
    // lie just past its right and lower edges.
    EXPECT_EQ(pixelAt(worldSurface(), 299, 199), (Rgba{200, 40, 160, 255}));
    EXPECT_EQ(pixelAt(worldSurface(), 300, 100), clearColour);
    EXPECT_EQ(pixelAt(worldSurface(), 100, 200), clearColour);
    EXPECT_EQ(pixelAt(worldSurface(), 599, 599), clearColour);
}

TEST_F(MenuPictureTest, AMissingMenuPictureIsReportedOnceWhenFirstShownAndTheMenuStillWorks) {
    for (GameState state : {MenuMain, MenuPause, MenuExit}) {
        const assets::Asset& picture = state == MenuMain    ? assets::mainMenuPicture
                                       : state == MenuPause ? assets::pauseMenuPicture
                                                            : assets::endScreenPicture;
        WorkingDirectory data;  // a whole data/ for each menu
        data.removePicture(picture.name);
        CapturedOutput output;
        world.emplace();
        EXPECT_EQ(output.err(), "") << "reported before it is shown: " << picture.path;
        world->game.state = state;
        // Five frames ask for the missing picture, but the error output must hold a single line.
        for (int i = 0; i < 5; ++i) {
            runMenuFrame(&world->game);
        }
        EXPECT_EQ(output.err(), pictureErrorLine(picture));
        EXPECT_EQ(pixelAt(worldSurface(), 300, 300), clearColour);
        pushKey(SDLK_SPACE, true);
        runMenuFrame(&world->game);
        EXPECT_EQ(world->game.state, GamePlay);
        // The world is a member and would outlive this round's folder and output capture, so it is
        // ended before they are.
        world.reset();
    }
}

TEST_F(MenuPictureTest, ThePauseAndEndPicturesAreReadBeforeTheyAreFirstShown) {
    world.emplace();
    // As the game starts: the main menu shown, then the rest read.
    runMenuFrame(&world->game);
    // Reads the pictures that the first frame did not need; it has to come before the files are
    // removed below.
    world->objects.finishStarting();
    // Gone from the disk now: only a picture read at the start can be shown.
    dir.removePicture(assets::pauseMenuPicture.name);
    dir.removePicture(assets::endScreenPicture.name);
    CapturedOutput output;
    for (GameState state : {MenuPause, MenuExit}) {
        world->game.state = state;
        runMenuFrame(&world->game);
        EXPECT_NE(pixelAt(worldSurface(), 300, 300), clearColour) << state;
    }
    EXPECT_EQ(output.err(), "");
}
