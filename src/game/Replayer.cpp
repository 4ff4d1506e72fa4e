#include "game/Replayer.h"

#include "game/StateDigest.h"
#include "game/printable.h"
#include "level/Random.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "presses/Presses.h"
#include "shared/Facts.h"

namespace {

// The seams are plain functions: what they answer from is here.
const RecordedFrame* answering = nullptr;
size_t pointerGiven = 0;
size_t drawsGiven = 0;
bool eventGiven = false;
bool offTheRecording = false;  // the game asked for more than the frame holds
// What the player asked of the replay itself, with the window's close,
// Escape and F11, and the keys that watch it (in real time only).
Replayer::Stop stopAsked = Replayer::Stop::none;
int screenSwitchesAsked = 0;
Watching* watching = nullptr;
FrameTicksKeeper frameTicksBefore = nullptr;
TickReader ticksBefore = nullptr;
Sleeper sleepBefore = nullptr;
EventReader eventsBefore = nullptr;
PointerReader pointerBefore = nullptr;
RandomSeeder seedsBefore = nullptr;
RandomDrawer drawsBefore = nullptr;

template <typename Value>
Value given(const std::vector<Value>& values, size_t& count) {
    if (count >= values.size()) {
        offTheRecording = true;
        return values.empty() ? Value{} : values.back();
    }
    return values[count++];
}

// The frame goes by its recorded time, whatever the clock says now.
int32_t replayFrameTicks(int32_t) {
    return answering->ticks;
}

void noSleep(uint32_t) {}

void watchedSleep(uint32_t milliseconds) {
    sleepBefore(static_cast<uint32_t>(watching->sleepOf(static_cast<int32_t>(milliseconds))));
}

bool watchingKey(const SDL_Event& event) {
    return watching != nullptr && event.type == SDL_KEYDOWN && watching->take(keySymbolOf(event));
}

// The player's own events are taken as they come: the window's close (or
// a signal) and Escape stop the replay, F11 switches the screen.
void takeThePlayersEvents() {
    SDL_Event real;
    while (pollSystemEvent(&real) != 0) {
        if (watchingKey(real)) {
            continue;
        }
        Replayer::Stop stop = Replayer::stopOf(real);
        stopAsked = stopAsked == Replayer::Stop::none ? stop : stopAsked;
        screenSwitchesAsked += real.type == SDL_KEYDOWN && keySymbolOf(real) == SDLK_F11 ? 1 : 0;
    }
}

// The recorded event of the frame, once.
int replayEvent(SDL_Event* event) {
    takeThePlayersEvents();
    if (eventGiven) {
        offTheRecording = true;
        return 0;
    }
    eventGiven = true;
    return answering->event(*event) ? 1 : 0;
}

Pointer replayPointer() {
    return given(answering->pointer, pointerGiven);
}

int replayDraw() {
    return given(answering->draws, drawsGiven);
}

void seedNothing() {}

void answerFrom(const RecordedFrame& frame) {
    answering = &frame;
    pointerGiven = drawsGiven = 0;
    eventGiven = false;
}

}  // namespace

Replayer::~Replayer() {
    if (standingIn) {
        useFrameTicks(frameTicksBefore);
        useClock(ticksBefore, sleepBefore);
        useEvents(eventsBefore, pointerBefore);
        useRandom(seedsBefore, drawsBefore);
        answering = nullptr;
        watching = nullptr;
    }
}

bool Replayer::load(const std::string& path, std::string& fault) {
    if (!Recording::read(path, played, fault)) {
        return false;
    }
    if (played.rules != facts::rulesVersion) {
        fault = "was played by rules " + std::to_string(played.rules) + " (version " +
                printable(played.gameVersion) + " of the game); this one plays by rules " +
                std::to_string(facts::rulesVersion);
        return false;
    }
    return true;
}

void Replayer::standIn(bool fast) {
    frameTicksBefore = frameTicksKeeperInUse();
    ticksBefore = tickReaderInUse();
    sleepBefore = sleeperInUse();
    eventsBefore = eventReaderInUse();
    pointerBefore = pointerReaderInUse();
    seedsBefore = seederInUse();
    drawsBefore = drawerInUse();
    offTheRecording = false;
    stopAsked = Stop::none;
    screenSwitchesAsked = 0;
    answerFrom(played.frames[next]);
    useFrameTicks(replayFrameTicks);
    startFrameTicks(0);  // the start-up's time, as it was recorded
    watching = fast ? nullptr : &watched;
    useClock(ticksBefore, fast ? noSleep : watchedSleep);
    useEvents(replayEvent, replayPointer);
    useRandom(seedNothing, replayDraw);
    standingIn = true;
}

bool Replayer::endFrame(const Game& game) {
    const RecordedFrame& frame = played.frames[next];
    bool kept = !offTheRecording && pointerGiven == frame.pointer.size() &&
                drawsGiven == frame.draws.size() && (eventGiven || frame.eventKind == 0) &&
                (!frame.hasDigest || frame.digest == stateDigest(game));
    ++next;
    if (kept && framesLeft()) {
        answerFrom(played.frames[next]);
    }
    if (!framesLeft()) {
        watched = Watching{};  // the last picture is kept at the usual pace
    }
    return kept;
}

bool Replayer::frameDue() {
    return watching == nullptr || watched.frameDue();
}

void Replayer::listen() {
    takeThePlayersEvents();
}

bool Replayer::goingToTheNextLevel() const {
    return watched.toNextLevel;
}

void Replayer::levelBegun() {
    watched.toNextLevel = false;
}

Replayer::Stop Replayer::stopOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        return quitSignal() != 0 ? Stop::signal : Stop::closed;
    }
    if (event.type == SDL_KEYDOWN && keySymbolOf(event) == SDLK_ESCAPE) {
        return Stop::escape;
    }
    return Stop::none;
}

Replayer::Stop Replayer::stopped() const {
    return stopAsked;
}

bool Replayer::takeScreenSwitch() {
    if (screenSwitchesAsked == 0) {
        return false;
    }
    --screenSwitchesAsked;
    return true;
}

bool Replayer::agreesAtTheEnd(const Game& game) const {
    return played.ended && played.endDigest == stateDigest(game);
}
