#include "game/Recording.h"

#include <sys/stat.h>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

constexpr char magic[] = "KORVNREC";
constexpr size_t magicSize = sizeof magic - 1;

enum EventKind : uint8_t { none, quit, keyDown, keyUp, buttonDown, buttonUp };

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void put(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

std::string sealed(std::string record) {
    put(record, crc32(record), 4);
    return record;
}

// Reads little-endian numbers from a stretch of bytes, and tells when it
// ran past their end.
struct Reader {
    const std::string& bytes;
    size_t at;
    size_t end;
    bool past = false;

    uint64_t take(int count) {
        if (at + static_cast<size_t>(count) > end) {
            past = true;
            at = end;
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at++])) << (8 * i);
        }
        return value;
    }
    int32_t number() { return static_cast<int32_t>(static_cast<uint32_t>(take(4))); }
};

bool readBody(Reader& in, RecordedFrame& frame) {
    frame.ticks.resize(in.take(2));
    for (int32_t& tick : frame.ticks) {
        tick = in.number();
    }
    frame.eventKind = static_cast<uint8_t>(in.take(1));
    if (frame.eventKind == keyDown || frame.eventKind == keyUp) {
        frame.symbol = in.number();
    } else if (frame.eventKind == buttonDown || frame.eventKind == buttonUp) {
        frame.button = static_cast<uint8_t>(in.take(1));
    } else if (frame.eventKind > buttonUp) {
        return false;
    }
    frame.pointer.resize(in.take(2));
    for (auto& [x, y] : frame.pointer) {
        x = static_cast<int16_t>(in.take(2));
        y = static_cast<int16_t>(in.take(2));
    }
    frame.draws.resize(in.take(2));
    for (int32_t& draw : frame.draws) {
        draw = in.number();
    }
    uint64_t hasDigest = in.take(1);
    frame.hasDigest = hasDigest == 1;
    if (frame.hasDigest) {
        frame.digest = in.take(8);
    }
    return hasDigest <= 1 && !in.past && in.at == in.end;
}

bool fail(std::string& fault, const std::string& what) {
    fault = what;
    return false;
}

std::string frameName(size_t index) {
    return "frame " + std::to_string(index);
}

}  // namespace

void RecordedFrame::keepEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            eventKind = quit;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            eventKind = event.type == SDL_KEYDOWN ? keyDown : keyUp;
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

std::string Recording::header(const std::string& gameVersion, const WindowMode& windowMode) {
    std::string out(magic, magicSize);
    put(out, formatVersion, 2);
    put(out, gameVersion.size(), 1);
    out += gameVersion;
    put(out, static_cast<uint64_t>(windowMode.scale), 1);
    put(out, windowMode.fullscreen ? 1 : 0, 1);
    return sealed(out);
}

std::string Recording::frame(const RecordedFrame& frame) {
    std::string body;
    put(body, frame.ticks.size(), 2);
    for (int32_t tick : frame.ticks) {
        put(body, static_cast<uint32_t>(tick), 4);
    }
    put(body, frame.eventKind, 1);
    if (frame.eventKind == keyDown || frame.eventKind == keyUp) {
        put(body, static_cast<uint32_t>(frame.symbol), 4);
    } else if (frame.eventKind == buttonDown || frame.eventKind == buttonUp) {
        put(body, frame.button, 1);
    }
    put(body, frame.pointer.size(), 2);
    for (auto [x, y] : frame.pointer) {
        put(body, static_cast<uint16_t>(x), 2);
        put(body, static_cast<uint16_t>(y), 2);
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
    put(out, 12, 2);
    put(out, frameCount, 4);
    put(out, digest, 8);
    return sealed(out);
}

bool Recording::read(const std::string& path, Recording& recording, std::string& fault) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return fail(fault, "cannot be read");
    }
    if (status.st_size > largestFile) {
        return fail(fault, "is larger than a recording can be (" +
                               std::to_string(largestFile / 1024 / 1024) + " MiB)");
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) {
        return fail(fault, "cannot be read");
    }
    if (bytes.compare(0, magicSize, magic) != 0) {
        return fail(fault, "is not a recording of k o r v ' n");
    }
    Reader in{bytes, magicSize, bytes.size()};
    uint64_t version = in.take(2);
    if (!in.past && version != formatVersion) {
        return fail(fault, "is a recording of format version " + std::to_string(version) +
                               "; this game reads version " + std::to_string(formatVersion));
    }
    size_t textSize = in.take(1);
    size_t textAt = in.at;
    in.take(static_cast<int>(textSize));
    recording.gameVersion = in.past ? "" : bytes.substr(textAt, textSize);
    recording.windowMode.scale = static_cast<int32_t>(in.take(1));
    recording.windowMode.fullscreen = in.take(1) != 0;
    size_t headerEnd = in.at;
    uint32_t crc = static_cast<uint32_t>(in.take(4));
    if (in.past || crc != crc32(bytes.substr(0, headerEnd)) || recording.windowMode.scale < 1 ||
        recording.windowMode.scale > WindowMode::largestScale) {
        return fail(fault, "is damaged in its header");
    }
    while (in.at < bytes.size()) {
        size_t start = in.at;
        size_t index = recording.frames.size();
        char tag = bytes[in.at++];
        size_t length = in.take(2);
        if (in.past || start + 3 + length + 4 > bytes.size()) {
            return fail(fault, "is cut inside " + frameName(index));
        }
        Reader body{bytes, in.at, in.at + length};
        in.at += length;
        uint32_t sealedCrc = static_cast<uint32_t>(in.take(4));
        if (sealedCrc != crc32(bytes.substr(start, 3 + length))) {
            return fail(fault, "is damaged in " + frameName(index));
        }
        if (tag == 'E') {
            uint32_t frameCount = static_cast<uint32_t>(body.take(4));
            recording.endDigest = body.take(8);
            if (body.past || body.at != body.end || in.at != bytes.size()) {
                return fail(fault, "is damaged after its last frame");
            }
            if (frameCount != recording.frames.size()) {
                return fail(fault, "says it holds " + std::to_string(frameCount) +
                                       " frames, but holds " +
                                       std::to_string(recording.frames.size()));
            }
            recording.ended = true;
            return true;
        }
        RecordedFrame frame;
        if (tag != 'F' || !readBody(body, frame)) {
            return fail(fault, "is damaged in " + frameName(index));
        }
        recording.frames.push_back(std::move(frame));
    }
    if (recording.frames.empty()) {
        return fail(fault, "holds no frame");
    }
    return true;
}
