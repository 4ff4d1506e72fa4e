/*
 * Reads the text format line by line into named canvases. The reader gathers a picture's rows
 * until its end line and only then turns them into pixels with the colours known so far, so a
 * colour must be declared before the pictures that use it. The first error stops the reading and
 * travels back in the result's error text, whereas asking for a picture that does not exist ends
 * the program.
 */
#include "TextArt.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

bool parseColour(const std::string& hex, Rgba& colour) {
    // Checked before converting, because stoul throws on text that is no number and would accept a
    // sign or a 0x prefix.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    unsigned long value = std::stoul(hex, nullptr, 16);
    // The first pair of digits is the top byte: 3b2320ff gives red 59, green 35, blue 32 and alpha
    // 255.
    colour = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
              static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    return true;
}

struct Reader {
    std::map<char, Rgba> palette;
    TextArt art;
    int lineNumber = 0;

    // Returns false so that callers can pass the failure on in one statement. The number is that
    // of the last line read, which for an error in a picture's rows is its end line.
    bool fail(const std::string& why) {
        art.error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    }

    bool readColour(std::istringstream& words) {
        std::string symbol;
        std::string hex;
        words >> symbol >> hex;
        Rgba colour;
        if (symbol.size() != 1 || !parseColour(hex, colour)) {
            return fail("a colour is one character and eight hex digits");
        }
        // Declaring a symbol again replaces its colour for later pictures; those already converted
        // keep theirs.
        palette[symbol[0]] = colour;
        return true;
    }

    bool readPicture(const std::string& name, const std::vector<std::string>& rows) {
        if (rows.empty()) {
            return fail("picture " + name + " has no rows");
        }
        Canvas canvas(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (size_t y = 0; y < rows.size(); ++y) {
            if (rows[y].size() != rows[0].size()) {
                return fail("the rows of " + name + " differ in length");
            }
            for (size_t x = 0; x < rows[y].size(); ++x) {
                auto colour = palette.find(rows[y][x]);
                if (colour == palette.end()) {
                    return fail(std::string("no colour for '") + rows[y][x] + "' in " + name);
                }
                canvas.set(static_cast<int>(x), static_cast<int>(y), colour->second);
            }
        }
        // A second picture of the same name is dropped, since emplace keeps the first.
        art.pictures.emplace(name, canvas);
        return true;
    }

    bool read(std::istream& in) {
        std::string line;
        std::string picture;
        std::vector<std::string> rows;
        bool inPicture = false;
        while (std::getline(in, line)) {
            ++lineNumber;
            if (inPicture) {
                // Inside a picture each line counts as pixels, blank ones and those starting with
                // # included, until a line that is exactly "end".
                if (line == "end") {
                    inPicture = false;
                    if (!readPicture(picture, rows)) {
                        return false;
                    }
                } else {
                    rows.push_back(line);
                }
                continue;
            }
            std::istringstream words(line);
            std::string keyword;
            words >> keyword;
            if (keyword.empty() || keyword[0] == '#') {
                continue;
            }
            if (keyword == "colour") {
                if (!readColour(words)) {
                    return false;
                }
            } else if (keyword == "picture") {
                // The name is the rest of the line, so it may contain spaces, as in "glyph space".
                std::getline(words >> std::ws, picture);
                rows.clear();
                inPicture = true;
            } else {
                return fail("unknown keyword " + keyword);
            }
        }
        return inPicture ? fail("picture " + picture + " has no end") : true;
    }
};

}  // namespace

// The reference points into this object's map and is valid only as long as the object lives.
const Canvas& TextArt::picture(const std::string& name) const {
    auto found = pictures.find(name);
    if (found == pictures.end()) {
        std::cerr << "makeArtwork: no picture named " << name << "\n";
        std::exit(1);
    }
    return found->second;
}

TextArt readTextArt(const std::string& path) {
    Reader reader;
    std::ifstream in(path);
    if (!in) {
        reader.art.error = "cannot be read";
    } else {
        reader.read(in);
    }
    // Pictures finished before an error stay in the result, so callers must look at the error text
    // rather than at whether there are pictures.
    if (!reader.art.error.empty()) {
        reader.art.error = path + ": " + reader.art.error;
    }
    return reader.art;
}
