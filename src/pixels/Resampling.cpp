#include "pixels/Resampling.h"

#include <algorithm>
#include <cstring>
#include <numeric>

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

// The same by one weight for all.
void mixBytes(const uint8_t* first, const uint8_t* second, uint16_t weight, uint8_t* out,
              size_t count) {
    const uint16_t rest = static_cast<uint16_t>(whole - weight);
    for (size_t i = 0; i < count; ++i) {
        out[i] = static_cast<uint8_t>((first[i] * weight + second[i] * rest) >> 8);
    }
}

// Each picture pixel of a row with its mix beside it: blocks of pictures
// pixels that take 2 pictures - 1 screen pixels. The last mix of a block
// falls on the next block's first pixel, which is written after it; the
// row's very last goes one past its end. A size of block the compiler
// knows it lays out as a few wide moves.
template <int32_t known>
void interleave(const Uint32* row, const Uint32* mixes, Uint32* out, int32_t from,
                int32_t pictures) {
    const int32_t block = known > 0 ? known : pictures;
    for (int32_t start = 0; start < from; start += block, out += 2 * block - 1) {
        for (int32_t j = 0; j < block; ++j) {
            out[2 * j] = row[start + j];
            out[2 * j + 1] = mixes[start + j];
        }
    }
}

}  // namespace

Resampling::Resampling(int32_t fromSize, int32_t toSize) : from(fromSize), to(toSize) {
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
    mixes.resize(static_cast<size_t>(from) + 1);
}

void Resampling::reduceInBlocks(const Uint32* row, Uint32* out) {
    const size_t bytes = 4 * static_cast<size_t>(from - 1);
    mixBytes(reinterpret_cast<const uint8_t*>(row), reinterpret_cast<const uint8_t*>(row + 1),
             mixWeights.data(), reinterpret_cast<uint8_t*>(mixes.data()), bytes);
    mixes[static_cast<size_t>(from - 1)] = row[from - 1];
    switch (blockPictures) {
        case 4:  // 1050 lines
            return interleave<4>(row, mixes.data(), out, from, blockPictures);
        case 5:  // 1080 lines
            return interleave<5>(row, mixes.data(), out, from, blockPictures);
        default:
            return interleave<0>(row, mixes.data(), out, from, blockPictures);
    }
}

// The picture's row mixed across to the screen's width, kept for the screen
// rows that follow it.
const Uint32* Resampling::widenedRowOf(const SDL_Surface* picture, int32_t row) {
    for (int kept = 0; kept < 2; ++kept) {
        if (widenedRow[kept] == row) {
            return widened[kept].data();
        }
    }
    // The older of the two makes way.
    const int slot = widenedRow[0] < widenedRow[1] ? 0 : 1;
    std::vector<Uint32>& line = widened[slot];
    line.resize(static_cast<size_t>(to) + 1);  // one past, for the blocks' last mix
    const auto* pixels = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(picture->pixels) + static_cast<ptrdiff_t>(row) * picture->pitch);
    if (blockOut > 0) {
        reduceInBlocks(pixels, line.data());
    } else {
        for (size_t i = 0; i < first.size(); ++i) {
            const int32_t pixel = first[i];
            line[i] = weight[i] == whole ? pixels[pixel]
                                         : mix(pixels[pixel], pixels[pixel + 1], weight[i]);
        }
    }
    widenedRow[slot] = row;
    return line.data();
}

void Resampling::copy(SDL_Surface* picture, SDL_Surface* target, int32_t x, int32_t y) {
    const int bytes = target->format->BytesPerPixel;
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
    const size_t rowBytes = static_cast<size_t>(right - left) * static_cast<size_t>(bytes);
    for (int row = top; row < bottom; ++row) {
        Uint8* line = pixels + static_cast<ptrdiff_t>(row) * target->pitch + left * bytes;
        const size_t i = static_cast<size_t>(row - y);
        const int32_t pictureRow = first[i];
        if (bytes != 4) {
            const auto* source = static_cast<const Uint8*>(picture->pixels) +
                                 static_cast<ptrdiff_t>(pictureRow) * picture->pitch;
            for (int col = left; col < right; ++col) {
                std::memcpy(line + (col - left) * bytes,
                            source + first[static_cast<size_t>(col - x)] * bytes,
                            static_cast<size_t>(bytes));
            }
            continue;
        }
        const auto* upper =
            reinterpret_cast<const uint8_t*>(widenedRowOf(picture, pictureRow) + (left - x));
        if (weight[i] == whole) {
            std::memcpy(line, upper, rowBytes);
            continue;
        }
        const auto* lower =
            reinterpret_cast<const uint8_t*>(widenedRowOf(picture, pictureRow + 1) + (left - x));
        mixBytes(upper, lower, static_cast<uint16_t>(weight[i]), line, rowBytes);
    }
    SDL_UnlockSurface(target);
}
