#include "platform/Events.h"

#include "platform/Platform.h"
#include "platform/WaitingEvents.h"

#include <SDL_syswm.h>

static_assert(SDLK_LAST == keyTableSize, "the key table holds every SDL 1.2 key symbol");

namespace {

// A window of the game's destroyed under it can never be closed: the game
// takes it as the close request. Another window's end is no news of ours
// (SDL 2's SDL 1.2 makes and ends windows of its own).
bool ourWindowDestroyed(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11 ||
        event.syswm.msg->event.xevent.type != DestroyNotify) {
        return false;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const Window gone = event.syswm.msg->event.xevent.xdestroywindow.window;
    const bool ours = SDL_GetWMInfo(&info) <= 0 || gone == info.info.x11.wmwindow ||
                      gone == info.info.x11.window || gone == info.info.x11.fswindow;
    if (ours) {
        windowDestroyedUnderTheGame();
    }
    return ours;
}

// Of the window's own messages, the one that says a window was destroyed.
// SDL 2's SDL 1.2 makes one of every message X sends, into a queue of 128
// events: a burst of pointer moves would crowd a key out of it. The filter
// keeps the rest out as they come.
int keepWhatIsReadHere(const SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT) {
        return 1;
    }
    const SDL_SysWMmsg* message = event->syswm.msg;
    return message != nullptr && message->subsystem == SDL_SYSWM_X11 &&
                   message->event.xevent.type == DestroyNotify
               ? 1
               : 0;
}

// A turn of the wheel is a press and a release of a button of its own.
bool wheelTurn(const SDL_Event& event) {
    return (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
           (event.button.button == SDL_BUTTON_WHEELUP ||
            event.button.button == SDL_BUTTON_WHEELDOWN);
}

// Where X has the pointer over SDL's window, inside it or not: false when
// SDL draws through no X window.
bool pointerFromX(int& x, int& y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    unsigned int buttons = 0;
    info.info.x11.lock_func();
    const Bool found = XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child,
                                     &rootX, &rootY, &x, &y, &buttons);
    info.info.x11.unlock_func();
    return found == True;
}

// Where SDL may be holding a pointer that has left the window.
bool onTheWindowsEdge(int x, int y) {
    const SDL_Surface* window = SDL_GetVideoSurface();
    return window == nullptr || x <= 0 || y <= 0 || x >= window->w - 1 || y >= window->h - 1;
}

// The news of the window's end can be lost on its way (SDL 2's SDL 1.2
// takes X's messages through queues of its own): every so often the game
// asks X itself whether the window it draws into is still there.
constexpr int gatheringsBetweenLooks = 30;

bool ourWindowIsGone() {
    static int gatherings = 0;
    if (windowIsGone() || ++gatherings < gatheringsBetweenLooks) {
        return false;
    }
    gatherings = 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11 || info.info.x11.window == 0) {
        return false;
    }
    XWindowAttributes attributes;
    info.info.x11.lock_func();
    // A window that is gone is a BadWindow, which the game's X error
    // handler passes over.
    const bool gone =
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0;
    info.info.x11.unlock_func();
    if (gone) {
        windowDestroyedUnderTheGame();
    }
    return gone;
}

}  // namespace

// The window's own messages, of which SDL reads none, come through too:
// among them the one that says another program destroyed the window.
void ignoreUnreadEvents() {
    gatherSystemEvents();
    SDL_SetEventFilter(keepWhatIsReadHere);
    for (int type = SDL_NOEVENT + 1; type < SDL_NUMEVENTS; ++type) {
        if (!readHere(static_cast<Uint32>(type)) && type != SDL_SYSWMEVENT) {
            SDL_EventState(static_cast<Uint8>(type), SDL_IGNORE);
        }
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

// The window's destruction is the close request; its other messages are
// passed over.
void gatherSystemEvents() {
    SDL_Event next;
    while (SDL_PollEvent(&next) != 0) {
        if (ourWindowDestroyed(next)) {
            next = {};
            next.type = SDL_QUIT;
        }
        if (readHere(next.type)) {
            waitingEvents().push_back(next);
        }
    }
    if (ourWindowIsGone()) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        waitingEvents().push_back(quit);
    }
}

// A burst of wheel turns is taken whole, as its last event: one a frame,
// sixty turns would hold up the key pressed after them for a second.
int nextSystemEvent(SDL_Event* event) {
    if (!takeTheFirstWaiting(event)) {
        return 0;
    }
    std::deque<SDL_Event>& waiting = waitingEvents();
    while (wheelTurn(*event) && !waiting.empty() && wheelTurn(waiting.front())) {
        *event = waiting.front();
        waiting.pop_front();
    }
    return 1;
}

// Outside the window SDL holds the pointer at the window's edge, where a
// drag would go on editing, so the place off the window is asked of X
// itself: SDL 1.2 says the window has lost the mouse, but SDL 2's keeps it
// while a button is held.
// SDL's own grab of the keyboard, as it goes full screen, takes the focus
// and gives it back at once: only a loss that SDL still holds as the game
// reads it is a player who looked away.
bool lookedAway(const SDL_Event& event) {
    const Uint8 lost = event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE);
    return event.type == SDL_ACTIVEEVENT && event.active.gain == 0 && lost != 0 &&
           stillLookingAway(event);
}

bool stillLookingAway(const SDL_Event& loss) {
    const Uint8 lost = loss.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE);
    return (SDL_GetAppState() & lost) != lost;
}

// Inside the window, off its edge and with no button held, SDL's own
// place for the pointer is right; X is asked only where SDL may be wrong,
// since asking waits for X's answer every frame. A drag is always asked of
// X: SDL 2 may keep a pointer that left the window with a button held at
// its last place inside.
void readTheMouse(int& x, int& y) {
    const bool mouseFocus = (SDL_GetAppState() & SDL_APPMOUSEFOCUS) != 0;
    if (mouseFocus) {
        const bool dragging = SDL_GetMouseState(&x, &y) != 0;
        if (!dragging && !onTheWindowsEdge(x, y)) {
            return;
        }
    }
    if (pointerFromX(x, y)) {
        return;
    }
    if (!mouseFocus) {
        x = y = -1;
        return;
    }
    SDL_GetMouseState(&x, &y);
}

// The releases SDL made up carry no scancode; a real key's has one.
void keepKeysThroughModeChange(const bool* held) {
    SDL_Event queued[128];
    const int count = SDL_PeepEvents(queued, 128, SDL_GETEVENT, SDL_ALLEVENTS);
    for (int i = 0; i < count; ++i) {
        if (queued[i].type != SDL_KEYUP || queued[i].key.keysym.scancode != 0) {
            SDL_PeepEvents(&queued[i], 1, SDL_ADDEVENT, 0);
        }
    }
    Uint8* state = SDL_GetKeyState(nullptr);
    for (int key = 0; key < keyTableSize; ++key) {
        if (held[key]) {
            state[key] = SDL_PRESSED;
        }
    }
}

// A desktop has no touch screen of the game's.
bool nextTouch(Touch&) {
    return false;
}
