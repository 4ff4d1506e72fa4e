// The events as the game takes them from SDL's queue.
#include "TestWorld.h"
#include "presses/Presses.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Taken {
    Uint8 type;
    Uint8 button;  // or the key symbol's low byte, for a key
    bool operator==(const Taken& other) const {
        return type == other.type && button == other.button;
    }
};

std::vector<Taken> takeAll() {
    std::vector<Taken> taken;
    SDL_Event event;
    while (pollSystemEvent(&event) != 0) {
        bool key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
        taken.push_back({event.type, static_cast<Uint8>(key ? static_cast<int>(event.key.keysym.sym)
                                                            : event.button.button)});
    }
    return taken;
}

void pushWheelTurns(int count, Uint8 button) {
    for (int i = 0; i < count; ++i) {
        pushMouseButton(button, true);
        pushMouseButton(button, false);
    }
}

}  // namespace

// One event a frame: fifty turns taken one by one would hold up the key
// pressed after them for most of a second.
TEST(EventsTest, ABurstOfWheelTurnsIsTakenAsItsLastEvent) {
    WorkingDirectory dir;
    TestWorld world;
    pushWheelTurns(50, SDL_BUTTON_WHEELDOWN);  // SDL queues at most 127 events
    pushKey(SDLK_SPACE, true);
    pushWheelTurns(3, SDL_BUTTON_WHEELUP);
    pushKey(SDLK_SPACE, false);
    const std::vector<Taken> expected = {
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELDOWN},
        {SDL_KEYDOWN, SDLK_SPACE},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELUP},
        {SDL_KEYUP, SDLK_SPACE},
    };
    EXPECT_EQ(takeAll(), expected);
}

TEST(EventsTest, OtherButtonsAreNeverMergedWithTheWheel) {
    WorkingDirectory dir;
    TestWorld world;
    pushMouseButton(SDL_BUTTON_LEFT, true);
    pushWheelTurns(5, SDL_BUTTON_WHEELUP);
    pushMouseButton(SDL_BUTTON_WHEELDOWN, true);
    pushMouseButton(SDL_BUTTON_LEFT, false);
    pushMouseButton(SDL_BUTTON_RIGHT, true);
    pushMouseButton(SDL_BUTTON_RIGHT, false);
    const std::vector<Taken> expected = {
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT}, {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT},   {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT},
    };
    EXPECT_EQ(takeAll(), expected);
}
