// Where the picture lies on the screen at each scale, how the pointer maps
// back to it, and what a scaled frame shows.
#include "TestWorld.h"
#include "display/Placement.h"
#include "game/GameplayFrame.h"
#include "game/MenuFrame.h"
#include "input/GameplayInput.h"
#include "presses/Presses.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

std::vector<int> rect(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

TEST(PlacementTest, AWindowIsAsLargeAsTheScaledPicture) {
    for (int scale = 1; scale <= WindowMode::largestScale; ++scale) {
        Placement p = Placement::of({scale, false}, 1920, 1080);
        EXPECT_EQ(p.scale, scale);
        EXPECT_EQ(p.screenWidth, 600 * scale);
        EXPECT_EQ(p.screenHeight, 600 * scale);
        EXPECT_EQ(rect(p.picture), (std::vector<int>{0, 0, 600 * scale, 600 * scale}));
        EXPECT_TRUE(p.coversScreen());
    }
}

TEST(PlacementTest, FullScreenKeepsTheDesktopAndCentresTheLargestScaleThatFits) {
    struct Case {
        int width, height, scale, x, y;
    };
    const Case cases[] = {
        {2560, 1440, 2, 680, 120}, {3840, 2160, 3, 1020, 180}, {1024, 768, 1, 212, 84},
        {1366, 768, 1, 383, 84},   {600, 600, 1, 0, 0},        {500, 400, 1, -50, -100},
    };
    for (const Case& c : cases) {
        // The window's own scale does not count in full screen.
        Placement p = Placement::of({4, true}, c.width, c.height);
        EXPECT_EQ(p.screenWidth, c.width);
        EXPECT_EQ(p.screenHeight, c.height);
        EXPECT_EQ(p.scale, c.scale) << c.width << " x " << c.height;
        EXPECT_EQ(rect(p.picture), (std::vector<int>{c.x, c.y, 600 * c.scale, 600 * c.scale}))
            << c.width << " x " << c.height;
    }
}

// A whole scale that would leave more than a third of the height unused:
// the picture fills the height, between whole scales.
TEST(PlacementTest, FullScreenFillsTheHeightWhereTheWholeScaleLeavesTooMuchUnused) {
    struct Case {
        int width, height, x, side;
    };
    const Case cases[] = {
        {1920, 1080, 420, 1080}, {1280, 1024, 128, 1024}, {1680, 1050, 315, 1050}};
    for (const Case& c : cases) {
        Placement p = Placement::of({1, true}, c.width, c.height);
        EXPECT_EQ(p.scale, 0) << c.width << " x " << c.height;
        EXPECT_EQ(rect(p.picture), (std::vector<int>{c.x, 0, c.side, c.side}))
            << c.width << " x " << c.height;
    }
}

TEST(PlacementTest, TheScreenMapsBackToThePictureAndTheSurroundToNothing) {
    struct Case {
        bool fullscreen;
        int scale, width, height, screenX, screenY;
        bool inside;
        int x, y;
    };
    const Case cases[] = {
        {false, 1, 0, 0, 0, 0, true, 0, 0},
        {false, 1, 0, 0, 599, 599, true, 599, 599},
        {false, 2, 0, 0, 1, 1, true, 0, 0},
        {false, 2, 0, 0, 551, 441, true, 275, 220},
        {false, 3, 0, 0, 1799, 2, true, 599, 0},
        {false, 4, 0, 0, 2399, 2399, true, 599, 599},
        {false, 4, 0, 0, 2400, 10, false, 0, 0},
        {true, 1, 1024, 768, 212, 84, true, 0, 0},
        {true, 1, 1024, 768, 811, 683, true, 599, 599},
        {true, 1, 1024, 768, 211, 300, false, 0, 0},
        {true, 1, 1024, 768, 812, 300, false, 0, 0},
        {true, 1, 1024, 768, 700, 83, false, 0, 0},
        {true, 1, 1024, 768, 10, 10, false, 0, 0},
        {true, 2, 2560, 1440, 680, 120, true, 0, 0},
        {true, 2, 2560, 1440, 681, 121, true, 0, 0},
        {true, 2, 2560, 1440, 682, 122, true, 1, 1},
        {true, 2, 2560, 1440, 679, 500, false, 0, 0},
        // Between whole scales, 1.8 screen pixels a picture pixel.
        {true, 1, 1920, 1080, 420, 0, true, 0, 0},
        {true, 1, 1920, 1080, 421, 1, true, 0, 0},
        {true, 1, 1920, 1080, 422, 2, true, 1, 1},
        {true, 1, 1920, 1080, 1499, 1079, true, 599, 599},
        {true, 1, 1920, 1080, 419, 500, false, 0, 0},
        {true, 1, 1920, 1080, 1500, 500, false, 0, 0},
    };
    for (const Case& c : cases) {
        Placement p = Placement::of({c.scale, c.fullscreen}, c.width, c.height);
        int x = -1;
        int y = -1;
        bool inside = pictureUnder(p.picture, facts::windowSize, c.screenX, c.screenY, x, y);
        EXPECT_EQ(inside, c.inside) << c.screenX << ", " << c.screenY << " at scale " << c.scale;
        if (c.inside && inside) {
            EXPECT_EQ(std::pair(x, y), std::pair(c.x, c.y)) << c.screenX << ", " << c.screenY;
        }
    }
}

namespace {

// Frames at a scale, shown on a 32-bit stand-in for the dummy driver's
// 8-bit screen.
class ScaledFrameTest : public testing::Test {
protected:
    WorkingDirectory dir;
    FakeClock clock;
    std::optional<TestWorld> world;
    Picture screen;

    void start(const WindowMode& mode, int screenWidth, int screenHeight) {
        world.emplace(mode);
        Display& display = *world->display;
        display.placement = Placement::of(mode, screenWidth, screenHeight);
        screen.reset(
            SDL_CreateRGBSurface(SDL_SWSURFACE, screenWidth, screenHeight, 32, 0, 0, 0, 0));
        display.screen = screen.get();
        world->level().coins[5][13] = world->level().coinsBackup[5][13] = 1;
    }

    // The picture: the world surface, with the panel over it in play. At
    // scale 1 the panel goes straight onto the screen; a larger scale lays
    // it on the world surface first.
    Picture pictureShown(bool play) {
        Display& display = *world->display;
        Picture picture(SDL_ConvertSurface(display.world, display.world->format, 0));
        SDL_SetClipRect(picture.get(), nullptr);
        if (play && display.placement.scale == 1) {
            SDL_Rect at = display.overlayPosition;
            SDL_UpperBlit(display.overlay.get(), &display.overlaySource, picture.get(), &at);
        }
        return picture;
    }

    // Every screen pixel over the picture shows its picture pixel, a thin
    // frame lies around it, and the rest of the surround has the clear
    // colour.
    std::string firstWrongPixel(bool play) {
        const Placement& p = world->display->placement;
        const int frame = p.frameWidth();
        Picture shown = pictureShown(play);
        SDL_Surface* picture = shown.get();
        for (int y = 0; y < screen->h; ++y) {
            for (int x = 0; x < screen->w; ++x) {
                int px = 0;
                int py = 0;
                bool framed = x >= p.picture.x - frame && x < p.picture.x + p.picture.w + frame &&
                              y >= p.picture.y - frame && y < p.picture.y + p.picture.h + frame;
                Rgba expected = pictureUnder(p.picture, facts::windowSize, x, y, px, py)
                                    ? pixelAt(picture, px, py)
                                : framed ? palette::panelRim
                                         : clearColour;
                if (pixelAt(screen.get(), x, y) != expected) {
                    return std::to_string(x) + ", " + std::to_string(y);
                }
            }
        }
        return "";
    }
};

}  // namespace

TEST_F(ScaledFrameTest, EveryPixelOfThePictureIsAnExactBlock) {
    struct Case {
        WindowMode mode;
        int width, height;
    };
    for (const Case& c :
         {Case{{2, false}, 1200, 1200}, Case{{3, false}, 1800, 1800}, Case{{4, false}, 2400, 2400},
          Case{{1, true}, 1000, 700}, Case{{1, true}, 1400, 1300}}) {
        start(c.mode, c.width, c.height);
        world->startPlay();
        world->character->x = 200;
        world->character->y = 150;  // the camera past the world's corner
        runGameplayFrame(&world->game);
        EXPECT_EQ(firstWrongPixel(true), "") << "play, " << c.width << " x " << c.height;
        Rgba panel = pictureAt(world->display->overlay.get(), 10, 50);
        EXPECT_EQ(pixelAt(pictureShown(true).get(), 20, 560), panel);

        world->game.state = MenuMain;
        runMenuFrame(&world->game);
        EXPECT_EQ(firstWrongPixel(false), "") << "menu, " << c.width << " x " << c.height;
    }
}

TEST_F(ScaledFrameTest, TheMouseEditsThePictureCellUnderItAtAnyScale) {
    eraseMode = false;
    start({2, false}, 1200, 1200);
    world->game.state = GamePlay;
    world->character->x = 500;
    world->character->y = 400;
    world->display->camera.x = -200;
    world->display->camera.y = -200;
    warpMouse(551, 551);  // picture (275, 275): world (75, 75), cell (1, 1)
    pushMouseButton(SDL_BUTTON_LEFT, true);
    world->applyFrameInput();
    EXPECT_EQ(world->level().tiles[1][1], 1);
    EXPECT_EQ(world->input->mouseX, 275);
    EXPECT_EQ(world->input->mouseY, 275);
}

TEST_F(ScaledFrameTest, APointerOverTheSurroundEditsNothing) {
    eraseMode = false;
    // The dummy screen is 1200 x 1200, so the pointer can reach every point
    // of a full screen of 1000 x 800, with the picture at (200, 100).
    start({2, false}, 1200, 1200);
    world->display->placement = Placement::of({1, true}, 1000, 800);
    world->game.state = GamePlay;
    world->character->x = 500;
    world->character->y = 400;
    world->display->camera.x = 0;
    world->display->camera.y = 0;
    std::vector<uint8_t> before = world->level().tiles.cells;
    for (auto [x, y] : {std::pair{100, 400}, {900, 400}, {500, 50}, {500, 750}}) {
        warpMouse(x, y);
        pushMouseButton(SDL_BUTTON_LEFT, true);
        world->applyFrameInput();
        EXPECT_EQ(world->level().tiles.cells, before) << x << ", " << y;
    }
    warpMouse(275, 175);  // picture (75, 75)
    world->applyFrameInput();
    EXPECT_EQ(world->level().tiles[1][1], 1);
}

// Between whole scales each picture pixel is a block of its own colour; a
// screen pixel where two blocks meet holds a mix of them and nothing else.
// 1080 lines reduce in blocks, 1024 pixel by pixel.
TEST_F(ScaledFrameTest, BetweenWholeScalesEachBlockKeepsItsColourAndOnlyItsEdgesMix) {
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 1024}}) {
        start({1, true}, width, height);
        world->startPlay();
        world->character->x = 200;
        world->character->y = 150;
        runGameplayFrame(&world->game);
        const Placement& p = world->display->placement;
        ASSERT_EQ(p.scale, 0);
        const int side = p.picture.w;
        Picture shown = pictureShown(true);
        // The picture pixels under a screen pixel, each covering side / 600.
        auto coveredBy = [side](int pixel, int& first, int& last) {
            first = pixel * 600 / side;
            last = (pixel * 600 + 599) / side;
        };
        std::string wrong;
        for (int y = 0; y < side && wrong.empty(); ++y) {
            for (int x = 0; x < side && wrong.empty(); ++x) {
                int left = 0;
                int right = 0;
                int top = 0;
                int bottom = 0;
                coveredBy(x, left, right);
                coveredBy(y, top, bottom);
                Rgba got = pixelAt(screen.get(), p.picture.x + x, y);
                for (int channel = 0; channel < 3; ++channel) {
                    int least = 255;
                    int most = 0;
                    for (int py = top; py <= bottom; ++py) {
                        for (int px = left; px <= right; ++px) {
                            Rgba source = pixelAt(shown.get(), px, py);
                            int value = channel == 0   ? source.r
                                        : channel == 1 ? source.g
                                                       : source.b;
                            least = std::min(least, value);
                            most = std::max(most, value);
                        }
                    }
                    int value = channel == 0 ? got.r : channel == 1 ? got.g : got.b;
                    if (value < least || value > most) {
                        wrong = std::to_string(x) + ", " + std::to_string(y);
                    }
                }
            }
        }
        EXPECT_EQ(wrong, "") << width << " x " << height;
        // At 1.8 screen pixels a picture pixel, the middle of each block lies
        // wholly within it (at 1.71 some blocks are all edge).
        for (int py = 0; py < 600 && side == 1080; py += 7) {
            for (int px = 0; px < 600; px += 7) {
                const int x = p.picture.x + (2 * px + 1) * side / 1200;
                const int y = (2 * py + 1) * side / 1200;
                ASSERT_EQ(pixelAt(screen.get(), x, y), pixelAt(shown.get(), px, py))
                    << px << ", " << py << " on " << width << " x " << height;
            }
        }
        // The frame beside the picture, as wide as two picture pixels.
        const int frame = p.frameWidth();
        EXPECT_EQ(pixelAt(screen.get(), p.picture.x - 1, 500), palette::panelRim);
        EXPECT_EQ(pixelAt(screen.get(), p.picture.x - frame, 500), palette::panelRim);
        EXPECT_EQ(pixelAt(screen.get(), p.picture.x - frame - 1, 500), clearColour);
    }
}
