// A command line as the game reads one, its words split at zero bytes:
// whatever it holds, a refusal is one line with no control character of
// any kind, so that nothing from it acts on the terminal.
#include "FuzzTarget.h"
#include "game/Options.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A byte that controls the terminal (C0, DEL), or the start of a C1 control
// or of a bidirectional control in UTF-8.
bool controlAt(const std::string& line, size_t at) {
    const auto byte = [&](size_t i) -> unsigned char {
        return i < line.size() ? static_cast<unsigned char>(line[i]) : 0;
    };
    const unsigned char c = byte(at);
    if (c < 0x20 || c == 0x7f) {
        return true;
    }
    if (c == 0xc2 && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9f) {
        return true;
    }
    if (c == 0xe2 && byte(at + 1) == 0x80) {
        return byte(at + 2) == 0x8e || byte(at + 2) == 0x8f ||
               (byte(at + 2) >= 0xa8 && byte(at + 2) <= 0xae);
    }
    return c == 0xe2 && byte(at + 1) == 0x81 && byte(at + 2) >= 0xa6 && byte(at + 2) <= 0xa9;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"korvn"};
    words.emplace_back();
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[i]);
        }
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    Options options = Options::parse(static_cast<int>(words.size()), argv.data());
    for (size_t at = 0; at < options.refusal.size(); ++at) {
        if (controlAt(options.refusal, at)) {
            std::abort();
        }
    }
    return 0;
}
