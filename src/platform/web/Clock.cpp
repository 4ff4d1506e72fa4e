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
    EM_ASM({ Module.framesPlayed = (Module.framesPlayed || 0) + 1; }, 0);
}

std::function<bool()> frameToRun;
std::function<void()> runAfterwards;
uint32_t frameBegan = 0;

// One frame; false once the play has ended, and what follows it has run.
bool playedOn() {
    frameBegan = SDL_GetTicks();
    if (frameToRun()) {
        return true;
    }
    runAfterwards();
    return false;
}

// The page's own loop calls this at the times the last frame asked for.
void runAFrame() {
    if (!playedOn()) {
        emscripten_cancel_main_loop();
    }
}

// The next frame comes that long after this one's sleep begins: the page's
// loop counts from the frame's start.
void nextFrameAfter(uint32_t milliseconds) {
    const uint32_t spent = SDL_GetTicks() - frameBegan;
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT,
                                    static_cast<int>(spent + sleepOfAPageUnseen(milliseconds)));
}

}  // namespace

uint32_t systemTicks() {
    return SDL_GetTicks();
}

void systemSleep(uint32_t milliseconds) {
    countAFrame();
    nextFrameAfter(milliseconds);
}

// The page draws and takes input between the frames.
void yieldToSystem() {
    countAFrame();
    nextFrameAfter(0);
}

void runEachFrame(const std::function<bool()>& frame, const std::function<void()>& afterwards) {
    frameToRun = frame;
    runAfterwards = afterwards;
    // The first frame at once, shown as the start returns to the page; each
    // frame's sleep sets when the next comes.
    if (playedOn()) {
        emscripten_set_main_loop(runAFrame, 60, 1);
    }
}
