#include "platform/Files.h"

#include "platform/FileOpening.h"
#include "platform/WavCheck.h"

#include <emscripten.h>
#include <limits.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

// In the browser the files are packed with the page, and the browser has
// decoded the pictures and sounds already: the page keeps each picture by
// its path, and SDL reads the sounds by theirs.

namespace {

// Every picture has the PNG signature and then its header chunk, whose
// first fields are the width and height, each 4 bytes, most significant
// first.
constexpr unsigned char pngStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
constexpr size_t headerSize = sizeof pngStart + 8;

uint32_t bigEndian(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]);
}

// The header's size is no larger than largest each way; false when the
// bytes do not begin like a PNG picture.
bool smallEnough(const unsigned char* header, uint32_t largest) {
    if (std::memcmp(header, pngStart, sizeof pngStart) != 0) {
        return false;
    }
    return bigEndian(header + sizeof pngStart) <= largest &&
           bigEndian(header + sizeof pngStart + 4) <= largest;
}

// clang-format off
EM_JS(int, decodedWidth, (const char* path), {
    const picture = Module.korvnPictures[UTF8ToString(path)];
    return picture ? picture.width : 0;
});
EM_JS(int, decodedHeight, (const char* path), {
    const picture = Module.korvnPictures[UTF8ToString(path)];
    return picture ? picture.height : 0;
});
// The surface's rows lie end to end, as the page's do; a bitmap is drawn
// alone into a canvas kept in memory the page reads back. Says how the
// copied pixels' bytes are laid out.
EM_JS(int, copyDecoded, (const char* path, void* pixels), {
    const picture = Module.korvnPictures[UTF8ToString(path)];
    if (picture.pixels) {
        HEAPU8.set(picture.pixels, pixels);
        return picture.layout;
    }
    if (!Module.korvnScratch) {
        Module.korvnScratch =
            document.createElement("canvas").getContext("2d", {willReadFrequently: true});
    }
    const scratch = Module.korvnScratch;
    scratch.canvas.width = picture.width;
    scratch.canvas.height = picture.height;
    scratch.drawImage(picture.bitmap, 0, 0);
    const read = scratch.getImageData(0, 0, picture.width, picture.height).data;
    HEAPU8.set(new Uint8Array(read.buffer, read.byteOffset, read.length), pixels);
    return 0;
});
// clang-format on

// The page's layouts of a pixel's bytes: the game's own, red and blue
// swapped, and each of those with no alpha.
enum Layout { redFirst, blueFirst, redFirstOpaque, blueFirstOpaque };

Uint32 rotateHalfway(Uint32 word) {
    return word << 16 | word >> 16;
}

void putInOrder(Uint8* pixels, size_t count, int layout) {
    const bool swapped = layout == blueFirst || layout == blueFirstOpaque;
    const Uint32 opaque = layout == redFirstOpaque || layout == blueFirstOpaque ? 0xff000000 : 0;
    if (!swapped && opaque == 0) {
        return;
    }
    // A pixel at a time as one word (the page's memory is little-endian,
    // red the low byte), not a byte at a time: the menus' pictures are a
    // third of a million pixels each, on the way to the first frame.
    // Turning red and blue half a word round swaps them.
    Uint32* pixel = reinterpret_cast<Uint32*>(pixels);
    const Uint32 turned = swapped ? 0x00ff00ff : 0;
    for (size_t i = 0; i != count; ++i) {
        const Uint32 was = pixel[i];
        pixel[i] = (was & ~turned) | rotateHalfway(was & turned) | opaque;
    }
}

// The path from the root with each run of slashes made one, as the page
// keys its pictures. The page's files hold no links and the game's paths
// no "." or "..", so this is what realpath gave, without asking the file
// system at every step whether it is a link: each "no" is an exception
// thrown through the page's script, and cost the start milliseconds.
std::string pathFromTheRoot(const std::string& path) {
    std::string joined;
    if (path.empty() || path[0] != '/') {
        char folder[PATH_MAX];
        joined = getcwd(folder, sizeof folder) != nullptr ? folder : "/";
        joined += '/';
    }
    joined += path;
    std::string single;
    for (const char c : joined) {
        if (c != '/' || single.empty() || single.back() != '/') {
            single += c;
        }
    }
    return single;
}

// The picture the page decoded from the file at path, in the drawing
// format; null when it could not be decoded.
SDL_Surface* decodedPicture(const std::string& path) {
    const std::string keyed = pathFromTheRoot(path);
    const char* resolved = keyed.c_str();
    const int width = decodedWidth(resolved);
    const int height = decodedHeight(resolved);
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x000000ff,
                                                0x0000ff00, 0x00ff0000, 0xff000000);
    if (picture != nullptr) {
        Uint8* pixels = static_cast<Uint8*>(picture->pixels);
        putInOrder(pixels, static_cast<size_t>(width) * static_cast<size_t>(height),
                   copyDecoded(resolved, pixels));
    }
    return picture;
}

}  // namespace

SDL_Surface* readPng(const std::string& path, uint32_t largest) {
    int descriptor = openRegular(path);
    if (descriptor < 0) {
        return nullptr;
    }
    unsigned char header[headerSize];
    bool readable = read(descriptor, header, headerSize) == static_cast<ssize_t>(headerSize) &&
                    smallEnough(header, largest);
    close(descriptor);
    return readable ? decodedPicture(path) : nullptr;
}

// The page fetches the sounds once its main menu is shown; it says when the
// browser has decoded them all.
bool soundFilesArrived() {
    return EM_ASM_INT({ return Module.soundsArrived ? 1 : 0; }, 0) != 0;
}

// The browser's loader reads the file itself, once it is known to hold a
// sound SDL can play.
Mix_Chunk* readWav(const std::string& path) {
    std::vector<unsigned char> bytes;
    std::vector<unsigned char> clean;
    bool playable = readRegularFile(path, largestSoundFile, bytes) == FileRead::read &&
                    playableWav(bytes.data(), bytes.size(), clean);
    return playable ? Mix_LoadWAV(path.c_str()) : nullptr;
}
