// A small synthesizer: notes of square, triangle, sine or noise waves with
// pitch slides and linear envelopes, one after another.
#pragma once

#include "shared/Assets.h"

#include <cstdint>
#include <string>
#include <vector>

using assets::sampleRate;

struct Note {
    enum class Wave { square, triangle, sine, noise, rest };

    Wave wave = Wave::rest;
    double fromHz = 0;
    double toHz = 0;
    double milliseconds = 0;
    double attackMs = 0;
    double releaseMs = 0;
    double volume = 0;  // share of full scale
};

struct Effect {
    std::string name;
    std::vector<Note> notes;
};

// The effects of a source text; on a line it cannot read, error says which.
struct EffectSource {
    std::vector<Effect> effects;
    std::string error;
};
EffectSource readEffects(const std::string& path);

// The 16-bit samples of an effect. The same notes give the same samples.
std::vector<int16_t> render(const Effect& effect);
