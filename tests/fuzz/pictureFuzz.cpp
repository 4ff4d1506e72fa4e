// A picture file as the game reads one: its check, then SDL_image's
// decoder for what the check passes.
#include "FuzzTarget.h"
#include "display/loadImage.h"
#include "platform/Files.h"

#include <SDL.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SDL_FreeSurface(decodePng(data, size, largestPicture));
    return 0;
}
