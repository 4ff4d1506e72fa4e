// The game installed like a desktop program and started from elsewhere,
// into prefixes plain and odd.
#include "GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The value of a key in a group of the entry ("Desktop Entry" by default).
std::string valueOf(const std::string& entry, const std::string& key,
                    const std::string& group = "Desktop Entry") {
    std::istringstream lines(entry);
    std::string line;
    bool inGroup = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] == '[') {
            inGroup = line == "[" + group + "]";
        } else if (inGroup && line.rfind(key + "=", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return "";
}

// A value of type string as a desktop launcher reads it.
std::string unescapedString(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        char next = value[++i];
        text += next == 's'   ? ' '
                : next == 'n' ? '\n'
                : next == 't' ? '\t'
                : next == 'r' ? '\r'
                              : next;
    }
    return text;
}

// The arguments of an Exec key as a launcher reads them: the string escapes
// first, then the quoting, then the field codes (only %% here).
std::vector<std::string> execArguments(const std::string& value) {
    std::string text = unescapedString(value);
    std::vector<std::string> arguments;
    std::string argument;
    bool quoted = false;
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted && c == '\\' && i + 1 < text.size()) {
            argument += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any || !argument.empty()) {
                arguments.push_back(argument);
            }
            argument.clear();
            any = false;
        } else if (c == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            argument += text[++i];
        } else {
            argument += c;
        }
    }
    if (any || !argument.empty()) {
        arguments.push_back(argument);
    }
    return arguments;
}

// Prefix names, made unique by mkdtemp; the second and third hold every
// character that the desktop entry must escape.
class InstallTest : public testing::TestWithParam<const char*> {
protected:
    fs::path prefix;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / GetParam()).string();
        prefix = mkdtemp(pattern.data());
        std::string command = "cmake --install '" KORVN_BUILD_DIR "' --prefix '" + prefix.string() +
                              "' > '" + (prefix / "install.log").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << readFile((prefix / "install.log").string());
    }
    void TearDown() override { fs::remove_all(prefix); }
};

}  // namespace

TEST_P(InstallTest, TheInstalledGameStartsFromAnywhereWithItsPictures) {
    GameOptions options;
    options.program = (prefix / "bin" / "korvn").string();
    options.pictures = false;  // its working directory holds no data/ of its own
    GameSession game(options);
    expectMainMenuAndACleanClose(game);
}

TEST_P(InstallTest, TheLauncherPassesItsArgumentsOn) {
    GameOptions options;
    options.program = (prefix / "bin" / "korvn").string();
    options.pictures = false;
    options.arguments = {"--scale", "2"};
    options.screen = "1300x1300x24";
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_EQ(game.screenshot().width, 1200);
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST_P(InstallTest, TheDesktopEntryStartsTheGameWhereItsPicturesAre) {
    fs::path entry = prefix / "share" / "applications" / "korvn.desktop";
    ASSERT_TRUE(fs::exists(entry));
    std::string text = readFile(entry.string());

    EXPECT_EQ(valueOf(text, "Name"), "k o r v ' n");
    const std::string launcher = (prefix / "bin" / "korvn").string();
    EXPECT_EQ(execArguments(valueOf(text, "Exec")), std::vector<std::string>{launcher});
    EXPECT_EQ(valueOf(text, "Actions"), "fullscreen;double-size;");
    EXPECT_EQ(execArguments(valueOf(text, "Exec", "Desktop Action fullscreen")),
              (std::vector<std::string>{launcher, "--fullscreen"}));
    EXPECT_EQ(execArguments(valueOf(text, "Exec", "Desktop Action double-size")),
              (std::vector<std::string>{launcher, "--scale", "2"}));
    fs::path workingDirectory = unescapedString(valueOf(text, "Path"));
    EXPECT_EQ(workingDirectory, prefix / "share" / "korvn");
    EXPECT_TRUE(fs::exists(workingDirectory / "data" / assets::mainMenuPicture.name));
    EXPECT_EQ(valueOf(text, "Icon"), "korvn");
    EXPECT_TRUE(
        fs::exists(prefix / "share" / "icons" / "hicolor" / "64x64" / "apps" / "korvn.png"));

    std::string validate = "desktop-file-validate '" + entry.string() + "'";
    EXPECT_EQ(std::system(validate.c_str()), 0);
}

std::string prefixName(const testing::TestParamInfo<const char*>& param) {
    const char* names[] = {"Plain", "Odd", "ControlCharacters"};
    return names[param.index];
}

INSTANTIATE_TEST_SUITE_P(Prefixes, InstallTest,
                         testing::Values("korvn prefix XXXXXX",
                                         "korvn 100% $HOME \"quoted\" `here` XXXXXX",
                                         "korvn new\nline\ttab\rreturn XXXXXX"),
                         prefixName);

// CMake's install steps read a backslash as a folder separator; the
// install is refused with a line that says why, and writes nothing.
TEST(InstallRefusalTest, APrefixWithABackslashIsRefusedBeforeAnythingIsWritten) {
    const fs::path parent = fs::temp_directory_path() / "korvn-back";
    fs::remove_all(parent);
    const std::string prefix = parent.string() + "\\slash";
    const fs::path log = fs::temp_directory_path() / "korvn-backslash-install.log";
    std::string command = "cmake --install '" KORVN_BUILD_DIR "' --prefix '" + prefix + "' > '" +
                          log.string() + "' 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string said = readFile(log.string());
    EXPECT_NE(said.find("folder separator"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(parent));
    EXPECT_FALSE(fs::exists(prefix));
    fs::remove(log);
}
