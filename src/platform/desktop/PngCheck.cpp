#include "platform/PngCheck.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint64_t largestSideData = 1 << 20;

uint32_t bigEndian(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]);
}

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bitsPerPixel = 0;  // 0 for a colour type and depth PNG does not define
    bool interlaced = false;
};

uint32_t bitsPerPixel(unsigned depth, unsigned colourType) {
    auto depthOneOf = [depth](std::initializer_list<unsigned> depths) {
        for (unsigned allowed : depths) {
            if (depth == allowed) {
                return true;
            }
        }
        return false;
    };
    switch (colourType) {
        case 0:  // grey
            return depthOneOf({1, 2, 4, 8, 16}) ? depth : 0;
        case 2:  // red, green, blue
            return depthOneOf({8, 16}) ? 3 * depth : 0;
        case 3:  // palette
            return depthOneOf({1, 2, 4, 8}) ? depth : 0;
        case 4:  // grey and alpha
            return depthOneOf({8, 16}) ? 2 * depth : 0;
        case 6:  // red, green, blue and alpha
            return depthOneOf({8, 16}) ? 4 * depth : 0;
        default:
            return 0;
    }
}

// The bytes of rows of the width, each with its filter byte.
uint64_t rowsBytes(uint64_t width, uint64_t rows, uint32_t bits) {
    return width == 0 || rows == 0 ? 0 : rows * (1 + (width * bits + 7) / 8);
}

// What the image data inflates to: the rows, or the rows of each of the
// seven passes of an interlaced picture.
uint64_t imageBytes(const Header& header) {
    if (!header.interlaced) {
        return rowsBytes(header.width, header.height, header.bitsPerPixel);
    }
    struct Pass {
        uint32_t x, y, dx, dy;
    };
    const Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const Pass& pass : passes) {
        uint64_t columns =
            header.width > pass.x ? (header.width - pass.x + pass.dx - 1) / pass.dx : 0;
        uint64_t rows =
            header.height > pass.y ? (header.height - pass.y + pass.dy - 1) / pass.dy : 0;
        total += rowsBytes(columns, rows, header.bitsPerPixel);
    }
    return total;
}

// A zlib stream fed in pieces, counting what it inflates to and stopping
// as soon as that passes the limit.
struct Inflation {
    z_stream stream{};
    uint64_t inflated = 0;
    uint64_t limit;
    bool ended = false;
    bool failed = false;
    std::vector<unsigned char> scratch = std::vector<unsigned char>(64 * 1024);

    explicit Inflation(uint64_t most) : limit(most) { failed = inflateInit(&stream) != Z_OK; }
    ~Inflation() { inflateEnd(&stream); }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;

    void feed(const unsigned char* data, uint32_t size) {
        stream.next_in = const_cast<unsigned char*>(data);
        stream.avail_in = size;
        while (!failed && !ended && stream.avail_in > 0) {
            stream.next_out = scratch.data();
            stream.avail_out = static_cast<uInt>(scratch.size());
            int result = inflate(&stream, Z_NO_FLUSH);
            inflated += scratch.size() - stream.avail_out;
            ended = result == Z_STREAM_END;
            failed = (result != Z_OK && !ended) || inflated > limit;
        }
    }
};

// The compressed part of a chunk of text or of the colour profile, after
// its keyword (and, for international text, its flags and two more
// strings); null when the chunk holds nothing compressed.
const unsigned char* compressedPart(const unsigned char* type, const unsigned char* data,
                                    uint32_t size, uint32_t& compressed) {
    const unsigned char* end = data + size;
    const unsigned char* at = static_cast<const unsigned char*>(std::memchr(data, 0, size));
    if (at == nullptr || end - at < 2) {
        return nullptr;
    }
    ++at;
    if (std::memcmp(type, "iTXt", 4) == 0) {
        // The compression flag, then the method: a chunk that ends between
        // them holds no compressed text.
        if (at[0] == 0 || end - at < 2) {
            return nullptr;
        }
        at += 2;
        for (int strings = 0; strings < 2 && at != nullptr; ++strings) {
            at = static_cast<const unsigned char*>(
                std::memchr(at, 0, static_cast<size_t>(end - at)));
            at = at != nullptr ? at + 1 : nullptr;
        }
        if (at == nullptr) {
            return nullptr;
        }
    } else {
        ++at;  // the compression method
    }
    compressed = static_cast<uint32_t>(end - at);
    return at;
}

bool sideDataSmall(const unsigned char* type, const unsigned char* data, uint32_t size) {
    uint32_t compressed = 0;
    const unsigned char* part = compressedPart(type, data, size, compressed);
    if (part == nullptr) {
        return true;
    }
    Inflation inflation(largestSideData);
    inflation.feed(part, compressed);
    return !inflation.failed;
}

bool compressedSideChunk(const unsigned char* type) {
    return std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iCCP", 4) == 0 ||
           std::memcmp(type, "iTXt", 4) == 0;
}

}  // namespace

bool decodablePng(const unsigned char* bytes, size_t size, uint32_t largest) {
    constexpr size_t headerEnd = sizeof signature + 8 + 13 + 4;
    if (size < headerEnd || std::memcmp(bytes, signature, sizeof signature) != 0 ||
        bigEndian(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        return false;
    }
    const unsigned char* ihdr = bytes + 16;
    Header header{bigEndian(ihdr), bigEndian(ihdr + 4), bitsPerPixel(ihdr[8], ihdr[9]),
                  ihdr[12] == 1};
    if (header.width == 0 || header.height == 0 || header.width > largest ||
        header.height > largest || header.bitsPerPixel == 0 || ihdr[10] != 0 || ihdr[11] != 0 ||
        ihdr[12] > 1) {
        return false;
    }
    const uint64_t needed = imageBytes(header);
    Inflation image(needed);
    size_t at = headerEnd;
    // Each chunk: a 4-byte length, a 4-byte type, the data and a 4-byte CRC.
    while (size - at >= 12) {
        const uint32_t length = bigEndian(bytes + at);
        const unsigned char* type = bytes + at + 4;
        const unsigned char* data = bytes + at + 8;
        if (length > size - at - 12) {
            return false;
        }
        if (std::memcmp(type, "IDAT", 4) == 0) {
            image.feed(data, length);
            if (image.failed) {
                return false;
            }
        } else if (compressedSideChunk(type) && !sideDataSmall(type, data, length)) {
            return false;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return image.ended && image.inflated == needed;
        }
        at += 12 + size_t{length};
    }
    return false;
}
