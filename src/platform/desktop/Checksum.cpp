/*
 * Computes zlib's CRC-32 over all the string's bytes, zeros included; an empty string gives 0.
 */
#include "platform/Checksum.h"

#include <zlib.h>

uint32_t checksumOf(const std::string& bytes) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    return static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), data, static_cast<uInt>(bytes.size())));
}
