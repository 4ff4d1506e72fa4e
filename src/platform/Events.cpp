/*
 * Hands out events from a queue of the platform's own, oldest first, except that a close request
 * can be taken out of turn. Both takers gather SDL's events before they look, so the queue is up
 * to date.
 */
#include "platform/Events.h"

#include "platform/WaitingEvents.h"

#include <algorithm>
#include <cstring>

// One list for all callers, made on the first call.
std::deque<SDL_Event>& waitingEvents() {
    static std::deque<SDL_Event> waiting;
    return waiting;
}

bool readHere(Uint32 type) {
    return type == SDL_QUIT || type == SDL_ACTIVEEVENT || type == SDL_KEYDOWN ||
           type == SDL_KEYUP || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_JOYAXISMOTION || type == SDL_JOYHATMOTION || type == SDL_JOYBUTTONDOWN ||
           type == SDL_JOYBUTTONUP;
}

bool takeTheFirstWaiting(SDL_Event* event) {
    gatherSystemEvents();
    std::deque<SDL_Event>& waiting = waitingEvents();
    if (waiting.empty()) {
        return false;
    }
    *event = waiting.front();
    // Copied out before this, as the pop destroys the front element.
    waiting.pop_front();
    return true;
}

int keySymbolOf(const SDL_Event& keyEvent) {
    static_assert(sizeof(SDLKey) == sizeof(int), "SDLKey is read as an int");
    int symbol = 0;
    std::memcpy(&symbol, &keyEvent.key.keysym.sym, sizeof symbol);
    return symbol;
}

bool takeAWaitingQuit(SDL_Event* event) {
    gatherSystemEvents();
    std::deque<SDL_Event>& waiting = waitingEvents();
    auto quit = std::find_if(waiting.begin(), waiting.end(),
                             [](const SDL_Event& e) { return e.type == SDL_QUIT; });
    if (quit == waiting.end()) {
        return false;
    }
    *event = *quit;
    // Takes out just the first close request; the other events keep their order.
    waiting.erase(quit);
    return true;
}
