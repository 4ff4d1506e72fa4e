/*
 * Plays the game's effects through SDL_mixer, and stays silent rather than failing when audio
 * cannot be had. Once start has opened the device and loaded the chunks, play rotates each effect
 * through its own group of channels, so that a restart fades the old sound while the new one
 * begins. Without an open device, play and bringOut only count what was asked.
 */
#include "sound/Sound.h"

#include "platform/Files.h"
#include "platform/Lines.h"
#include "platform/QuietStandardError.h"

namespace {

// At 22050 samples a second this is about 23 ms, longer than either fade below.
constexpr int bufferSamples = 512;
constexpr int restartFadeMilliseconds = 5;
constexpr int makeWayMilliseconds = 10;
constexpr float madeWayGain = 0.3f;

}  // namespace

Sound::Sound(bool muted) : wanted(!muted) {}

// False means the sound files have yet to arrive, so the caller can ask again. A device that fails
// to open still gives true and is not retried, as started is set first.
bool Sound::start() {
    if (!wanted || started) {
        return true;
    }
    if (!soundFilesArrived()) {
        return false;
    }
    started = true;
    if (openQuietly()) {
        Mix_AllocateChannels(static_cast<int>(effectCount * channelsEach));
        loadEffects();
    }
    return true;
}

Sound::~Sound() {
    if (!open) {
        return;
    }
    // Channels stop before their chunks are freed, since the mixer reads from a chunk while it
    // plays.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
}

bool Sound::openQuietly() {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        return false;
    }
    if (Mix_OpenAudio(assets::sampleRate, AUDIO_S16SYS, 1, bufferSamples) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open = true;
    return true;
}

void Sound::loadEffects() {
    for (size_t i = 0; i < effectCount; ++i) {
        const char* path = assets::sounds[i].path;
        chunks[i] = readWav(path);
        if (chunks[i] == nullptr) {
            writeErr(std::string("Error: Sound file < ") + path + " > could not be read.\n");
        }
    }
}

void Sound::play(Effect effect) {
    size_t index = static_cast<size_t>(effect);
    ++asked[index];
    if (!open || chunks[index] == nullptr) {
        return;
    }
    size_t playing = lastChannel[index];
    size_t next = (playing + 1) % channelsEach;  // the one used longest ago
    // An audio thread held up for several frames has not faded it yet: a
    // restart would cut it off with a click, so the sound playing goes on.
    if (stillHeard(channelOf(index, next), gains[index * channelsEach + next])) {
        return;
    }
    fadeGain(channelOf(index, playing), gains[index * channelsEach + playing], 0.0f,
             restartFadeMilliseconds);
    playWithGain(channelOf(index, next), chunks[index], gains[index * channelsEach + next]);
    lastChannel[index] = next;
}

void Sound::bringOut(Effect effect) {
    size_t index = static_cast<size_t>(effect);
    ++broughtOut[index];
    if (!open) {
        return;
    }
    for (size_t other = 0; other < effectCount; ++other) {
        for (size_t which = 0; which < channelsEach && other != index; ++which) {
            ChannelGain& gain = gains[other * channelsEach + which];
            // A gain already bound for 0.3 or less is left alone: a sound fading to 0 would
            // otherwise be brought back up.
            if (Mix_Playing(channelOf(other, which)) != 0 && gain.target > madeWayGain) {
                fadeGain(channelOf(other, which), gain, madeWayGain, makeWayMilliseconds);
            }
        }
    }
}
