/*
 * Scales samples in place, moving the gain a step after each.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

void applyGain(ChannelGain& gain, Sint16* samples, int count) {
    for (int i = 0; i < count; ++i) {
        samples[i] = static_cast<Sint16>(std::lround(samples[i] * gain.level));
        if (gain.level < gain.target) {
            // Clamped to land on the target: 0.9 plus 0.25 toward 1 gives 1.
            gain.level = std::min(gain.target, gain.level + gain.step);
        } else if (gain.level > gain.target) {
            gain.level = std::max(gain.target, gain.level - gain.step);
        }
    }
}
