#include "platform/Clock.h"
#include "platform/SystemClock.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// A page that cannot be seen plays on, but only a few frames a second.
constexpr uint32_t hiddenFrameMilliseconds = 250;

// Asked of the page at every frame, without a script to run for it.
uint32_t sleepOfAPageUnseen(uint32_t milliseconds) {
    EmscriptenVisibilityChangeEvent visibility{};
    const bool hidden =
        emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS &&
        visibility.hidden != 0;
    return hidden && milliseconds < hiddenFrameMilliseconds ? hiddenFrameMilliseconds
                                                            : milliseconds;
}

// Each frame ends in a sleep or a yield: the page counts them, and so can
// tell how far the game has played (its tests wait on that).
void countAFrame() {
    EM_ASM({ Module.framesPlayed = (Module.framesPlayed || 0) + 1; });
}

}  // namespace

uint32_t systemTicks() {
    return SDL_GetTicks();
}

void systemSleep(uint32_t milliseconds) {
    countAFrame();
    SDL_Delay(sleepOfAPageUnseen(milliseconds));
}

// The page draws and takes input only while the game waits.
void yieldToSystem() {
    countAFrame();
    emscripten_sleep(sleepOfAPageUnseen(0));
}
