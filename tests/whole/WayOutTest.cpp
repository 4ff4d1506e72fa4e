// There is always a way out, and no request is lost: whatever a recording,
// a controls file, a signal or a pad brings, the player can leave the full
// screen and the game, and a close request or a signal is taken at once.
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The kept play through several levels: forty seconds in real time.
const std::string keptPlay = KORVN_SOURCE_DIR "/tests/recordings/level-won.korvnrec";

bool showsMainMenu(const Canvas& shot) {
    return showsPicture(shot, assets::mainMenuPicture.name);
}

// A full screen of the tests' 800 x 700 screen: the picture at scale 1,
// centred, on the clear colour.
bool fullScreenPlay(const Canvas& shot) {
    return shot.width == 800 && shot.at(5, 5) == clearColour &&
           shot.at(100 + 300, 50 + 250) != clearColour;
}

std::string verdictOf(GameSession& game) {
    const std::string out = game.out();
    const size_t at = out.find("Replayed ");
    return at == std::string::npos ? "" : out.substr(at);
}

}  // namespace

// A replay in full screen holds the keyboard: Escape still ends it.
TEST(WayOutTest, EscapeEndsAReplayInFullScreen) {
    GameOptions options;
    options.arguments = {"--replay", keptPlay, "--fullscreen", "--mute"};
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForWholeScreen(fullScreenPlay));
    game.moveMouseOnScreen(400, 350);
    game.tap(XK_Escape);
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_NE(verdictOf(game).find(": Escape was pressed\n"), std::string::npos) << game.out();
    EXPECT_EQ(game.err(), "");
}

// F11 takes a replay out of full screen, and its window can be closed.
TEST(WayOutTest, F11TakesAReplayOutOfFullScreen) {
    GameOptions options;
    options.arguments = {"--replay", keptPlay, "--fullscreen", "--mute"};
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForWholeScreen(fullScreenPlay));
    game.moveMouseOnScreen(400, 350);
    game.tap(XK_F11);
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return shot.width == 600 && shot.at(300, 250) != clearColour; }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_NE(verdictOf(game).find(": the window was closed\n"), std::string::npos) << game.out();
}

// The last picture of a replay is kept through F11, in either mode, until
// Escape.
TEST(WayOutTest, AReplaysLastPictureGoesWithF11AndEscapeEndsIt) {
    const std::string recording =
        (fs::temp_directory_path() / ("held-" + std::to_string(getpid()) + ".korvnrec")).string();
    ASSERT_TRUE(makeScriptedPlay("held-jump-rest", 16, recording));
    GameOptions options;
    options.arguments = {"--replay", recording, "--mute"};
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(
        pollUntil([&] { return verdictOf(game).find("ends as it did") != std::string::npos; },
                  GameSession::deadline))
        << game.out();
    ASSERT_TRUE(game.waitForScreen(showsLevelAboveTheFigure));
    const Canvas last = game.screenshot();
    game.tap(XK_F11);
    EXPECT_TRUE(game.waitForWholeScreen([&](const Canvas& shot) {
        return shot.width == 800 && sameRegion(shot, 100, 50, last, 0, 0, 600, 600);
    })) << "the last picture, in full screen";
    game.moveMouseOnScreen(400, 350);
    game.tap(XK_F11);
    EXPECT_TRUE(game.waitForScreen([&](const Canvas& shot) {
        return shot.width == 600 && shot.pixels == last.pixels;
    })) << "the last picture, in the window again";
    game.moveMouse(300, 300);
    game.tap(XK_Escape);
    EXPECT_EQ(game.waitForExit(), 0);
    fs::remove(recording);
}

// SDL turns a SIGTERM into the close request, which would be lost had SDL
// emptied its queue after it came; in a replay, the signal is named.
TEST(WayOutTest, ASignalRightAfterTheWindowOpensEndsTheGame) {
    for (int signal : {SIGTERM, SIGINT}) {
        GameSession game;
        ASSERT_TRUE(game.waitForWindow());
        game.sendSignal(signal);
        EXPECT_EQ(game.waitForExit(), 0) << signal;
        EXPECT_EQ(game.err(), "") << signal;
    }
    GameOptions options;
    options.arguments = {"--replay", keptPlay, "--mute"};
    GameSession replay(options);
    ASSERT_TRUE(replay.waitForWindow());
    ASSERT_TRUE(replay.waitForScreen(showsLevelAboveTheFigure));
    replay.sendSignal(SIGTERM);
    EXPECT_EQ(replay.waitForExit(), 0);
    EXPECT_NE(verdictOf(replay).find(": a signal asked the game to end (SIGTERM)\n"),
              std::string::npos)
        << replay.out();
}

// F11 cannot be given to an action: the line is named and left out, and F11
// still switches the screen.
TEST(WayOutTest, AControlsLineThatBindsF11IsLeftOut) {
    const std::string controls =
        (fs::temp_directory_path() / ("f11-controls-" + std::to_string(getpid()))).string();
    std::ofstream(controls) << "jump = f11\n";
    GameOptions bound;
    bound.arguments = {"--controls", controls};
    GameSession played(bound);
    ASSERT_TRUE(played.waitForWindow());
    ASSERT_TRUE(played.waitForScreen(showsMainMenu));
    played.tap(XK_F11);
    EXPECT_TRUE(played.waitForWholeScreen([](const Canvas& shot) {
        return shot.width == 800 && shot.at(5, 5) == clearColour &&
               sameRegion(shot, 100, 50, dataPicture(assets::mainMenuPicture.name), 0, 0, 600, 600);
    }));
    played.close();
    EXPECT_EQ(played.waitForExit(), 0);
    EXPECT_EQ(played.err(), "korvn: " + controls +
                                ":1: \"f11\" switches between the window and full screen, for "
                                "no action\n");
    fs::remove(controls);
}

// A pad plugged in while a menu is shown is opened there, which has SDL
// empty its event queue: the close request that came meanwhile still ends
// the game.
TEST(WayOutTest, ACloseWhileAPadIsOpenedEndsTheGame) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        GameOptions options;
        options.pad = true;
        options.padPluggedIn = false;
        GameSession game(options);
        ASSERT_TRUE(game.waitForWindow());
        ASSERT_TRUE(game.waitForScreen(showsMainMenu));
        game.plugInPad();
        game.close();
        EXPECT_EQ(game.waitForExit(), 0) << "attempt " << attempt;
    }
}

namespace {

// The desktop's number of the left stick's axis.
constexpr int padStickX = 0;

bool walkEvent(const PlayedFrame& frame) {
    return (frame.event == PlayedFrame::keyDown || frame.event == PlayedFrame::keyUp) &&
           (frame.symbol == 'a' || frame.symbol == 'd');
}

}  // namespace

// 300 walks of the stick in a second make a game event each, one a frame:
// the close request that comes after them goes first, not five seconds on.
TEST(WayOutTest, ACloseAfterABurstOfPadEventsGoesFirst) {
    GameOptions options;
    options.pad = true;
    GameSession game(options);
    ASSERT_TRUE(game.startPlay());
    for (int batch = 0; batch < 30; ++batch) {
        for (int i = 0; i < 10; ++i) {
            game.padAxis(padStickX, i % 2 == 0 ? 30000 : 0);
        }
        pauseFor(33);
    }
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    const PlayedFrames played = game.played();
    ASSERT_FALSE(played.frames.empty());
    EXPECT_EQ(played.frames.back().event, PlayedFrame::quit);
    const auto walks = std::count_if(played.frames.begin(), played.frames.end(), walkEvent);
    EXPECT_LT(walks, 200) << "the close waited behind the pad's walks";
}

// A pad whose device went away while its file stays open reads nothing
// more: it lets go of its walk, as one unplugged does. Were the walk still
// held, a would walk nowhere: the two take each other out.
TEST(WayOutTest, APadThatCanNoLongerBeReadLetsGo) {
    GameOptions options;
    options.pad = true;
    GameSession game(options);
    ASSERT_TRUE(game.startPlay());
    const Canvas before = game.screenshot();
    game.padAxis(padStickX, 30000);
    ASSERT_TRUE(game.waitForScreen([&](const Canvas& shot) { return !sameScene(shot, before); }));
    game.breakPad();
    ASSERT_TRUE(game.waitUntilStill());
    const Canvas stopped = game.screenshot();
    EXPECT_TRUE(game.holdUntil(XK_a, [&](const Canvas& shot) { return !sameScene(shot, stopped); }))
        << "the stick's walk is still held";
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

// A pad player leaves from a menu with the back button, as the window's
// close button does; in play the button does nothing of its own.
TEST(WayOutTest, ThePadsBackButtonInAMenuEndsTheGame) {
    constexpr int padBack = 6;
    GameOptions options;
    options.pad = true;
    GameSession game(options);
    ASSERT_TRUE(game.startPlay());
    game.tapPad(padBack);
    ASSERT_TRUE(game.waitForFrames(10));
    EXPECT_TRUE(game.running()) << "back left play";
    game.tap(XK_Escape);
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::pauseMenuPicture.name); }));
    game.tapPad(padBack);
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}
