/*
 * Writes a play as a run of sealed byte records and reads such bytes back with every length, count
 * and checksum tested. The writers return strings and touch no file; Recording::read loads one and
 * hands its bytes to parse. Recording::frame and readBody mirror each other field by field, as do
 * header and the start of parse, so a change to one side needs the same change on the other and a
 * new format version. RecordedFrame stands between SDL's events and the few values kept of them.
 */
#include "game/Recording.h"

#include "platform/Checksum.h"
#include "platform/Files.h"
#include "shared/Facts.h"

#include <cstring>
#include <vector>

namespace {

constexpr char magic[] = "KORVNREC";
// Leaves out the literal's closing zero: 9 bytes in the array, 8 in the file.
constexpr size_t magicSize = sizeof magic - 1;

// These numbers are stored in the file, so their order is part of the format. buttonUp must stay
// the highest, because readBody refuses whatever lies above it.
enum EventKind : uint8_t { none, quit, keyDown, keyUp, buttonDown, buttonUp };

// Lowest byte first: 0x0102 in 2 bytes goes out as 02 01. Bits above the given width are dropped
// without notice, so the caller picks a width that holds the value.
void put(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

// The checksum is worked out before put appends to the record, so it covers everything but itself.
std::string sealed(std::string record) {
    put(record, checksumOf(record), 4);
    return record;
}

// Reads little-endian numbers from a stretch of bytes, and tells when it
// ran past their end.
struct Reader {
    // Held by reference, so the string must outlive the reader. at must not start beyond end,
    // since holds subtracts the one from the other.
    const std::string& bytes;
    size_t at;
    size_t end;
    bool past = false;

    // count is at most 8.
    uint64_t take(int count) {
        // A read that does not fit gives 0 and leaves past set for good, so callers can take
        // several fields in a row and test past once at the end.
        if (!holds(static_cast<size_t>(count), 1)) {
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at++])) << (8 * i);
        }
        return value;
    }
    // Goes through the unsigned type so that the four bytes ff ff ff ff come back as -1.
    int32_t number() { return static_cast<int32_t>(static_cast<uint32_t>(take(4))); }
    std::string text(size_t size) {
        if (!holds(size, 1)) {
            return "";
        }
        at += size;
        return bytes.substr(at - size, size);
    }
    // A count read from the file is believed only as far as the bytes left
    // can hold that many values of the size.
    size_t count(int countBytes, size_t each) {
        size_t counted = static_cast<size_t>(take(countBytes));
        // With 12 bytes left and 5 bytes to a value, a count of 3 would need 15, so it sets past
        // and gives 0. The vectors are thus never resized to a number the file cannot back.
        return holds(counted, each) ? counted : 0;
    }

    bool holds(size_t values, size_t each) {
        // Divides instead of multiplying, so a huge count cannot overflow; each must not be 0.
        // Once past is set, at equals end and every later question is answered with false.
        if (past || values > (end - at) / each) {
            past = true;
            at = end;
            return false;
        }
        return true;
    }
};

// Fields are taken in the order Recording::frame puts them. The reader must cover this body alone,
// because the last test asks that it is used up exactly.
bool readBody(Reader& in, RecordedFrame& frame) {
    frame.ticks = in.number();
    frame.eventKind = static_cast<uint8_t>(in.take(1));
    if (frame.eventKind == keyDown || frame.eventKind == keyUp) {
        frame.symbol = in.number();
    } else if (frame.eventKind == buttonDown || frame.eventKind == buttonUp) {
        frame.button = static_cast<uint8_t>(in.take(1));
    } else if (frame.eventKind > buttonUp) {
        return false;
    }
    // Five bytes for each read of the pointer: two for x, two for y and one for the flag.
    frame.pointer.resize(in.count(2, 5));
    for (Pointer& pointer : frame.pointer) {
        pointer.x = static_cast<int16_t>(in.take(2));
        pointer.y = static_cast<int16_t>(in.take(2));
        const uint64_t padCursor = in.take(1);
        if (padCursor > 1) {
            return false;
        }
        pointer.padCursor = padCursor == 1;
    }
    frame.draws.resize(in.count(2, 4));
    for (int32_t& draw : frame.draws) {
        draw = in.number();
    }
    uint64_t hasDigest = in.take(1);
    frame.hasDigest = hasDigest == 1;
    if (frame.hasDigest) {
        frame.digest = in.take(8);
    }
    // Cut fields read as 0 on the way here and are caught by past; bytes left over are caught by
    // at != end. A digest flag other than 0 or 1 is refused too.
    return hasDigest <= 1 && !in.past && in.at == in.end;
}

bool fail(std::string& fault, const std::string& what) {
    fault = what;
    return false;
}

std::string frameName(size_t index) {
    return "frame " + std::to_string(index);
}

// The end record, which must come last and after a frame at least.
bool readEnd(Reader& body, bool last, Recording& recording, std::string& fault) {
    // The fields are taken before anything is judged, so endDigest may be set even when this
    // fails. ended is set only after all tests have passed.
    uint32_t frameCount = static_cast<uint32_t>(body.take(4));
    recording.endDigest = body.take(8);
    if (body.past || body.at != body.end || !last) {
        return fail(fault, "is damaged after its last frame");
    }
    if (recording.frames.empty()) {
        return fail(fault, "holds no frame");
    }
    if (frameCount != recording.frames.size()) {
        return fail(fault, "says it holds " + std::to_string(frameCount) + " frames, but holds " +
                               std::to_string(recording.frames.size()));
    }
    recording.ended = true;
    return true;
}

}  // namespace

// A frame has room for one event, so a further call replaces the kind kept before. Kinds not
// listed become none, and a replay sees no event in their place.
void RecordedFrame::keepEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            eventKind = quit;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            eventKind = event.type == SDL_KEYDOWN ? keyDown : keyUp;
            // Copies the bits of SDL's key symbol into the fixed 32-bit field; event copies them
            // back the same way.
            std::memcpy(&symbol, &event.key.keysym.sym, sizeof symbol);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            eventKind = event.type == SDL_MOUSEBUTTONDOWN ? buttonDown : buttonUp;
            button = event.button.button;
            break;
        default:
            eventKind = none;
            break;
    }
}

// The event is cleared first, so what was not recorded, such as a key's scancode or a button's
// position, is zero. False means the frame took no event that was kept.
bool RecordedFrame::event(SDL_Event& event) const {
    event = {};
    switch (eventKind) {
        case quit:
            event.type = SDL_QUIT;
            return true;
        case keyDown:
        case keyUp:
            event.type = eventKind == keyDown ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.type = event.type;
            event.key.state = eventKind == keyDown ? SDL_PRESSED : SDL_RELEASED;
            std::memcpy(&event.key.keysym.sym, &symbol, sizeof symbol);
            return true;
        case buttonDown:
        case buttonUp:
            event.type = eventKind == buttonDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.type = event.type;
            event.button.state = eventKind == buttonDown ? SDL_PRESSED : SDL_RELEASED;
            event.button.button = button;
            return true;
        default:
            return false;
    }
}

std::string Recording::header(uint16_t rules, const std::string& gameVersion,
                              const WindowMode& windowMode, int32_t speed) {
    std::string out(magic, magicSize);
    put(out, formatVersion, 2);
    put(out, rules, 2);
    // The length has one byte, so the version text may be at most 255 bytes long.
    put(out, gameVersion.size(), 1);
    out += gameVersion;
    put(out, static_cast<uint64_t>(windowMode.scale), 1);
    put(out, windowMode.fullscreen ? 1 : 0, 1);
    put(out, static_cast<uint64_t>(speed), 1);
    return sealed(out);
}

// A frame with no event, one pointer read, no draws and no digest has a body of 4 + 1 + 2 + 5 + 2
// + 1 = 15 bytes, and a record of 3 + 15 + 4 = 22. The length field's two bytes limit a body to
// 65535.
std::string Recording::frame(const RecordedFrame& frame) {
    std::string body;
    put(body, static_cast<uint32_t>(frame.ticks), 4);
    put(body, frame.eventKind, 1);
    if (frame.eventKind == keyDown || frame.eventKind == keyUp) {
        put(body, static_cast<uint32_t>(frame.symbol), 4);
    } else if (frame.eventKind == buttonDown || frame.eventKind == buttonUp) {
        put(body, frame.button, 1);
    }
    put(body, frame.pointer.size(), 2);
    for (const Pointer& pointer : frame.pointer) {
        // Negative places survive: -1 is written as ff ff, and the cast to int16_t in readBody
        // makes it -1 again.
        put(body, static_cast<uint16_t>(pointer.x), 2);
        put(body, static_cast<uint16_t>(pointer.y), 2);
        put(body, pointer.padCursor ? 1 : 0, 1);
    }
    put(body, frame.draws.size(), 2);
    for (int32_t draw : frame.draws) {
        put(body, static_cast<uint32_t>(draw), 4);
    }
    put(body, frame.hasDigest ? 1 : 0, 1);
    if (frame.hasDigest) {
        put(body, frame.digest, 8);
    }
    std::string out = "F";
    put(out, body.size(), 2);
    return sealed(out + body);
}

std::string Recording::end(uint32_t frameCount, uint64_t digest) {
    std::string out = "E";
    // The body's length: 4 bytes of frame count and 8 of digest.
    put(out, 12, 2);
    put(out, frameCount, 4);
    put(out, digest, 8);
    return sealed(out);
}

// The size limit is the one the recorder stops at, so a file it wrote is not refused for its size.
bool Recording::read(const std::string& path, Recording& recording, std::string& fault) {
    std::vector<unsigned char> file;
    switch (readRegularFile(path, largestFile, file)) {
        case FileRead::missing:
        case FileRead::unreadable:
            return fail(fault, "cannot be read");
        case FileRead::tooLarge:
            return fail(fault, "is larger than a recording can be (" +
                                   std::to_string(largestFile / 1024 / 1024) + " MiB)");
        case FileRead::read:
            break;
    }
    return parse(std::string(file.begin(), file.end()), recording, fault);
}

// Fills recording as it goes and appends to its frames, so it should be given a fresh one, and on
// false what it holds is not to be used.
bool Recording::parse(const std::string& bytes, Recording& recording, std::string& fault) {
    if (bytes.compare(0, magicSize, magic) != 0) {
        return fail(fault, "is not a recording of k o r v ' n");
    }
    Reader in{bytes, magicSize, bytes.size()};
    uint64_t version = in.take(2);
    // The version is judged before the checksum, so that another format is named as such and not
    // called damaged, whatever its header looks like. A file cut before the version falls through
    // to the header's fault.
    if (!in.past && version != formatVersion) {
        return fail(fault, "is a recording of format version " + std::to_string(version) +
                               "; this game reads version " + std::to_string(formatVersion));
    }
    recording.rules = static_cast<uint16_t>(in.take(2));
    recording.gameVersion = in.text(static_cast<size_t>(in.take(1)));
    recording.windowMode.scale = static_cast<int32_t>(in.take(1));
    recording.windowMode.fullscreen = in.take(1) != 0;
    recording.speed = static_cast<int32_t>(in.take(1));
    // Marked before the checksum is taken, since the checksum covers only what comes before it.
    size_t headerEnd = in.at;
    uint32_t crc = static_cast<uint32_t>(in.take(4));
    if (in.past || crc != checksumOf(bytes.substr(0, headerEnd)) ||
        recording.windowMode.scale < 1 || recording.windowMode.scale > WindowMode::largestScale ||
        recording.speed < facts::slowestSpeed || recording.speed > facts::fullSpeed) {
        return fail(fault, "is damaged in its header");
    }
    while (in.at < bytes.size()) {
        size_t start = in.at;
        size_t index = recording.frames.size();
        char tag = bytes[in.at++];
        size_t length = static_cast<size_t>(in.take(2));
        // The whole record must be there: tag and length make 3 bytes, the checksum 4. A record at
        // byte 100 with a body of 15 needs the file to reach byte 122.
        if (in.past || start + 3 + length + 4 > bytes.size()) {
            return fail(fault, "is cut inside " + frameName(index));
        }
        // The body gets a reader of its own, so a wrong count inside it cannot run on into the
        // checksum or the next record.
        Reader body{bytes, in.at, in.at + length};
        in.at += length;
        uint32_t sealedCrc = static_cast<uint32_t>(in.take(4));
        // Checked before the tag and the body are acted on; a record that fails is reported by the
        // number of frames read before it, counted from 0.
        if (sealedCrc != checksumOf(bytes.substr(start, 3 + length))) {
            return fail(fault, "is damaged in " + frameName(index));
        }
        if (tag == 'E') {
            // Whatever follows an end record makes it not the last, and readEnd then reports
            // damage.
            return readEnd(body, in.at == bytes.size(), recording, fault);
        }
        RecordedFrame frame;
        if (tag != 'F' || !readBody(body, frame)) {
            return fail(fault, "is damaged in " + frameName(index));
        }
        recording.frames.push_back(std::move(frame));
    }
    // Reached when the bytes stop at a record's edge without an end record. That is still a good
    // recording as long as it has a frame, and ended stays false to tell the caller.
    if (recording.frames.empty()) {
        return fail(fault, "holds no frame");
    }
    return true;
}
