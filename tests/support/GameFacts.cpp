#include "GameFacts.h"

const std::vector<std::string>& pictureNames() {
    static const std::vector<std::string> names = {
        "bg_menuMain.png", "bg_menuPause.png", "bg_menuExit.png", "static_screen.png", "tile.png",
        "tile2.png",       "coin.png",         "coin_rev.png",    "map_info.png",      "player.png",
    };
    return names;
}

const std::vector<std::string>& soundNames() {
    static const std::vector<std::string> names = {
        "jump.wav", "build.wav",      "remove.wav",     "upside_down.wav", "upright.wav",
        "coin.wav", "next_level.wav", "end_screen.wav", "pause.wav",       "resume.wav",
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
