// Playing sound on SDL_mixer's channels with a gain of our own, which the
// audio thread moves sample by sample: a restarted sound fades out in a few
// milliseconds instead of being cut with a click, and one sound can make way
// for another. A browser's SDL_mixer takes no effects on its channels: there
// a fade to silence stops the channel at once, and other fades do nothing.
#pragma once

#include <SDL_mixer.h>

struct ChannelGain {
    float level = 1.0f;
    float target = 1.0f;
    float step = 0.0f;  // toward the target, each sample
};

// Starts the chunk on the channel at full gain.
void playWithGain(int channel, Mix_Chunk* chunk, ChannelGain& gain);

// Moves the channel's gain to the target over the given time.
void fadeGain(int channel, ChannelGain& gain, float target, int milliseconds);

// Whether the channel is playing with a gain above silence; false for one
// faded out, even if its sound is not over.
bool stillHeard(int channel, const ChannelGain& gain);

// Multiplies 16-bit mono samples by the gain, moving it toward its target.
void applyGain(ChannelGain& gain, Sint16* samples, int count);
