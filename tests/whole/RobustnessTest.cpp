// The real game under rough treatment: unreadable pictures, a long random
// stream of input, and every level built and thrown away.
#include "GameFacts.h"
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string firstHalfOf(const std::string& name) {
    std::string bytes = readFile(std::string(KORVN_DATA_DIR) + "/" + name);
    return bytes.substr(0, bytes.size() / 2);
}

}  // namespace

// Each kind of unreadable file in place of all ten pictures: the game tells
// which, every time it tries one, and plays on to the end screen without them.
TEST(RobustnessTest, UnreadablePicturesAreReportedAndTheGamePlaysOn) {
    enum Kind { missing, empty, truncated, notPng };
    for (Kind kind : {missing, empty, truncated, notPng}) {
        GameOptions options;
        for (const assets::Asset* picture : assets::pictures) {
            const std::string name = picture->name;
            switch (kind) {
                case missing:
                    options.leftOut.insert(name);
                    break;
                case empty:
                    options.files[name] = "";
                    break;
                case truncated:
                    options.files[name] = firstHalfOf(name);
                    break;
                case notPng:
                    options.files[name] = "GIF89a, or so it says\n";
                    break;
            }
        }
        GameSession game(options);
        ASSERT_TRUE(game.waitForWindow()) << kind;
        EXPECT_TRUE(game.waitForScreen(showsClearColourAtTheMiddle)) << kind;
        game.tap(XK_space);
        EXPECT_TRUE(game.waitForScreen(showsLevelAboveTheFigure)) << kind;
        game.tap(XK_Escape);
        EXPECT_TRUE(game.waitForScreen(showsClearColourAtTheMiddle)) << kind;
        game.tap(XK_space);
        EXPECT_TRUE(game.waitForScreen(showsLevelAboveTheFigure)) << kind;
        game.keyDown(XK_equal);
        EXPECT_TRUE(game.waitForScreen(showsClearColourAtTheMiddle)) << kind;
        game.keyUp(XK_equal);
        game.close();

        EXPECT_EQ(game.waitForExit(), 0) << kind;
        EXPECT_EQ(countOf(game.out(), "New Level created.\n"), 12u) << kind;
        std::string err = game.err();
        for (const assets::Asset* picture : assets::pictures) {
            bool ofALevel = picture == &assets::tileSheet || picture == &assets::borderSheet ||
                            picture == &assets::coinPicture ||
                            picture == &assets::ghostCoinPicture || picture == &assets::infoPicture;
            std::string line = pictureErrorLine(*picture);
            EXPECT_EQ(countOf(err, line), ofALevel ? 12u : 1u)
                << picture->name << ", kind " << kind;
        }
        // No other line of the game's own; the libraries may add theirs
        // (libpng names what is wrong inside a cut-off file).
        EXPECT_EQ(countOf("\n" + err, "\nError: "), 65u) << kind;
    }
}

// Replaced levels are let go: after all twelve levels the game holds about
// what it held in the first one (the end screen's picture comes on top).
TEST(RobustnessTest, TheGameDoesNotGrowFromLevelToLevel) {
#ifdef KORVN_SANITIZED_GAME
    GTEST_SKIP() << "the sanitizers' allocator keeps freed memory on purpose";
#endif
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::mainMenuPicture.name); }));
    game.tap(XK_space);
    ASSERT_TRUE(game.waitForScreen(showsLevelAboveTheFigure));
    ASSERT_TRUE(game.waitForFrames(60));
    long first = game.residentKiB();

    game.keyDown(XK_equal);
    ASSERT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::endScreenPicture.name); }));
    game.keyUp(XK_equal);
    ASSERT_TRUE(game.waitForFrames(60));
    long last = game.residentKiB();

    RecordProperty("first_level_kib", static_cast<int>(first));
    RecordProperty("end_screen_kib", static_cast<int>(last));
    std::cout << "resident: " << first << " KiB in the first level, " << last
              << " KiB on the end screen\n";
    EXPECT_GT(first, 0);
    EXPECT_LE(last - first, 2048);
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

// About a minute of a seeded random player: keys tapped and held, clicks and
// drags with every button, space and Escape, and "=" held through the end
// screen and back. The game must stay up, answer the close button, and write
// nothing to standard error.
// The play is recorded; when it fails, the recording is kept and named, to
// be played again with korvn --replay. When it passes, the recording must
// still replay to the state the play ended in.
TEST(RobustnessTest, ARandomPlayerForAMinute) {
    fs::create_directories(KORVN_RECORDINGS_OUT);
    const std::string recording = std::string(KORVN_RECORDINGS_OUT) + "/whole-soak.korvnrec";
    GameOptions options;
    options.arguments = {"--record", recording};
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    std::mt19937 random(20261215);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const KeySym keys[] = {XK_a, XK_d, XK_w, XK_space, XK_Escape, XK_e, XK_Shift_L};
    const KeySym holdable[] = {XK_a, XK_d, XK_w};
    bool held[3] = {false, false, false};

    auto start = std::chrono::steady_clock::now();
    auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bool wentToTheEnd = false;
    while (seconds() < 60) {
        ASSERT_TRUE(game.running()) << "after " << seconds() << " s";
        if (!wentToTheEnd && seconds() > 40) {
            wentToTheEnd = true;
            game.hold(XK_equal, 1500);
            for (int i = 0; i < 3; ++i) {
                game.tap(XK_space);  // back from the end screen, which sends us there again
            }
            continue;
        }
        switch (below(6)) {
            case 0:
                game.tap(keys[below(7)]);
                break;
            case 1: {
                int k = below(3);
                held[k] ? game.keyUp(holdable[k]) : game.keyDown(holdable[k]);
                held[k] = !held[k];
                break;
            }
            case 2:
                game.click(static_cast<unsigned>(1 + below(5)), below(600), below(600));
                break;
            case 3: {
                unsigned button = below(2) == 0 ? 1 : 3;
                game.moveMouse(below(600), below(600));
                game.buttonDown(button);
                for (int step = 0; step < 5; ++step) {
                    game.moveMouse(below(600), below(600));
                    pauseFor(30);
                }
                game.buttonUp(button);
                break;
            }
            case 4:
                game.moveMouse(below(600), below(600));
                break;
            default:
                pauseFor(100);
                break;
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (held[k]) {
            game.keyUp(holdable[k]);
        }
    }
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");

    GameOptions replayed;
    replayed.arguments = {"--replay", recording, "--fast", "--mute"};
    replayed.display = false;
    replayed.chooseDriver = false;
    replayed.environment["SDL_VIDEODRIVER"] = "dummy";
    GameSession replay(replayed);
    EXPECT_EQ(replay.waitForExit(GameSession::fastReplayDeadline), 0)
        << replay.out() << replay.err();
    EXPECT_NE(replay.out().find("the game ends as it did when recorded"), std::string::npos)
        << replay.out();
    if (testing::Test::HasFailure()) {
        ADD_FAILURE() << "The play is kept in " << recording << "; korvn --replay plays it again.";
    } else {
        fs::remove(recording);
    }
}

// Another program destroys the window, in a menu or in play: the game ends
// as when its window is closed, instead of playing on unseen for ever.
TEST(RobustnessTest, AWindowDestroyedByAnotherProgramEndsTheGame) {
    for (bool inPlay : {false, true}) {
        GameSession game;
        if (inPlay) {
            ASSERT_TRUE(game.startPlay());
            game.keyDown(XK_d);  // drawing every frame
        } else {
            // The menu shown: the game is through its start, whichever SDL
            // made the window.
            ASSERT_TRUE(game.waitForWindow());
            ASSERT_TRUE(game.waitForScreen([](const Canvas& shot) {
                return showsPicture(shot, assets::mainMenuPicture.name);
            }));
        }
        game.destroyWindow();
        EXPECT_EQ(game.waitForExit(), 0) << (inPlay ? "in play" : "in the menu");
        EXPECT_EQ(game.err(), "") << (inPlay ? "in play" : "in the menu");
    }
}
