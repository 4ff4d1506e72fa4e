// Measures of the game's sounds, as a listener meets them: how loud through
// small speakers, and how clean a note's spectrum is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The 16-bit samples of one of the committed WAV files in data/.
std::vector<int16_t> committedSamples(const std::string& name);
// The 16-bit mono samples of a raw stream, as SDL's disk driver writes it.
std::vector<int16_t> readRawSamples(const std::string& path);

// The largest change from one sample to the next: a sound cut off, or one
// started away from silence, is a jump that no effect makes itself.
int largestStep(const std::vector<int16_t>& samples);

// The loudest 50 ms, in dB of full scale; through a 300 Hz high-pass, as a
// laptop's speakers play it, when highPassed.
double loudness(const std::vector<int16_t>& samples, bool highPassed);

// How far below the note's fundamental (hz) its loudest false tone lies, in
// dB: anything that is not the fundamental or one of its harmonics. Read
// from the spectrum of the samples' middle.
double falseToneDepth(const std::vector<int16_t>& samples, double hz);
