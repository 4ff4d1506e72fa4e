// Text from outside the game (an argument, a file name) as it may be shown
// on one line: control characters written as escapes, so that none reaches
// the terminal and a newline cannot start a second line.
#pragma once

#include <string>

std::string printable(const std::string& text);
