#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

void applyGain(ChannelGain& gain, Sint16* samples, int count) {
    for (int i = 0; i < count; ++i) {
        samples[i] = static_cast<Sint16>(std::lround(samples[i] * gain.level));
        if (gain.level < gain.target) {
            gain.level = std::min(gain.target, gain.level + gain.step);
        } else if (gain.level > gain.target) {
            gain.level = std::max(gain.target, gain.level - gain.step);
        }
    }
}

#ifdef __EMSCRIPTEN__

void playWithGain(int channel, Mix_Chunk* chunk, ChannelGain& gain) {
    gain = {};
    Mix_PlayChannel(channel, chunk, 0);
}

void fadeGain(int channel, ChannelGain& gain, float target, int) {
    if (target <= 0.0f) {
        Mix_HaltChannel(channel);
    }
    gain.target = target;
}

#else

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
        Mix_RegisterEffect(channel, applyChannelGain, nullptr, &gain);
    }
}

void fadeGain(int, ChannelGain& gain, float target, int milliseconds) {
    SDL_LockAudio();
    gain.target = target;
    gain.step = std::abs(gain.level - target) / static_cast<float>(samplesIn(milliseconds));
    SDL_UnlockAudio();
}

#endif
