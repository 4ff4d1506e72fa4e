#include "sound/Sound.h"

#include "display/openRegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr int rate = 22050;  // that of the effects, so that SDL_mixer plays them unchanged
constexpr int bufferSamples = 512;

const char* const effectPaths[effectCount] = {
    "data//jump.wav",    "data//build.wav",  "data//remove.wav",     "data//upside_down.wav",
    "data//upright.wav", "data//coin.wav",   "data//next_level.wav", "data//end_screen.wav",
    "data//pause.wav",   "data//resume.wav",
};

// Standard error goes to /dev/null while the object lives: opening audio
// makes ALSA's library (and SDL's disk writer) write lines of their own,
// which are no business of the player's console.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        std::cerr.flush();
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

Sound::Sound(bool muted) {
    if (muted || !openQuietly()) {
        return;
    }
    Mix_AllocateChannels(static_cast<int>(effectCount));
    loadEffects();
}

Sound::~Sound() {
    if (!open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
}

bool Sound::openQuietly() {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        return false;
    }
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 1, bufferSamples) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open = true;
    return true;
}

void Sound::loadEffects() {
    for (size_t i = 0; i < effectCount; ++i) {
        SDL_RWops* file = openRegularFile(effectPaths[i]);
        chunks[i] = file != nullptr ? Mix_LoadWAV_RW(file, 1) : nullptr;
        if (chunks[i] == nullptr) {
            std::cerr << "Error: Sound file < " << effectPaths[i] << " > could not be read."
                      << std::endl;
        }
    }
}

void Sound::play(Effect effect) {
    size_t index = static_cast<size_t>(effect);
    ++asked[index];
    if (open && chunks[index] != nullptr) {
        Mix_PlayChannel(static_cast<int>(index), chunks[index], 0);
    }
}
