// The input shown over a watched replay: each mark lit while its key is
// held, the cell a held button edits framed in the colour of the edit, and
// nothing of it unless a replay asks for it.
#include "PlayFixture.h"
#include "TestWorld.h"
#include "game/ShownInput.h"
#include "input/GameplayInput.h"

#include <gtest/gtest.h>

namespace {

Rgba rgba(facts::Colour colour) {
    return {colour.r, colour.g, colour.b, 255};
}

class ShownInputTest : public PlayFixture {
protected:
    // The dummy driver's window has 8 bits per pixel, too few to compare
    // colours: the frames show the window on a 32-bit stand-in.
    Picture window{SDL_CreateRGBSurface(SDL_SWSURFACE, 600, 600, 32, 0, 0, 0, 0)};

    void SetUp() override {
        PlayFixture::SetUp();
        display().screen = window.get();
    }
    void TearDown() override { showTheInput(false); }

    Rgba middleOf(const SDL_Rect& place) {
        return pixelAt(window.get(), place.x + place.w / 2, place.y + place.h / 2);
    }
};

struct Mark {
    const char* what;
    int symbol;
    SDL_Rect place;
};

const Mark marks[] = {
    {"walk left", SDLK_a, shownInput::walkLeft},
    {"jump", SDLK_w, shownInput::jump},
    {"walk right", SDLK_d, shownInput::walkRight},
    {"turn", SDLK_SPACE, shownInput::turn},
};

}  // namespace

TEST_F(ShownInputTest, EachKeyHeldLightsItsOwnMark) {
    showTheInput(true);
    for (const Mark& held : marks) {
        input().setKey(held.symbol, true);
        frame();
        for (const Mark& mark : marks) {
            const facts::Colour colour = &mark == &held ? shownInput::held : shownInput::notHeld;
            EXPECT_EQ(middleOf(mark.place), rgba(colour))
                << mark.what << ", " << held.what << " held";
        }
        input().setKey(held.symbol, false);
    }
}

TEST_F(ShownInputTest, AHeldButtonFramesTheCellItBuildsInOrRemovesFrom) {
    showTheInput(true);
    // The frame's corner lies at a multiple of 50 in the world.
    warpMouse(420, 260);
    input().mouseHeld = true;
    for (bool removing : {false, true}) {
        eraseMode = removing;
        frame();
        const int left = (display().camera.x + 420) / 50 * 50 - display().camera.x;
        const int top = (display().camera.y + 260) / 50 * 50 - display().camera.y;
        const Rgba colour = rgba(removing ? shownInput::removing : shownInput::building);
        EXPECT_EQ(pixelAt(window.get(), left + 25, top + 1), colour) << removing;
        EXPECT_EQ(pixelAt(window.get(), left + 1, top + 25), colour) << removing;
        EXPECT_EQ(pixelAt(window.get(), left + 48, top + 48), colour) << removing;
        EXPECT_NE(pixelAt(window.get(), left + 25, top + 25), colour) << removing;
    }
    eraseMode = false;
}

// Play, and a replay that does not ask for it, never show it.
TEST_F(ShownInputTest, NothingIsShownUnlessAsked) {
    input().setKey(SDLK_d, true);
    warpMouse(420, 260);
    input().mouseHeld = true;
    frame();
    for (const Mark& mark : marks) {
        EXPECT_NE(middleOf(mark.place), rgba(shownInput::held)) << mark.what;
        EXPECT_NE(middleOf(mark.place), rgba(shownInput::notHeld)) << mark.what;
    }
    EXPECT_NE(pixelAt(window.get(), (display().camera.x + 420) / 50 * 50 - display().camera.x + 25,
                      (display().camera.y + 260) / 50 * 50 - display().camera.y + 1),
              rgba(shownInput::building));
}
