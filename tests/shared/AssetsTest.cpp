// The game's list of the files it reads, held against the tests' own.
#include "GameFacts.h"
#include "shared/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

TEST(AssetsTest, TheGameReadsThePicturesAndSoundsTheTestsExpect) {
    std::vector<std::string> pictures;
    for (const assets::Asset* picture : assets::pictures) {
        pictures.push_back(picture->name);
        EXPECT_EQ(std::string(picture->path), std::string("data//") + picture->name);
    }
    EXPECT_EQ(pictures, expectedPictureNames());

    std::vector<std::string> sounds;
    for (const assets::Asset& sound : assets::sounds) {
        sounds.push_back(sound.name);
        EXPECT_EQ(std::string(sound.path), std::string("data//") + sound.name);
    }
    EXPECT_EQ(sounds, expectedSoundNames());
    EXPECT_STREQ(assets::soundOf(assets::Effect::jump).name, "jump.wav");
    EXPECT_STREQ(assets::soundOf(assets::Effect::resume).name, "resume.wav");
}

// data/ is installed as a whole, so it must hold what the game reads and
// nothing else.
TEST(AssetsTest, DataHoldsExactlyTheFilesTheGameReads) {
    std::set<std::string> inData;
    for (const auto& entry : fs::directory_iterator(KORVN_DATA_DIR)) {
        inData.insert(entry.path().filename().string());
    }
    std::set<std::string> read(expectedPictureNames().begin(), expectedPictureNames().end());
    read.insert(expectedSoundNames().begin(), expectedSoundNames().end());
    EXPECT_EQ(inData, read);
}
