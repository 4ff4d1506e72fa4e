// What the decoders are handed: sounds SDL's WAV loader plays without
// crashing, and pictures whose data inflates to no more than their size.
#include "DamagedFiles.h"
#include "GameFacts.h"
#include "TestWorld.h"
#include "platform/Files.h"
#include "platform/PngCheck.h"
#include "platform/WavCheck.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Only the verdict is wanted here, so clean is dropped on return. An empty string counts as
// unplayable, as the "empty" case below expects.
bool playable(const std::string& bytes) {
    std::vector<unsigned char> clean;
    return playableWav(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), clean);
}

// The check alone, without decoding. A picture can pass here and still come back null from
// decodedHere, as the undefined filter below does.
bool decodable(const std::string& bytes, uint32_t largest = 2000) {
    return decodablePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                        largest);
}

// Opened as binary and read through stream buffer iterators, so no byte is translated or skipped
// as white space. A file that cannot be opened gives an empty string, which makes a missing sound
// fail its test instead of passing unseen.
std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The values go in by position, so their order has to follow the members of WavFields. The
// extension is built from the same channels and block size as the header fields, which keeps the
// two in agreement.
WavFields msAdpcm(uint16_t channels, uint16_t blockSize) {
    WavFields f{2,    channels, 22050, blockSize, 4, msAdpcmExtension(channels, blockSize),
                1024, 1024};
    return f;
}

// The same layout under the tag of IMA ADPCM, with that format's own extension.
WavFields imaAdpcm(uint16_t channels, uint16_t blockSize) {
    WavFields f{0x11, channels, 22050, blockSize, 4, imaAdpcmExtension(channels, blockSize),
                1024, 1024};
    return f;
}

// libpng calls this once for each piece it writes, and the pieces add up to the file in order. The
// string is the one given to png_set_write_fn, and it must outlive the write struct.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

// An interlaced 7 x 5 picture, as libpng itself writes one.
std::string interlacedPng() {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    // Adam7 spreads a picture over seven passes, and at 7 x 5 each holds at least one pixel: the
    // second pass starts at column 4 and the third at row 4, so a picture under five pixels either
    // way would leave one empty.
    png_set_IHDR(png, info, 7, 5, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> pixels(7 * 5 * 4, 200);
    std::vector<png_bytep> rows;
    for (int y = 0; y < 5; ++y) {
        // The rows point into pixels, which must not grow or move until the image is written.
        rows.push_back(pixels.data() + y * 7 * 4);
    }
    // png_write_image goes through the interlace passes itself, which is why it needs all the rows
    // at once.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// A picture of the colour type and size as libpng writes one, every row
// with the filter given, its pixels a walk through every byte.
std::string writtenPng(int colourType, int width, int height, int filter) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The filter is a mask: a single bit fixes the filter, while PNG_ALL_FILTERS leaves libpng to
    // choose one for each row.
    png_set_filter(png, 0, filter);
    if (colourType == PNG_COLOR_TYPE_RGB) {
        png_color_16 transparent{};
        transparent.red = 7;
        // Only an RGB picture with PNG_FILTER_NONE gets a transparent colour, (7, 0, 0). With a
        // count of 0 and no colour libpng writes no tRNS chunk. The comparison with SDL_image
        // below works out transparentColour by this same condition, so the two must change
        // together.
        png_set_tRNS(png, info, nullptr, 0, filter == PNG_FILTER_NONE ? &transparent : nullptr);
    }
    // With a gamma in each file, the comparison with SDL_image also covers how the two decoders
    // treat one.
    png_set_gAMA(png, info, 0.5);
    png_write_info(png, info);
    // Holds for the two colour types the tests pass, RGB and RGB with alpha. Another type would
    // need its own count, or the rows would have the wrong length.
    const int channels = colourType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    std::vector<png_byte> pixels(static_cast<size_t>(width * height * channels));
    uint32_t seed = 99;
    for (size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Of each seven bytes four come from a slow ramp and three from the generator, so a filter
        // meets both smooth and rough data. Byte 14 is 14 / 13 = 1, and byte 18 is noise because
        // 18 % 7 is 4. The seed is fixed, so each run writes the same pixels.
        pixels[i] = static_cast<png_byte>(i % 7 < 4 ? i / 13 : seed >> 24);
    }
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(pixels.data() + y * width * channels);
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// The same pixels in the same format, row by row.
bool samePictures(SDL_Surface* a, SDL_Surface* b) {
    // Size and format come first because the row length below is taken from a alone and has to
    // hold for b as well.
    if (a->w != b->w || a->h != b->h || a->format->BitsPerPixel != b->format->BitsPerPixel ||
        a->format->Rmask != b->format->Rmask || a->format->Amask != b->format->Amask) {
        return false;
    }
    // Only the pixels of a row are compared, not the padding after them, whose bytes mean nothing.
    // A row of five 24-bit pixels is 15 bytes in a pitch of 16.
    const size_t bytes = static_cast<size_t>(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<Uint8*>(b->pixels) + y * b->pitch, bytes) != 0) {
            return false;
        }
    }
    return true;
}

// The reference the decoder is held against. SDL_RWFromConstMem reads the string in place, so
// bytes must live until the close, and the loader leaves the closing to its caller. The surface is
// the caller's to free, and is null if SDL_image refuses the file.
SDL_Surface* sdlImagesOwn(const std::string& bytes) {
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = IMG_LoadPNG_RW(memory);
    SDL_RWclose(memory);
    return decoded;
}

// Check and decoding together, with the same largest side of 2000 that decodable uses. Null means
// refused; otherwise the caller frees the surface.
SDL_Surface* decodedHere(const std::string& bytes) {
    return decodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 2000);
}

// Starts from the default fields, which the first case below expects to be playable, so a refusal
// comes from what change altered.
template <typename Change>
WavFields pcmWith(Change change) {
    WavFields f;
    change(f);
    return f;
}

}  // namespace

// EXPECT and not ASSERT, so one run names each sound that fails.
TEST(FilesTest, EverySoundOfTheGameIsPlayable) {
    for (const assets::Asset& sound : assets::sounds) {
        EXPECT_TRUE(playable(fileBytes(std::string(KORVN_DATA_DIR) + "/" + sound.name)))
            << sound.name;
    }
}

TEST(FilesTest, SoundsSdlCannotPlaySafelyAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
        bool playable;
    };
    // Fields that depend on each other move together, so that a case fails for the reason it
    // names: three 16-bit channels get a block of 6 bytes, 24-bit mono one of 3. Eight-bit stereo
    // can keep the default block, since two channels of one byte fill as much as one of two. In
    // the last case WAVE takes the place of the four size bytes, while the real form type still
    // follows at offset 8.
    const Case cases[] = {
        {"16-bit PCM", wavFile({}), true},
        {"8-bit stereo PCM", wavFile(pcmWith([](WavFields& f) { f.channels = 2, f.bits = 8; })),
         true},
        {"MS ADPCM, which the game does not ship", wavFile(msAdpcm(1, 256)), false},
        {"IMA ADPCM, stereo", wavFile(imaAdpcm(2, 512)), false},
        {"no channels", wavFile(pcmWith([](WavFields& f) { f.channels = 0, f.blockSize = 0; })),
         false},
        {"three channels", wavFile(pcmWith([](WavFields& f) { f.channels = 3, f.blockSize = 6; })),
         false},
        {"a rate of 0", wavFile(pcmWith([](WavFields& f) { f.rate = 0; })), false},
        {"a rate of 1", wavFile(pcmWith([](WavFields& f) { f.rate = 1; })), false},
        {"a rate of 7999", wavFile(pcmWith([](WavFields& f) { f.rate = 7999; })), false},
        {"a rate of 192001", wavFile(pcmWith([](WavFields& f) { f.rate = 192001; })), false},
        {"a block size of 0", wavFile(pcmWith([](WavFields& f) { f.blockSize = 0; })), false},
        {"a block size that is not the sample's",
         wavFile(pcmWith([](WavFields& f) { f.blockSize = 3; })), false},
        {"24-bit PCM", wavFile(pcmWith([](WavFields& f) { f.bits = 24, f.blockSize = 3; })), false},
        {"an unknown format",
         wavFile(pcmWith([](WavFields& f) { f.tag = 3, f.bits = 32, f.blockSize = 4; })), false},
        {"data said to be longer than the file",
         wavFile(pcmWith([](WavFields& f) { f.dataSize = 4000; })), false},
        {"data of 11 seconds", wavFile(pcmWith([](WavFields& f) {
             f.rate = 8000;
             // 8000 samples a second of 2 bytes for 11 seconds are 176000 bytes. The stated size
             // and the bytes written are set together, so the length is what is refused and not a
             // mismatch between them.
             f.dataSize = f.dataBytes = 8000 * 2 * 11;
         })),
         false},
        {"no data", wavFile(pcmWith([](WavFields& f) { f.dataSize = f.dataBytes = 0; })), false},
        {"cut inside the header", wavFile({}).substr(0, 30), false},
        {"empty", "", false},
        {"an AIFF file", "FORM" + std::string(4, '\0') + "AIFFCOMM" + std::string(40, '\0'), false},
        {"a RIFF size that reads WAVE", "RIFFWAVE" + wavFile({}).substr(8), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(playable(c.bytes), c.playable) << c.what;
    }
}

// SDL's loader walks a file's chunks without the pad byte after an odd one,
// so a file can hold a format or a data chunk that only the loader finds:
// it is handed what the check passed, and nothing else.
TEST(FilesTest, TheLoaderIsHandedExactlyWhatTheCheckPassed) {
    // Set before the subsystem starts, because SDL picks its driver then. The dummy driver lets
    // the test run on a machine without sound.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The mixer converts a sound to the format it was opened with, so it must be open before
    // decoding, and open in the files' own format. Opened in stereo, it would turn the 2000 bytes
    // into 4000.
    ASSERT_EQ(Mix_OpenAudio(assets::sampleRate, AUDIO_S16SYS, 1, 512), 0) << Mix_GetError();
    // Each holds, where the check looks, 2000 bytes of the mixer's own format.
    const char* files[] = {
        "odd-chunk-before-format.wav",       // the loader alone would refuse it
        "hidden-format-of-no-channels.wav",  // the loader alone would crash on it
        "hidden-long-data.wav",              // the loader alone would take 131 kB
    };
    for (const char* name : files) {
        const std::string bytes = fileBytes(std::string(KORVN_FUZZ_CORPUS) + "/sound/" + name);
        Mix_Chunk* chunk =
            decodeWav(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        ASSERT_NE(chunk, nullptr) << name;
        // Counted in bytes: 1000 mono samples of 16 bits. Another length would mean that the
        // loader had taken a different data chunk from the one checked.
        EXPECT_EQ(chunk->alen, 2000u) << name;
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A sound of hundreds of megabytes is refused by its size alone, never read.
TEST(FilesTest, AHugeSoundFileIsRefusedWithoutBeingRead) {
    WorkingDirectory dir;
    const std::string path = "data/huge.wav";
    WavFields f;
    // The header states 400 MB, 419430400 bytes, but wavFile is asked for no data, so the huge
    // sound is never built in memory.
    f.dataSize = 400u << 20;
    f.dataBytes = 0;
    // The stream is a temporary, closed at the end of this statement, so the header is on disk
    // before the file is resized.
    std::ofstream(path, std::ios::binary) << wavFile(f);
    // Growing the file fills it with zeros, which many file systems record without storing them.
    std::filesystem::resize_file(path, 400u << 20);
    EXPECT_EQ(readWav(path), nullptr);
}

TEST(FilesTest, EveryPictureOfTheGameIsDecodable) {
    for (const assets::Asset* picture : assets::pictures) {
        EXPECT_TRUE(decodable(fileBytes(std::string(KORVN_DATA_DIR) + "/" + picture->name)))
            << picture->name;
    }
}

// The check inflates a plain picture's rows once, and they are decoded
// from there: the picture is the one SDL_image makes of the file, for each
// filter, with and without alpha, at widths whose rows SDL pads. (A
// transparent colour is SDL_image's to read.)
TEST(FilesTest, APictureDecodedFromTheCheckedRowsIsTheOneSdlImageMakes) {
    const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB,   PNG_FILTER_UP,
                           PNG_FILTER_AVG,  PNG_FILTER_PAETH, PNG_ALL_FILTERS};
    for (int colourType : {PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_RGB}) {
        // RGB rows of 3, 15 and 114 bytes are padded to 4, 16 and 116. With alpha a row is a
        // multiple of four already, so those runs cover rows without padding.
        for (int width : {1, 5, 38}) {
            for (int filter : filters) {
                const std::string bytes = writtenPng(colourType, width, 9, filter);
                PlainPng plain;
                ASSERT_TRUE(decodablePng(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         bytes.size(), 2000, &plain));
                const bool transparentColour =
                    colourType == PNG_COLOR_TYPE_RGB && filter == PNG_FILTER_NONE;
                // Rows are kept only for a picture that can be decoded from them. Empty rows on a
                // picture that passed mean the decoding is left to SDL_image.
                EXPECT_EQ(plain.rows.empty(), transparentColour);
                // decodedHere runs its own check from the file's bytes, so plain serves only the
                // expectation above.
                SDL_Surface* ours = decodedHere(bytes);
                SDL_Surface* theirs = sdlImagesOwn(bytes);
                ASSERT_NE(ours, nullptr) << colourType << " " << width << " " << filter;
                ASSERT_NE(theirs, nullptr);
                EXPECT_TRUE(samePictures(ours, theirs))
                    << "colour type " << colourType << ", width " << width << ", filter " << filter;
                SDL_FreeSurface(ours);
                SDL_FreeSurface(theirs);
            }
        }
    }
    // The game's own pictures go through the same comparison, whatever format they were saved in.
    for (const assets::Asset* picture : assets::pictures) {
        const std::string bytes = fileBytes(std::string(KORVN_DATA_DIR) + "/" + picture->name);
        SDL_Surface* ours = decodedHere(bytes);
        SDL_Surface* theirs = sdlImagesOwn(bytes);
        ASSERT_NE(ours, nullptr) << picture->name;
        EXPECT_TRUE(samePictures(ours, theirs)) << picture->name;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
}

// What SDL_image refuses in a plain picture is refused still: a row with a
// filter PNG does not define, image data whose CRC is wrong.
TEST(FilesTest, APlainPictureSdlImageWouldRefuseIsRefused) {
    std::string rows;
    for (int y = 0; y < 2; ++y) {
        // A row is its filter byte and three pixels of four bytes. PNG defines filters 0 to 4, so
        // the second row's 5 is the first value past them.
        rows += std::string(1, y == 1 ? '\5' : '\0') + std::string(3 * 4, '\x40');
    }
    const std::string badFilter = pngStart(3, 2, 8, 6) + pngImageData(rows);
    // The check passes this one because the data inflates to the size needed, 2 x (1 + 12) = 26
    // bytes. The filter is refused only when the rows are decoded.
    EXPECT_TRUE(decodable(badFilter));
    EXPECT_EQ(decodedHere(badFilter), nullptr);
    std::string badCrc = writtenPng(PNG_COLOR_TYPE_RGB_ALPHA, 5, 4, PNG_FILTER_SUB);
    const size_t data = badCrc.find("IDAT");
    // The chunk's length is the four bytes before its type, highest first, and only the last is
    // read. That is enough for data under 256 bytes: 5 x 4 pixels with alpha are 4 x (1 + 20) = 84
    // bytes before compression. A larger picture here would need all four.
    const uint32_t length = static_cast<uint32_t>(static_cast<unsigned char>(badCrc[data - 1]));
    // Past the four letters of the type and the data lies the first byte of the CRC. Flipping one
    // bit there makes it wrong and leaves the image data whole.
    badCrc[data + 4 + length] = static_cast<char>(badCrc[data + 4 + length] ^ 1);
    // Tests the premise first: if SDL_image took such a file, refusing it here would no longer
    // match.
    EXPECT_EQ(sdlImagesOwn(badCrc), nullptr) << "SDL_image takes a wrong CRC";
    EXPECT_EQ(decodedHere(badCrc), nullptr);
}

TEST(FilesTest, AnInterlacedPictureIsDecoded) {
    const std::string bytes = interlacedPng();
    // Each interlace pass has its own rows, each with a filter byte. This picture needs 140 bytes
    // of pixels and 11 filter bytes, 151 in all, where a plain one would need 145, so the check
    // has to count by passes.
    EXPECT_TRUE(decodable(bytes));
    WorkingDirectory dir;
    std::ofstream("data/interlaced.png", std::ios::binary) << bytes;
    // Read back from disk, so this also takes the path through readPng that the tests on bytes in
    // memory pass by.
    SDL_Surface* picture = readPng("data/interlaced.png", 2000);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 7);
    EXPECT_EQ(picture->h, 5);
    SDL_FreeSurface(picture);
}

TEST(FilesTest, PicturesWhoseDataIsNotWhatTheirSizeNeedsAreRefused) {
    // Each row of 3 x 2 eight-bit grey: a filter byte and three pixels.
    const std::string rows(2 * 4, '\0');
    // A keyword, its end and the compression method.
    const std::string textStart("k\0\0", 3);
    struct Case {
        const char* what;
        std::string bytes;
        bool decodable;
    };
    // Each refused case is meant to be wrong in one way. The picture 2001 wide carries the 2002
    // bytes its row needs, so only its size is at fault. Compressed text is bounded as well as
    // image data: a kilobyte passes and 2 MB does not. Strings holding zero bytes are given their
    // length, since a plain literal would end at the first zero.
    const Case cases[] = {
        {"a plain picture", pngStart(3, 2, 8, 0) + pngImageData(rows), true},
        {"data a byte short", pngStart(3, 2, 8, 0) + pngImageData(rows.substr(1)), false},
        {"data a byte long", pngStart(3, 2, 8, 0) + pngImageData(rows + '\0'), false},
        {"data that inflates to 50 MB", inflatingPng(2000, 2000, 50u << 20), false},
        {"larger than the largest", pngStart(2001, 1, 8, 0) + pngImageData(std::string(2002, '\0')),
         false},
        {"no width", pngStart(0, 2, 8, 0) + pngImageData(""), false},
        {"a depth grey has not", pngStart(3, 2, 3, 0) + pngImageData(rows), false},
        {"an unknown colour type", pngStart(3, 2, 8, 5) + pngImageData(rows), false},
        {"no end", (pngStart(3, 2, 8, 0) + pngImageData(rows)).substr(0, 45), false},
        {"text of a kilobyte",
         pngStart(3, 2, 8, 0) +
             pngChunk("zTXt", textStart + zlibCompressed(std::string(1024, 'a'))) +
             pngImageData(rows),
         true},
        {"international text whose compression method is missing",
         pngStart(3, 2, 8, 0) + pngChunk("iTXt", std::string("k\0\1", 3)) + pngImageData(rows),
         true},
        {"text of 2 MB",
         pngStart(3, 2, 8, 0) +
             pngChunk("zTXt", textStart + zlibCompressed(std::string(2 << 20, 'a'))) +
             pngImageData(rows),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodable(c.bytes), c.decodable) << c.what;
    }
}
