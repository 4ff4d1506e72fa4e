// The tests' own reader of the game's recordings, written apart from the
// game's: what a recording holds so far, frame by frame. A game that
// records as it plays flushes every whole frame, so a test reads in the
// file how far the game has played, by the game's own frames and clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PlayedFrame {
    enum Event : uint8_t { none, quit, keyDown, keyUp, buttonDown, buttonUp };

    int32_t ticks = 0;  // the clock as the frame read it
    Event event = none;
    int32_t symbol = 0;  // of a key
    uint8_t button = 0;  // of a mouse button
    size_t pointerReads = 0;
    size_t draws = 0;
};

struct PlayedFrames {
    uint16_t rules = 0;
    int scale = 0;
    bool fullscreen = false;
    int speed = 0;
    std::vector<PlayedFrame> frames;  // the whole ones, the start-up first
    bool ended = false;               // the end record follows the last frame

    // The milliseconds of the game's own time from the first frame to the
    // last, at the recorded speed.
    int64_t gameMilliseconds() const;
    // The frames that took an event.
    size_t eventsTaken() const;
};

// Reads a recording's bytes as far as they hold whole records; a header
// that is not whole or not a recording's reads as no frame at all.
PlayedFrames readPlayedFrames(const std::string& bytes);
