// Which input does what: the game's actions, and the keys and pad buttons
// that stand for each. The game itself reads only its own keys and mouse
// buttons; the presses turn every bound input into those.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class Action : uint8_t { walkLeft, walkRight, jump, turn, pause, build, remove };
constexpr int actionCount = 7;

// The buttons of the usual pad layout, by where they sit.
enum class PadButton : uint8_t {
    south,
    east,
    west,
    north,
    leftShoulder,
    rightShoulder,
    back,
    start
};
constexpr int padButtonCount = 8;

struct Controls {
    // The inputs of each action: keys by SDL key symbol, and pad buttons.
    std::array<std::vector<int>, actionCount> keys;
    std::array<std::vector<PadButton>, actionCount> padButtons;

    // a and d walk, w jumps, space turns, Escape pauses; on a pad the south
    // button jumps, the east one turns, start pauses, the right shoulder
    // builds and the left one removes.
    static Controls defaults();

    // The action an input stands for; false when it stands for none.
    bool actionOfKey(int symbol, Action& action) const;
    bool actionOfPadButton(PadButton button, Action& action) const;
};

// The key SDL calls by the name (as SDL_GetKeyName gives it: "a", "left",
// "space", "right shift"); false for none. SDL knows its keys' names once
// video has started.
bool keyCalled(const std::string& name, int& symbol);
std::string keyName(int symbol);
