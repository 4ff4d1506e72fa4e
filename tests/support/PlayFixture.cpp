/*
 * Drives play frame by frame on the fake clock, with keys queued as SDL events.
 */
#include "PlayFixture.h"

#include "game/StateMachine.h"
#include "input/GameplayInput.h"

void PlayFixture::SetUp() {
    eraseMode = false;
    world.startPlay();
    level().coins[5][13] = level().coinsBackup[5][13] = 1;
}

void PlayFixture::frame(uint32_t milliseconds) {
    uint32_t start = FakeClock::now;
    runFrame(&world.game);
    // Counted from the frame's start, so that sleeps inside the frame do not add to its length.
    FakeClock::now = start + milliseconds;
}

void PlayFixture::frames(int count, uint32_t milliseconds) {
    for (int i = 0; i < count; ++i) {
        frame(milliseconds);
    }
}

void PlayFixture::handleInput() {
    world.applyFrameInput();
}

void PlayFixture::tap(int symbol) {
    pushKey(symbol, true);
    frame();
    pushKey(symbol, false);
    frame();
}
