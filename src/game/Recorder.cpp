#include "game/Recorder.h"

#include "game/StateDigest.h"
#include "level/Random.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "presses/Presses.h"
#include "shared/Facts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// The seams are plain functions, so the frame being recorded is here, with
// what the recorder passes the questions on to.
RecordedFrame* heard = nullptr;
FrameTicksKeeper frameTicksFrom = nullptr;
EventReader eventsFrom = nullptr;
PointerReader pointerFrom = nullptr;
RandomSeeder seedsFrom = nullptr;
RandomDrawer drawsFrom = nullptr;

int32_t recordFrameTicks(int32_t reading) {
    heard->ticks = frameTicksFrom(reading);
    return heard->ticks;
}

int recordEvent(SDL_Event* event) {
    int taken = eventsFrom(event);
    if (taken != 0) {
        heard->keepEvent(*event);
    }
    return taken;
}

Pointer recordPointer() {
    const Pointer pointer = pointerFrom();
    heard->pointer.push_back(pointer);
    return pointer;
}

int recordDraw() {
    int draw = drawsFrom();
    heard->draws.push_back(draw);
    return draw;
}

}  // namespace

Recorder::~Recorder() {
    if (listening) {
        useFrameTicks(frameTicksFrom);
        useEvents(eventsFrom, pointerFrom);
        useRandom(seedsFrom, drawsFrom);
        heard = nullptr;
    }
    if (file >= 0) {
        close(file);
    }
}

bool Recorder::open(const std::string& named, std::string& fault) {
    path = named;
    // Without blocking, so that a named pipe with no reader cannot hold the
    // game before its window; then only a regular file is written.
    file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0) {
        fault = std::strerror(errno);
        return false;
    }
    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        fault = "it is not a regular file";
        return false;
    }
    if (ftruncate(file, 0) != 0) {
        fault = std::strerror(errno);
        return false;
    }
    return true;
}

bool Recorder::begin(const WindowMode& windowMode) {
    return append(Recording::header(facts::rulesVersion, KORVN_VERSION, windowMode, gameSpeed()));
}

void Recorder::listen() {
    heard = &frame;
    frame.ticks = frameTicks();
    frameTicksFrom = frameTicksKeeperInUse();
    eventsFrom = eventReaderInUse();
    pointerFrom = pointerReaderInUse();
    seedsFrom = seederInUse();
    drawsFrom = drawerInUse();
    useFrameTicks(recordFrameTicks);
    useEvents(recordEvent, recordPointer);
    useRandom(seedsFrom, recordDraw);
    listening = true;
}

bool Recorder::endFrame(const Game& game) {
    frame.hasDigest = frames % Recording::digestEvery == 0;
    frame.digest = frame.hasDigest ? stateDigest(game) : 0;
    bool written = append(Recording::frame(frame));
    // A frame that does not read the clock goes by the time of the last.
    frame = RecordedFrame{};
    frame.ticks = frameTicks();
    frames += written ? 1 : 0;
    return written;
}

void Recorder::finish(const Game& game) {
    append(Recording::end(frames, stateDigest(game)));
}

bool Recorder::finishedCopy(const Game& game, std::string& copy, std::string& fault) const {
    std::vector<unsigned char> bytes;
    if (readRegularFile(path, Recording::largestFile, bytes) != FileRead::read ||
        bytes.size() < whole) {
        fault = "the recording cannot be read back";
        return false;
    }
    copy.assign(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(whole));
    // A recording that stopped holds less than the play: it says so by
    // having no end.
    if (!failed) {
        copy += Recording::end(frames, stateDigest(game));
    }
    return true;
}

// A record is written whole or not at all: a write the disk or a size
// limit cuts short is taken back, so that the file ends after its last
// whole frame, and nothing more is written.
bool Recorder::append(const std::string& record) {
    if (failed) {
        return false;
    }
    // No replay reads more: the recording ends at its last whole frame.
    if (whole + record.size() > Recording::largestFile) {
        failure = "it has grown as large as a recording can be (" +
                  std::to_string(Recording::largestFile >> 20) + " MiB)";
        failed = true;
        return false;
    }
    size_t done = 0;
    while (done < record.size()) {
        ssize_t wrote = write(file, record.data() + done, record.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            failure = std::strerror(wrote < 0 ? errno : ENOSPC);
            failed = true;
            if (ftruncate(file, static_cast<off_t>(whole)) != 0) {
                failure += " (and the frame cut short could not be taken back)";
            }
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    whole += record.size();
    return true;
}
