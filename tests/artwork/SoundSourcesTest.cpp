// The sound effects: made again from their sources and held against data/.
#include "GameFacts.h"
#include "Helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(SoundSourcesTest, TheCommittedSoundsAreWhatTheSourcesMake) {
    std::string pattern = (fs::temp_directory_path() / "korvn-sound-XXXXXX").string();
    fs::path out = mkdtemp(pattern.data());
    std::string command = std::string(MAKE_SOUNDS) + " " + SOUND_SOURCES + " " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    size_t made = 0;
    for (const auto& entry : fs::directory_iterator(out)) {
        ++made;
        std::string name = entry.path().filename().string();
        std::string committed = readFile(std::string(KORVN_DATA_DIR) + "/" + name);
        EXPECT_FALSE(committed.empty()) << name << " is not in data/";
        EXPECT_TRUE(readFile(entry.path().string()) == committed)
            << name << " differs: run cmake --build build --target sound-data";
    }
    EXPECT_EQ(made, assets::effectCount);
    fs::remove_all(out);
}

// 16-bit mono at 22050 a second, the rate the game opens audio at, so that
// SDL_mixer plays each effect sample for sample; short, and soft.
TEST(SoundSourcesTest, EveryEffectIsShortSoftAndInTheGamesFormat) {
    for (const assets::Asset& sound : assets::sounds) {
        const std::string name = sound.name;
        std::string bytes = readFile(std::string(KORVN_DATA_DIR) + "/" + name);
        ASSERT_GE(bytes.size(), 44u) << name;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << name;
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << name;
        auto number = [&bytes](size_t at, size_t size) {
            uint32_t value = 0;
            for (size_t i = 0; i < size; ++i) {
                value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
            }
            return value;
        };
        EXPECT_EQ(number(20, 2), 1u) << name;                            // PCM
        EXPECT_EQ(number(22, 2), 1u) << name;                            // mono
        EXPECT_EQ(number(24, 4), uint32_t{assets::sampleRate}) << name;  // samples a second
        EXPECT_EQ(number(34, 2), 16u) << name;                           // bits a sample
        size_t samples = (bytes.size() - 44) / 2;
        EXPECT_GT(samples, 0u) << name;
        EXPECT_LE(samples, assets::sampleRate * 6u / 5) << name << " lasts over 1.2 s";
        int loudest = 0;
        for (size_t i = 0; i < samples; ++i) {
            int sample = static_cast<int16_t>(number(44 + 2 * i, 2));
            loudest = std::max(loudest, std::abs(sample));
        }
        EXPECT_LE(loudest, 32767 / 3) << name << " is loud";
        EXPECT_GT(loudest, 0) << name << " is silent";
    }
}
