// Records a play as it goes: the answers of the game's seams (the clock's
// ticks, the event taken, the pointer, the random draws), frame by frame,
// written and flushed after every frame, so that a play that ends by a
// crash or a kill still leaves every whole frame it played.
#pragma once

#include "game/Recording.h"
#include "shared/WindowMode.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct Game;

struct Recorder {
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    // Gives the seams back, and closes the file.
    ~Recorder();

    // Opens the file, which must be a regular one or none yet, and empties
    // it; false, with the reason, when it cannot.
    bool open(const std::string& named, std::string& fault);
    // From now on listens at the seams, passing on what they answer.
    void listen();
    // Writes the header, with the window the game opened (which may be
    // smaller than the one asked for); false as endFrame.
    bool begin(const WindowMode& windowMode);
    // A frame has ended (the first, the start-up): writes what it was given.
    // False when the write fails: the recording ends at its last whole
    // frame, stopped, and the game plays on unrecorded.
    bool endFrame(const Game& game);
    // The play has ended: writes the end record.
    void finish(const Game& game);
    // The play so far, whole, as if it ended now: the frames written and
    // the end record of the state after them. For a play that goes on while
    // it is saved (a page's); false, with the reason, when the recording
    // cannot be read back.
    bool finishedCopy(const Game& game, std::string& copy, std::string& fault) const;
    bool stopped() const { return failed; }
    // Why the recording stopped, and after how many frames.
    const std::string& whyStopped() const { return failure; }
    uint32_t framesWritten() const { return frames; }

private:
    int file = -1;
    std::string path;
    RecordedFrame frame;
    uint32_t frames = 0;
    size_t whole = 0;  // bytes of the header and the whole frames written
    bool failed = false;
    std::string failure;
    bool listening = false;

    bool append(const std::string& record);
};
