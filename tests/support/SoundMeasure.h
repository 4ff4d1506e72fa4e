// Measures of the game's sounds, as a listener meets them: how loud through
// small speakers, and how clean a note's spectrum is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The 16-bit samples of one of the committed WAV files in data/.
std::vector<int16_t> committedSamples(const std::string& name);

// The loudest 50 ms, in dB of full scale; through a 300 Hz high-pass, as a
// laptop's speakers play it, when highPassed.
double loudness(const std::vector<int16_t>& samples, bool highPassed);

// How far below the note's fundamental (hz) its loudest false tone lies, in
// dB: anything that is not the fundamental or one of its harmonics. Read
// from the spectrum of the samples' middle.
double falseToneDepth(const std::vector<int16_t>& samples, double hz);
