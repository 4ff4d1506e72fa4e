#include "platform/Events.h"

#include "platform/WaitingEvents.h"

#include <emscripten.h>

#include <deque>
#include <iterator>

namespace {

// A player's hands bring no more in a frame; more waiting is a flood (a
// script, a stuck key), which the browser's unbounded queue would keep the
// game behind for a minute.
constexpr size_t mostWaiting = 8;
constexpr int buttonCount = 8;

// Whether each key and button is down: as the browser has said, and as the
// events handed on have said.
struct Held {
    bool keys[keyTableSize] = {};
    bool buttons[buttonCount] = {};

    // None for a close request, for a pad's event, and for a key or button
    // beyond the tables.
    bool* of(const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            const int symbol = keySymbolOf(event);
            return symbol >= 0 && symbol < keyTableSize ? &keys[symbol] : nullptr;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            const int button = event.button.button;
            return button < buttonCount ? &buttons[button] : nullptr;
        }
        return nullptr;
    }
    static bool down(const SDL_Event& event) {
        return event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN;
    }
};

Held browserHeld;
Held handedOn;
std::deque<Touch> touches;

// The browser repeats the press of a key held down; as on the desktop, only
// its first press counts.
bool repeated(const SDL_Event& event) {
    bool* state = browserHeld.of(event);
    if (state == nullptr) {
        return false;
    }
    const bool again = *state && Held::down(event);
    *state = Held::down(event);
    return again;
}

SDL_Event changeTo(const SDL_Event& like, bool down) {
    SDL_Event event = like;
    const Uint8 state = down ? SDL_PRESSED : SDL_RELEASED;
    if (like.type == SDL_KEYDOWN || like.type == SDL_KEYUP) {
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = state;
    } else {
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.state = state;
    }
    return event;
}

// A flood comes down to what it changed: each key or button whose state
// differs from what was handed on, once; the close request and the pad's
// events (which say a state, not a change) are kept.
void reduceTheFlood() {
    std::deque<SDL_Event>& waiting = waitingEvents();
    std::deque<SDL_Event> changes;
    Held seen;
    for (const SDL_Event& event : waiting) {
        bool* now = browserHeld.of(event);
        if (now == nullptr) {
            if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP &&
                event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP) {
                changes.push_back(event);
            }
            continue;
        }
        bool* done = seen.of(event);
        if (!*done && *now != *handedOn.of(event)) {
            changes.push_back(changeTo(event, *now));
        }
        *done = true;
    }
    waiting = changes;
}

// The browser's SDL says with a window's event that the page lost the
// focus or was hidden; the game hears it as the desktop's SDL says it.
void sayAsTheDesktopDoes(SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST &&
                                          event.window.event != SDL_WINDOWEVENT_HIDDEN)) {
        return;
    }
    event = {};
    event.type = SDL_ACTIVEEVENT;
    event.active.gain = 0;
    event.active.state = SDL_APPINPUTFOCUS;
}

}  // namespace

bool lookedAway(const SDL_Event& event) {
    return event.type == SDL_ACTIVEEVENT && event.active.gain == 0 &&
           (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0;
}

// The page's losses are the page's own, never a blink of SDL's: one it told
// of stands.
bool stillLookingAway(const SDL_Event&) {
    return true;
}

// The browser's SDL queues every kind of event and cannot be told to drop
// any, so the others are passed over as they come.
void ignoreUnreadEvents() {}

void gatherSystemEvents() {
    std::deque<SDL_Event>& waiting = waitingEvents();
    SDL_Event next;
    while (SDL_PollEvent(&next) != 0) {
        sayAsTheDesktopDoes(next);
        if (readHere(next.type) && !repeated(next)) {
            waiting.push_back(next);
        }
    }
    if (waiting.size() > mostWaiting) {
        reduceTheFlood();
    }
}

int nextSystemEvent(SDL_Event* event) {
    if (!takeTheFirstWaiting(event)) {
        return 0;
    }
    if (bool* state = handedOn.of(*event)) {
        *state = Held::down(*event);
    }
    return 1;
}

// A browser's SDL has the mouse's focus only under a pointer lock, and
// holds no place off the canvas.
void readTheMouse(int& x, int& y) {
    SDL_GetMouseState(&x, &y);
}

// The page's canvas is not opened again.
void keepKeysThroughModeChange(const bool*) {}

bool nextTouch(Touch& touch) {
    if (touches.empty()) {
        return false;
    }
    touch = touches.front();
    touches.pop_front();
    return true;
}

// The page's touches enter the game here, called by page.js.
extern "C" {

// A key pressed and let go by the page's own buttons (those that watch a
// replay), as the keyboard would: by its place in this table, since the
// browser's SDL numbers some keys otherwise than the desktop's.
EMSCRIPTEN_KEEPALIVE void korvnPressKey(int which) {
    constexpr SDLKey keys[] = {SDLK_SPACE, SDLK_RIGHT, SDLK_DOWN, SDLK_UP, SDLK_n};
    if (which < 0 || which >= static_cast<int>(std::size(keys))) {
        return;
    }
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = keys[which];
    waitingEvents().push_back(key);
    key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    waitingEvents().push_back(key);
}

EMSCRIPTEN_KEEPALIVE void korvnTouchControl(int action, int down) {
    Touch touch;
    touch.kind = Touch::Kind::control;
    touch.action = action;
    touch.down = down != 0;
    touches.push_back(touch);
}

EMSCRIPTEN_KEEPALIVE void korvnTouchPicture(int x, int y, int down, int remove) {
    Touch touch;
    touch.kind = Touch::Kind::finger;
    touch.x = x;
    touch.y = y;
    touch.down = down != 0;
    touch.remove = remove != 0;
    touches.push_back(touch);
}

}  // extern "C"
