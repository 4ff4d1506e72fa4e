// What SDL_image's PNG decoder is handed must decode to no more than its
// header promises: a small file can hold compressed data that inflates to
// hundreds of megabytes, which the decoder inflates to the end, for
// seconds, whatever the picture's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// No picture file the game reads is larger: a 2000 x 2000 picture stored
// without compression, with room to spare.
constexpr size_t largestPictureFile = size_t{32} << 20;

// A plain picture, as the check found it: eight bits a channel, red, green
// and blue with or without alpha, not interlaced, with nothing SDL_image
// would read otherwise (no transparent colour, no chunk SDL_image would
// refuse). Its rows are the inflated image data, each with its filter
// byte; none when the picture is not plain.
struct PlainPng {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
    std::vector<unsigned char> rows;
};

// The bytes of a whole PNG file hold a picture at most largest pixels each
// way, of a colour type and depth PNG defines, whose image data inflates
// to exactly the rows its size needs and whose compressed text and colour
// profile inflate to at most a megabyte each. A plain picture's inflated
// rows are handed back in plain, when it is given, so that they are
// inflated once.
bool decodablePng(const unsigned char* bytes, size_t size, uint32_t largest,
                  PlainPng* plain = nullptr);

// The plain picture's rows undone from their filters, each into a row of
// pixels, pitch bytes apart; false where a row's filter is not one PNG
// defines.
bool unfilteredRows(const PlainPng& plain, unsigned char* pixels, size_t pitch);
