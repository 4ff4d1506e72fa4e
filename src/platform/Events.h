// The system's events of the kinds the game reads, one at a time: the close
// request, keys, mouse buttons, a pad's buttons, axes and hat, the window or
// page losing the player's eye, and on a touch screen the touches. Every
// other kind (a moving mouse sends hundreds a second) never reaches the
// game, so it can neither delay nor crowd out a key. What they stand for is
// the presses' business.
#pragma once

#include <SDL.h>

#include <cstdint>

// The key symbols of SDL 1.2, by which the game keeps its held keys.
constexpr int keyTableSize = 323;

// The key of a key event, read as the number it holds: a pushed event can
// hold one beyond SDL's own keys.
int keySymbolOf(const SDL_Event& keyEvent);

// Tells SDL to drop the kinds of event the game never reads; called before
// the window opens. What waits is kept: SDL would empty its whole queue, a
// close request with it.
void ignoreUnreadEvents();

// Takes everything SDL has waiting into a list of the platform's own: SDL's
// queue holds 128 events, and a close request that came behind a burst of a
// pad's would find it full. Called before anything has SDL empty its queue.
void gatherSystemEvents();
// The next event waiting; 0 when none is.
int nextSystemEvent(SDL_Event* event);
// A close request (the window's, or a signal's) that waits, taken before
// every other event; false when none waits.
bool takeAWaitingQuit(SDL_Event* event);

// The player looked away: the window lost the keyboard or was hidden, or
// the page was hidden or lost the focus. Each system says so with an
// SDL_ACTIVEEVENT that gains nothing.
bool lookedAway(const SDL_Event& event);
// The loss that event told of still holds.
bool stillLookingAway(const SDL_Event& loss);

// The mouse in the window's pixels; (-1, -1) outside the window.
void readTheMouse(int& x, int& y);

// Opening the screen again makes SDL let go of every key and queue a
// release for each, although the keys are still down: those releases are
// taken back, and the keys held (a table of keyTableSize) stay held for
// SDL, so that each one's real release still comes through.
void keepKeysThroughModeChange(const bool* held);

// A touch on a touch screen: a control of the page's pressed or let go (an
// action, by the presses' numbers), or a finger on the picture, in the
// picture's own pixels, building or (remove) taking away there. The
// desktop has none.
struct Touch {
    enum class Kind : uint8_t { control, finger };
    Kind kind = Kind::control;
    bool down = false;
    int action = 0;  // of a control
    int x = 0;       // of a finger
    int y = 0;
    bool remove = false;
};
bool nextTouch(Touch& touch);
