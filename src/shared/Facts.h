// The facts that the game, its artwork tool and its tests all rely on, each
// in one place. Plain numbers only, so that the tool needs no SDL.
#pragma once

#include <cstdint>

namespace facts {

// The version of the rules: what the game does with the time, the keys, the
// pointer and the random draws it is given. Raised on purpose, and only,
// when a rule changes: a recording replays on every build of its rules.
constexpr uint16_t rulesVersion = 1;

// Sizes in pixels.
constexpr int32_t tileSize = 50;
constexpr int32_t figureSize = 45;  // the figure's box, and a cell of its sprite sheet
constexpr int32_t windowSize = 600;
constexpr int32_t worldSize = 2000;  // world pixels run from 0 to worldSize - 1 each way

// The first level and the last one played; each level in between has one
// row and one column more than the one before.
constexpr int32_t firstRows = 12;
constexpr int32_t firstCols = 15;
constexpr int32_t lastRows = 23;
constexpr int32_t lastCols = 26;
// A level of that size is past the last one: the end screen comes instead.
constexpr bool pastTheLastLevel(int32_t rows, int32_t cols) {
    return rows > lastRows || cols > lastCols;
}
constexpr int32_t coinPlacements = 10;  // so a level has at most 10 coins

constexpr float jumpDecay = 0.8f;

// The game's time as a share of the clock's, in percent: a slower game, for
// more time to react, down to half speed.
constexpr int32_t slowestSpeed = 50;
constexpr int32_t fullSpeed = 100;

struct Colour {
    uint8_t r;
    uint8_t g;
    uint8_t b;
};
constexpr Colour clearColour = {58, 59, 49};  // around the world and the menu pictures
constexpr Colour levelBackground = {210, 201, 192};
// The HUD panel's rim, and the frame around the picture in full screen.
constexpr Colour rimColour = {96, 99, 86};
// The pad's build cursor: a white frame edged in dark, clear on the room,
// the tiles and the coins alike.
constexpr Colour cursorColour = {250, 250, 244};
constexpr Colour cursorEdgeColour = {30, 32, 28};
constexpr int32_t frameWidth = 2;  // at scale 1; a larger scale widens it

// Laid out as SDL_Rect is: x and y signed, width and height unsigned.
struct Rect {
    int16_t x;
    int16_t y;
    uint16_t w;
    uint16_t h;
};

// The HUD panel: the part of its picture that is shown, and where in the
// window (only x and y count).
constexpr Rect panelSource = {0, 0, 580, 80};
constexpr Rect panelPosition = {10, 510, 0, 0};
// The marks, taken from the info picture and drawn onto the panel.
constexpr Rect uprightMark = {0, 0, 22, 21};
constexpr Rect upsideDownMark = {25, 0, 22, 21};
constexpr Rect modeMarkPlace = {150, 30, 22, 21};
constexpr Rect countMarkPlace = {500, 30, 19, 25};
// The glyph for a count of 1 to coinPlacements coins.
constexpr Rect countGlyph(int32_t count) {
    return {static_cast<int16_t>(19 * (count - 1)), 25, 19, 25};
}

// The tile sheet holds one piece for each way an inner cell's four direct
// neighbours can be solid. The order is not a bit mask.
struct Neighbours {
    bool above;
    bool below;
    bool left;
    bool right;
};
constexpr int32_t innerPieceCount = 16;
constexpr Neighbours innerPieces[innerPieceCount] = {
    {false, false, false, false},  // 0: none
    {true, false, false, false},   // 1: above
    {false, false, false, true},   // 2: right
    {false, true, false, false},   // 3: below
    {false, false, true, false},   // 4: left
    {true, false, false, true},    // 5: above and right
    {true, false, true, false},    // 6: above and left
    {false, true, false, true},    // 7: below and right
    {false, true, true, false},    // 8: below and left
    {false, false, true, true},    // 9: left and right
    {true, true, false, false},    // 10: above and below
    {false, true, true, true},     // 11: all but above
    {true, true, false, true},     // 12: all but left
    {true, false, true, true},     // 13: all but below
    {true, true, true, false},     // 14: all but right
    {true, true, true, true},      // 15: all four
};

constexpr int32_t innerPieceFor(Neighbours solid) {
    for (int32_t k = 0; k < innerPieceCount; ++k) {
        const Neighbours& piece = innerPieces[k];
        if (piece.above == solid.above && piece.below == solid.below && piece.left == solid.left &&
            piece.right == solid.right) {
            return k;
        }
    }
    return 0;
}

// The border sheet: two rows of eight pieces. Corners are taken from its
// first row only; an edge from the first row when its inward neighbour is
// solid, from the second when that neighbour is empty.
enum BorderPiece : int32_t {
    topLeftCorner = 0,
    bottomLeftCorner = 1,
    topRightCorner = 2,
    bottomRightCorner = 3,
    topEdge = 4,
    bottomEdge = 5,
    leftEdge = 6,
    rightEdge = 7,
};
constexpr int32_t borderPieceCount = 8;
constexpr int32_t joinedRow = 0;
constexpr int32_t facingTheRoomRow = 1;

// The figure's facing and motion, as its fields hold them.
enum Facing : int32_t {
    facingLeft = 1,
    facingRight = 2,
};
enum Motion : int32_t {
    standing = 0,
    walking = 1,
    jumping = 2,
};

}  // namespace facts
