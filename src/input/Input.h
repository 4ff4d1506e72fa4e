// The polled event, the held keys, the mouse and the size of the current level.
#pragma once

#include "platform/Events.h"
#include "shared/Facts.h"

#include <SDL.h>

#include <cstdint>

struct Input {
    SDL_Event event;
    uint8_t keys[keyTableSize] = {};  // 1 while the key is held, by SDL key symbol
    bool mouseHeld = false;
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    int32_t levelRows = facts::firstRows;
    int32_t levelCols = facts::firstCols;
    // The walking keys whose press is still counted in the character's
    // velocityX, so that only their own release takes it out again.
    bool walkingLeft = false;
    bool walkingRight = false;
    // A click to build or remove that no step has edited with yet: only its
    // own refusal is heard.
    bool freshPress = false;

    // Also opens the pad, if there is one.
    Input();

    // Symbols outside the table are neither stored nor ever held.
    void setKey(int symbol, bool held);
    bool keyHeld(int symbol) const;
    void releaseAllKeys();
};
