/*
 * Plays sounds whose loudness the audio thread scales sample by sample while the game starts,
 * fades and polls them. Both sides share the caller's ChannelGain, so it is touched here under
 * SDL's audio lock.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs on the audio thread, for the channel's samples before they are mixed.
void applyChannelGain(int, void* stream, int bytes, void* gain) {
    applyGain(*static_cast<ChannelGain*>(gain), static_cast<Sint16*>(stream),
              bytes / static_cast<int>(sizeof(Sint16)));
}

int samplesIn(int milliseconds) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // 10 ms at 44100 Hz is 441; at least 1, since fadeGain divides by it.
    return std::max(1, frequency * milliseconds / 1000);
}

}  // namespace

void playWithGain(int channel, Mix_Chunk* chunk, ChannelGain& gain) {
    SDL_LockAudio();
    gain = {};
    SDL_UnlockAudio();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // A channel's effects end with its sound, so each sound registers anew.
    if (Mix_PlayChannel(channel, chunk, 0) >= 0 && format == AUDIO_S16SYS) {
        // The mixer keeps this pointer, so gain must outlive the sound.
        Mix_RegisterEffect(channel, applyChannelGain, nullptr, &gain);
    }
}

void fadeGain(int, ChannelGain& gain, float target, int milliseconds) {
    SDL_LockAudio();
    gain.target = target;
    // Never negative: from 1 to 0 over 441 samples it is about 0.0023.
    gain.step = std::abs(gain.level - target) / static_cast<float>(samplesIn(milliseconds));
    SDL_UnlockAudio();
}

bool stillHeard(int channel, const ChannelGain& gain) {
    SDL_LockAudio();
    // A sound faded to zero counts as unheard though its channel still plays.
    const bool heard = Mix_Playing(channel) != 0 && gain.level > 0.0f;
    SDL_UnlockAudio();
    return heard;
}
