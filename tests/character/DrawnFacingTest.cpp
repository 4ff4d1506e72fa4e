// The figure looks the way it walks: read from the drawn frame, with the
// game's own pictures, so that a sheet whose rows are in another order than
// the game reads them shows up as a sausage walking backwards.
#include "PlayFixture.h"

#include <gtest/gtest.h>

namespace {

int luminance(const Rgba& colour) {
    return 30 * colour.r + 59 * colour.g + 11 * colour.b;
}

class DrawnFacingTest : public PlayFixture {
protected:
    // Where the figure's darkest pixels, its pupils, lie across its box in
    // the last frame drawn: below 0 left of the middle, above 0 right of it.
    double pupilsFromTheMiddle() {
        SDL_Surface* surface = display().world;
        int left = static_cast<int>(character().x) - display().camera.x;
        int top = static_cast<int>(character().y) - display().camera.y;
        int size = character().width;
        int darkest = luminance({255, 255, 255, 255});
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                darkest = std::min(darkest, luminance(pixelAt(surface, left + x, top + y)));
            }
        }
        double sum = 0;
        int count = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (luminance(pixelAt(surface, left + x, top + y)) <= darkest + 300) {
                    sum += x;
                    ++count;
                }
            }
        }
        return sum / count - (size - 1) / 2.0;
    }

    // Walks for a few frames with the key held, and lets go.
    void walk(int key) {
        pushKey(key, true);
        frames(12);
        pushKey(key, false);
    }
};

}  // namespace

TEST_F(DrawnFacingTest, TheFigureFacesTheWayItWalks) {
    frames(60);  // down to the floor
    walk(SDLK_d);
    ASSERT_GT(character().velocityX, 0);
    EXPECT_GT(pupilsFromTheMiddle(), 1.0) << "walking right, the figure looks left";
    frame();
    walk(SDLK_a);
    ASSERT_LT(character().velocityX, 0);
    EXPECT_LT(pupilsFromTheMiddle(), -1.0) << "walking left, the figure looks right";
}
