#include "game/Replayer.h"

#include "game/StateDigest.h"
#include "game/printable.h"
#include "level/Random.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "shared/Facts.h"

namespace {

// The seams are plain functions: what they answer from is here.
const RecordedFrame* answering = nullptr;
size_t pointerGiven = 0;
size_t drawsGiven = 0;
bool eventGiven = false;
bool offTheRecording = false;  // the game asked for more than the frame holds
bool closeRequested = false;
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

// The recorded event of the frame, once; the window's own close request
// is taken as it comes, and stops the replay.
int replayEvent(SDL_Event* event) {
    SDL_Event real;
    while (pollSystemEvent(&real) != 0) {
        closeRequested = closeRequested || real.type == SDL_QUIT;
    }
    if (eventGiven) {
        offTheRecording = true;
        return 0;
    }
    eventGiven = true;
    return answering->event(*event) ? 1 : 0;
}

void replayPointer(int& x, int& y) {
    auto [px, py] = given(answering->pointer, pointerGiven);
    x = px;
    y = py;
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
    closeRequested = false;
    answerFrom(played.frames[next]);
    useFrameTicks(replayFrameTicks);
    startFrameTicks(0);  // the start-up's time, as it was recorded
    useClock(ticksBefore, fast ? noSleep : sleepBefore);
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
    return kept;
}

bool Replayer::stopped() const {
    return closeRequested;
}

bool Replayer::agreesAtTheEnd(const Game& game) const {
    return played.ended && played.endDigest == stateDigest(game);
}
