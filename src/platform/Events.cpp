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

// SDL drops the other kinds, so one poll takes one event the game reads.
int pollSystemEvent(SDL_Event* event) {
    return SDL_PollEvent(event);
}

#endif

void readSystemPointer(int& x, int& y) {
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
