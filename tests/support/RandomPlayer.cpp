/*
 * Turns seeded random numbers into SDL events, one step a call. Of eight equal cases two work a
 * key, one a mouse button, one the pointer, and four do nothing.
 */
#include "RandomPlayer.h"

#include "TestWorld.h"

void RandomPlayer::push() {
    // Keys that stand here twice are drawn twice as often.
    static const int keys[] = {SDLK_a, SDLK_d, SDLK_w, SDLK_SPACE, SDLK_ESCAPE,
                               SDLK_e, SDLK_a, SDLK_d, SDLK_w,     SDLK_EQUALS};
    switch (below(8)) {
        case 0:
        case 1: {
            int key = keys[below(10)];
            // A stray press without release, at times.
            bool down = held.count(key) == 0 || below(4) == 0;
            pushKey(key, down);
            if (down) {
                held.insert(key);
            } else {
                held.erase(key);
            }
            break;
        }
        case 2:
            pushMouseButton(static_cast<Uint8>(1 + below(5)), below(2) == 0);
            break;
        case 3:
            warpMouse(below(600), below(600));
            break;
        default:
            break;  // a frame without new input
    }
}
