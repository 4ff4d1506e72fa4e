#include "platform/WavCheck.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint16_t pcm = 1;

uint16_t little16(const unsigned char* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t little32(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockSize = 0;
    uint16_t bits = 0;
};

Format formatOf(const unsigned char* body) {
    return {little16(body), little16(body + 2), little32(body + 4), little16(body + 12),
            little16(body + 14)};
}

// PCM of 8 or 16 bits, what the game ships: SDL plays it as it is.
bool playableFormat(const Format& format) {
    return format.tag == pcm && format.channels >= 1 && format.channels <= 2 &&
           format.rate >= 8000 && format.rate <= 192000 &&
           (format.bits == 8 || format.bits == 16) &&
           format.blockSize == format.channels * format.bits / 8;
}

// The data lasts at most the longest sound.
bool shortEnough(const Format& format, uint32_t dataSize) {
    return uint64_t{dataSize / format.blockSize} <= uint64_t{format.rate} * longestSoundSeconds;
}

// The RIFF header, then the format chunk and the data chunk as they were
// checked, nothing between or after them. SDL's loader reads a chunk's body
// without the pad byte RIFF puts after an odd one, so no chunk is padded:
// the loader reads exactly these chunks, in this order.
void copyClean(const unsigned char* formatChunk, const unsigned char* dataChunk,
               std::vector<unsigned char>& clean) {
    const auto wholeChunk = [](const unsigned char* chunk) {
        return 8 + size_t{little32(chunk + 4)};
    };
    const size_t riffSize = 4 + wholeChunk(formatChunk) + wholeChunk(dataChunk);
    clean.assign({'R', 'I', 'F', 'F'});
    for (int shift = 0; shift < 32; shift += 8) {
        clean.push_back(static_cast<unsigned char>(riffSize >> shift));
    }
    clean.insert(clean.end(), {'W', 'A', 'V', 'E'});
    clean.insert(clean.end(), formatChunk, formatChunk + wholeChunk(formatChunk));
    clean.insert(clean.end(), dataChunk, dataChunk + wholeChunk(dataChunk));
}

}  // namespace

bool playableWav(const unsigned char* bytes, size_t size, std::vector<unsigned char>& clean) {
    // SDL takes a size that reads "WAVE" for a file without its RIFF name,
    // and then reads every chunk 8 bytes early.
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0 ||
        std::memcmp(bytes + 4, "WAVE", 4) == 0) {
        return false;
    }
    const unsigned char* formatChunk = nullptr;
    Format format;
    size_t at = 12;
    // Each chunk: a 4-byte name, a 4-byte size, the body, padded to even.
    while (size - at >= 8) {
        const unsigned char* chunk = bytes + at;
        const uint32_t chunkSize = little32(chunk + 4);
        const size_t bodyLeft = size - at - 8;
        if (chunkSize > bodyLeft) {
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) {
                return false;
            }
            format = formatOf(chunk + 8);
            if (!playableFormat(format)) {
                return false;
            }
            formatChunk = chunk;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (formatChunk == nullptr || chunkSize < format.blockSize ||
                !shortEnough(format, chunkSize)) {
                return false;
            }
            copyClean(formatChunk, chunk, clean);
            return true;
        }
        at += 8 + size_t{chunkSize} + (chunkSize & 1u);
        if (at > size) {
            return false;
        }
    }
    return false;
}
