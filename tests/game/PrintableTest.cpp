// Text from outside the game reaches the terminal with nothing in it that
// acts on the terminal: no control of C0 or C1, no turning of the line, and
// nothing unseen.
#include "game/printable.h"

#include <gtest/gtest.h>

// Readable text, accents and emoji included, passes unchanged. The backslash is doubled, so that
// one already in the text cannot be mistaken for the start of an escape.
TEST(PrintableTest, EveryControlIsWrittenAsAnEscape) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // Two forms of escape are expected. A character in valid UTF-8 is shown by its code point with
    // at least four hex digits: the bytes c2 9b decode to 9b and give 009b. Bytes that form no
    // valid character are shown one at a time, so the cut sequence e2 80 gives two escapes and the
    // surrogate ed a0 80 three.
    const Case cases[] = {
        {"plain words", "play.korvnrec", "play.korvnrec"},
        {"letters of other scripts", "sauciss\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xad",
         "sauciss\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xad"},
        {"a new line, a tab and a backslash", "a\nb\tc\\", "a\\nb\\tc\\\\"},
        {"an escape sequence that clears the screen", "\x1b[2J", "\\x1b[2J"},
        {"a title set by an operating system command", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"the C1 control sequence introducer as a lone byte", "\x9bK", "\\x9bK"},
        {"the C1 control sequence introducer in UTF-8", "\xc2\x9bK", "\\u{009b}K"},
        {"a right-to-left override", "\xe2\x80\xaeplay", "\\u{202e}play"},
        {"a right-to-left isolate", "\xe2\x81\xa7x", "\\u{2067}x"},
        {"a line separator", "a\xe2\x80\xa8z", "a\\u{2028}z"},
        {"a byte-order mark", "\xef\xbb\xbfjump", "\\u{feff}jump"},
        {"a space of no width", "ju\xe2\x80\x8bmp", "ju\\u{200b}mp"},
        {"a soft hyphen", "ju\xc2\xadmp", "ju\\u{00ad}mp"},
        {"a tag character", "a\xf3\xa0\x80\x81", "a\\u{e0001}"},
        {"a byte that starts nothing", "\xff", "\\xff"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a sequence cut short", "a\xe2\x80", "a\\xe2\\x80"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable(c.text), c.shown) << c.what;
    }
}
