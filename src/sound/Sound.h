// Short sound effects for what the player does, through SDL_mixer. Sound
// only follows the game: nothing the game does depends on it, and without
// an audio device, or muted, the game plays in silence.
#pragma once

#include "shared/Assets.h"

#include <SDL_mixer.h>

#include <array>
#include <cstddef>

using assets::Effect;
using assets::effectCount;

struct Sound {
    // Muted, nothing is opened or loaded. Otherwise the audio device is
    // opened, with whatever the audio libraries write to standard error kept
    // from the player's console, and each effect is loaded from data/; a file
    // that cannot be read is reported once and stays silent.
    explicit Sound(bool muted);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool opened() const { return open; }
    // Each effect has a channel of its own, so a sound started again
    // replaces itself rather than piling up.
    void play(Effect effect);
    // How often the game asked for the effect, heard or not.
    int timesAsked(Effect effect) const { return asked[static_cast<size_t>(effect)]; }

private:
    bool open = false;
    std::array<Mix_Chunk*, effectCount> chunks{};
    std::array<int, effectCount> asked{};

    bool openQuietly();
    void loadEffects();
};
