#include "platform/PngCheck.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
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
// as soon as that passes the limit. What fits in the kept bytes, when
// there are any, is kept there; the rest only counted.
struct Inflation {
    z_stream stream{};
    uint64_t inflated = 0;
    uint64_t limit;
    bool ended = false;
    bool failed = false;
    bool fedPastTheEnd = false;
    std::vector<unsigned char>* kept;
    std::vector<unsigned char> scratch = std::vector<unsigned char>(64 * 1024);

    explicit Inflation(uint64_t most, std::vector<unsigned char>* keep = nullptr)
        : limit(most), kept(keep) {
        failed = inflateInit(&stream) != Z_OK;
    }
    ~Inflation() { inflateEnd(&stream); }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;

    void feed(const unsigned char* data, uint32_t size) {
        fedPastTheEnd = fedPastTheEnd || (ended && size > 0);
        stream.next_in = const_cast<unsigned char*>(data);
        stream.avail_in = size;
        while (!failed && !ended && stream.avail_in > 0) {
            const bool keeping = kept != nullptr && inflated < kept->size();
            unsigned char* out = keeping ? kept->data() + inflated : scratch.data();
            const size_t room =
                keeping ? kept->size() - static_cast<size_t>(inflated) : scratch.size();
            stream.next_out = out;
            stream.avail_out = static_cast<uInt>(std::min<size_t>(room, 1u << 30));
            const uInt offered = stream.avail_out;
            int result = inflate(&stream, Z_NO_FLUSH);
            inflated += offered - stream.avail_out;
            ended = result == Z_STREAM_END;
            failed = (result != Z_OK && !ended) || inflated > limit;
        }
        fedPastTheEnd = fedPastTheEnd || stream.avail_in > 0;
    }
};

// A chunk whose CRC, over its type and data, is the one it carries.
bool crcHolds(const unsigned char* type, uint32_t length) {
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, 4 + length);
    return crc == bigEndian(type + 4 + length);
}

// Critical chunks (their type's first letter a capital) that a picture of
// eight-bit red, green and blue, with or without alpha, may hold.
bool knownCritical(const unsigned char* type) {
    return std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0 ||
           std::memcmp(type, "PLTE", 4) == 0;
}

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

bool decodablePng(const unsigned char* bytes, size_t size, uint32_t largest, PlainPng* plain) {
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
    // A plain picture's rows are kept as they inflate, for the decoding.
    // (Deflate makes at most 1032 bytes of each it is given: no more room
    // is set aside than the file could fill.)
    bool simple = plain != nullptr && !header.interlaced && ihdr[8] == 8 &&
                  (ihdr[9] == 2 || ihdr[9] == 6) && crcHolds(bytes + 12, 13) &&
                  needed <= uint64_t{1032} * size;
    std::vector<unsigned char> rows(simple ? static_cast<size_t>(needed) : 0);
    Inflation image(needed, simple ? &rows : nullptr);
    bool imageDataSeen = false;
    bool imageDataOver = false;
    size_t at = headerEnd;
    // Each chunk: a 4-byte length, a 4-byte type, the data and a 4-byte CRC.
    while (size - at >= 12) {
        const uint32_t length = bigEndian(bytes + at);
        const unsigned char* type = bytes + at + 4;
        const unsigned char* data = bytes + at + 8;
        if (length > size - at - 12) {
            return false;
        }
        const bool imageData = std::memcmp(type, "IDAT", 4) == 0;
        imageDataOver = imageDataOver || (imageDataSeen && !imageData);
        imageDataSeen = imageDataSeen || imageData;
        // SDL_image reads these as it pleases: it decodes them itself.
        simple = simple && !(imageData && imageDataOver) && std::memcmp(type, "tRNS", 4) != 0 &&
                 ((type[0] & 0x20) != 0 || (knownCritical(type) && crcHolds(type, length)));
        if (imageData) {
            image.feed(data, length);
            if (image.failed) {
                return false;
            }
        } else if (compressedSideChunk(type) && !sideDataSmall(type, data, length)) {
            return false;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            const bool whole = image.ended && image.inflated == needed;
            if (whole && simple && !image.fedPastTheEnd) {
                plain->width = header.width;
                plain->height = header.height;
                plain->channels = ihdr[9] == 6 ? 4 : 3;
                plain->rows = std::move(rows);
            }
            return whole;
        }
        at += 12 + size_t{length};
    }
    return false;
}

namespace {

uint8_t paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<uint8_t>(left);
    }
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// One row undone from its filter, given the row above (zeros above the
// first); false for a filter PNG does not define.
bool unfilterRow(unsigned filter, const unsigned char* in, const unsigned char* above,
                 unsigned char* out, size_t bytes, size_t pixelBytes) {
    auto left = [&](size_t i) { return i >= pixelBytes ? out[i - pixelBytes] : 0; };
    switch (filter) {
        case 0:
            std::memcpy(out, in, bytes);
            return true;
        case 1:
            for (size_t i = 0; i < bytes; ++i) {
                out[i] = static_cast<uint8_t>(in[i] + left(i));
            }
            return true;
        case 2:
            for (size_t i = 0; i < bytes; ++i) {
                out[i] = static_cast<uint8_t>(in[i] + above[i]);
            }
            return true;
        case 3:
            for (size_t i = 0; i < bytes; ++i) {
                out[i] = static_cast<uint8_t>(in[i] + (left(i) + above[i]) / 2);
            }
            return true;
        case 4:
            for (size_t i = 0; i < bytes; ++i) {
                const int upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
                out[i] = static_cast<uint8_t>(in[i] + paeth(left(i), above[i], upLeft));
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

bool unfilteredRows(const PlainPng& plain, unsigned char* pixels, size_t pitch) {
    const size_t bytes = size_t{plain.width} * plain.channels;
    const std::vector<unsigned char> zeros(bytes, 0);
    const unsigned char* in = plain.rows.data();
    const unsigned char* above = zeros.data();
    for (uint32_t row = 0; row < plain.height; ++row, in += 1 + bytes) {
        unsigned char* out = pixels + row * pitch;
        if (!unfilterRow(in[0], in + 1, above, out, bytes, plain.channels)) {
            return false;
        }
        above = out;
    }
    return true;
}
