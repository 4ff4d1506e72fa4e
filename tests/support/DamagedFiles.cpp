/*
 * Builds WAV and PNG files in memory as strings of bytes, for tests that need control over each
 * header field. The WAV side writes its numbers low byte first and the PNG side high byte first,
 * each through its own helper. PNG pieces are meant to be joined in order: signature and header
 * chunk, then image data, then the end chunk. Sizes a header claims are taken from the caller and
 * not compared with the data that follows.
 */
#include "DamagedFiles.h"

#include <zlib.h>

#include <vector>

namespace {

// Low byte first, as RIFF wants: little(0x1234, 2) gives 34 12. Bits above the requested bytes are
// dropped.
std::string little(uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text += static_cast<char>(value >> (8 * i) & 0xff);
    }
    return text;
}

std::string big(uint32_t value) {
    std::string text;
    for (int i = 3; i >= 0; --i) {
        text += static_cast<char>(value >> (8 * i) & 0xff);
    }
    return text;
}

// Deflates count zero bytes without holding them.
std::string deflatedZeros(uint64_t count) {
    // Zeroed fields leave the allocator pointers null, which makes zlib use its own.
    z_stream stream{};
    deflateInit(&stream, 9);
    std::vector<unsigned char> zeros(1 << 20, 0);
    std::vector<unsigned char> out(1 << 16);
    std::string result;
    uint64_t left = count;
    int flush = Z_NO_FLUSH;
    // The same block of zeros is fed again for each piece of up to 1 MiB. A count of 0 still
    // passes once with Z_FINISH, giving a valid empty stream.
    do {
        uInt piece = static_cast<uInt>(std::min<uint64_t>(left, zeros.size()));
        left -= piece;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = zeros.data();
        stream.avail_in = piece;
        // A full output buffer may mean more is waiting, so deflate is called again until it
        // leaves room.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            result.append(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return result;
}

}  // namespace

std::string wavFile(const WavFields& f) {
    std::string format = little(f.tag, 2) + little(f.channels, 2) + little(f.rate, 4) +
                         little(f.rate * f.blockSize, 4) + little(f.blockSize, 2) +
                         little(f.bits, 2) + f.extension;
    // The RIFF size counts the bytes really present, 2036 with the default fields, even where
    // dataSize claims otherwise. The data stays last so that a caller can replace the file's tail.
    std::string body = "WAVE" + std::string("fmt ") +
                       little(static_cast<uint32_t>(format.size()), 4) + format + "data" +
                       little(f.dataSize, 4) + std::string(f.dataBytes, '\x01');
    return "RIFF" + little(static_cast<uint32_t>(body.size()), 4) + body;
}

std::string msAdpcmExtension(uint16_t channels, uint16_t blockSize) {
    // Each channel's 7 header bytes hold two samples, and every later byte holds two more: mono
    // blocks of 256 give 2 * 249 + 2 = 500.
    const uint16_t samples = static_cast<uint16_t>(2 * (blockSize - 7 * channels) / channels + 2);
    const int16_t coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                        {240, 0}, {460, -208}, {392, -232}};
    std::string extension = little(32, 2) + little(samples, 2) + little(7, 2);
    for (const auto& pair : coefficients) {
        extension +=
            little(static_cast<uint16_t>(pair[0]), 2) + little(static_cast<uint16_t>(pair[1]), 2);
    }
    return extension;
}

std::string imaAdpcmExtension(uint16_t channels, uint16_t blockSize) {
    // Here the header is 4 bytes a channel and holds one sample: mono blocks of 256 give 2 * 252 +
    // 1 = 505.
    const uint16_t samples = static_cast<uint16_t>(2 * (blockSize - 4 * channels) / channels + 1);
    return little(2, 2) + little(samples, 2);
}

std::string pngChunk(const std::string& type, const std::string& data) {
    // The CRC covers type and data but not the length, so these two are joined first.
    std::string typed = type + data;
    uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return big(static_cast<uint32_t>(data.size())) + typed + big(static_cast<uint32_t>(crc));
}

std::string pngStart(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType,
                     bool interlaced) {
    std::string header = big(width) + big(height);
    header += static_cast<char>(depth);
    header += static_cast<char>(colourType);
    header += std::string(2, '\0');
    header += static_cast<char>(interlaced ? 1 : 0);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header);
}

std::string zlibCompressed(const std::string& raw) {
    // compress needs room for the worst case and writes the real length back into size, to which
    // the string is then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(size);
    return packed;
}

std::string pngImageData(const std::string& raw) {
    return pngChunk("IDAT", zlibCompressed(raw)) + pngChunk("IEND", "");
}

std::string inflatingPng(uint32_t width, uint32_t height, uint64_t inflated) {
    return pngStart(width, height, 1, 0) + pngChunk("IDAT", deflatedZeros(inflated)) +
           pngChunk("IEND", "");
}
