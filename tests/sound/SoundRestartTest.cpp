// A sound started again while the audio thread is held up: what SDL's disk
// audio driver writes is checked for a cut, a jump no sound of ours makes.
#include "DamagedFiles.h"
#include "SoundMeasure.h"
#include "TestWorld.h"
#include "sound/Sound.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int plateau = 8000;
constexpr int rampSamples = 100;
constexpr size_t plateauSamples = 60000;
constexpr size_t bufferSamples = 512;

// A level effect of our own: a short ramp up, a long flat top, a ramp down.
// Its own largest step is a ramp's; a sound cut on its top jumps by
// thousands.
std::string plateauWav() {
    std::string data;
    auto add = [&data](int sample) {
        const auto value = static_cast<uint16_t>(static_cast<int16_t>(sample));
        data += static_cast<char>(value & 0xff);
        data += static_cast<char>(value >> 8);
    };
    for (int i = 0; i < rampSamples; ++i) {
        add(plateau * i / rampSamples);
    }
    for (size_t i = 0; i < plateauSamples; ++i) {
        add(plateau);
    }
    for (int i = rampSamples; i > 0; --i) {
        add(plateau * i / rampSamples);
    }
    WavFields fields;
    fields.dataSize = fields.dataBytes = static_cast<uint32_t>(data.size());
    std::string file = wavFile(fields);
    return file.replace(file.size() - data.size(), data.size(), data);
}

class SoundRestartTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvn-sound-XXXXXX").string();
        directory = mkdtemp(pattern.data());
        fs::create_directory(directory / "data");
        const char* name = assets::soundOf(Effect::nextLevel).name;
        std::FILE* file = std::fopen((directory / "data" / name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string bytes = plateauWav();
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        previous = fs::current_path();
        fs::current_path(directory);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", stream().c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);  // a buffer of 23 ms every 5
    }

    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        fs::current_path(previous);
        fs::remove_all(directory);
    }

    fs::path stream() const { return directory / "audio.raw"; }

    size_t samplesWritten() const {
        std::error_code error;
        const auto bytes = fs::file_size(stream(), error);
        return error ? 0 : static_cast<size_t>(bytes) / 2;
    }

    // True once the driver has written that many samples more.
    bool waitForSamples(size_t more) const {
        const size_t from = samplesWritten();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (samplesWritten() < from + more) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    fs::path directory;
    fs::path previous;
};

int loudest(const std::vector<int16_t>& samples) {
    int largest = 0;
    for (int16_t sample : samples) {
        largest = std::max(largest, std::abs(static_cast<int>(sample)));
    }
    return largest;
}

}  // namespace

// Held by the lock, the audio thread fades nothing while the game starts the
// sound on every one of its channels and once more; then it plays again.
// The sound on its flat top must fade, never jump to a start.
TEST_F(SoundRestartTest, ASoundRestartedFasterThanTheAudioFadesIsNeverCut) {
    CapturedOutput output;  // the other effects are missing here, and said so
    {
        Sound sound(false);
        ASSERT_TRUE(sound.start());
        ASSERT_TRUE(sound.opened());
        sound.play(Effect::nextLevel);
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(waitForSamples(2 * bufferSamples));  // on its flat top by now
            SDL_LockAudio();
            for (int restart = 0; restart < 5; ++restart) {
                sound.play(Effect::nextLevel);
            }
            SDL_UnlockAudio();
        }
        ASSERT_TRUE(waitForSamples(plateauSamples + 4 * bufferSamples));
    }
    const std::vector<int16_t> samples = readRawSamples(stream().string());
    EXPECT_GE(loudest(samples), plateau) << "the sound was never heard";
    // Its ramps, and fades of 5 ms from the top, a few at once.
    EXPECT_LE(largestStep(samples), 1000) << "a restarted sound was cut";
}
