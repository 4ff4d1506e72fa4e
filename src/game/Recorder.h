// Records a play as it goes: the answers of the game's seams (the clock's
// ticks, the event taken, the pointer, the random draws), frame by frame,
// written and flushed after every frame, so that a play that ends by a
// crash or a kill still leaves every whole frame it played.
#pragma once

#include "display/WindowMode.h"
#include "game/Recording.h"

#include <cstdint>
#include <cstdio>
#include <string>

struct Game;

struct Recorder {
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    // Gives the seams back, and closes the file.
    ~Recorder();

    // Opens the file and writes its header; false, with the reason, when
    // it cannot.
    bool open(const std::string& path, const WindowMode& windowMode, std::string& fault);
    // From now on listens at the seams, passing on what they answer.
    void listen();
    // A frame has ended (the first, the start-up): writes what it was given.
    void endFrame(const Game& game);
    // The play has ended: writes the end record.
    void finish(const Game& game);

private:
    FILE* file = nullptr;
    RecordedFrame frame;
    uint32_t frames = 0;
    bool listening = false;
};
