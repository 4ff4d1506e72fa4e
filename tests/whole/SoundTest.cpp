// The sound as the real game plays it, caught by SDL's disk audio driver;
// and the game without a device, muted, or short of a sound file.
#include "GameSession.h"
#include "SoundStream.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::vector<int16_t> effect(const std::string& name) {
    return readWavSamples(std::string(KORVN_DATA_DIR) + "/" + name);
}

// The window column of the takeable coin nearest the figure's middle, if
// one is in view.
std::optional<int> nearestCoin(const Canvas& shot) {
    std::optional<int> nearest;
    for (int y = 0; y < 505; y += 2) {
        for (int x = 0; x < 600; ++x) {
            if (shot.at(x, y) == brightGold &&
                (!nearest || std::abs(x - 322) < std::abs(*nearest - 322))) {
                nearest = x;
            }
        }
    }
    return nearest;
}

class SoundTest : public testing::Test {
protected:
    std::optional<GameSession> game;

    // The game started, out of the main menu and at rest on the floor.
    void startPlaying(const GameOptions& options = {}) {
        game.emplace(options);
        ASSERT_TRUE(game->startPlay());
    }

    // The figure has come to rest.
    bool settled() { return game->waitUntilStill(); }

    // Walks until a takeable coin is right above or below the figure.
    bool walkUnderACoin() {
        for (int step = 0; step < 400; ++step) {
            Canvas shot = game->screenshot();
            std::optional<int> coin = nearestCoin(shot);
            if (coin && std::abs(*coin - 322) <= 12) {
                return true;
            }
            KeySym key = coin && *coin < 322 ? XK_a : XK_d;
            game->keyDown(key);
            pauseFor(20);
            game->keyUp(key);
        }
        return false;
    }
};

}  // namespace

// Turned upside down, the figure walks under a coin; turned upright and
// upside down again, it falls through the coin and takes it.
TEST_F(SoundTest, TurningTheLevelAndTakingACoinAreHeard) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    game->tap(XK_space);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(walkUnderACoin());
    ASSERT_TRUE(settled());
    game->tap(XK_space);
    ASSERT_TRUE(settled());
    game->tap(XK_space);
    ASSERT_TRUE(settled());
    game->close();
    ASSERT_EQ(game->waitForExit(), 0);
    EXPECT_EQ(game->err(), "");

    std::vector<int16_t> heard = readRawSamples(game->directory() + "/audio.raw");
    for (const char* name : {assets::soundOf(assets::Effect::upsideDown).name,
                             assets::soundOf(assets::Effect::upright).name,
                             assets::soundOf(assets::Effect::coin).name}) {
        EXPECT_GT(bestMatch(heard, effect(name)), 0.9) << name;
    }
    // A sound that was never played is not found.
    EXPECT_LT(bestMatch(heard, effect(assets::soundOf(assets::Effect::endScreen).name)), 0.5);
}

TEST_F(SoundTest, MutedTheGamePlaysNoSound) {
    GameOptions options;
    options.arguments = {"--mute"};
    ASSERT_NO_FATAL_FAILURE(startPlaying(options));
    game->tap(XK_space);
    ASSERT_TRUE(settled());
    game->close();
    ASSERT_EQ(game->waitForExit(), 0);
    EXPECT_EQ(game->out(), startupLines);
    EXPECT_EQ(game->err(), "");
    // Muted, the game never opens audio: SDL's disk driver, which writes out
    // every stream it is given (as the test above hears), leaves no file.
    EXPECT_FALSE(fs::exists(game->directory() + "/audio.raw"));
}

// ALSA's library writes lines of its own when it finds no device; none of
// them may reach the player's console.
TEST_F(SoundTest, WithoutAnAudioDeviceTheGamePlaysSilentlyAndSaysNothing) {
    GameOptions options;
    options.environment = {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "no-such-device"}};
    ASSERT_NO_FATAL_FAILURE(startPlaying(options));
    game->tap(XK_space);
    game->close();
    EXPECT_EQ(game->waitForExit(), 0);
    EXPECT_EQ(game->out(), startupLines);
    EXPECT_EQ(game->err(), "");
}

TEST_F(SoundTest, AMissingSoundFileIsReportedOnceAndTheGamePlaysOn) {
    GameOptions options;
    options.leftOut = {assets::soundOf(assets::Effect::upright).name};
    ASSERT_NO_FATAL_FAILURE(startPlaying(options));
    for (int turn = 0; turn < 4; ++turn) {
        game->tap(XK_space);
        ASSERT_TRUE(settled());
    }
    game->close();
    ASSERT_EQ(game->waitForExit(), 0);
    EXPECT_EQ(game->err(), soundErrorLine(assets::soundOf(assets::Effect::upright)));
    std::vector<int16_t> heard = readRawSamples(game->directory() + "/audio.raw");
    EXPECT_GT(bestMatch(heard, effect(assets::soundOf(assets::Effect::upsideDown).name)), 0.9);
}

// Holding "=" runs through every level: the next level's fanfare starts
// again each frame, and the one playing fades out instead of being cut,
// so the stream never jumps more than the effects do themselves. Then
// every space on the end screen finds the last level finished again: the
// end jingle is heard once, for the one arrival.
TEST_F(SoundTest, RestartsFadeAndTheEndJingleIsHeardOncePerArrival) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    game->keyDown(XK_equal);
    ASSERT_TRUE(game->waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::endScreenPicture.name); }));
    game->keyUp(XK_equal);
    // Each space plays a frame that finds the level finished again: the
    // next space waits until the game is back on the end screen.
    for (int i = 0; i < 3; ++i) {
        const size_t taken = game->played().eventsTaken();
        game->tap(XK_space);
        ASSERT_TRUE(game->waitUntilPlayed(
            [taken](const PlayedFrames& played) { return played.eventsTaken() >= taken + 2; }));
        ASSERT_TRUE(game->waitForFrames(3));
    }
    // Time enough for a jingle started again to be heard whole: the stream
    // has grown by a jingle's length since the last arrival.
    const std::string audio = game->directory() + "/audio.raw";
    const size_t arrived = readRawSamples(audio).size();
    const size_t jingleLength = effect(assets::soundOf(assets::Effect::endScreen).name).size();
    ASSERT_TRUE(pollUntil([&] { return readRawSamples(audio).size() >= arrived + jingleLength; },
                          GameSession::deadline));
    game->close();
    ASSERT_EQ(game->waitForExit(), 0);

    std::vector<int16_t> heard = readRawSamples(game->directory() + "/audio.raw");
    const std::vector<int16_t> jingle = effect(assets::soundOf(assets::Effect::endScreen).name);
    EXPECT_EQ(timesHeard(heard, jingle), 1) << bestMatch(heard, jingle);
    // Only these two play here.
    int ownSteps = std::max(largestStep(jingle),
                            largestStep(effect(assets::soundOf(assets::Effect::nextLevel).name)));
    EXPECT_LE(largestStep(heard), ownSteps * 3 / 2) << "a restarted effect was cut";
}
