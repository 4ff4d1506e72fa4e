// makeSounds: makes the game's sound effects from the notes in sources/.
//
//   makeSounds EFFECTS OUTPUT
//
// EFFECTS is the source text (sources/effects.txt); each effect is written
// into OUTPUT as NAME.wav, the name the game loads it by.
#include "Synth.h"
#include "Wav.h"

#include <iostream>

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
        std::string path = output + "/" + effect.name + ".wav";
        if (!writeWav(path, render(effect), sampleRate)) {
            std::cerr << "makeSounds: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
