#include "game/Recorder.h"

#include "game/StateDigest.h"
#include "level/Random.h"
#include "platform/Clock.h"
#include "platform/Events.h"

#include <cerrno>
#include <cstring>

namespace {

// The seams are plain functions, so the frame being recorded is here, with
// what the recorder passes the questions on to.
RecordedFrame* heard = nullptr;
TickReader ticksFrom = nullptr;
EventReader eventsFrom = nullptr;
PointerReader pointerFrom = nullptr;
RandomSeeder seedsFrom = nullptr;
RandomDrawer drawsFrom = nullptr;

uint32_t recordTicks() {
    uint32_t ticks = ticksFrom();
    heard->ticks.push_back(static_cast<int32_t>(ticks));
    return ticks;
}

int recordEvent(SDL_Event* event) {
    int taken = eventsFrom(event);
    if (taken != 0) {
        heard->keepEvent(*event);
    }
    return taken;
}

void recordPointer(int& x, int& y) {
    pointerFrom(x, y);
    heard->pointer.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
}

int recordDraw() {
    int draw = drawsFrom();
    heard->draws.push_back(draw);
    return draw;
}

}  // namespace

Recorder::~Recorder() {
    if (listening) {
        useClock(ticksFrom, sleeperInUse());
        useEvents(eventsFrom, pointerFrom);
        useRandom(seedsFrom, drawsFrom);
        heard = nullptr;
    }
    if (file != nullptr) {
        std::fclose(file);
    }
}

bool Recorder::open(const std::string& path, const WindowMode& windowMode, std::string& fault) {
    file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        fault = std::strerror(errno);
        return false;
    }
    std::string header = Recording::header(KORVN_VERSION, windowMode);
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size() ||
        std::fflush(file) != 0) {
        fault = std::strerror(errno);
        return false;
    }
    return true;
}

void Recorder::listen() {
    heard = &frame;
    ticksFrom = tickReaderInUse();
    eventsFrom = eventReaderInUse();
    pointerFrom = pointerReaderInUse();
    seedsFrom = seederInUse();
    drawsFrom = drawerInUse();
    useClock(recordTicks, sleeperInUse());
    useEvents(recordEvent, recordPointer);
    useRandom(seedsFrom, recordDraw);
    listening = true;
}

void Recorder::endFrame(const Game& game) {
    frame.hasDigest = frames % Recording::digestEvery == 0;
    frame.digest = frame.hasDigest ? stateDigest(game) : 0;
    std::string record = Recording::frame(frame);
    std::fwrite(record.data(), 1, record.size(), file);
    std::fflush(file);
    frame = {};
    ++frames;
}

void Recorder::finish(const Game& game) {
    std::string record = Recording::end(frames, stateDigest(game));
    std::fwrite(record.data(), 1, record.size(), file);
    std::fflush(file);
}
