/*
 * Builds a real Display in each test and checks the surfaces it sets up, how drawing is cut to the
 * camera's view and the world's edge, and which picture files loadImage and ImageCache accept. A
 * WorkingDirectory comes first, so that the relative data/ paths resolve, and output capture
 * starts before the Display, so that lines printed while it is built are caught or kept quiet.
 * Error lines are compared whole, path included.
 */
#include "TestWorld.h"
#include "display/Display.h"
#include "display/ImageCache.h"
#include "display/loadImage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DisplayTest : public testing::Test {
protected:
    // A test's local variables are gone before the fixture is destroyed, so SDL shuts down only
    // after the Display and the pictures have been released.
    ~DisplayTest() override { SDL_Quit(); }
};

// The value must already be mapped to the surface's own format. Pixels are read as either one byte
// or four, so 16-bit and 24-bit surfaces are outside its range.
bool everyPixelIs(SDL_Surface* surface, Uint32 value) {
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is stepped in bytes before
        // any cast to 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = surface->format->BytesPerPixel == 1
                               ? row[x]
                               : reinterpret_cast<const Uint32*>(row)[x];
            if (pixel != value) {
                return false;
            }
        }
    }
    return true;
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a test loads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST_F(DisplayTest, OpensTheCaptionedWindowWithTheWorldAndThePanel) {
    WorkingDirectory dir;
    CapturedOutput output;
    Display display;

    ASSERT_TRUE(display.opened());
    EXPECT_EQ(display.screen->w, 600);
    EXPECT_EQ(display.screen->h, 600);
    EXPECT_EQ(display.world->w, 600);  // what the camera sees of the world
    EXPECT_EQ(display.world->h, 600);
    EXPECT_EQ(display.world->format->BitsPerPixel, 32);
    ASSERT_NE(display.overlay, nullptr);
    char* caption = nullptr;
    SDL_WM_GetCaption(&caption, nullptr);
    EXPECT_STREQ(caption, "k o r v ' n");
    EXPECT_EQ(output.out(), "Display Created.\n");
    EXPECT_EQ(output.err(), "");
}

TEST_F(DisplayTest, StartsWithTheCameraThePanelPlaceAndTheClearColour) {
    WorkingDirectory dir;
    CapturedOutput quiet;
    Display display;

    // SDL_Rect has no equality operator; a vector of ints can be compared and is printed readably
    // on failure.
    auto rect = [](const SDL_Rect& r) { return std::vector<int>{r.x, r.y, r.w, r.h}; };
    EXPECT_EQ(rect(display.camera), (std::vector<int>{0, 0, 600, 600}));
    EXPECT_EQ(rect(display.overlaySource), (std::vector<int>{0, 0, 580, 80}));
    // The panel keeps 10 pixels free at the sides and below: 10 + 580 + 10 = 600 across, 510 + 80
    // + 10 = 600 down. SDL ignores the width and height of a blit's destination, so they can stay
    // 0.
    EXPECT_EQ(rect(display.overlayPosition), (std::vector<int>{10, 510, 0, 0}));
    EXPECT_EQ(display.backgroundRed, 58);
    EXPECT_EQ(display.backgroundGreen, 59);
    EXPECT_EQ(display.backgroundBlue, 49);
}

TEST_F(DisplayTest, AMissingPanelIsReportedBeforeTheDisplayIsCreated) {
    WorkingDirectory dir({assets::panelPicture.name});
    // Both streams are caught as one text here, since separate ones could not show which line came
    // first.
    CapturedOutput output(true);
    Display display;

    EXPECT_TRUE(display.opened());
    EXPECT_EQ(display.overlay, nullptr);
    EXPECT_EQ(output.merged(), pictureErrorLine(assets::panelPicture) + "Display Created.\n");
}

// The window is wholly covered by the copy of the world surface, so only
// the world is cleared.
TEST_F(DisplayTest, ClearFillsTheWorldWithTheClearColourWhateverWasDrawn) {
    WorkingDirectory dir;
    CapturedOutput quiet;
    Display display;
    // Red differs from the clear colour, so a clear that skipped any pixel would be noticed.
    SDL_FillRect(display.world, nullptr, SDL_MapRGB(display.world->format, 255, 0, 0));

    display.clear();

    EXPECT_EQ(pixelAt(display.world, 599, 599), clearColour);
    EXPECT_TRUE(everyPixelIs(display.world, mapped(display.world, facts::clearColour)));
}

// The world surface holds what the camera sees; nothing is drawn outside
// the world's 2000 x 2000 pixels.
TEST_F(DisplayTest, DrawingLandsWhereTheCameraSeesItAndStaysInsideTheWorld) {
    WorkingDirectory dir;
    CapturedOutput quiet;
    Display display;
    Picture block(SDL_CreateRGBSurface(SDL_SWSURFACE, 100, 100, 32, 0, 0, 0, 0));
    SDL_FillRect(block.get(), nullptr, SDL_MapRGB(block->format, 200, 40, 160));
    const Rgba drawn = {200, 40, 160, 255};

    // The view now spans world x 1700 to 2299 and y -250 to 349, past the world's right and top
    // edges. A surface position is the world position less the camera.
    display.camera.x = 1700;
    display.camera.y = -250;
    display.clear();
    // The block spans world x 1950 to 2049 and y -50 to 49. Only 1950 to 1999 by 0 to 49 is inside
    // the world, which is 250 to 299 both ways on the surface.
    display.drawOnWorld(block.get(), nullptr, 1950, -50);  // over the world's corner
    SDL_Surface* world = display.world;
    EXPECT_EQ(pixelAt(world, 250, 250), drawn);        // world (1950, 0)
    EXPECT_EQ(pixelAt(world, 299, 299), drawn);        // world (1999, 49)
    EXPECT_EQ(pixelAt(world, 300, 250), clearColour);  // world (2000, 0): outside
    EXPECT_EQ(pixelAt(world, 250, 249), clearColour);  // world (1950, -1): outside

    SDL_Rect beyond = {2100, 100, 300, 300};
    display.fillOnWorld(beyond, {200, 40, 160});
    // This is world (2150, 150): within the filled rectangle and the camera's view, but past the
    // world's edge, so only the world's limit keeps it clear.
    EXPECT_EQ(pixelAt(world, 450, 400), clearColour);
}

TEST_F(DisplayTest, LoadImageConvertsAPictureAndKeepsItsAlpha) {
    WorkingDirectory dir;
    CapturedOutput output;
    Display display;

    Picture coin = loadImage(assets::coinPicture.path);

    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->w, 50);
    EXPECT_EQ(coin->format->BitsPerPixel, 32);
    EXPECT_NE(coin->format->Amask, 0u);
    EXPECT_EQ(pictureAt(coin.get(), 0, 0).a, 0);  // the corner around the coin is see-through
    EXPECT_EQ(pictureAt(coin.get(), 25, 25).a, 255);
    EXPECT_EQ(output.err(), "");
}

TEST_F(DisplayTest, AnOpaquePictureIsCopiedAndASeeThroughOneBlended) {
    WorkingDirectory dir;
    CapturedOutput quiet;
    Display display;

    Picture menu = loadImage(assets::mainMenuPicture.path);
    Picture coin = loadImage(assets::coinPicture.path);

    // In SDL 1.2 this flag decides whether a blit blends by alpha or copies the pixels.
    EXPECT_EQ(menu->flags & SDL_SRCALPHA, 0u);
    EXPECT_EQ(coin->flags & SDL_SRCALPHA, static_cast<Uint32>(SDL_SRCALPHA));
    EXPECT_EQ(pictureAt(menu.get(), 10, 10).a, 255);
}

TEST_F(DisplayTest, LoadImageReportsEveryUnreadableFileWithItsPath) {
    WorkingDirectory dir;
    CapturedOutput quiet;
    Display display;
    std::ifstream real(std::string("data/") + assets::coinPicture.name, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    writeFile("data/empty.png", "");
    // Half the file still begins like a proper PNG, so recognising the start is not enough to
    // accept it.
    writeFile("data/truncated.png", png.substr(0, png.size() / 2));
    writeFile("data/text.png", "this is not a picture\n");

    for (const char* path :
         {"data//missing.png", "data//empty.png", "data//truncated.png", "data//text.png"}) {
        // A fresh capture for each path keeps earlier error lines out of the comparison.
        CapturedOutput output;
        EXPECT_EQ(loadImage(path), nullptr) << path;
        EXPECT_EQ(output.err(), std::string("Error: Image file < ") + path + " > could no open.\n");
    }
}

// The world is 2000 x 2000; nothing larger is decoded.
TEST_F(DisplayTest, LoadImageRefusesAPictureLargerThanTheWorldEitherWay) {
    WorkingDirectory dir;
    CapturedOutput quiet;
    Display display;
    struct Case {
        int width, height;
        bool loads;
    };
    // The limit is inclusive and holds for each side by itself: 2001 x 1 is refused though it has
    // far fewer pixels than 2000 x 2000.
    for (const Case& c : {Case{2000, 2000, true}, Case{2001, 1, false}, Case{1, 2001, false}}) {
        dir.writePicture("sized.png", Canvas(c.width, c.height, {10, 20, 30, 255}));
        CapturedOutput output;
        Picture picture = loadImage("data//sized.png");
        EXPECT_EQ(picture != nullptr, c.loads) << c.width << " x " << c.height;
        EXPECT_EQ(output.err(),
                  c.loads ? "" : "Error: Image file < data//sized.png > could no open.\n");
    }
}

// Opening a named pipe would wait for a writer that never comes.
TEST_F(DisplayTest, LoadImageReadsOnlyRegularFiles) {
    WorkingDirectory dir;
    CapturedOutput quiet;
    Display display;
    ASSERT_EQ(mkfifo("data/pipe.png", 0644), 0);
    fs::create_directory("data/folder.png");
    // /dev/zero opens at once but never ends, so reading it to the end would not finish.
    for (const char* path : {"data//pipe.png", "data//folder.png", "/dev/zero"}) {
        CapturedOutput output;
        EXPECT_EQ(loadImage(path), nullptr) << path;
        EXPECT_EQ(output.err(), std::string("Error: Image file < ") + path + " > could no open.\n");
    }
}

TEST_F(DisplayTest, TheCacheReportsAMissingPictureOnceHoweverOftenAsked) {
    WorkingDirectory dir({assets::pauseMenuPicture.name});
    CapturedOutput output;
    Display display;
    ImageCache cache;

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.get(assets::pauseMenuPicture.path), nullptr);
    }
    // One line for three requests: the failure has to be remembered as well as a success.
    EXPECT_EQ(output.err(), pictureErrorLine(assets::pauseMenuPicture));
}

TEST_F(DisplayTest, TheCacheReadsAPictureOnceAndHandsOutTheSameSurface) {
    WorkingDirectory dir;
    CapturedOutput output;
    Display display;
    ImageCache cache;

    SDL_Surface* first = cache.get(assets::mainMenuPicture.path);
    dir.removePicture(assets::mainMenuPicture.name);  // a second read would now fail
    SDL_Surface* second = cache.get(assets::mainMenuPicture.path);

    // Two failed reads would both give null and compare equal, so the first must be a real
    // surface.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(output.err(), "");
}
