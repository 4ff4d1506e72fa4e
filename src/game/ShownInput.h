// What the play's player held, drawn small over the picture's top-left
// corner while a replay is watched with --show-input: walk left, jump and
// walk right laid out as on arrow keys and turn beside them, each lit while
// held, and a frame round the cell under a held button, green where it
// builds and red where it removes. Play never shows it.
#pragma once

#include "shared/Facts.h"

#include <SDL.h>

#include <cstdint>

struct Game;

namespace shownInput {

// Where each mark lies in the picture, on a plate of its own, and their
// colours.
constexpr SDL_Rect plate = {6, 6, 100, 44};
constexpr SDL_Rect walkLeft = {10, 30, 16, 16};
constexpr SDL_Rect jump = {30, 10, 16, 16};
constexpr SDL_Rect walkRight = {50, 30, 16, 16};
constexpr SDL_Rect turn = {74, 30, 28, 16};
constexpr facts::Colour held = {250, 210, 60};
constexpr facts::Colour notHeld = {96, 96, 108};
constexpr facts::Colour plateColour = {24, 24, 28};
constexpr facts::Colour building = {80, 220, 100};
constexpr facts::Colour removing = {230, 70, 60};
constexpr int32_t frameWidth = 3;

}  // namespace shownInput

// Off unless a replay asks for it.
void showTheInput(bool shown);
void drawTheInputShown(Game* game);
