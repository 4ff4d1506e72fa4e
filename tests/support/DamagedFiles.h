// Sound and picture files built byte by byte, to be as damaged or as
// hostile as a test needs.
#pragma once

#include <cstdint>
#include <string>

// The fields of a WAV file's format chunk, and its data.
struct WavFields {
    uint16_t tag = 1;  // 1 PCM, 2 MS ADPCM, 0x11 IMA ADPCM
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t blockSize = 2;
    uint16_t bits = 16;
    std::string extension;      // bytes after the 16 of the format chunk
    uint32_t dataSize = 2000;   // as the data chunk's header says
    uint32_t dataBytes = 2000;  // as many bytes of data follow
};

// A RIFF WAVE file of the fields.
std::string wavFile(const WavFields& fields);
// The extension of a valid MS ADPCM format of the channels and block size.
std::string msAdpcmExtension(uint16_t channels, uint16_t blockSize);
// The extension of a valid IMA ADPCM format.
std::string imaAdpcmExtension(uint16_t channels, uint16_t blockSize);

// A PNG chunk: its length, type, data and CRC.
std::string pngChunk(const std::string& type, const std::string& data);
// The PNG signature and header chunk of a picture.
std::string pngStart(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType,
                     bool interlaced = false);
// The bytes as a zlib stream.
std::string zlibCompressed(const std::string& raw);
// One IDAT chunk of the bytes compressed; then IEND.
std::string pngImageData(const std::string& raw);
// A picture whose header says width x height of one-bit grey, and whose
// image data holds that many zero bytes inflated: a few hundred kilobytes
// of file for hundreds of megabytes.
std::string inflatingPng(uint32_t width, uint32_t height, uint64_t inflated);
