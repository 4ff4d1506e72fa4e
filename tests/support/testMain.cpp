// In-process tests draw through SDL's dummy video driver: no window opens.
// SDL reads a pad from the file SDL_JOYSTICK_DEVICE names, in a folder of
// the run's own; a test that plugs a pad in writes that file. The game's
// controls file would be looked for there too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    namespace fs = std::filesystem;
    const fs::path pads = fs::temp_directory_path() / ("korvn-pads-" + std::to_string(getpid()));
    fs::create_directories(pads);
    setenv("SDL_JOYSTICK_DEVICE", (pads / "pad").c_str(), 1);
    // No player's controls file reaches the game the tests run.
    setenv("XDG_CONFIG_HOME", (pads / "config").c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    int status = RUN_ALL_TESTS();
    fs::remove_all(pads);
    return status;
}
