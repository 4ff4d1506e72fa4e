// A sound file as the game reads one: its check, then SDL's WAV loader
// (through SDL_mixer, converting to the opened format) for what the check
// passes.
#include "FuzzTarget.h"
#include "platform/Files.h"
#include "platform/WavCheck.h"
#include "shared/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No device: SDL's own silent driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) < 0 ||
        Mix_OpenAudio(assets::sampleRate, AUDIO_S16SYS, 1, 512) < 0) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Mix_Chunk* chunk = decodeWav(data, size);
    if (chunk == nullptr) {
        return 0;
    }
    // What was loaded lasts no longer than the check allows, at the rate
    // the mixer plays (SDL's change of rate may come out a little long).
    const size_t longest = 2 * size_t{longestSoundSeconds} * assets::sampleRate * 2;
    if (chunk->alen > longest) {
        std::abort();
    }
    Mix_FreeChunk(chunk);
    return 0;
}
