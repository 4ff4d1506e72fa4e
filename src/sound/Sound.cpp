#include "sound/Sound.h"

#include "platform/Files.h"
#include "platform/QuietStandardError.h"

#include <iostream>

namespace {

constexpr int bufferSamples = 512;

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
    if (Mix_OpenAudio(assets::sampleRate, AUDIO_S16SYS, 1, bufferSamples) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open = true;
    return true;
}

void Sound::loadEffects() {
    for (size_t i = 0; i < effectCount; ++i) {
        const char* path = assets::sounds[i].path;
        chunks[i] = readWav(path);
        if (chunks[i] == nullptr) {
            std::cerr << "Error: Sound file < " << path << " > could not be read." << std::endl;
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
