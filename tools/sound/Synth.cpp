#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

constexpr double pi = 3.14159265358979323846;

bool readWave(const std::string& word, Note::Wave& wave) {
    const std::pair<const char*, Note::Wave> waves[] = {{"square", Note::Wave::square},
                                                        {"triangle", Note::Wave::triangle},
                                                        {"sine", Note::Wave::sine},
                                                        {"noise", Note::Wave::noise}};
    for (auto [name, kind] : waves) {
        if (word == name) {
            wave = kind;
            return true;
        }
    }
    return false;
}

// One line of a note, or a rest; false when it does not read as either.
bool readNote(std::istringstream& words, const std::string& first, Note& note) {
    if (first == "rest") {
        return static_cast<bool>(words >> note.milliseconds);
    }
    return readWave(first, note.wave) &&
           static_cast<bool>(words >> note.fromHz >> note.toHz >> note.milliseconds >>
                             note.attackMs >> note.releaseMs >> note.volume);
}

// A square or triangle wave made of its own harmonics, only those below
// half the sample rate: a wave drawn sample by sample has corners that no
// sample rate can hold, and what lies above it folds back down as false
// tones. Harmonics fade out as they near that limit, so that a slide does
// not switch one on or off at once.
double bandLimited(Note::Wave wave, double phase, double hz) {
    const double limit = sampleRate / 2.0;
    const double fadeBand = 0.15 * limit;
    double value = 0;
    for (int k = 1; k * hz < limit; k += 2) {
        double weight = std::min(1.0, (limit - k * hz) / fadeBand);
        double harmonic = std::sin(2.0 * pi * k * phase);
        if (wave == Note::Wave::square) {
            value += weight * harmonic * 4.0 / (pi * k);
        } else {
            double sign = (k / 2) % 2 == 0 ? 1.0 : -1.0;
            value += weight * sign * harmonic * 8.0 / (pi * pi * k * k);
        }
    }
    return value;
}

// The wave's value, from about -1 to 1, at a phase counted in whole cycles.
double waveAt(Note::Wave wave, double phase, double hz, uint32_t& noise) {
    double cycle = phase - std::floor(phase);
    switch (wave) {
        case Note::Wave::square:
        case Note::Wave::triangle:
            return bandLimited(wave, cycle, hz);
        case Note::Wave::sine:
            return std::sin(2.0 * pi * cycle);
        case Note::Wave::noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<double>(noise >> 16) / 32767.5 - 1.0;
        default:
            return 0.0;
    }
}

double envelope(const Note& note, double ms) {
    double level = 1.0;
    if (note.attackMs > 0 && ms < note.attackMs) {
        level = ms / note.attackMs;
    }
    double left = note.milliseconds - ms;
    if (note.releaseMs > 0 && left < note.releaseMs) {
        level = std::min(level, left / note.releaseMs);
    }
    return std::max(0.0, level);
}

}  // namespace

EffectSource readEffects(const std::string& path) {
    EffectSource source;
    std::ifstream in(path);
    if (!in) {
        source.error = "cannot read " + path;
        return source;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') {
            continue;
        }
        if (first == "effect") {
            Effect effect;
            if (words >> effect.name) {
                source.effects.push_back(effect);
                continue;
            }
        } else {
            Note note;
            if (!source.effects.empty() && readNote(words, first, note)) {
                source.effects.back().notes.push_back(note);
                continue;
            }
        }
        source.error = path + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
        return source;
    }
    return source;
}

std::vector<int16_t> render(const Effect& effect) {
    std::vector<int16_t> samples;
    uint32_t noise = 20261215u;
    for (const Note& note : effect.notes) {
        int count = static_cast<int>(std::lround(note.milliseconds * sampleRate / 1000.0));
        double phase = 0;
        for (int i = 0; i < count; ++i) {
            double ms = i * 1000.0 / sampleRate;
            double hz = note.fromHz + (note.toHz - note.fromHz) * i / count;
            double value = waveAt(note.wave, phase, hz, noise) * envelope(note, ms) * note.volume;
            samples.push_back(static_cast<int16_t>(std::lround(value * 32767.0)));
            phase += hz / sampleRate;
        }
    }
    return samples;
}
