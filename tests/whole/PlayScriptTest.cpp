// ./play.sh as a person runs it: on a machine with only the game's packages
// it builds the game and brings it up from the project's root.
#include "GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A build folder of the test's own, in place of the checkout's build/.
class PlayScriptTest : public testing::Test {
protected:
    fs::path folder;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvn-play-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    GameOptions playScript() const {
        GameOptions options;
        options.program = KORVN_SOURCE_DIR "/play.sh";
        options.pictures = false;  // it finds them under the project's root
        options.environment["KORVN_BUILD_DIR"] = (folder / "build").string();
        return options;
    }
};

}  // namespace

// Configured as play.sh configures it, but with every package that only the
// tests and the benchmark use made unfindable.
TEST_F(PlayScriptTest, BuildsTheGameWithoutTheTestToolsAndShowsItsMainMenu) {
#ifdef KORVN_SANITIZED_GAME
    GTEST_SKIP() << "play.sh builds a release game of its own; the release suite runs this";
#endif
    fs::path build = folder / "build";
    std::string configure = "cd '" KORVN_SOURCE_DIR
                            "' && bash -c 'source tools/build.sh && "
                            "configure_game \"$0\" "
                            "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON "
                            "-DCMAKE_DISABLE_FIND_PACKAGE_GMock=ON "
                            "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "
                            "-DCMAKE_DISABLE_FIND_PACKAGE_X11=ON "
                            "-DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON "
                            "&& build_game \"$0\"' '" +
                            build.string() + "' > '" + (folder / "build.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(configure.c_str()), 0) << readFile((folder / "build.log").string());
    ASSERT_TRUE(fs::exists(build / "korvn"));
    EXPECT_FALSE(fs::exists(build / "tests"));

    GameSession game(playScript());
    expectMainMenuAndACleanClose(game);
}

TEST_F(PlayScriptTest, WithoutADisplaySaysSoAndFails) {
    GameOptions options = playScript();
    options.display = false;
    GameSession game(options);
    EXPECT_EQ(game.waitForExit(), 1);
    EXPECT_NE(game.err().find("needs a graphical display"), std::string::npos) << game.err();
    EXPECT_EQ(game.out(), "");
    EXPECT_FALSE(fs::exists(folder / "build"));
}
