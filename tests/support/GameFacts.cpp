/*
 * Holds what the tests expect of the game's files and printed text, written out by hand instead of
 * taken from the game's own asset lists, so that a change there shows up as a mismatch.
 */
#include "GameFacts.h"

const std::vector<std::string>& expectedPictureNames() {
    // Order counts, as the lists are compared element by element. Being static, it also lets
    // begin() and end() from two separate calls belong to one vector.
    static const std::vector<std::string> names = {
        "bg_menuMain.png", "bg_menuPause.png", "bg_menuExit.png", "static_screen.png", "tile.png",
        "tile2.png",       "coin.png",         "coin_rev.png",    "map_info.png",      "player.png",
    };
    return names;
}

const std::vector<std::string>& expectedSoundNames() {
    static const std::vector<std::string> names = {
        "jump.wav",    "build.wav",  "remove.wav",     "upside_down.wav",
        "upright.wav", "coin.wav",   "next_level.wav", "end_screen.wav",
        "pause.wav",   "resume.wav", "refuse.wav",
    };
    return names;
}

const char* const startupLines =
    "Initiating Game.\n"
    "_________________\n\n"
    "Display Created.\n"
    "Input created.\n"
    "Character created.\n"
    "New Level created.\n";

std::string pictureErrorLine(const assets::Asset& picture) {
    return std::string("Error: Image file < ") + picture.path + " > could no open.\n";
}

std::string soundErrorLine(const assets::Asset& sound) {
    return std::string("Error: Sound file < ") + sound.path + " > could not be read.\n";
}
