/*
 * Counts matches in a text, reads files whole and sleeps in real time, without any shared state.
 */
#include "Helpers.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

size_t countOf(const std::string& text, const std::string& part) {
    size_t found = 0;
    // Going on one character behind each match counts overlaps: "aa" stands twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void pauseFor(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
