#include "platform/Mixer.h"

// The browser's SDL_mixer takes no effects on its channels: a fade to
// silence stops the channel at once, and other fades do nothing.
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

bool stillHeard(int channel, const ChannelGain&) {
    return Mix_Playing(channel) != 0;
}
