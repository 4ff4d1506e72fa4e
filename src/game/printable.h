// Text from outside the game (an argument, a file name, a recording's own
// words) as it may be shown on one line: every control character written as
// an escape, the C1 controls and every invisible format character too (the
// bidirectional ones, a byte-order mark), so that none reaches the
// terminal, a newline cannot start a second line, no line is shown turned
// around and nothing hides unseen in it. Bytes that are not UTF-8 are shown
// as \xNN.
#pragma once

#include <string>

std::string printable(const std::string& text);
