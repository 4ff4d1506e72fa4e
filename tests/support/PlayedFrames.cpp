/*
 * Parses a recording in one forward pass: the header first, then tagged records, each with a
 * CRC-32 of its bytes stored behind it. A cursor whose failure flag stays set does the reading, so
 * a run of reads can be checked once at its end. Parsing stops at the first record that is cut
 * short or does not match its checksum, and the frames before it are kept.
 */
#include "PlayedFrames.h"

#include <zlib.h>

namespace {

// Little-endian numbers from the bytes; ok turns false past their end.
struct Bytes {
    const std::string& text;
    size_t at;
    size_t end;
    bool ok = true;

    uint64_t number(int size) {
        if (!ok || end - at < static_cast<size_t>(size)) {
            ok = false;
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            value |= uint64_t{static_cast<unsigned char>(text[at++])} << (8 * i);
        }
        return value;
    }
    void skip(size_t size) {
        if (!ok || end - at < size) {
            ok = false;
            return;
        }
        at += size;
    }
};

bool sealedWell(const std::string& bytes, size_t start, size_t length) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data() + start);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), data, static_cast<uInt>(length));
    Bytes seal{bytes, start + length, bytes.size()};
    // A checksum cut short reads as 0, which a real one may equal, so ok decides as well.
    return seal.number(4) == crc && seal.ok;
}

PlayedFrame frameOf(Bytes& body) {
    PlayedFrame frame;
    // Going through 32 unsigned bits keeps the sign: 0xFFFFFFFF reads as -1.
    frame.ticks = static_cast<int32_t>(static_cast<uint32_t>(body.number(4)));
    frame.event = static_cast<PlayedFrame::Event>(body.number(1));
    if (frame.event == PlayedFrame::keyDown || frame.event == PlayedFrame::keyUp) {
        frame.symbol = static_cast<int32_t>(static_cast<uint32_t>(body.number(4)));
    } else if (frame.event == PlayedFrame::buttonDown || frame.event == PlayedFrame::buttonUp) {
        frame.button = static_cast<uint8_t>(body.number(1));
    }
    frame.pointerReads = static_cast<size_t>(body.number(2));
    // Only the count is kept; 3 pointer reads are 12 bytes to pass over.
    body.skip(4 * frame.pointerReads);
    frame.draws = static_cast<size_t>(body.number(2));
    body.skip(4 * frame.draws);
    return frame;
}

}  // namespace

int64_t PlayedFrames::gameMilliseconds() const {
    if (frames.size() < 2) {
        return 0;
    }
    const auto span = static_cast<uint32_t>(frames.back().ticks - frames.front().ticks);
    // At a recorded speed of 200, a span of 1000 ticks gives 2000 milliseconds.
    return int64_t{span} * speed / 100;
}

size_t PlayedFrames::eventsTaken() const {
    size_t taken = 0;
    for (const PlayedFrame& frame : frames) {
        taken += frame.event != PlayedFrame::none ? 1 : 0;
    }
    return taken;
}

PlayedFrames readPlayedFrames(const std::string& bytes) {
    PlayedFrames played;
    Bytes in{bytes, 0, bytes.size()};
    if (bytes.compare(0, 8, "KORVNREC") != 0) {
        return played;
    }
    in.skip(8 + 2);  // the format version
    played.rules = static_cast<uint16_t>(in.number(2));
    in.skip(static_cast<size_t>(in.number(1)));  // the game's version
    played.scale = static_cast<int>(in.number(1));
    played.fullscreen = in.number(1) != 0;
    played.speed = static_cast<int>(in.number(1));
    if (!in.ok || !sealedWell(bytes, 0, in.at)) {
        return {};
    }
    in.skip(4);
    while (in.ok && in.at < bytes.size()) {
        const size_t start = in.at;
        const char tag = bytes[in.at++];
        const auto length = static_cast<size_t>(in.number(2));
        // The checksum also covers the tag and the two length bytes: a body of 10 bytes has 13
        // under its checksum and takes 17 in all.
        if (!in.ok || bytes.size() - in.at < length + 4 || !sealedWell(bytes, start, 3 + length)) {
            break;  // a frame still being written
        }
        // Ends with this record's body, so that a count inside it cannot lead the reading into the
        // next record.
        Bytes body{bytes, in.at, in.at + length};
        in.skip(length + 4);
        if (tag == 'E') {
            played.ended = true;
            break;
        }
        played.frames.push_back(frameOf(body));
    }
    return played;
}
