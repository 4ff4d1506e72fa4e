// Small helpers that the in-process and whole-program tests share.
#pragma once

#include <cstddef>
#include <string>

// How often part stands in text, counting overlaps.
size_t countOf(const std::string& text, const std::string& part);
// A file's bytes, or "" when it cannot be read.
std::string readFile(const std::string& path);
// Waits, for whole-program tests that give the game time to act.
void pauseFor(int milliseconds);
