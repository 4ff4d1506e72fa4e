// The colours of the artwork. The level's background and the clear colour
// around it are the game's own; everything else is chosen to sit on both.
#pragma once

#include "Canvas.h"
#include "shared/Facts.h"

namespace palette {

// Names the colours that the drawing code shares, each as red, green, blue and alpha. The clear
// colour, the level's background and the panel's rim pass through this helper, which adds full
// alpha, so they follow the game's facts when those change. The others are fixed here, and only
// the two ghost colours are partly see-through.
constexpr Rgba opaque(facts::Colour colour) {
    return {colour.r, colour.g, colour.b, 255};
}

constexpr Rgba clear = opaque(facts::clearColour);
constexpr Rgba levelBackground = opaque(facts::levelBackground);

constexpr Rgba night = {30, 31, 27, 255};
constexpr Rgba panel = {44, 46, 40, 255};
constexpr Rgba panelRim = opaque(facts::rimColour);
constexpr Rgba well = {24, 25, 22, 255};
constexpr Rgba cream = {238, 230, 214, 255};
constexpr Rgba dimCream = {168, 162, 146, 255};
constexpr Rgba card = {222, 214, 202, 255};
constexpr Rgba cardShade = {196, 186, 172, 255};
constexpr Rgba cardInk = {46, 44, 40, 255};
constexpr Rgba cardSoftInk = {112, 104, 94, 255};

constexpr Rgba stoneOutline = {36, 42, 54, 255};
constexpr Rgba stoneShadow = {64, 74, 90, 255};
constexpr Rgba stone = {88, 101, 120, 255};
// The specks stay within 11 to 15 steps of the stone in each channel, closer than the shadow and
// light tones, so the texture stays quieter than the shaded faces.
constexpr Rgba stoneSpeckDark = {77, 89, 106, 255};
constexpr Rgba stoneSpeckLight = {101, 115, 135, 255};
constexpr Rgba stoneLight = {124, 139, 158, 255};
constexpr Rgba stoneHighlight = {158, 172, 189, 255};

constexpr Rgba goldDark = {134, 82, 20, 255};
constexpr Rgba gold = {230, 172, 44, 255};
constexpr Rgba goldLight = {250, 214, 100, 255};
constexpr Rgba goldShine = {255, 247, 212, 255};
// An alpha of 150 out of 255 covers about 59 percent, so the ground shows through; the rim at 220
// covers about 86.
constexpr Rgba ghost = {238, 232, 222, 150};
constexpr Rgba ghostRim = {96, 92, 86, 220};  // 3:1 against the room, dashed

constexpr Rgba skinOutline = {72, 28, 22, 255};
constexpr Rgba skinDark = {152, 58, 40, 255};
constexpr Rgba skin = {198, 88, 58, 255};
constexpr Rgba skinLight = {226, 130, 92, 255};
constexpr Rgba skinShine = {248, 190, 150, 255};
constexpr Rgba mustard = {246, 202, 48, 255};
constexpr Rgba mustardDark = {198, 148, 22, 255};
constexpr Rgba leg = {86, 36, 28, 255};
constexpr Rgba shoe = {46, 30, 28, 255};

}  // namespace palette
