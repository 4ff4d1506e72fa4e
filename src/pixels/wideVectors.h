// Whether the processor does 32 bytes at a time (AVX2): the pixel routines
// that can, then do.
#pragma once

bool hasWideVectors();
