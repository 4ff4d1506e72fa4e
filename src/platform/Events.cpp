#include "platform/Events.h"

#include "platform/Actions.h"
#include "platform/Clock.h"
#include "platform/Pad.h"
#include "platform/Platform.h"

#include <algorithm>
#include <deque>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <SDL_syswm.h>
#endif

namespace {

Pad pad;
bool padStarted = false;
Actions actions;
// SDL's events of the kinds read here, taken from its queue and not yet
// made into the game's; and the game's events, made and not yet taken.
std::deque<SDL_Event> waiting;
std::deque<SDL_Event> ready;
int mouseX = -1;  // where the mouse was last seen
int mouseY = -1;
SDL_Rect picture = {0, 0, 600, 600};  // on the screen
int pictureSize = 600;

bool padEvent(Uint32 type) {
    return type == SDL_JOYAXISMOTION || type == SDL_JOYHATMOTION || type == SDL_JOYBUTTONDOWN ||
           type == SDL_JOYBUTTONUP;
}

// The kinds of event the game reads, or its pad.
bool readHere(Uint32 type) {
    return type == SDL_QUIT || type == SDL_KEYDOWN || type == SDL_KEYUP ||
           type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || padEvent(type);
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
    std::deque<SDL_Event> changes;
    Held seen;
    for (const SDL_Event& event : waiting) {
        bool* now = browserHeld.of(event);
        if (now == nullptr) {
            if (event.type == SDL_QUIT || padEvent(event.type)) {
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

void gatherSystemEvents() {
    SDL_Event next;
    while (SDL_PollEvent(&next) != 0) {
        if (readHere(next.type) && !repeated(next)) {
            waiting.push_back(next);
        }
    }
    if (waiting.size() > mostWaiting) {
        reduceTheFlood();
    }
}

// The next event of the kinds read here.
int nextSystemEvent(SDL_Event* event) {
    gatherSystemEvents();
    if (waiting.empty()) {
        return 0;
    }
    *event = waiting.front();
    waiting.pop_front();
    if (bool* state = handedOn.of(*event)) {
        *state = Held::down(*event);
    }
    return 1;
}

}  // namespace

#else

static_assert(SDLK_LAST == keyTableSize, "the key table holds every SDL 1.2 key symbol");

namespace {

// A window of the game's destroyed under it can never be closed: the game
// takes it as the close request. Another window's end is no news of ours
// (SDL 2's SDL 1.2 makes and ends windows of its own).
bool windowDestroyed(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11 ||
        event.syswm.msg->event.xevent.type != DestroyNotify) {
        return false;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0) {
        return true;
    }
    const Window gone = event.syswm.msg->event.xevent.xdestroywindow.window;
    return gone == info.info.x11.wmwindow || gone == info.info.x11.window ||
           gone == info.info.x11.fswindow;
}

bool ourWindowDestroyed(const SDL_Event& event) {
    if (!windowDestroyed(event)) {
        return false;
    }
    windowDestroyedUnderTheGame();
    return true;
}

// Everything SDL has is taken at once: its queue holds 128 events, and
// a close request that came behind a burst of a pad's would find it full.
// A destroyed window is the close request; the window's other messages are
// passed over.
void gatherSystemEvents() {
    SDL_Event next;
    while (SDL_PollEvent(&next) != 0) {
        if (ourWindowDestroyed(next)) {
            next = {};
            next.type = SDL_QUIT;
        }
        if (readHere(next.type)) {
            waiting.push_back(next);
        }
    }
}

// A turn of the wheel is a press and a release of a button of its own.
bool wheelTurn(const SDL_Event& event) {
    return (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
           (event.button.button == SDL_BUTTON_WHEELUP ||
            event.button.button == SDL_BUTTON_WHEELDOWN);
}

// A burst of wheel turns is taken whole, as its last event: one a frame,
// sixty turns would hold up the key pressed after them for a second.
int nextSystemEvent(SDL_Event* event) {
    gatherSystemEvents();
    if (waiting.empty()) {
        return 0;
    }
    *event = waiting.front();
    waiting.pop_front();
    while (wheelTurn(*event) && !waiting.empty() && wheelTurn(waiting.front())) {
        *event = waiting.front();
        waiting.pop_front();
    }
    return 1;
}

}  // namespace

namespace {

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

#endif

namespace {

// The pad is looked for in menus only, where a look at every device costs
// no frame of play; it can go at any time. Opening one has SDL empty its
// queue: what waits there is taken first. The mouse moved hides its cursor.
void attendToThePad() {
    std::vector<PadChange> changes;
    pad.checkItIsThere(changes);
    if (padStarted && actions.context == InputContext::menu) {
        gatherSystemEvents();
        pad.lookForAPad();
    }
#ifdef __EMSCRIPTEN__
    // The browser's SDL asks the browser for its pads only when told.
    if (pad.opened()) {
        SDL_JoystickUpdate();
    }
#endif
    pad.moveCursor(gameTime(frameTicks()));
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    if (x != mouseX || y != mouseY) {
        pad.hideCursor();
        mouseX = x;
        mouseY = y;
    }
    for (const PadChange& change : changes) {
        actions.take(change, ready);
    }
}

void translate(const SDL_Event& event) {
    if (!padEvent(event.type)) {
        actions.take(event, ready);
        return;
    }
    std::vector<PadChange> changes;
    pad.take(event, changes);
    for (const PadChange& change : changes) {
        actions.take(change, ready);
    }
}

// A close request, from the window or a signal, goes before everything
// that waits: the game ends within a frame, whatever the backlog.
bool takeAWaitingQuit(SDL_Event* event) {
    gatherSystemEvents();
    for (std::deque<SDL_Event>* queue : {&ready, &waiting}) {
        auto quit = std::find_if(queue->begin(), queue->end(),
                                 [](const SDL_Event& e) { return e.type == SDL_QUIT; });
        if (quit != queue->end()) {
            *event = *quit;
            queue->erase(quit);
            return true;
        }
    }
    return false;
}

// Division that rounds down, so that the pixels left of the picture map to
// negative columns rather than to column 0.
int floorDivide(int value, int divisor) {
    const int quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

void startPad() {
    if (!padStarted) {
        gatherSystemEvents();
        pad.start();
        padStarted = true;
    }
}

void forgetHeldInputs() {
    actions.forgetHeld();
    pad.forgetHeld();
    ready.clear();
}

void useInputsFor(InputContext context) {
#ifdef __EMSCRIPTEN__
    // The page's touch controls play from a menu with a tap, as space does.
    if (context != actions.context) {
        emscripten_run_script(context == InputContext::menu
                                  ? "Module.onInputContext && Module.onInputContext(1)"
                                  : "Module.onInputContext && Module.onInputContext(0)");
    }
#endif
    actions.context = context;
}

void useControls(const Controls& controls) {
    actions.controls = controls;
}

void showPointerOver(const SDL_Rect& shown, int size) {
    picture = shown;
    pictureSize = size;
    pad.keepCursorWithin(size);
}

bool pictureUnder(const SDL_Rect& shown, int size, int screenX, int screenY, int& x, int& y) {
    if (shown.w == 0 || shown.h == 0) {
        return false;
    }
    const int column = floorDivide((screenX - shown.x) * size, shown.w);
    const int row = floorDivide((screenY - shown.y) * size, shown.h);
    if (column < 0 || row < 0 || column >= size || row >= size) {
        return false;
    }
    x = column;
    y = row;
    return true;
}

// One event the game reads at a time, made from what SDL has waiting.
int pollSystemEvent(SDL_Event* event) {
    attendToThePad();
    if (takeAWaitingQuit(event)) {
        return 1;
    }
    SDL_Event raw;
    while (ready.empty() && nextSystemEvent(&raw) != 0) {
        translate(raw);
    }
    if (ready.empty()) {
        return 0;
    }
    *event = ready.front();
    ready.pop_front();
    return 1;
}

void keepKeysThroughModeChange() {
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
        if (actions.keyDown(key)) {
            state[key] = SDL_PRESSED;
        }
    }
#endif
}

namespace {

#ifndef __EMSCRIPTEN__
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
#endif

// The mouse in the window's pixels. Outside the window SDL holds the
// pointer at the window's edge, where a drag would go on editing, so the
// place off the window is asked of X itself: SDL 1.2 says the window has
// lost the mouse, but SDL 2's keeps it while a button is held. (A
// browser's SDL has the mouse's focus only under a pointer lock.)
void readTheMouse(int& x, int& y) {
#ifndef __EMSCRIPTEN__
    if (pointerFromX(x, y)) {
        return;
    }
    if ((SDL_GetAppState() & SDL_APPMOUSEFOCUS) == 0) {
        x = y = -1;
        return;
    }
#endif
    SDL_GetMouseState(&x, &y);
}

}  // namespace

// The pad's cursor, while it was the last to move; else the mouse.
Pointer readSystemPointer() {
    Pointer pointer;
    if (pad.cursor(pointer.x, pointer.y)) {
        pointer.padCursor = true;
        return pointer;
    }
    int x = 0;
    int y = 0;
    readTheMouse(x, y);
    if (!pictureUnder(picture, pictureSize, x, y, pointer.x, pointer.y)) {
        pointer.x = pointer.y = -1;
    }
    return pointer;
}

namespace {

EventReader eventReader = pollSystemEvent;
PointerReader pointerReader = readSystemPointer;

}  // namespace

int pollEvent(SDL_Event* event) {
    return eventReader(event);
}

Pointer readPointer() {
    return pointerReader();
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
