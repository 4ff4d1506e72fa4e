#include "platform/Lines.h"

#include <cstdio>

namespace {

TextTaker taker = nullptr;

// Flushed at once, so that what the game says comes in the order it was
// said, whoever reads the two streams.
void write(Stream stream, const std::string& text) {
    if (taker != nullptr) {
        taker(stream, text);
        return;
    }
    std::FILE* file = stream == Stream::out ? stdout : stderr;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

}  // namespace

void writeOut(const std::string& text) {
    write(Stream::out, text);
}

void writeErr(const std::string& text) {
    write(Stream::err, text);
}

void takeTexts(TextTaker newTaker) {
    taker = newTaker;
}
