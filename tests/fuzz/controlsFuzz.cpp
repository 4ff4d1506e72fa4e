// A controls file as the game reads one, under the dummy video driver
// (SDL knows its keys' names once video has started): whatever the file
// holds, no input ends up standing for two actions.
#include "FuzzTarget.h"
#include "presses/ControlsFile.h"

#include <SDL.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    Controls controls = ControlsFile::parse(text, problems);
    std::set<int> keys;
    std::set<PadButton> buttons;
    for (int action = 0; action < actionCount; ++action) {
        const auto index = static_cast<size_t>(action);
        std::set<int> ownKeys(controls.keys[index].begin(), controls.keys[index].end());
        std::set<PadButton> ownButtons(controls.padButtons[index].begin(),
                                       controls.padButtons[index].end());
        for (int key : ownKeys) {
            if (!keys.insert(key).second) {
                std::abort();
            }
        }
        for (PadButton button : ownButtons) {
            if (!buttons.insert(button).second) {
                std::abort();
            }
        }
    }
    return 0;
}
