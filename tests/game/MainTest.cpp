/*
 * Plays the whole game from its main to its return and checks the exit status and the text it
 * prints. runMain turns a list of steps into a script that runs inside the fake clock's sleep, so
 * what a step pushes is waiting when the next frame looks for events. The folder and the output
 * capture are set up before runMain, because pictures are read and lines printed during the run.
 * The tests cover an ordinary close, missing pictures and a start without video.
 */
#include "TestWorld.h"
#include "game/Main.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Runs the game's main; each frame ends in a sleep of the fake clock, where
// the script pushes what arrives before the next frame, one step a frame.
int runMain(std::vector<std::function<void()>> script) {
    size_t frame = 0;
    // The lambda holds references to frame and script, so it is taken off the clock again before
    // runMain returns. Past the last step nothing more is pushed: a script for a game that does
    // start has to end it itself.
    FakeClock::atSleep = [&]() {
        if (frame < script.size()) {
            script[frame]();
        }
        ++frame;
    };
    char name[] = "korvn";
    char* argv[] = {name, nullptr};
    int status = korvn::main(1, argv);
    FakeClock::atSleep = nullptr;
    SDL_Quit();
    return status;
}

class MainTest : public testing::Test {
protected:
    FakeClock clock;
};

}  // namespace

TEST_F(MainTest, WritesTheStartupLinesAndEndsWithZeroWhenClosedInTheMenu) {
    WorkingDirectory dir;
    CapturedOutput output;

    int status = runMain({pushQuit});

    EXPECT_EQ(status, 0);
    EXPECT_EQ(output.out(), startupLines);
    EXPECT_EQ(output.err(), "");
}

TEST_F(MainTest, EndsWithZeroWhenClosedDuringPlay) {
    WorkingDirectory dir;
    CapturedOutput output;

    // Space leaves the menu and the empty step lets a frame pass before the close request, which
    // therefore arrives during play.
    int status = runMain({[] { pushKey(SDLK_SPACE, true); }, [] {}, pushQuit});

    EXPECT_EQ(status, 0);
    EXPECT_EQ(output.err(), "");
}

TEST_F(MainTest, AMissingFigureIsReportedBetweenTheInputAndTheCharacter) {
    WorkingDirectory dir({assets::figureSheet.name});
    // Both streams go into one text here, since the place of the error line among the startup
    // lines is what counts.
    CapturedOutput output(true);

    EXPECT_EQ(runMain({pushQuit}), 0);
    EXPECT_EQ(output.merged(),
              "Initiating Game.\n"
              "_________________\n\n"
              "Display Created.\n"
              "Input created.\n" +
                  pictureErrorLine(assets::figureSheet) +
                  "Character created.\n"
                  "New Level created.\n");
}

TEST_F(MainTest, EveryMissingPictureIsReportedOnceAndTheGameStillRuns) {
    std::set<std::string> all;
    for (const assets::Asset* picture : assets::pictures) {
        all.insert(picture->name);
    }
    WorkingDirectory dir(all);
    CapturedOutput output;

    // Space shows the level, Escape the pause menu, and the empty step leaves a frame for the
    // pause picture before the game closes.
    int status = runMain(
        {[] { pushKey(SDLK_SPACE, true); }, [] { pushKey(SDLK_ESCAPE, true); }, [] {}, pushQuit});

    EXPECT_EQ(status, 0);
    EXPECT_EQ(output.out(), startupLines);
    // Every picture but the end screen's, which this run never shows.
    for (const assets::Asset* picture : assets::pictures) {
        std::string line = pictureErrorLine(*picture);
        EXPECT_EQ(output.err().find(line) != std::string::npos,
                  picture != &assets::endScreenPicture)
            << picture->name;
    }
    std::string err = output.err();
    // The search above would not notice a line printed twice; counting the line ends does.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 9);
}

TEST_F(MainTest, WithoutVideoSaysSoAndEndsWithOne) {
    WorkingDirectory dir;
    CapturedOutput output;
    // The value is copied into a string because getenv's pointer need not stay valid once the
    // variable is unset. Without DISPLAY the x11 driver has no server to open, so SDL's video
    // fails to start.
    std::string display = getenv("DISPLAY") != nullptr ? getenv("DISPLAY") : "";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");

    int status = runMain({});

    // The environment belongs to the whole process, so the dummy driver is put back for the tests
    // that run after this one.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!display.empty()) {
        setenv("DISPLAY", display.c_str(), 1);
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(output.out(), "Initiating Game.\n_________________\n\n");
    // rfind from position 0 tests only the beginning of the text; what follows is SDL's own
    // wording.
    EXPECT_EQ(output.err().rfind("Error: could not initialise SDL video: ", 0), 0u) << output.err();
    std::string err = output.err();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}
