// The game installed like a desktop program and started from elsewhere.
#include "GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string valueOf(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(key + "=", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return "";
}

class InstallTest : public testing::Test {
protected:
    fs::path prefix;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvn prefix XXXXXX").string();
        prefix = mkdtemp(pattern.data());
        std::string command = "cmake --install '" KORVN_BUILD_DIR "' --prefix '" + prefix.string() +
                              "' > '" + (prefix / "install.log").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << read(prefix / "install.log");
    }
    void TearDown() override { fs::remove_all(prefix); }
};

}  // namespace

TEST_F(InstallTest, TheInstalledGameStartsFromAnywhereWithItsPictures) {
    GameOptions options;
    options.program = (prefix / "bin" / "korvn").string();
    options.pictures = false;  // its working directory holds no data/ of its own
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, "bg_menuMain.png"); }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

TEST_F(InstallTest, TheDesktopEntryStartsTheGameWhereItsPicturesAre) {
    fs::path entry = prefix / "share" / "applications" / "korvn.desktop";
    ASSERT_TRUE(fs::exists(entry));
    std::string text = read(entry);

    EXPECT_EQ(valueOf(text, "Name"), "k o r v ' n");
    EXPECT_EQ(valueOf(text, "Exec"), "\"" + (prefix / "bin" / "korvn").string() + "\"");
    fs::path workingDirectory = valueOf(text, "Path");
    EXPECT_EQ(workingDirectory, prefix / "share" / "korvn");
    EXPECT_TRUE(fs::exists(workingDirectory / "data" / "bg_menuMain.png"));
    EXPECT_EQ(valueOf(text, "Icon"), "korvn");
    EXPECT_TRUE(
        fs::exists(prefix / "share" / "icons" / "hicolor" / "64x64" / "apps" / "korvn.png"));

    std::string validate = "desktop-file-validate '" + entry.string() + "'";
    EXPECT_EQ(std::system(validate.c_str()), 0);
}
