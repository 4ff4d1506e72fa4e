// The sound effects: made again from their sources and held against data/.
#include "GameFacts.h"
#include "Helpers.h"
#include "SoundMeasure.h"
#include "Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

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

// Every note's wave, held at its pitch, carries no false tones: what a
// wave drawn sample by sample folds back from above half the sample rate.
TEST(SoundSourcesTest, EveryNoteIsBandLimited) {
    EffectSource source = readEffects(SOUND_SOURCES);
    ASSERT_EQ(source.error, "");
    for (const Effect& effect : source.effects) {
        for (const Note& note : effect.notes) {
            if (note.wave != Note::Wave::square && note.wave != Note::Wave::triangle) {
                continue;
            }
            for (double hz : {note.fromHz, note.toHz}) {
                Note held = note;
                held.fromHz = held.toHz = hz;
                held.milliseconds = 300;
                held.attackMs = held.releaseMs = 0;
                double depth = falseToneDepth(render({effect.name, {held}}), hz);
                EXPECT_GE(depth, 40.0) << effect.name << " at " << hz << " Hz";
            }
        }
    }
}

namespace {

bool fanfare(assets::Effect effect) {
    return effect == assets::Effect::nextLevel || effect == assets::Effect::endScreen;
}

}  // namespace

// Measured as a laptop's speakers play them (through a 300 Hz high-pass,
// the loudest 50 ms): all within 6 dB of each other, and the fanfares no
// louder than what the player does.
TEST(SoundSourcesTest, TheEffectsAreEvenlyLoudOnSmallSpeakers) {
    double loudest = -1000;
    double quietest = 0;
    double quietestAction = 0;
    double loudestFanfare = -1000;
    for (size_t i = 0; i < assets::effectCount; ++i) {
        const auto effect = static_cast<assets::Effect>(i);
        double level = loudness(committedSamples(assets::sounds[i].name), true);
        std::cout << assets::sounds[i].name << ": " << level << " dBFS\n";
        loudest = std::max(loudest, level);
        quietest = std::min(quietest, level);
        if (fanfare(effect)) {
            loudestFanfare = std::max(loudestFanfare, level);
        } else {
            quietestAction = std::min(quietestAction, level);
        }
    }
    EXPECT_LE(loudest - quietest, 6.0);
    EXPECT_LE(loudestFanfare, quietestAction);
}

// Building and removing are heard on small speakers, not only on large ones.
TEST(SoundSourcesTest, BuildingAndRemovingCarryWhatSmallSpeakersPlay) {
    for (assets::Effect effect : {assets::Effect::build, assets::Effect::remove}) {
        std::vector<int16_t> samples = committedSamples(assets::soundOf(effect).name);
        EXPECT_GE(loudness(samples, true), loudness(samples, false) - 6.0)
            << assets::soundOf(effect).name;
    }
}

// Going on from the pause has a sound of its own, not nearly the jump's:
// other waves, or other notes, or slides of another reach.
TEST(SoundSourcesTest, ResumingSoundsUnlikeJumping) {
    EffectSource source = readEffects(SOUND_SOURCES);
    ASSERT_EQ(source.error, "");
    auto notesOf = [&source](const assets::Effect effect) {
        std::string name = assets::soundOf(effect).name;
        for (const Effect& candidate : source.effects) {
            if (candidate.name + ".wav" == name) {
                return candidate.notes;
            }
        }
        return std::vector<Note>{};
    };
    std::vector<Note> resume = notesOf(assets::Effect::resume);
    std::vector<Note> jump = notesOf(assets::Effect::jump);
    ASSERT_FALSE(resume.empty());
    auto near = [](double a, double b) { return std::abs(a - b) <= 0.1 * std::max(a, b); };
    bool alike = resume.size() == jump.size();
    for (size_t i = 0; alike && i < resume.size(); ++i) {
        alike = resume[i].wave == jump[i].wave && near(resume[i].fromHz, jump[i].fromHz) &&
                near(resume[i].toHz, jump[i].toHz);
    }
    EXPECT_FALSE(alike);
}
