#include "presses/Presses.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "presses/ControlsHelp.h"
#include "presses/Pad.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

Pad pad;
bool padStarted = false;
Actions actions;
// The game's events, made from the player's presses and not yet taken.
std::deque<SDL_Event> ready;
int mouseX = -1;  // where the mouse was last seen
int mouseY = -1;
SDL_Rect picture = {0, 0, 600, 600};  // on the screen
int pictureSize = 600;
// A finger on the picture, the pointer until the mouse moves.
bool fingerShown = false;
int fingerX = 0;
int fingerY = 0;
bool pauseOnLookingAway = true;
// A loss of the focus pauses play once it has lasted a moment: SDL's own
// grab of the keyboard as it goes full screen takes the focus and gives it
// back, and on a busy machine the news of its return can come frames later.
constexpr int32_t lookingAwayMilliseconds = 250;
bool lossHeard = false;
SDL_Event loss;
int32_t lossHeardAt = 0;

bool padEvent(Uint32 type) {
    return type == SDL_JOYAXISMOTION || type == SDL_JOYHATMOTION || type == SDL_JOYBUTTONDOWN ||
           type == SDL_JOYBUTTONUP;
}

// The pad's back button may ask to leave: where the system lets the game
// end, that is the close request.
void takeThePadsChanges(const std::vector<PadChange>& changes) {
    for (const PadChange& change : changes) {
        actions.take(change, ready);
    }
    if (actions.takeTheLeaveRequest() && leaveTheGame()) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ready.push_front(quit);
    }
}

// A pad can come and go at any time. The mouse moved hides its cursor and
// the finger.
void attendToThePad() {
    std::vector<PadChange> changes;
    pad.checkItIsThere(changes);
    if (padStarted) {
        pad.device.lookForAPad(actions.context == InputContext::menu);
    }
    pad.device.update();
    pad.moveCursor(gameTime(frameTicks()));
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    if (x != mouseX || y != mouseY) {
        pad.hideCursor();
        fingerShown = false;
        mouseX = x;
        mouseY = y;
    }
    takeThePadsChanges(changes);
}

void takeTheTouches() {
    Touch touch;
    while (nextTouch(touch)) {
        if (touch.kind == Touch::Kind::finger) {
            fingerShown = true;
            fingerX = touch.x;
            fingerY = touch.y;
            pad.hideCursor();
        }
        actions.take(touch, ready);
        showDeviceInUse(InputDevice::touch);
    }
}

void attendToALoss() {
    if (!lossHeard) {
        return;
    }
    if (!stillLookingAway(loss)) {
        lossHeard = false;
    } else if (tickDifference(gameTime(frameTicks()), lossHeardAt) >= lookingAwayMilliseconds) {
        actions.lookAway(ready);
        lossHeard = false;
    }
}

void translate(const SDL_Event& event) {
    if (event.type == SDL_ACTIVEEVENT) {
        if (lookedAway(event) && pauseOnLookingAway && !lossHeard) {
            lossHeard = true;
            loss = event;
            lossHeardAt = gameTime(frameTicks());
        }
        return;
    }
    if (!padEvent(event.type)) {
        if (event.type != SDL_QUIT) {
            showDeviceInUse(InputDevice::keys);
        }
        actions.take(event, ready);
        return;
    }
    std::vector<PadChange> changes;
    pad.take(event, changes);
    if (!changes.empty()) {
        showDeviceInUse(InputDevice::pad);
    }
    takeThePadsChanges(changes);
}

// A close request, from the window or a signal, goes before everything
// that waits: the game ends within a frame, whatever the backlog.
bool takeAWaitingCloseRequest(SDL_Event* event) {
    auto quit = std::find_if(ready.begin(), ready.end(),
                             [](const SDL_Event& e) { return e.type == SDL_QUIT; });
    if (quit != ready.end()) {
        *event = *quit;
        ready.erase(quit);
        return true;
    }
    return takeAWaitingQuit(event);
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
        pad.device.start();
        padStarted = true;
    }
}

void forgetHeldInputs() {
    actions.forgetHeld();
    pad.forgetHeld();
    ready.clear();
    lossHeard = false;
}

void useInputsFor(InputContext context) {
    actions.context = context;
}

void pauseWhenLookedAway(bool pause) {
    pauseOnLookingAway = pause;
}

void useControls(const Controls& controls) {
    actions.controls = controls;
    describeTheControls(keysInWords(controls).c_str(), padInWords(controls).c_str());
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

// One event the game reads at a time, made from what the system has
// waiting.
int pollSystemEvent(SDL_Event* event) {
    attendToThePad();
    takeTheTouches();
    attendToALoss();
    if (takeAWaitingCloseRequest(event)) {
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
    keepKeysThroughModeChange(actions.keysHeld());
}

// The pad's cursor, while it was the last to move; else a finger; else the
// mouse.
Pointer readSystemPointer() {
    Pointer pointer;
    if (pad.cursor(pointer.x, pointer.y)) {
        pointer.padCursor = true;
        return pointer;
    }
    if (fingerShown) {
        pointer.x = fingerX;
        pointer.y = fingerY;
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
