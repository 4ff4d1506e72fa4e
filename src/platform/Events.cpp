#include "platform/Events.h"

#ifdef __EMSCRIPTEN__
#include <deque>
#else
#include <SDL_syswm.h>
#endif

namespace {

bool readByTheGame(Uint32 type) {
    return type == SDL_QUIT || type == SDL_KEYDOWN || type == SDL_KEYUP ||
           type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP;
}

}  // namespace

#ifdef __EMSCRIPTEN__

// The browser's SDL queues every kind of event and cannot be told to drop
// any, so the others are passed over as they come.
void ignoreUnreadEvents() {}

namespace {

// A player's hands bring no more in a frame; more waiting is a flood (a
// script, a stuck key), which the browser's unbounded queue would keep
// the game behind for a minute.
constexpr size_t mostWaiting = 8;
constexpr int buttonCount = 8;

// Whether each key and button is down: as the browser has said, and as the
// events handed to the game have said.
struct Held {
    bool keys[keyTableSize] = {};
    bool buttons[buttonCount] = {};

    // None for a close request, and for a key or button beyond the tables.
    bool* of(const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            const int symbol = event.key.keysym.sym;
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
Held gameHeld;
std::deque<SDL_Event> waiting;

// The browser repeats the press of a key held down; as on the desktop, only
// its first press reaches the game.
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
// differs from what the game was given, once, and a close request.
void reduceTheFlood() {
    std::deque<SDL_Event> changes;
    Held seen;
    for (const SDL_Event& event : waiting) {
        if (event.type == SDL_QUIT) {
            changes.push_back(event);
            continue;
        }
        bool* now = browserHeld.of(event);
        bool* before = gameHeld.of(event);
        bool* done = seen.of(event);
        if (now != nullptr && !*done && *now != *before) {
            changes.push_back(changeTo(event, *now));
        }
        if (done != nullptr) {
            *done = true;
        }
    }
    waiting = changes;
}

}  // namespace

int pollSystemEvent(SDL_Event* event) {
    SDL_Event next;
    while (SDL_PollEvent(&next) != 0) {
        if (readByTheGame(next.type) && !repeated(next)) {
            waiting.push_back(next);
        }
    }
    if (waiting.size() > mostWaiting) {
        reduceTheFlood();
    }
    if (waiting.empty()) {
        return 0;
    }
    *event = waiting.front();
    waiting.pop_front();
    if (bool* state = gameHeld.of(*event)) {
        *state = Held::down(*event);
    }
    return 1;
}

#else

static_assert(SDLK_LAST == keyTableSize, "the key table holds every SDL 1.2 key symbol");

// The window's own messages, of which SDL reads none, come through too:
// among them the one that says another program destroyed the window.
void ignoreUnreadEvents() {
    for (int type = SDL_NOEVENT + 1; type < SDL_NUMEVENTS; ++type) {
        if (!readByTheGame(static_cast<Uint32>(type)) && type != SDL_SYSWMEVENT) {
            SDL_EventState(static_cast<Uint8>(type), SDL_IGNORE);
        }
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

namespace {

// A window destroyed under the game can never be closed: the game takes it
// as the close request.
bool windowDestroyed(const SDL_Event& event) {
    return event.type == SDL_SYSWMEVENT && event.syswm.msg != nullptr &&
           event.syswm.msg->subsystem == SDL_SYSWM_X11 &&
           event.syswm.msg->event.xevent.type == DestroyNotify;
}

// The next event the game reads, with a destroyed window as the close
// request and the window's other messages passed over.
int pollReadEvent(SDL_Event* event) {
    while (SDL_PollEvent(event) != 0) {
        if (windowDestroyed(*event)) {
            *event = {};
            event->type = SDL_QUIT;
        }
        if (event->type != SDL_SYSWMEVENT) {
            return 1;
        }
    }
    return 0;
}

// A turn of the wheel is a press and a release of a button of its own.
bool wheelTurn(const SDL_Event& event) {
    return (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
           (event.button.button == SDL_BUTTON_WHEELUP ||
            event.button.button == SDL_BUTTON_WHEELDOWN);
}

bool wheelTurnNext() {
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 1 && wheelTurn(next);
}

}  // namespace

// SDL drops the other kinds, so one poll takes one event the game reads.
// A burst of wheel turns is taken whole, as its last event: one a frame,
// sixty turns would hold up the key pressed after them for a second.
int pollSystemEvent(SDL_Event* event) {
    if (pollReadEvent(event) == 0) {
        return 0;
    }
    while (wheelTurn(*event) && wheelTurnNext()) {
        SDL_PollEvent(event);
    }
    return 1;
}

#endif

void keepKeysThroughModeChange([[maybe_unused]] const uint8_t* held) {
#ifndef __EMSCRIPTEN__
    // The releases SDL made up carry no scancode; a real key's has one.
    SDL_Event queued[128];
    const int count = SDL_PeepEvents(queued, 128, SDL_GETEVENT, SDL_ALLEVENTS);
    for (int i = 0; i < count; ++i) {
        if (queued[i].type != SDL_KEYUP || queued[i].key.keysym.scancode != 0) {
            SDL_PeepEvents(&queued[i], 1, SDL_ADDEVENT, 0);
        }
    }
    // Held for SDL too, so that the key's real release still comes through.
    Uint8* state = SDL_GetKeyState(nullptr);
    for (int key = 0; key < keyTableSize; ++key) {
        if (held[key] != 0) {
            state[key] = SDL_PRESSED;
        }
    }
#endif
}

void readSystemPointer(int& x, int& y) {
#ifndef __EMSCRIPTEN__
    // Outside the window SDL holds the pointer at the window's edge, where
    // a drag would go on editing; a place off the window says it is out.
    // (A browser's SDL has the mouse's focus only under a pointer lock.)
    if ((SDL_GetAppState() & SDL_APPMOUSEFOCUS) == 0) {
        x = -1;
        y = -1;
        return;
    }
#endif
    SDL_GetMouseState(&x, &y);
}

namespace {

EventReader eventReader = pollSystemEvent;
PointerReader pointerReader = readSystemPointer;

}  // namespace

int pollEvent(SDL_Event* event) {
    return eventReader(event);
}

void readPointer(int& x, int& y) {
    pointerReader(x, y);
}

void useEvents(EventReader events, PointerReader pointer) {
    eventReader = events;
    pointerReader = pointer;
}

EventReader eventReaderInUse() {
    return eventReader;
}

PointerReader pointerReaderInUse() {
    return pointerReader;
}
