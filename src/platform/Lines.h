// What the game writes for the player to read: its lines on standard output
// and standard error, each text written whole and at once. A test can take
// them in place of the streams.
#pragma once

#include <string>

enum class Stream { out, err };

void writeOut(const std::string& text);
void writeErr(const std::string& text);

// Takes the game's texts in place of the streams; null gives them back.
using TextTaker = void (*)(Stream stream, const std::string& text);
void takeTexts(TextTaker taker);
