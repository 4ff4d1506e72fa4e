#include "Wav.h"

#include <fstream>

namespace {

// WAV files are little-endian whatever the machine.
void put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t sampleRate = static_cast<uint32_t>(rate);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);  // the format chunk's size
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // mono
    put(out, sampleRate, 4);
    put(out, sampleRate * 2, 4);  // bytes a second
    put(out, 2, 2);               // bytes a frame
    put(out, 16, 2);              // bits a sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (int16_t sample : samples) {
        put(out, static_cast<uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}
