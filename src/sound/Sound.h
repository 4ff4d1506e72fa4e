// Short sound effects for what the player does, through SDL_mixer. Sound
// only follows the game: nothing the game does depends on it, and without
// an audio device, or muted, the game plays in silence.
#pragma once

#include "platform/Mixer.h"
#include "shared/Assets.h"

#include <SDL_mixer.h>

#include <array>
#include <cstddef>

using assets::Effect;
using assets::effectCount;

struct Sound {
    // Silent until started.
    explicit Sound(bool muted);
    // Muted, nothing is opened or loaded. Otherwise, once the sound files
    // are there, the audio device is opened, with whatever the audio
    // libraries write to standard error kept from the player's console, and
    // each effect is loaded from data/; a file that cannot be read is
    // reported once and stays silent. False while the files are not there
    // yet; then again later.
    bool start();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool opened() const { return open; }
    // Each effect has channels of its own, so a sound started again
    // replaces itself rather than piling up: the one playing fades out in a
    // few milliseconds while another starts. When the audio is so far
    // behind that every channel of its own is still heard, the sound playing
    // goes on instead.
    void play(Effect effect);
    // The effect is heard through the others playing now: they make way,
    // softer for the rest of their sound.
    void bringOut(Effect effect);
    // How often the game asked for the effect, heard or not, and to bring it
    // out over the others.
    int timesAsked(Effect effect) const { return asked[static_cast<size_t>(effect)]; }
    int timesBroughtOut(Effect effect) const { return broughtOut[static_cast<size_t>(effect)]; }

private:
    // Enough that a channel fading out has been heard fading, a mixing
    // buffer or more, before a restart a frame takes it again.
    static constexpr size_t channelsEach = 4;

    bool wanted;
    bool started = false;
    bool open = false;
    std::array<Mix_Chunk*, effectCount> chunks{};
    std::array<int, effectCount> asked{};
    std::array<int, effectCount> broughtOut{};
    std::array<size_t, effectCount> lastChannel{};  // of its own, the one an effect used last
    std::array<ChannelGain, effectCount * channelsEach> gains{};

    static int channelOf(size_t effect, size_t which) {
        return static_cast<int>(effect * channelsEach + which);
    }

    bool openQuietly();
    void loadEffects();
};
