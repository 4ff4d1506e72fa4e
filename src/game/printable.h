// Text from outside the game (an argument, a file name, a recording's own
// words) as it may be shown on one line: every control character written as
// an escape, the C1 controls and the bidirectional ones too, so that none
// reaches the terminal, a newline cannot start a second line and no line is
// shown turned around. Bytes that are not UTF-8 are shown as \xNN.
#pragma once

#include <string>

std::string printable(const std::string& text);
