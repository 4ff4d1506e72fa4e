// What the game reads cannot hang it, exhaust it, or fail in silence:
// pictures far larger than anything it draws, pictures it cannot convert,
// and named pipes where pictures should be.
#include "DamagedFiles.h"
#include "GameFacts.h"
#include "GameSession.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <vector>

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

// A valid one-colour PNG, written row by row so that it never exists
// decoded: a few kilobytes that decode to width x height x 4 bytes.
std::string hugePng(uint32_t width, uint32_t height) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color white = {255, 255, 255};
    png_set_PLTE(png, info, &white, 1);
    png_write_info(png, info);
    std::vector<png_byte> row((width + 7) / 8, 0);
    for (uint32_t y = 0; y < height; ++y) {
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// The menu without its picture, then play, then the close button.
void playWithoutPicturesAndClose(GameSession& game) {
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForScreen(showsClearColourAtTheMiddle));
    game.tap(XK_space);
    EXPECT_TRUE(game.waitForScreen(showsLevelAboveTheFigure));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
}

// Starts play from the menu shown and takes the game's resident size once
// it has settled there.
long residentInPlay(GameSession& game, const std::function<bool(const Canvas&)>& menuShown) {
    EXPECT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForScreen(menuShown));
    game.tap(XK_space);
    EXPECT_TRUE(game.waitForScreen(showsLevelAboveTheFigure));
    EXPECT_TRUE(game.waitForFrames(60));
    return game.residentKiB();
}

}  // namespace

// 16000 x 16000 would take a gigabyte decoded for a menu that shows
// 600 x 600, and again for every level that loads the tile sheet.
TEST(HostileFilesTest, PicturesLargerThanTheWorldAreRefusedBeforeDecoding) {
    long usual = 0;
    {
        GameSession normal;
        usual = residentInPlay(normal, [](const Canvas& shot) {
            return showsPicture(shot, assets::mainMenuPicture.name);
        });
        normal.close();
        EXPECT_EQ(normal.waitForExit(), 0);
    }
    GameOptions options;
    std::string huge = hugePng(16000, 16000);
    options.files = {{assets::mainMenuPicture.name, huge}, {assets::tileSheet.name, huge}};
    GameSession game(options);
    long inPlay = residentInPlay(game, showsClearColourAtTheMiddle);
    game.keyDown(XK_equal);
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::endScreenPicture.name); }));
    game.keyUp(XK_equal);
    long atTheEnd = game.residentKiB();
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);

    std::cout << "resident: " << usual << " KiB as usual, " << inPlay << " KiB in play and "
              << atTheEnd << " KiB at the end with the huge pictures\n";
    EXPECT_GT(usual, 0);
    EXPECT_LE(inPlay - usual, 32 * 1024);
    EXPECT_LE(atTheEnd - usual, 32 * 1024);
    std::string err = game.err();
    EXPECT_EQ(countOf(err, pictureErrorLine(assets::mainMenuPicture)), 1u);
    EXPECT_EQ(countOf(err, pictureErrorLine(assets::tileSheet)), 12u);  // once for every level
}

TEST(HostileFilesTest, APictureThatCannotBeConvertedIsReported) {
    GameOptions options;
    options.environment = {{"LD_PRELOAD", VIDEO_FAILURE_SHIM}, {"VIDEO_FAILURE", "conversion"}};
    GameSession game(options);
    playWithoutPicturesAndClose(game);
    std::string err = game.err();
    for (const assets::Asset* picture : assets::pictures) {
        bool shown = picture != &assets::pauseMenuPicture && picture != &assets::endScreenPicture;
        EXPECT_EQ(countOf(err, pictureErrorLine(*picture)), shown ? 1u : 0u) << picture->name;
    }
}

// Opening a named pipe waits for a writer that never comes.
TEST(HostileFilesTest, NamedPipesInPlaceOfPicturesAreReportedAsUnreadable) {
    GameOptions options;
    const assets::Asset* piped[] = {&assets::figureSheet, &assets::mainMenuPicture,
                                    &assets::panelPicture};
    for (const assets::Asset* picture : piped) {
        options.pipes.insert(picture->name);
    }
    GameSession game(options);
    playWithoutPicturesAndClose(game);
    EXPECT_EQ(game.out(), startupLines);
    std::string err = game.err();
    for (const assets::Asset* picture : piped) {
        EXPECT_EQ(countOf(err, pictureErrorLine(*picture)), 1u) << picture->name;
    }
    EXPECT_EQ(countOf(err, "\n"), 3u);
}

// Each of these once crashed SDL's WAV loader as the game set up its
// sounds, or kept it waiting; the two ADPCM sounds are sound ones.
TEST(HostileFilesTest, DamagedSoundFilesAreReportedAndTheGamePlaysOnWithoutThem) {
    auto with = [](auto change) {
        WavFields fields;
        change(fields);
        return wavFile(fields);
    };
    auto msAdpcm = [](uint16_t blockSize) {
        return WavFields{2, 1, 22050, blockSize, 4, msAdpcmExtension(1, 256), 1024, 1024};
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool playable;
    };
    const Case cases[] = {
        {"no channels", with([](WavFields& f) { f.channels = 0; }), false},
        {"a rate of 0", with([](WavFields& f) { f.rate = 0; }), false},
        {"a rate of 1", with([](WavFields& f) { f.rate = 1; }), false},
        {"MS ADPCM of block size 0", wavFile(msAdpcm(0)), false},
        {"IMA ADPCM of block size 0",
         wavFile({0x11, 1, 22050, 0, 4, imaAdpcmExtension(1, 256), 1024, 1024}), false},
        {"cut in its data", with([](WavFields& f) { f.dataBytes = 100; }), false},
        {"empty", "", false},
        {"an AIFF file named .wav",
         "FORM" + std::string(4, '\0') + "AIFFCOMM" + std::string(40, '\0'), false},
        {"MS ADPCM, which the game does not ship", wavFile(msAdpcm(256)), false},
        {"IMA ADPCM", wavFile({0x11, 1, 22050, 256, 4, imaAdpcmExtension(1, 256), 1024, 1024}),
         false},
        {"8-bit PCM", with([](WavFields& f) { f.bits = 8, f.blockSize = 1; }), true},
    };
    const assets::Asset& coin = assets::soundOf(assets::Effect::coin);
    for (const Case& c : cases) {
        GameOptions options;
        options.files[coin.name] = c.bytes;
        GameSession game(options);
        ASSERT_TRUE(game.waitForWindow()) << c.what;
        EXPECT_TRUE(game.waitForScreen([](const Canvas& shot) {
            return showsPicture(shot, assets::mainMenuPicture.name);
        })) << c.what;
        game.tap(XK_space);
        EXPECT_TRUE(game.waitForScreen(showsLevelAboveTheFigure)) << c.what;
        game.close();
        EXPECT_EQ(game.waitForExit(), 0) << c.what;
        EXPECT_EQ(game.err(), c.playable ? "" : soundErrorLine(coin)) << c.what;
    }
}

// 300 kB whose data inflates to 300 MB: refused as soon as it passes what
// a 2000 x 2000 picture needs, so the menu comes at once.
TEST(HostileFilesTest, APictureWhoseDataInflatesPastItsSizeIsRefusedAtOnce) {
    GameOptions options;
    options.files[assets::mainMenuPicture.name] = inflatingPng(2000, 2000, 300u << 20);
    options.files[assets::tileSheet.name] = options.files[assets::mainMenuPicture.name];
    GameSession game(options);
    playWithoutPicturesAndClose(game);
    EXPECT_EQ(game.err(),
              pictureErrorLine(assets::tileSheet) + pictureErrorLine(assets::mainMenuPicture));
}
