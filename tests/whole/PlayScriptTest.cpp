// ./play.sh as a person runs it: on a machine with only the game's packages
// it builds the game and brings it up from the project's root, the
// README's install line then installs it, and without a display it still
// builds and says how to start the game.
#include "GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class PlayScriptTest : public testing::Test {
protected:
    fs::path folder;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvn-play-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    static GameOptions playScript(const std::string& buildDir) {
        GameOptions options;
        options.program = KORVN_SOURCE_DIR "/play.sh";
        options.pictures = false;  // it finds them under the project's root
        options.environment["KORVN_BUILD_DIR"] = buildDir;
        return options;
    }

    // The suite's own build: play.sh finds it built and only checks it.
    static GameOptions playScriptWithoutADisplay() {
        GameOptions options = playScript(KORVN_BUILD_DIR);
        options.display = false;
        return options;
    }

    // A display number that no server listens on.
    static std::string unusedDisplay() {
        for (int number = 900;; ++number) {
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (!fs::exists(socket) &&
                readFile("/proc/net/unix").find(socket) == std::string::npos) {
                return ":" + std::to_string(number);
            }
        }
    }
};

void expectBuiltButNoWindow(GameSession& game, const std::string& why) {
    EXPECT_EQ(game.waitForExit(), 1);
    EXPECT_NE(game.out().find("Building in "), std::string::npos) << game.out();
    EXPECT_EQ(game.out().find("Starting"), std::string::npos) << game.out();
    EXPECT_NE(game.err().find("The game is built, but it cannot open its window: " + why),
              std::string::npos)
        << game.err();
    EXPECT_NE(game.err().find("start it with ./play.sh"), std::string::npos) << game.err();
    EXPECT_EQ(game.err().find("Error"), std::string::npos) << game.err();
}

}  // namespace

// Configured and built as play.sh does it, but with every package that only
// the tests and the benchmark use made unfindable; play.sh then finds it
// built and starts it. Then installed with the README's line, into a home
// of the test's own, and started from there.
TEST_F(PlayScriptTest, BuildsTheGameWithoutTheTestToolsThenTheReadmesInstallLineWorks) {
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
                            "-DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON && build_game \"$0\"' '" +
                            build.string() + "' > '" + (folder / "build.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(configure.c_str()), 0) << readFile((folder / "build.log").string());
    {
        GameSession game(playScript(build.string()));
        expectMainMenuAndACleanClose(game);
        EXPECT_NE(game.out().find("Starting k o r v ' n\n"), std::string::npos)
            << game.out() << game.err();
    }
    ASSERT_TRUE(fs::exists(build / "korvn"));
    EXPECT_FALSE(fs::exists(build / "tests"));

    fs::path home = folder / "home";
    fs::create_directory(home);
    // The line as it stands, with the test's home in HOME when ~ is read.
    std::string install = "cd '" + folder.string() + "' && export HOME='" + home.string() +
                          "' && cmake --install build --prefix ~/.local > install.log 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << readFile((folder / "install.log").string());
    GameOptions installed;
    installed.program = (home / ".local" / "bin" / "korvn").string();
    installed.pictures = false;
    GameSession game(installed);
    expectMainMenuAndACleanClose(game);
}

TEST_F(PlayScriptTest, WithoutADisplayItBuildsAndSaysHowToStartTheGame) {
    GameSession game(playScriptWithoutADisplay());
    expectBuiltButNoWindow(game, "there is no display here (DISPLAY is not set)");
}

// The usage and the version are answered on any terminal.
TEST_F(PlayScriptTest, WithoutADisplayTheUsageAndTheVersionAreAnswered) {
    const std::pair<const char*, const char*> cases[] = {
        {"--help", "Usage: korvn"}, {"-h", "Usage: korvn"}, {"--version", "k o r v ' n "}};
    for (auto [argument, answer] : cases) {
        GameOptions options = playScriptWithoutADisplay();
        options.arguments = {argument};
        GameSession game(options);
        EXPECT_EQ(game.waitForExit(), 0) << argument << game.err();
        EXPECT_NE(game.out().find(answer), std::string::npos) << argument << game.out();
        EXPECT_EQ(game.err().find("cannot open its window"), std::string::npos) << game.err();
    }
}

TEST_F(PlayScriptTest, WithADisplayThatNamesNoServerItSaysSoPlainly) {
    GameOptions options = playScriptWithoutADisplay();
    std::string display = unusedDisplay();
    options.environment["DISPLAY"] = display;
    GameSession game(options);
    expectBuiltButNoWindow(game, "no display server answers at DISPLAY=" + display);
}
