// The pixel routines the display draws with, each held against SDL's own
// routine for the same work: the same pixels, the same clip rectangles.
#include "pixels/blendPicture.h"
#include "pixels/clipTo.h"
#include "pixels/copyScaled.h"
#include "pixels/everyPixelOpaque.h"
#include "pixels/fillRect.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 32-bit surface; with alpha, a picture as the game loads one.
Surface surface(int w, int h, bool alpha = false) {
    return {SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00, 0x000000ff,
                                 alpha ? 0xff000000 : 0),
            SDL_FreeSurface};
}

Uint32& pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Pixels of every kind: a walk through colours and alphas that reaches all
// 256 alphas.
void paint(SDL_Surface* s, uint32_t seed) {
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            pixel(s, x, y) = (seed >> 8 & 0x00ffffff) | static_cast<Uint32>((x + 17 * y) % 256)
                                                            << 24;
        }
    }
}

std::vector<Uint32> pixelsOf(SDL_Surface* s) {
    std::vector<Uint32> all;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            all.push_back(pixel(s, x, y) & 0x00ffffff);
        }
    }
    return all;
}

// Two twins of one painted surface.
std::pair<Surface, Surface> twins(int w, int h, uint32_t seed, bool alpha = false) {
    Surface a = surface(w, h, alpha);
    Surface b = surface(w, h, alpha);
    paint(a.get(), seed);
    std::memcpy(b->pixels, a->pixels, static_cast<size_t>(a->pitch) * a->h);
    return {std::move(a), std::move(b)};
}

class PixelsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_NOPARACHUTE), 0); }
};

// Rectangles inside the surface, across each edge, outside it, empty, and
// none (the whole surface).
struct Cut {
    const char* what;
    bool whole;
    SDL_Rect rect;
};
const Cut cuts[] = {
    {"inside", false, {5, 7, 20, 11}},
    {"across the left", false, {-6, 3, 15, 9}},
    {"across the top", false, {4, -5, 9, 12}},
    {"across the right", false, {30, 3, 20, 9}},
    {"across the bottom", false, {4, 20, 9, 20}},
    {"outside", false, {60, 70, 5, 5}},
    {"empty", false, {4, 4, 0, 3}},
    {"the whole surface", true, {0, 0, 0, 0}},
};

}  // namespace

TEST_F(PixelsTest, FillRectFillsAsSdlDoesWithinTheClip) {
    for (bool clipped : {false, true}) {
        for (const Cut& cut : cuts) {
            auto [ours, sdls] = twins(40, 30, 7);
            const SDL_Rect clip = {3, 2, 30, 25};
            SDL_SetClipRect(ours.get(), clipped ? &clip : nullptr);
            SDL_SetClipRect(sdls.get(), clipped ? &clip : nullptr);
            SDL_Rect rect = cut.rect;
            fillRect(ours.get(), cut.whole ? nullptr : &rect, 0x123456);
            SDL_FillRect(sdls.get(), cut.whole ? nullptr : &rect, 0x123456);
            EXPECT_EQ(pixelsOf(ours.get()), pixelsOf(sdls.get())) << cut.what << clipped;
        }
    }
}

TEST_F(PixelsTest, ClipToLimitsAsSdlDoes) {
    for (const Cut& cut : cuts) {
        Surface ours = surface(40, 30);
        Surface sdls = surface(40, 30);
        clipTo(ours.get(), cut.whole ? nullptr : &cut.rect);
        SDL_SetClipRect(sdls.get(), cut.whole ? nullptr : &cut.rect);
        const SDL_Rect& a = ours->clip_rect;
        const SDL_Rect& b = sdls->clip_rect;
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h)
            << cut.what << ": " << a.x << ", " << a.y << ", " << a.w << ", " << a.h << " against "
            << b.x << ", " << b.y << ", " << b.w << ", " << b.h;
    }
}

// Each picture pixel a scale x scale block, as SDL fills one, placed and cut
// as SDL cuts a fill at the target's edges. (SDL's own stretch is no
// reference: at scale 3 its first block is four pixels wide.)
TEST_F(PixelsTest, CopyScaledWidensEachPixelIntoTheBlockSdlWouldFill) {
    struct Place {
        int x, y;
    };
    for (int scale : {2, 3, 4}) {
        for (Place at : {Place{0, 0}, Place{7, 5}, Place{-9, -4}, Place{30, 20}}) {
            Surface picture = surface(13, 9);
            paint(picture.get(), 11);
            auto [ours, sdls] = twins(50, 40, 3);
            copyScaled(picture.get(), ours.get(), scale, at.x, at.y);
            for (int y = 0; y < picture->h; ++y) {
                for (int x = 0; x < picture->w; ++x) {
                    SDL_Rect block = {static_cast<Sint16>(at.x + x * scale),
                                      static_cast<Sint16>(at.y + y * scale),
                                      static_cast<Uint16>(scale), static_cast<Uint16>(scale)};
                    SDL_FillRect(sdls.get(), &block, pixel(picture.get(), x, y));
                }
            }
            EXPECT_EQ(pixelsOf(ours.get()), pixelsOf(sdls.get()))
                << "scale " << scale << " at " << at.x << ", " << at.y;
        }
    }
}

// Every alpha over every kind of colour, a part of the picture, placed
// across the edges and within a clip: SDL's alpha blit, pixel for pixel;
// and a picture marked opaque is copied. Onto a target with alpha of its
// own (the panel), that alpha stays as SDL leaves it.
TEST_F(PixelsTest, BlendPictureBlendsAsSdlsBlitDoes) {
    struct Case {
        const char* what;
        bool opaque;
        SDL_Rect part;
        SDL_Rect at;
        bool clipped;
        bool targetAlpha;
    };
    const Case cases[] = {
        {"whole, inside", false, {0, 0, 64, 64}, {10, 6, 0, 0}, false, false},
        {"a part, across the top left", false, {5, 9, 40, 30}, {-7, -3, 0, 0}, false, false},
        {"a part, across the bottom right", false, {0, 0, 50, 50}, {60, 50, 0, 0}, false, false},
        {"within a clip", false, {0, 0, 64, 64}, {2, 2, 0, 0}, true, false},
        {"marked opaque", true, {3, 3, 30, 30}, {4, 5, 0, 0}, true, false},
        {"onto a target with alpha", false, {1, 2, 61, 59}, {3, 7, 0, 0}, false, true},
    };
    for (const Case& c : cases) {
        Surface picture = surface(64, 64, true);
        paint(picture.get(), 29);
        SDL_SetAlpha(picture.get(), c.opaque ? 0 : SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
        auto [ours, sdls] = twins(90, 80, 5, c.targetAlpha);
        ASSERT_TRUE(canBlendPicture(picture.get(), ours.get())) << c.what;
        const SDL_Rect clip = {8, 4, 50, 60};
        SDL_SetClipRect(ours.get(), c.clipped ? &clip : nullptr);
        SDL_SetClipRect(sdls.get(), c.clipped ? &clip : nullptr);
        SDL_Rect part = c.part;
        SDL_Rect at = c.at;
        blendPicture(picture.get(), &part, ours.get(), at);
        SDL_UpperBlit(picture.get(), &part, sdls.get(), &at);
        EXPECT_EQ(pixelsOf(ours.get()), pixelsOf(sdls.get())) << c.what;
        if (c.targetAlpha) {
            EXPECT_EQ(
                std::memcmp(ours->pixels, sdls->pixels, static_cast<size_t>(ours->pitch) * ours->h),
                0)
                << c.what;
        }
    }
}

// One pixel not wholly opaque, wherever it lies, makes the picture one to
// blend: the first, the last of a row, the last of all, one in the middle.
TEST_F(PixelsTest, OnePixelNotWhollyOpaqueMakesAPictureSeeThrough) {
    struct Spot {
        int x, y;
        Uint32 alpha;
    };
    const Spot spots[] = {{0, 0, 0x00}, {12, 3, 0xfe}, {12, 8, 0x80}, {5, 4, 0x01}};
    Surface picture = surface(13, 9, true);
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            pixel(picture.get(), x, y) = 0xff000000 | static_cast<Uint32>(x * 19 + y * 7);
        }
    }
    EXPECT_TRUE(everyPixelOpaque(picture.get()));
    for (const Spot& spot : spots) {
        Uint32& at = pixel(picture.get(), spot.x, spot.y);
        const Uint32 was = at;
        at = (was & 0x00ffffff) | spot.alpha << 24;
        EXPECT_FALSE(everyPixelOpaque(picture.get())) << spot.x << ", " << spot.y;
        at = was;
    }
}
