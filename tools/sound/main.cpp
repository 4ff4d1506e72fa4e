// makeSounds: makes the game's sound effects from the notes in sources/.
//
//   makeSounds EFFECTS OUTPUT
//
// EFFECTS is the source text (sources/effects.txt); each effect NAME is
// written into OUTPUT as NAME.wav, which must be a file the game reads.
#include "Synth.h"
#include "Wav.h"
#include "shared/Assets.h"

#include <iostream>
#include <string>

namespace {

bool readByTheGame(const std::string& fileName) {
    for (const assets::Asset& sound : assets::sounds) {
        if (fileName == sound.name) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: makeSounds EFFECTS OUTPUT\n";
        return 2;
    }
    EffectSource source = readEffects(argv[1]);
    if (!source.error.empty()) {
        std::cerr << "makeSounds: " << source.error << "\n";
        return 1;
    }
    const std::string output = argv[2];
    for (const Effect& effect : source.effects) {
        std::string fileName = effect.name + ".wav";
        if (!readByTheGame(fileName)) {
            std::cerr << "makeSounds: the game reads no sound named " << fileName << "\n";
            return 1;
        }
        std::string path = output + "/" + fileName;
        if (!writeWav(path, render(effect), sampleRate)) {
            std::cerr << "makeSounds: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
