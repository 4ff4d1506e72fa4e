// A play as the game's rules met it, frame by frame, in a small file of our
// own: what a recorder writes as the game plays and a replay plays again.
// It holds what the rules read, not how often the code asks: the clock
// goes in once a frame, as the frame's time that its steps follow from.
//
// The file, little-endian:
//   header  "KORVNREC", the format version (2 bytes), the rules version it
//           was played by (2 bytes), the game's version (a byte of length,
//           then its text), the window's scale and full screen (a byte
//           each), the game's speed in percent (a byte), and a CRC-32 of
//           all before it (4 bytes)
//   frames  each 'F', the length of its body (2 bytes), the body and a
//           CRC-32 of tag, length and body. The body: the frame's time (4
//           bytes), the event taken (a byte of kind; a key's symbol in 4
//           bytes, a button in 1), the pointer reads (a count in 2 bytes,
//           then each read's x and y in the picture's own pixels, 2 + 2
//           bytes, and a byte 1 for the pad's cursor, else 0), the random
//           draws (a count, 4 bytes each), and a digest of the game's state
//           (a byte 0, or 1 and 8 bytes). Frame 0 is the start-up.
//   end     'E', 12, the number of frames (4 bytes) and the digest of the
//           state at the end (8 bytes), and a CRC-32; written when the play
//           ends, so a play cut short by a crash or a kill has none.
#pragma once

#include "presses/Presses.h"
#include "shared/WindowMode.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct RecordedFrame {
    int32_t ticks = 0;  // the clock's reading the frame went by
    // The event the frame took: 0 none, else its kind and what it carried.
    uint8_t eventKind = 0;
    int32_t symbol = 0;  // of a key
    uint8_t button = 0;  // of a mouse button
    std::vector<Pointer> pointer;
    std::vector<int32_t> draws;
    bool hasDigest = false;
    uint64_t digest = 0;

    // An event as this frame keeps it, and back; only the kinds the game
    // reads are kept.
    void keepEvent(const SDL_Event& event);
    bool event(SDL_Event& event) const;
};

struct Recording {
    static constexpr uint16_t formatVersion = 4;
    // A digest of the game's state goes with every so many frames, so that
    // a replay that goes its own way says where.
    static constexpr uint32_t digestEvery = 60;
    // More than an hour of play.
    static constexpr size_t largestFile = size_t{32} << 20;

    uint16_t rules = 0;  // the rules version it was played by
    std::string gameVersion;
    WindowMode windowMode;
    int32_t speed = 100;  // the share of the clock's time the game's ran at
    std::vector<RecordedFrame> frames;
    bool ended = false;  // the play ended as it should, with an end record
    uint64_t endDigest = 0;

    // Reads and checks a whole recording; on a fault, says what it is in
    // fault ("is not a recording of k o r v ' n", ...) and reads nothing on.
    static bool read(const std::string& path, Recording& recording, std::string& fault);
    // The same for a recording's bytes.
    static bool parse(const std::string& bytes, Recording& recording, std::string& fault);

    static std::string header(uint16_t rules, const std::string& gameVersion,
                              const WindowMode& windowMode, int32_t speed);
    static std::string frame(const RecordedFrame& frame);
    static std::string end(uint32_t frameCount, uint64_t digest);
};
