// Finding the game's sound effects in what SDL's disk audio driver wrote.
#pragma once

#include "SoundMeasure.h"

#include <cstdint>
#include <string>
#include <vector>

// The 16-bit mono samples of one of the game's WAV files.
std::vector<int16_t> readWavSamples(const std::string& path);

// The best normalized correlation of the effect with any stretch of the
// stream, from 0 (nowhere) to 1 (there, sample for sample up to a factor).
double bestMatch(const std::vector<int16_t>& stream, const std::vector<int16_t>& effect);
// How many times the effect stands in the stream whole: stretches that
// match it at least that well, each an effect's length after the last.
int timesHeard(const std::vector<int16_t>& stream, const std::vector<int16_t>& effect,
               double atLeast = 0.9);
