// The Debian package: built from the sources, checked, installed with apt,
// played from another folder, and removed again, leaving the machine as it
// was.
#include "GameSession.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// What a shell command writes to standard output, and its exit status.
struct Ran {
    int status;
    std::string out;
};

Ran run(const std::string& command) {
    Ran ran{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return ran;
    }
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        ran.out.append(buffer, got);
    }
    int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// Every package dpkg knows, with its version and state.
std::string installedPackages() {
    return run("dpkg-query -W -f='${Package} ${Version} ${Status}\\n'").out;
}

bool korvnInstalled() {
    return run("dpkg-query -W -f='${Status}' korvn 2>/dev/null").out == "install ok installed";
}

class PackageTest : public testing::Test {
protected:
    fs::path folder;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvn-package-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override {
        if (korvnInstalledHere) {
            run("apt-get remove --purge -y -q korvn > /dev/null 2>&1");
        }
        fs::remove_all(folder);
    }

    bool korvnInstalledHere = false;
};

}  // namespace

TEST_F(PackageTest, BuildsInstallsPlaysAndGoesAgain) {
#ifdef KORVN_SANITIZED_GAME
    GTEST_SKIP() << "the package is built from its own release build; the release suite runs this";
#endif
    if (geteuid() != 0) {
        GTEST_SKIP() << "installing a package needs root";
    }
    if (korvnInstalled()) {
        GTEST_SKIP() << "korvn is installed on this machine already; it is left alone";
    }
    Ran built = run("KORVN_PACKAGE_DIR=" + quoted((folder / "build").string()) + " " +
                    KORVN_SOURCE_DIR "/package.sh 2>" + quoted((folder / "build.log").string()));
    ASSERT_EQ(built.status, 0) << built.out << readFile((folder / "build.log").string());
    const std::string deb = (folder / "build" / ("korvn_" KORVN_VERSION "_amd64.deb")).string();
    // Its stages as it goes, and the package's path last.
    EXPECT_NE(built.out.find("Building in "), std::string::npos) << built.out;
    ASSERT_GE(built.out.size(), deb.size() + 1);
    ASSERT_EQ(built.out.substr(built.out.size() - deb.size() - 1), deb + "\n") << built.out;

    // Its control fields, with the libraries dpkg-shlibdeps found in the binary.
    auto field = [&deb](const char* name) {
        return run("dpkg-deb -f " + quoted(deb) + " " + name).out;
    };
    EXPECT_EQ(field("Package"), "korvn\n");
    EXPECT_EQ(field("Version"), KORVN_VERSION "\n");
    EXPECT_EQ(field("Architecture"), "amd64\n");
    EXPECT_EQ(field("Section"), "games\n");
    std::string depends = field("Depends");
    for (const char* library : {"libsdl1.2debian", "libsdl-image1.2", "libsdl-mixer1.2", "libc6"}) {
        EXPECT_NE(depends.find(library), std::string::npos) << depends;
    }

    // Its files: the game where Debian keeps games, and what describes it.
    std::string files = run("dpkg-deb -c " + quoted(deb)).out;
    for (const char* path :
         {"./usr/games/korvn", "./usr/lib/games/korvn/korvn",
          "./usr/share/games/korvn/data/bg_menuMain.png", "./usr/share/games/korvn/data/coin.wav",
          "./usr/share/applications/korvn.desktop",
          "./usr/share/icons/hicolor/64x64/apps/korvn.png", "./usr/share/man/man6/korvn.6.gz",
          "./usr/share/metainfo/org.korvn.korvn.metainfo.xml", "./usr/share/doc/korvn/copyright",
          "./usr/share/doc/korvn/changelog.gz"}) {
        EXPECT_NE(files.find(std::string(path) + "\n"), std::string::npos) << path;
    }
    EXPECT_EQ(files.find("./usr/local"), std::string::npos);

    // What Debian's and freedesktop's checkers say of it.
    fs::path unpacked = folder / "unpacked";
    ASSERT_EQ(run("dpkg-deb -x " + quoted(deb) + " " + quoted(unpacked.string())).status, 0);
    Ran lintian = run("lintian --fail-on error " + quoted(deb) + " 2>&1");
    EXPECT_EQ(lintian.status, 0) << lintian.out;
    EXPECT_EQ(lintian.out.find("\nE: "), std::string::npos) << lintian.out;
    // Debian 12's appstreamcli (0.16) knows no <developer> yet, which the
    // entry's format has since 1.0, and says so; it says nothing else.
    Ran appstream = run(
        "appstreamcli validate --pedantic --no-net " +
        quoted((unpacked / "usr/share/metainfo/org.korvn.korvn.metainfo.xml").string()) + " 2>&1");
    EXPECT_EQ(appstream.status, 0) << appstream.out;
    std::istringstream said(appstream.out);
    for (std::string line; std::getline(said, line);) {
        const bool issue = line.size() > 3 && line[1] == ':' && line[2] == ' ';
        EXPECT_TRUE(!issue || line.find(" unknown-tag developer") != std::string::npos) << line;
    }
    EXPECT_EQ(run("desktop-file-validate " +
                  quoted((unpacked / "usr/share/applications/korvn.desktop").string()))
                  .status,
              0);

    // Installed with apt, started from another folder, closed, removed.
    std::string before = installedPackages();
    Ran installed = run("apt-get install -y -q " + quoted(deb) + " 2>&1");
    korvnInstalledHere = korvnInstalled();
    ASSERT_TRUE(korvnInstalledHere) << installed.out;
    {
        GameOptions options;
        options.program = "/usr/games/korvn";
        options.pictures = false;
        GameSession game(options);
        expectMainMenuAndACleanClose(game);
        EXPECT_EQ(game.out(), startupLines);
    }
    Ran removed = run("apt-get remove --purge -y -q korvn 2>&1");
    korvnInstalledHere = korvnInstalled();
    EXPECT_FALSE(korvnInstalledHere) << removed.out;
    EXPECT_EQ(installedPackages(), before);
    EXPECT_FALSE(fs::exists("/usr/games/korvn"));
    EXPECT_FALSE(fs::exists("/usr/share/games/korvn"));
}

// Built twice from one commit, in two folders, the package is the same byte
// for byte: its binary names no folder, and its dates are the commit's.
TEST_F(PackageTest, TwoBuildsOfOneCommitMakeTheSamePackage) {
#ifdef KORVN_SANITIZED_GAME
    GTEST_SKIP() << "the package is built from its own release build; the release suite runs this";
#endif
    if (geteuid() != 0) {
        GTEST_SKIP() << "package.sh installs what it needs as root";
    }
    std::string packages[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path build = folder / ("build-" + std::to_string(i));
        Ran built = run("KORVN_PACKAGE_DIR=" + quoted(build.string()) +
                        " " KORVN_SOURCE_DIR "/package.sh 2>&1");
        ASSERT_EQ(built.status, 0) << built.out;
        packages[i] = readFile((build / ("korvn_" KORVN_VERSION "_amd64.deb")).string());
    }
    ASSERT_FALSE(packages[0].empty());
    EXPECT_TRUE(packages[0] == packages[1]) << "the two packages differ";
}
