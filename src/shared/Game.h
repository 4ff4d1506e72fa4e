// What every frame shares: the game's objects and the current state.
#pragma once

#include "shared/GameState.h"
#include "shared/Happened.h"

#include <memory>

struct Display;
struct Input;
struct Character;
struct Level;
struct Timer;
struct ImageCache;
struct Sound;

struct Game {
    Display* display = nullptr;
    Input* input = nullptr;
    Character* character = nullptr;
    // Shared so that a frame that took the level at its start keeps it alive
    // to its end, even when the level is replaced during the frame.
    std::shared_ptr<Level> level;
    Timer* timer = nullptr;
    ImageCache* imageCache = nullptr;
    GameState state = MenuMain;
    Sound* sound = nullptr;  // beyond the game's first design: sound follows the play
    Happened happened;       // in the step being played
};
