// What SDL's WAV loader is handed must be a sound it can play: its own
// checks are few, and a header with no channels or a zero block size
// crashes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The longest sound the game plays is under two seconds.
constexpr uint32_t longestSoundSeconds = 10;
// No file larger than the longest sound SDL can be given, with room for
// its header.
constexpr size_t largestSoundFile = size_t{longestSoundSeconds} * 192000 * 2 * 2 + 4096;

// The bytes of a whole WAV file hold a RIFF WAVE with a format chunk of
// what the game ships and SDL plays well (PCM of 8 or 16 bits; 1 or 2
// channels; 8000 to 192000 samples a second; a block size that fits) before
// a data chunk
// that lies within the file and lasts at most longestSoundSeconds. Then
// clean holds what SDL's loader is to be handed: those two chunks alone,
// laid out so that the loader reads exactly what was checked.
bool playableWav(const unsigned char* bytes, size_t size, std::vector<unsigned char>& clean);
