#include "platform/Checksum.h"

// A page has no zlib (the browser inflates its pictures itself): the
// reckoning is done here, a bit at a time.
uint32_t checksumOf(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}
