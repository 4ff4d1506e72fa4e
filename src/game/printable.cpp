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

// C1 controls act on a terminal as the C0 ones do; the bidirectional
// controls and the separators turn or break the line as it is shown.
bool controlsTheTerminal(uint32_t point) {
    return (point >= 0x80 && point <= 0x9f) || point == 0x061c || point == 0x200e ||
           point == 0x200f || (point >= 0x2028 && point <= 0x202e) ||
           (point >= 0x2066 && point <= 0x2069);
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
                shown += controlsTheTerminal(point) ? escaped("\\u{%04x}", point)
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
