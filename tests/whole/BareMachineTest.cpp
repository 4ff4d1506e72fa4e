// A newcomer's first run: the project on a bare Debian 12 (a minbase root
// file system made by mmdebstrap, entered with chroot), with only the X
// server outside. It downloads hundreds of megabytes, so ./test.sh leaves
// it out; run it with ctest -L bare.
#include "GameSession.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr double downloadDeadline = 1200.0;  // seconds: packages from the network

int shell(const std::string& command) {
    return std::system(command.c_str());
}

// A word for the shell, whatever it holds.
std::string shellWord(const std::string& text) {
    std::string word = "'";
    for (char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

// True when some mount lies at or below the folder.
bool mountedBelow(const fs::path& folder) {
    std::ifstream mounts("/proc/self/mounts");
    std::string device;
    std::string point;
    std::string rest;
    while (mounts >> device >> point && std::getline(mounts, rest)) {
        if (point == folder.string() || point.rfind(folder.string() + "/", 0) == 0) {
            return true;
        }
    }
    return false;
}

class BareMachineTest : public testing::Test {
protected:
    fs::path root;
    fs::path log;

    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "making a root file system and entering it needs root";
        }
        if (shell("command -v mmdebstrap > /dev/null") != 0) {
            GTEST_SKIP() << "mmdebstrap is not installed (apt-get install mmdebstrap)";
        }
        std::string pattern = (fs::temp_directory_path() / "korvn-bare-XXXXXX").string();
        root = mkdtemp(pattern.data());
        log = root.string() + ".log";
        // This machine's own Debian sources, so that the same mirror serves both.
        std::string sources = fs::exists("/etc/apt/sources.list.d/debian.sources")
                                  ? "/etc/apt/sources.list.d/debian.sources"
                                  : "/etc/apt/sources.list";
        ASSERT_EQ(shell("mmdebstrap --variant=minbase bookworm " + shellWord(root.string()) + " " +
                        sources + " > " + shellWord(log.string()) + " 2>&1"),
                  0)
            << readFile(log.string());
        // The project as a clone holds it.
        fs::path project = root / "root" / "korvn";
        fs::create_directories(project);
        ASSERT_EQ(shell("cd '" KORVN_SOURCE_DIR
                        "' && git ls-files -z --cached --others --exclude-standard | "
                        "tar --null -T - -cf - | tar -C " +
                        shellWord(project.string()) + " -xf -"),
                  0);
        fs::copy_file("/etc/resolv.conf", root / "etc" / "resolv.conf",
                      fs::copy_options::overwrite_existing);
        // Only /proc and the terminals come in (apt logs through a terminal);
        // the X server is reached through its abstract socket, which needs no
        // folder of the outside.
        ASSERT_EQ(mount("proc", (root / "proc").c_str(), "proc", 0, nullptr), 0);
        ASSERT_EQ(mount("/dev/pts", (root / "dev" / "pts").c_str(), nullptr, MS_BIND, nullptr), 0);
    }

    void TearDown() override {
        if (root.empty()) {
            return;
        }
        umount2((root / "dev" / "pts").c_str(), MNT_DETACH);
        umount2((root / "proc").c_str(), MNT_DETACH);
        // Never delete through a mount into the machine itself.
        if (!mountedBelow(root)) {
            fs::remove_all(root);
            fs::remove(log);
        }
    }

    // A command run inside, in the project's folder, as root or as a user,
    // with the environment of the session (its DISPLAY among it). The shell
    // and the user switch hand over with exec, so the session's process is
    // the command's.
    GameOptions inside(const std::string& command, const std::string& user = "root") const {
        GameOptions options;
        options.program = "/usr/sbin/chroot";
        std::string shellCommand = "cd ~/korvn && exec " + command;
        if (user == "root") {
            options.arguments = {root.string(), "/usr/bin/env", "HOME=/root",
                                 "/bin/bash",   "-c",           shellCommand};
        } else {
            options.arguments = {root.string(),      "/usr/bin/env",    "HOME=/home/" + user,
                                 "/usr/bin/setpriv", "--reuid=" + user, "--regid=" + user,
                                 "--init-groups",    "/bin/bash",       "-c",
                                 shellCommand};
        }
        options.pictures = false;
        return options;
    }
};

void expectNoAptErrorLine(const std::string& text) {
    EXPECT_EQ(text.find("\nE: "), std::string::npos) << text;
    EXPECT_NE(text.rfind("E: ", 0), 0u) << text;
}

}  // namespace

TEST_F(BareMachineTest, AsRootPlayShowsTheMenuThenTheReadmesInstallLineWorks) {
    {
        GameSession game(inside("./play.sh"));
        ASSERT_TRUE(game.waitForWindow(downloadDeadline)) << game.out() << game.err();
        EXPECT_TRUE(game.waitForScreen(
            [](const Canvas& shot) { return showsPicture(shot, assets::mainMenuPicture.name); }));
        game.close();
        EXPECT_EQ(game.waitForExit(), 0);
        expectNoAptErrorLine(game.out() + game.err());
        EXPECT_NE(game.out().find("Installing "), std::string::npos) << game.out();
        EXPECT_NE(game.out().find("Building in build/"), std::string::npos) << game.out();
        EXPECT_EQ(game.err(), "");
    }
    ASSERT_EQ(shell("chroot " + shellWord(root.string()) +
                    " /bin/bash -c 'cd ~/korvn && cmake --install build --prefix ~/.local' "
                    "> " +
                    shellWord(log.string()) + " 2>&1"),
              0)
        << readFile(log.string());
    GameSession installed(inside("~/.local/bin/korvn"));
    expectMainMenuAndACleanClose(installed);
}

TEST_F(BareMachineTest, APlainUserIsShownACommandThatWorksAsRoot) {
    ASSERT_EQ(shell("chroot " + shellWord(root.string()) +
                    " /bin/bash -c 'useradd -m player && cp -a /root/korvn /home/player/ && "
                    "chown -R player:player /home/player/korvn'"),
              0);
    std::string command;
    {
        GameSession game(inside("./play.sh", "player"));
        ASSERT_EQ(game.waitForExit(), 1);
        std::string err = game.err();
        size_t start = err.find("  su -c '");
        ASSERT_NE(start, std::string::npos) << err;
        command = err.substr(start + 2, err.find('\n', start) - start - 2);
    }
    // Pasted by root, as it stands.
    ASSERT_EQ(shell("chroot " + shellWord(root.string()) + " /bin/bash -c " + shellWord(command) +
                    " > " + shellWord(log.string()) + " 2>&1"),
              0)
        << command << "\n"
        << readFile(log.string());
    expectNoAptErrorLine(readFile(log.string()));
    GameSession game(inside("./play.sh", "player"));
    expectMainMenuAndACleanClose(game);
}
