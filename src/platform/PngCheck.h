// What SDL_image's PNG decoder is handed must decode to no more than its
// header promises: a small file can hold compressed data that inflates to
// hundreds of megabytes, which the decoder inflates to the end, for
// seconds, whatever the picture's size.
#pragma once

#include <cstddef>
#include <cstdint>

// No picture file the game reads is larger: a 2000 x 2000 picture stored
// without compression, with room to spare.
constexpr size_t largestPictureFile = size_t{32} << 20;

// The bytes of a whole PNG file hold a picture at most largest pixels each
// way, of a colour type and depth PNG defines, whose image data inflates
// to exactly the rows its size needs and whose compressed text and colour
// profile inflate to at most a megabyte each.
bool decodablePng(const unsigned char* bytes, size_t size, uint32_t largest);
