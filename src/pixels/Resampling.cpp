#include "pixels/Resampling.h"

#include "pixels/wideVectors.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

constexpr uint32_t whole = 256;

// Both pixels' channels mixed by the weight of the first, two channels at
// a time: each product stays within its own 16 bits. Most neighbours are of
// one colour, which mixes to itself.
Uint32 mix(Uint32 a, Uint32 b, uint32_t weight) {
    if (a == b) {
        return a;
    }
    const uint32_t rest = whole - weight;
    const Uint32 redBlue = ((a & 0xff00ff) * weight + (b & 0xff00ff) * rest) >> 8;
    const Uint32 greenAlpha = ((a >> 8 & 0xff00ff) * weight + (b >> 8 & 0xff00ff) * rest);
    return (redBlue & 0xff00ff) | (greenAlpha & 0xff00ff00);
}

// Bytes mixed with bytes by a weight for each: a plain loop, which the
// compiler carries out many bytes at a time.
void mixBytes(const uint8_t* first, const uint8_t* second, const uint16_t* weights, uint8_t* out,
              size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint16_t weight = weights[i];
        out[i] = static_cast<uint8_t>((first[i] * weight + second[i] * (whole - weight)) >> 8);
    }
}

// The same by one weight for all, less than whole.
void mixBytes(const uint8_t* first, const uint8_t* second, uint16_t weight, uint8_t* out,
              size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    // (a w + b (256 - w)) / 256 is b + (a - b) w / 256, rounded down alike:
    // the difference doubled times 128 w has it in its high 16 bits, one
    // multiplication where the sum takes two.
    const __m128i zero = _mm_setzero_si128();
    const __m128i scaled = _mm_set1_epi16(static_cast<short>(weight * 128));
    auto mixed = [&](__m128i a, __m128i b) {
        const __m128i difference = _mm_sub_epi16(a, b);
        return _mm_add_epi16(b, _mm_mulhi_epi16(_mm_add_epi16(difference, difference), scaled));
    };
    for (; i + 16 <= count; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + i));
        const __m128i low = mixed(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = mixed(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    const uint16_t rest = static_cast<uint16_t>(whole - weight);
    for (; i < count; ++i) {
        out[i] = static_cast<uint8_t>((first[i] * weight + second[i] * rest) >> 8);
    }
}

#if defined(__SSE2__)
// How many of a row's bytes come before the screen's address is aligned to
// the vectors that send it (of 16 or 32 bytes), at most the row.
size_t bytesBeforeAligned(const uint8_t* out, size_t bytes, size_t vector) {
    const size_t past = reinterpret_cast<uintptr_t>(out) & (vector - 1);
    return std::min(bytes, (vector - past) & (vector - 1));
}

// The same 32 bytes at a time, where the processor has AVX2 (a lambda
// would not take the function's instructions with it).
__attribute__((target("avx2"))) __m256i mixedWide(__m256i a, __m256i b, __m256i scaled) {
    const __m256i difference = _mm256_sub_epi16(a, b);
    return _mm256_add_epi16(b,
                            _mm256_mulhi_epi16(_mm256_add_epi16(difference, difference), scaled));
}

// The mix of two rows sent to the screen past the caches as it is worked
// out, 32 bytes at a time from where the screen's row is aligned to them:
// it never goes through a row of its own.
__attribute__((target("avx2"))) void sendMixWide(const uint8_t* first, const uint8_t* second,
                                                 uint16_t weight, uint8_t* out, size_t count) {
    const size_t head = bytesBeforeAligned(out, count, 32);
    mixBytes(first, second, weight, out, head);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i scaled = _mm256_set1_epi16(static_cast<short>(weight * 128));
    size_t i = head;
    for (; i + 32 <= count; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(second + i));
        __m256i mixed = a;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)) != -1) {  // not one colour
            const __m256i low =
                mixedWide(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), scaled);
            const __m256i high =
                mixedWide(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), scaled);
            mixed = _mm256_packus_epi16(low, high);
        }
        _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i), mixed);
    }
    mixBytes(first + i, second + i, weight, out + i, count - i);
}

__attribute__((target("avx2"))) __m256i twoHalves(const Uint32* low, const Uint32* high) {
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(high)), 1);
}

__attribute__((target("avx2"))) __m256i mixedWithNext(__m256i a, __m256i b, __m256i weight,
                                                      __m256i rest) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(a, weight), _mm256_mullo_epi16(b, rest)), 8);
}

// Blocks of 4 or 5 picture pixels two at a time, one in each half of the
// wide registers, laid out as the narrow loop of reduceInSmallBlocks lays
// out one; stops before the row's last two blocks. Returns the picture
// pixels done. Two blocks each of one colour, as most are in the game's
// pictures, are laid out without mixing.
__attribute__((target("avx2"))) int32_t reducePairsOfBlocks(const Uint32* row, Uint32* out,
                                                            const uint16_t* weights, int32_t block,
                                                            int32_t last) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i all = _mm256_set1_epi16(static_cast<short>(whole));
    const __m256i low =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights)));
    const __m256i high =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8)));
    const __m256i lowRest = _mm256_sub_epi16(all, low);
    const __m256i highRest = _mm256_sub_epi16(all, high);
    const int32_t step = 2 * block - 1;
    int32_t start = 0;
    for (; start + block < last; start += 2 * block, out += 2 * step) {
        const __m256i a = twoHalves(row + start, row + start + block);
        const __m256i b = twoHalves(row + start + 1, row + start + block + 1);
        __m256i firstBlock;
        __m256i secondBlock;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)) == -1) {
            firstBlock = _mm256_set1_epi32(static_cast<int>(row[start]));
            secondBlock = _mm256_set1_epi32(static_cast<int>(row[start + block]));
        } else {
            const __m256i mixed =
                _mm256_packus_epi16(mixedWithNext(_mm256_unpacklo_epi8(a, zero),
                                                  _mm256_unpacklo_epi8(b, zero), low, lowRest),
                                    mixedWithNext(_mm256_unpackhi_epi8(a, zero),
                                                  _mm256_unpackhi_epi8(b, zero), high, highRest));
            // Each half: [a, ab, b, bc] and [c, cd, d, de].
            const __m256i firstPairs = _mm256_unpacklo_epi32(a, mixed);
            const __m256i laterPairs = _mm256_unpackhi_epi32(a, mixed);
            firstBlock = _mm256_permute2x128_si256(firstPairs, laterPairs, 0x20);
            secondBlock = _mm256_permute2x128_si256(firstPairs, laterPairs, 0x31);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), firstBlock);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + step), secondBlock);
        if (block == 5) {
            out[8] = row[start + 4];
            out[step + 8] = row[start + 9];
        }
    }
    return start;
}
#endif

// Each picture pixel of a row with its mix beside it: blocks of pictures
// pixels that take 2 pictures - 1 screen pixels. The last mix of a block
// falls on the next block's first pixel, which is written after it; the
// row's last block ends on its picture pixel. A size of block the compiler
// knows it lays out as a few wide moves.
template <int32_t known>
void interleave(const Uint32* row, const Uint32* mixes, Uint32* out, int32_t from,
                int32_t pictures) {
    const int32_t block = known > 0 ? known : pictures;
    const int32_t last = from - block;
    for (int32_t start = 0; start < last; start += block, out += 2 * block - 1) {
        for (int32_t j = 0; j < block; ++j) {
            out[2 * j] = row[start + j];
            out[2 * j + 1] = mixes[start + j];
        }
    }
    for (int32_t j = 0; j < block - 1; ++j) {
        out[2 * j] = row[last + j];
        out[2 * j + 1] = mixes[last + j];
    }
    out[2 * (block - 1)] = row[from - 1];
}

#if defined(__SSE2__)
// Whole vectors of the row sent to the screen, from an address aligned to
// them: 16 bytes at a time, or 32 where the processor has AVX2.
void streamNarrow(const Uint8* row, Uint8* out, size_t bytes) {
    for (size_t i = 0; i < bytes; i += 16) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)));
    }
}

__attribute__((target("avx2"))) void streamWide(const Uint8* row, Uint8* out, size_t bytes) {
    for (size_t i = 0; i < bytes; i += 32) {
        _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i)));
    }
}
#endif

// A row made in the cache, sent to the screen past the caches, as SDL's
// own copy sends a picture: the screen's memory is written without being
// read first, 32 bytes at a time where the processor has AVX2, else 16. The
// copy fences once after its last row.
void sendRow(const Uint8* row, Uint8* out, size_t bytes, bool wide) {
#if defined(__SSE2__)
    const size_t vector = wide ? 32 : 16;
    const size_t head = bytesBeforeAligned(out, bytes, vector);
    const size_t body = (bytes - head) / vector * vector;
    std::memcpy(out, row, head);
    (wide ? streamWide : streamNarrow)(row + head, out + head, body);
    std::memcpy(out + head + body, row + head + body, bytes - head - body);
#else
    (void)wide;
    std::memcpy(out, row, bytes);
#endif
}

}  // namespace

Resampling::Resampling(int32_t fromSize, int32_t toSize, Vectors vectors)
    : from(fromSize), to(toSize) {
    wide = vectors == Vectors::widest && hasWideVectors();
    first.resize(static_cast<size_t>(to));
    weight.resize(static_cast<size_t>(to));
    // Screen pixel i covers the picture from i * from / to to
    // (i + 1) * from / to, less than a picture pixel: counted in to-ths.
    for (int32_t i = 0; i < to; ++i) {
        const int64_t start = int64_t{i} * from;
        const int64_t end = start + from;
        const int64_t pixel = start / to;
        const int64_t boundary = (pixel + 1) * to;
        first[static_cast<size_t>(i)] = static_cast<int32_t>(pixel);
        weight[static_cast<size_t>(i)] =
            end <= boundary ? whole
                            : static_cast<uint32_t>(((boundary - start) * whole + from / 2) / from);
    }
    mixedRow.resize(static_cast<size_t>(to));
    planBlocks();
}

// Widened by the whole scale above, a row of the picture reduces to the
// screen's width in blocks that end where they began, when the widened
// row has one pixel more a block than the screen and the whole scale above
// is 2 (1080 of 600: widened to 1200, blocks of 10 to 9). Then a block's
// screen pixels are, by turns, a picture pixel and a mix of it with the
// next: [a, ab, b, bc, c, ..., e]. The mixes of the whole row are worked out
// at once, many bytes at a time, and each picture pixel is written with its
// mix beside it. Other sizes are mixed pixel by pixel.
void Resampling::planBlocks() {
    const int32_t common = std::gcd(2 * from, to);
    blockOut = to / common;
    const bool halving = to > from && to < 2 * from;
    if (!halving || 2 * from / common != blockOut + 1) {
        blockOut = 0;
        return;
    }
    // In a block of blockOut screen pixels, picture pixel j of the block
    // mixes with the next in screen pixel 2j + 1, which covers it from
    // (2j + 1) / blockOut of a widened pixel on and the next up to
    // (2j + 2) / blockOut.
    blockPictures = (blockOut + 1) / 2;
    mixWeights.resize(static_cast<size_t>(4 * from));
    for (int32_t pixel = 0; pixel < from; ++pixel) {
        const int32_t j = pixel % blockPictures;
        const int32_t k = 2 * j + 1;
        const auto share =
            static_cast<uint16_t>(((blockOut - k) * whole + (blockOut + 1) / 2) / (blockOut + 1));
        std::fill_n(mixWeights.begin() + 4 * pixel, 4, share);
    }
    mixes.resize(static_cast<size_t>(from));
}

void Resampling::reduceInBlocks(const Uint32* row, Uint32* out) {
#if defined(__SSE2__)
    if (blockPictures == 4 || blockPictures == 5) {
        reduceInSmallBlocks(row, out);
        return;
    }
#endif
    const size_t bytes = 4 * static_cast<size_t>(from - 1);
    mixBytes(reinterpret_cast<const uint8_t*>(row), reinterpret_cast<const uint8_t*>(row + 1),
             mixWeights.data(), reinterpret_cast<uint8_t*>(mixes.data()), bytes);
    switch (blockPictures) {
        case 4:  // 1050 lines
            return interleave<4>(row, mixes.data(), out, from, blockPictures);
        case 5:  // 1080 lines
            return interleave<5>(row, mixes.data(), out, from, blockPictures);
        default:
            return interleave<0>(row, mixes.data(), out, from, blockPictures);
    }
}

#if defined(__SSE2__)
// Blocks of 4 or 5 picture pixels (1050 and 1080 lines), the first four of
// each mixed with their neighbours in one pass, four pixels at a time, and
// laid out beside them in two moves: [a, ab, b, bc] and [c, cd, d, de].
// Where a block has four, its last move's end falls on the next block's
// first pixel, written after it. The row's last block is laid out as the
// other sizes are, so that nothing is written past the row.
void Resampling::reduceInSmallBlocks(const Uint32* row, Uint32* out) {
    const int32_t block = blockPictures;
    const __m128i zero = _mm_setzero_si128();
    const __m128i all = _mm_set1_epi16(static_cast<short>(whole));
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixWeights.data()));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixWeights.data() + 8));
    const __m128i lowRest = _mm_sub_epi16(all, low);
    const __m128i highRest = _mm_sub_epi16(all, high);
    const int32_t last = from - block;
    int32_t start = 0;
    if (wide) {
        start = reducePairsOfBlocks(row, out, mixWeights.data(), block, last);
        out += start / block * (2 * block - 1);
    }
    for (; start < last; start += block, out += 2 * block - 1) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + start));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + start + 1));
        const __m128i mixedLow =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), low),
                                         _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), lowRest)),
                           8);
        const __m128i mixedHigh =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), high),
                                         _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), highRest)),
                           8);
        const __m128i mixed = _mm_packus_epi16(mixedLow, mixedHigh);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(a, mixed));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi32(a, mixed));
        if (block == 5) {
            out[8] = row[start + 4];
        }
    }
    const size_t bytes = 4 * static_cast<size_t>(block - 1);
    mixBytes(reinterpret_cast<const uint8_t*>(row + last),
             reinterpret_cast<const uint8_t*>(row + last + 1), mixWeights.data() + 4 * last,
             reinterpret_cast<uint8_t*>(mixes.data()), bytes);
    interleave<0>(row + last, mixes.data(), out, block, block);
}
#endif

// Two widened rows mixed, the upper by its weight, and sent to the screen.
void Resampling::sendMixOfRows(const Uint32* upper, const Uint32* lower, uint32_t upperWeight,
                               Uint8* line, size_t bytes) {
    const auto* upperBytes = reinterpret_cast<const uint8_t*>(upper);
    const auto* lowerBytes = reinterpret_cast<const uint8_t*>(lower);
    const auto weightOfFirst = static_cast<uint16_t>(upperWeight);
#if defined(__SSE2__)
    if (wide) {
        sendMixWide(upperBytes, lowerBytes, weightOfFirst, line, bytes);
        return;
    }
#endif
    auto* mixed = reinterpret_cast<Uint8*>(mixedRow.data());
    mixBytes(upperBytes, lowerBytes, weightOfFirst, mixed, bytes);
    sendRow(mixed, line, bytes, false);
}

// The picture's row mixed across to the screen's width, exactly to pixels.
void Resampling::widen(const Uint32* row, Uint32* out) {
    if (blockOut > 0) {
        reduceInBlocks(row, out);
        return;
    }
    for (size_t i = 0; i < first.size(); ++i) {
        const int32_t pixel = first[i];
        out[i] = weight[i] == whole ? row[pixel] : mix(row[pixel], row[pixel + 1], weight[i]);
    }
}

const Uint32* Resampling::pictureRow(const SDL_Surface* picture, int32_t row) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                           static_cast<ptrdiff_t>(row) * picture->pitch);
}

// The picture's row widened, kept for the screen rows that follow it.
const Uint32* Resampling::widenedRowOf(const SDL_Surface* picture, int32_t row) {
    for (int kept = 0; kept < 2; ++kept) {
        if (widenedRow[kept] == row) {
            return widened[kept].data();
        }
    }
    // The older of the two makes way.
    const int slot = widenedRow[0] < widenedRow[1] ? 0 : 1;
    std::vector<Uint32>& line = widened[slot];
    line.resize(static_cast<size_t>(to));
    widen(pictureRow(picture, row), line.data());
    widenedRow[slot] = row;
    return line.data();
}

void Resampling::copy(SDL_Surface* picture, SDL_Surface* target, int32_t x, int32_t y) {
    const int left = std::max(0, x);
    const int right = std::min(target->w, x + to);
    const int top = std::max(0, y);
    const int bottom = std::min(target->h, y + to);
    if (left >= right || top >= bottom || picture->w != from || picture->h != from) {
        return;
    }
    widenedRow[0] = widenedRow[1] = -1;  // the picture is new
    SDL_LockSurface(target);
    auto* pixels = static_cast<Uint8*>(target->pixels);
    const int bytes = target->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(right - left) * static_cast<size_t>(bytes);
    for (int row = top; row < bottom; ++row) {
        Uint8* line = pixels + static_cast<ptrdiff_t>(row) * target->pitch + left * bytes;
        if (bytes == 4) {
            copyRow(picture, row - y, left - x, line, rowBytes);
        } else {
            copyRowUnmixed(picture, row - y, left - x, right - left, bytes, line);
        }
    }
#if defined(__SSE2__)
    _mm_sfence();  // the rows sent past the caches are all in memory
#endif
    SDL_UnlockSurface(target);
}

// Screen row i of the copy from column across on, made in the cache from
// the picture's rows widened (each once, and kept for the rows that follow)
// and sent to the screen past it.
void Resampling::copyRow(const SDL_Surface* picture, int32_t i, int32_t across, Uint8* line,
                         size_t bytes) {
    const auto index = static_cast<size_t>(i);
    const int32_t pictureRowIndex = first[index];
    const Uint32* upper = widenedRowOf(picture, pictureRowIndex) + across;
    if (weight[index] == whole) {
        sendRow(reinterpret_cast<const Uint8*>(upper), line, bytes, wide);
        return;
    }
    const Uint32* lower = widenedRowOf(picture, pictureRowIndex + 1) + across;
    sendMixOfRows(upper, lower, weight[index], line, bytes);
}

// Of a depth that is copied without mixing: each screen pixel the picture
// pixel under its top-left corner.
void Resampling::copyRowUnmixed(const SDL_Surface* picture, int32_t i, int32_t across,
                                int32_t count, int bytes, Uint8* line) const {
    const auto* source = static_cast<const Uint8*>(picture->pixels) +
                         static_cast<ptrdiff_t>(first[static_cast<size_t>(i)]) * picture->pitch;
    for (int32_t col = 0; col < count; ++col) {
        std::memcpy(line + col * bytes, source + first[static_cast<size_t>(across + col)] * bytes,
                    static_cast<size_t>(bytes));
    }
}
