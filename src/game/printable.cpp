#include "game/printable.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the UTF-8 sequence at text[at] and its code point; 0 when
// the bytes there are no well-formed sequence (a lone continuation byte, an
// overlong form, a surrogate, a sequence cut short).
size_t sequenceAt(const std::string& text, size_t at, uint32_t& point) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    size_t length = first >= 0xf0 && first <= 0xf4 ? 4 : first >= 0xe0 ? 3 : first >= 0xc2 ? 2 : 0;
    if (first >= 0xf5 || length == 0 || at + length > text.size()) {
        return 0;
    }
    point = first & (0x7fu >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            return 0;
        }
        point = point << 6 | (byte(at + i) & 0x3fu);
    }
    const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < smallest || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
        return 0;
    }
    return length;
}

struct Range {
    uint32_t first;
    uint32_t last;
};

// C1 controls act on a terminal as the C0 ones do; the separators break the
// line; the format characters (Unicode's Cf: the bidirectional controls,
// the joiners and spaces of no width, the byte-order mark, the tags...)
// turn the line as it is shown, or hide in it unseen.
constexpr Range unseen[] = {
    {0x0080, 0x009f},   {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},
    {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},
    {0x180e, 0x180e},   {0x200b, 0x200f},   {0x2028, 0x202e},   {0x2060, 0x2064},
    {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
    {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a},
    {0xe0001, 0xe0001}, {0xe0020, 0xe007f},
};

bool unseenOrControlling(uint32_t point) {
    for (const Range& range : unseen) {
        if (point >= range.first && point <= range.last) {
            return true;
        }
    }
    return false;
}

std::string escaped(const char* format, uint32_t value) {
    char escape[12];
    std::snprintf(escape, sizeof escape, format, value);
    return escape;
}

}  // namespace

std::string printable(const std::string& text) {
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            uint32_t point = 0;
            const size_t length = sequenceAt(text, at, point);
            if (length == 0) {
                shown += escaped("\\x%02x", c);
                ++at;
            } else {
                shown += unseenOrControlling(point) ? escaped("\\u{%04x}", point)
                                                    : text.substr(at, length);
                at += length;
            }
            continue;
        }
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\\') {
            shown += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            shown += escaped("\\x%02x", c);
        } else {
            shown += static_cast<char>(c);
        }
        ++at;
    }
    return shown;
}
