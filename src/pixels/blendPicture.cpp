#include "pixels/blendPicture.h"

#include "pixels/wideVectors.h"

#include <algorithm>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

// The picture's pixel over the target's, by its alpha, exactly as SDL 1.2
// blends a 32-bit picture with alpha onto a 32-bit surface: the red and the
// blue channels at a time, each within its own 16 bits, and the green; the
// target's alpha stays.
Uint32 over(Uint32 picture, Uint32 target) {
    const Uint32 alpha = picture >> 24;
    if (alpha == 0) {
        return target;
    }
    const Uint32 kept = target & 0xff000000;
    if (alpha == 0xff) {
        return (picture & 0x00ffffff) | kept;
    }
    const Uint32 pictureRedBlue = picture & 0xff00ff;
    const Uint32 targetRedBlue = target & 0xff00ff;
    const Uint32 redBlue =
        (targetRedBlue + ((pictureRedBlue - targetRedBlue) * alpha >> 8)) & 0xff00ff;
    const Uint32 pictureGreen = picture & 0xff00;
    const Uint32 targetGreen = target & 0xff00;
    const Uint32 green = (targetGreen + ((pictureGreen - targetGreen) * alpha >> 8)) & 0xff00;
    return redBlue | green | kept;
}

#if defined(__SSE2__)
// The channels of the mask blended, as over blends them (a lambda would not
// take the function's instructions with it).
__attribute__((target("avx2"))) __m256i blendedChannels(__m256i picture, __m256i target,
                                                        __m256i alpha, __m256i mask) {
    const __m256i from = _mm256_and_si256(target, mask);
    const __m256i difference = _mm256_sub_epi32(_mm256_and_si256(picture, mask), from);
    const __m256i moved = _mm256_srli_epi32(_mm256_mullo_epi32(difference, alpha), 8);
    return _mm256_and_si256(_mm256_add_epi32(from, moved), mask);
}

// The same eight pixels at a time, where the processor has AVX2; the
// blend's 32-bit products are the scalar one's, so its rounding is too.
// Returns how many pixels it blended, a whole number of eights.
__attribute__((target("avx2"))) int blendEights(const Uint32* source, Uint32* line, int count) {
    const __m256i redBlue = _mm256_set1_epi32(0x00ff00ff);
    const __m256i green = _mm256_set1_epi32(0x0000ff00);
    const __m256i kept = _mm256_set1_epi32(static_cast<int>(0xff000000));
    const __m256i opaque = _mm256_set1_epi32(0xff);
    int col = 0;
    for (; col + 8 <= count; col += 8) {
        const __m256i picture = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + col));
        const __m256i target = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + col));
        const __m256i alpha = _mm256_srli_epi32(picture, 24);
        const __m256i targetAlpha = _mm256_and_si256(target, kept);
        const __m256i blended =
            _mm256_or_si256(_mm256_or_si256(blendedChannels(picture, target, alpha, redBlue),
                                            blendedChannels(picture, target, alpha, green)),
                            targetAlpha);
        // Wholly opaque pixels are the picture's own colour (the blend's
        // division by 256 would darken them); wholly clear ones blend to
        // the target as they are.
        const __m256i copied = _mm256_or_si256(_mm256_andnot_si256(kept, picture), targetAlpha);
        const __m256i result =
            _mm256_blendv_epi8(blended, copied, _mm256_cmpeq_epi32(alpha, opaque));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + col), result);
    }
    return col;
}
#endif

void blendRow(const Uint32* source, Uint32* line, int count, bool wide) {
    int col = 0;
#if defined(__SSE2__)
    if (wide) {
        col = blendEights(source, line, count);
    }
#else
    (void)wide;
#endif
    for (; col < count; ++col) {
        line[col] = over(source[col], line[col]);
    }
}

}  // namespace

bool canBlendPicture(const SDL_Surface* picture, const SDL_Surface* target) {
    const SDL_PixelFormat* a = picture->format;
    const SDL_PixelFormat* b = target->format;
    return a->BitsPerPixel == 32 && b->BitsPerPixel == 32 && a->Amask == 0xff000000 &&
           a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask &&
           (picture->flags & SDL_SRCCOLORKEY) == 0;
}

void blendPicture(const SDL_Surface* picture, const SDL_Rect* part, SDL_Surface* target,
                  const SDL_Rect& at) {
    SDL_Rect from = part != nullptr ? *part
                                    : SDL_Rect{0, 0, static_cast<Uint16>(picture->w),
                                               static_cast<Uint16>(picture->h)};
    const SDL_Rect& clip = target->clip_rect;
    // The target's rectangle, within the target, its clip and the picture.
    const int left = std::max({int{at.x}, int{clip.x}, at.x - int{from.x}, 0});
    const int top = std::max({int{at.y}, int{clip.y}, at.y - int{from.y}, 0});
    const int right =
        std::min({at.x + int{from.w}, clip.x + int{clip.w}, at.x - from.x + picture->w, target->w});
    const int bottom =
        std::min({at.y + int{from.h}, clip.y + int{clip.h}, at.y - from.y + picture->h, target->h});
    if (left >= right || top >= bottom) {
        return;
    }
    const int sourceX = from.x + (left - at.x);
    const int sourceY = from.y + (top - at.y);
    const bool opaque = (picture->flags & SDL_SRCALPHA) == 0;
    static const bool wide = hasWideVectors();
    for (int row = 0; row < bottom - top; ++row) {
        const auto* source = reinterpret_cast<const Uint32*>(
                                 static_cast<const Uint8*>(picture->pixels) +
                                 static_cast<ptrdiff_t>(sourceY + row) * picture->pitch) +
                             sourceX;
        auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                               static_cast<ptrdiff_t>(top + row) * target->pitch) +
                     left;
        if (opaque) {
            std::copy(source, source + (right - left), line);
            continue;
        }
        blendRow(source, line, right - left, wide);
    }
}
