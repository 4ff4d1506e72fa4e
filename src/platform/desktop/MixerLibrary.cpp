// SDL_mixer brings some forty libraries of its own (MIDI, MOD, MP3, FLAC and
// theirs), which cost a start 20 ms before the main menu if the game were
// linked with it. The game opens it as its sound starts, after the menu is
// on the screen: the functions the game calls stand here for the library's
// own, each found in it by name. Without the library the game plays in
// silence, as without an audio device.
#include <SDL_mixer.h>

#include <dlfcn.h>

namespace {

void* mixerLibrary() {
    static void* const library = dlopen("libSDL_mixer-1.2.so.0", RTLD_NOW | RTLD_LOCAL);
    return library;
}

template <typename Function>
Function* mixerFunction(const char* name) {
    void* library = mixerLibrary();
    return library != nullptr ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

}  // namespace

extern "C" {

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    static auto* const real = mixerFunction<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
    if (real == nullptr) {
        SDL_SetError("SDL_mixer could not be opened");
        return -1;
    }
    return real(frequency, format, channels, chunkSize);
}

void Mix_CloseAudio() {
    static auto* const real = mixerFunction<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    if (real != nullptr) {
        real();
    }
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    static auto* const real = mixerFunction<decltype(Mix_QuerySpec)>("Mix_QuerySpec");
    return real != nullptr ? real(frequency, format, channels) : 0;
}

int Mix_AllocateChannels(int count) {
    static auto* const real = mixerFunction<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
    return real != nullptr ? real(count) : 0;
}

// The source is closed when asked, as the library does, even without it.
Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* source, int closeSource) {
    static auto* const real = mixerFunction<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
    if (real != nullptr) {
        return real(source, closeSource);
    }
    if (source != nullptr && closeSource != 0) {
        SDL_RWclose(source);
    }
    return nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    static auto* const real = mixerFunction<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
    if (real != nullptr) {
        real(chunk);
    }
}

int Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
    static auto* const real = mixerFunction<decltype(Mix_PlayChannelTimed)>("Mix_PlayChannelTimed");
    return real != nullptr ? real(channel, chunk, loops, ticks) : -1;
}

int Mix_RegisterEffect(int channel, Mix_EffectFunc_t effect, Mix_EffectDone_t done,
                       void* argument) {
    static auto* const real = mixerFunction<decltype(Mix_RegisterEffect)>("Mix_RegisterEffect");
    return real != nullptr ? real(channel, effect, done, argument) : 0;
}

int Mix_HaltChannel(int channel) {
    static auto* const real = mixerFunction<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
    return real != nullptr ? real(channel) : 0;
}

int Mix_Playing(int channel) {
    static auto* const real = mixerFunction<decltype(Mix_Playing)>("Mix_Playing");
    return real != nullptr ? real(channel) : 0;
}

}  // extern "C"
