// The picture shown between whole scales, held against the picture itself:
// each screen pixel wholly inside one picture pixel is that pixel exactly,
// and one that two (or four) share is their mix by how much of it each
// covers.
#include "pixels/Resampling.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface surface(int w, int h) {
    return {SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0),
            SDL_FreeSurface};
}

Uint32& pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Blocks of one colour, as pictures mostly are, with a stretch of noise
// where every neighbour differs.
void paint(SDL_Surface* s) {
    uint32_t seed = 12345;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const bool noisy = x > s->w / 3 && y > s->h / 3 && x < s->w / 2 && y < s->h / 2;
            pixel(s, x, y) = noisy ? seed >> 8 & 0xffffff : 0x3a7fc0u * ((x / 7 + y / 5) % 5);
        }
    }
}

// How much of screen pixel i, of to across the picture's from, picture
// pixel p covers: from 0 to 1.
double coverage(int i, int p, int from, int to) {
    const double start = static_cast<double>(i) * from / to;
    const double end = static_cast<double>(i + 1) * from / to;
    return std::max(0.0, std::min(end, p + 1.0) - std::max(start, static_cast<double>(p)));
}

// The screen pixel's channel as the area under it mixes it.
double expected(SDL_Surface* picture, int sx, int sy, int to, int shift) {
    const int from = picture->w;
    const int px = static_cast<int>(static_cast<long>(sx) * from / to);
    const int py = static_cast<int>(static_cast<long>(sy) * from / to);
    double sum = 0;
    for (int y = py; y <= std::min(py + 1, from - 1); ++y) {
        for (int x = px; x <= std::min(px + 1, from - 1); ++x) {
            const double share = coverage(sx, x, from, to) * coverage(sy, y, from, to);
            sum += share * (pixel(picture, x, y) >> shift & 0xff);
        }
    }
    return sum * to * to / (static_cast<double>(from) * from);
}

bool wholly(int i, int from, int to) {
    return (static_cast<long>(i) * from) / to == (static_cast<long>(i + 1) * from - 1) / to;
}

// Every screen pixel of the copy at (x, y) that the target holds, against
// the area's mix; the target's pixels outside the copy untouched.
void expectSharp(Resampling& resampling, SDL_Surface* picture, SDL_Surface* target, int x, int y,
                 int to, const std::string& what) {
    constexpr Uint32 untouched = 0x00123456;
    SDL_FillRect(target, nullptr, untouched);
    resampling.copy(picture, target, x, y);
    const int from = picture->w;
    int faults = 0;
    for (int ty = 0; ty < target->h && faults < 5; ++ty) {
        for (int tx = 0; tx < target->w && faults < 5; ++tx) {
            const int sx = tx - x;
            const int sy = ty - y;
            const Uint32 shown = pixel(target, tx, ty);
            if (sx < 0 || sy < 0 || sx >= to || sy >= to) {
                if (shown != untouched) {
                    ADD_FAILURE() << what << ": (" << tx << ", " << ty << ") is outside the copy";
                    ++faults;
                }
                continue;
            }
            if (wholly(sx, from, to) && wholly(sy, from, to)) {
                const Uint32 own = pixel(picture, sx * from / to, sy * from / to);
                if (shown != own) {
                    ADD_FAILURE() << what << ": (" << sx << ", " << sy << ") is not exact";
                    ++faults;
                }
                continue;
            }
            // Mixed across and then down, each mix in whole levels.
            for (int shift : {0, 8, 16}) {
                const double want = expected(picture, sx, sy, to, shift);
                if (std::abs((shown >> shift & 0xff) - want) > 2.5) {
                    ADD_FAILURE() << what << ": (" << sx << ", " << sy << ") channel " << shift
                                  << " is " << (shown >> shift & 0xff) << ", not " << want;
                    ++faults;
                    break;
                }
            }
        }
    }
}

}  // namespace

TEST(ResamplingTest, EachScreenPixelIsItsPicturePixelOrTheMixOfThoseItCovers) {
    // 1080 and 1050 lines, a ratio of 1.5, one of no pattern, and one
    // beyond twice the picture.
    for (int to : {108, 105, 90, 97, 131}) {
        Surface picture = surface(60, 60);
        paint(picture.get());
        Surface target = surface(to + 20, to + 4);
        Resampling resampling(60, to);
        const std::string what = "60 to " + std::to_string(to);
        expectSharp(resampling, picture.get(), target.get(), 12, 2, to, what);
        // Again on the same weights: nothing is kept from the last picture.
        paint(picture.get());
        pixel(picture.get(), 30, 30) = 0xffffff;
        expectSharp(resampling, picture.get(), target.get(), 0, 4, to, what + ", again");
    }
}

TEST(ResamplingTest, TheFullScreensCopyIsSharpAtItsFullSize) {
    for (int to : {1080, 1050}) {
        Surface picture = surface(600, 600);
        paint(picture.get());
        Surface target = surface(to + 840, to);
        Resampling resampling(600, to);
        expectSharp(resampling, picture.get(), target.get(), 420, 0, to,
                    "600 to " + std::to_string(to));
    }
}

TEST(ResamplingTest, WhatFallsOutsideTheTargetIsCut) {
    struct Cut {
        const char* what;
        int x, y;
    };
    for (const Cut& c : {Cut{"left", -13, 3}, Cut{"top", 5, -40}, Cut{"right", 30, 0},
                         Cut{"bottom", 0, 50}, Cut{"all round", -7, -9}}) {
        Surface picture = surface(60, 60);
        paint(picture.get());
        Surface target = surface(100, 100);
        Resampling resampling(60, 108);
        expectSharp(resampling, picture.get(), target.get(), c.x, c.y, 108, c.what);
    }
}

// Where the processor has wide vectors, they give the narrow ones' picture
// exactly: on rows whose blocks come out even and odd in pairs, cut, and
// starting anywhere in the screen's 32 bytes.
TEST(ResamplingTest, WideVectorsCopyWhatNarrowOnesDo) {
    struct Size {
        int from, to;
    };
    for (const Size& s : {Size{60, 108}, Size{65, 117}, Size{60, 105}, Size{64, 112},
                          Size{600, 1080}, Size{600, 1050}}) {
        Surface picture = surface(s.from, s.from);
        paint(picture.get());
        for (int x : {0, -7, 1, 3}) {
            Surface narrow = surface(s.to + 8, s.to + 8);
            Surface wide = surface(s.to + 8, s.to + 8);
            SDL_FillRect(narrow.get(), nullptr, 0);
            SDL_FillRect(wide.get(), nullptr, 0);
            Resampling(s.from, s.to, Resampling::Vectors::narrow)
                .copy(picture.get(), narrow.get(), x, 3);
            Resampling(s.from, s.to).copy(picture.get(), wide.get(), x, 3);
            EXPECT_EQ(0, std::memcmp(narrow->pixels, wide->pixels,
                                     static_cast<size_t>(narrow->pitch) * narrow->h))
                << s.from << " to " << s.to << " at " << x;
        }
    }
}
