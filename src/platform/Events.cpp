#include "platform/Events.h"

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

int pollSystemEvent(SDL_Event* event) {
    while (SDL_PollEvent(event) != 0) {
        if (readByTheGame(event->type)) {
            return 1;
        }
    }
    return 0;
}

#else

static_assert(SDLK_LAST == keyTableSize, "the key table holds every SDL 1.2 key symbol");

void ignoreUnreadEvents() {
    for (int type = SDL_NOEVENT + 1; type < SDL_NUMEVENTS; ++type) {
        if (!readByTheGame(static_cast<Uint32>(type))) {
            SDL_EventState(static_cast<Uint8>(type), SDL_IGNORE);
        }
    }
}

namespace {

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
    if (SDL_PollEvent(event) == 0) {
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
