#include "Tiles.h"

#include "Palette.h"
#include "Shapes.h"

#include <cstdint>

namespace {

constexpr int size = 50;
constexpr int cornerRadius = 5;

// What lies beyond each side of a piece.
enum class Beyond { solid, room, outside };

struct Sides {
    Beyond top = Beyond::solid;
    Beyond bottom = Beyond::solid;
    Beyond left = Beyond::solid;
    Beyond right = Beyond::solid;
};

enum class Side { top, bottom, left, right };

// Speckled stone that wraps around, so that solid neighbours join without seam.
Canvas stoneTexture() {
    Canvas texture(size, size, palette::stone);
    uint32_t state = 20261215u;
    auto next = [&state](uint32_t range) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    auto speck = [&texture](uint32_t x, uint32_t y, Rgba colour) {
        texture.set(static_cast<int>(x % size), static_cast<int>(y % size), colour);
    };
    for (int i = 0; i < 70; ++i) {
        uint32_t x = next(size);
        uint32_t y = next(size);
        switch (next(4)) {
            case 0:
                speck(x, y, palette::stoneSpeckDark);
                speck(x + 1, y, palette::stoneSpeckDark);
                break;
            case 1:
                speck(x, y, palette::stoneSpeckLight);
                break;
            case 2:
                speck(x, y, palette::stoneSpeckLight);
                speck(x + 1, y + 1, palette::stoneSpeckDark);
                speck(x + 2, y + 1, palette::stoneSpeckDark);
                break;
            default:
                speck(x, y + 1, palette::stoneSpeckDark);
                speck(x + 1, y + 1, palette::stoneSpeckDark);
                speck(x + 1, y, palette::stoneSpeckLight);
                break;
        }
    }
    return texture;
}

Beyond beyond(const Sides& sides, Side side) {
    switch (side) {
        case Side::top:
            return sides.top;
        case Side::bottom:
            return sides.bottom;
        case Side::left:
            return sides.left;
        default:
            return sides.right;
    }
}

int straightDepth(Side side, int x, int y) {
    switch (side) {
        case Side::top:
            return y;
        case Side::bottom:
            return size - 1 - y;
        case Side::left:
            return x;
        default:
            return size - 1 - x;
    }
}

// How many whole pixels a pixel in a rounded corner lies inside the arc,
// or -1 when it lies outside the piece.
int cornerDepth(int x, int y, int cornerX, int cornerY) {
    for (int depth = cornerRadius; depth >= 0; --depth) {
        if (inDisc(x, y, 2 * cornerX, 2 * cornerY, 2 * (cornerRadius - depth))) {
            return depth;
        }
    }
    return -1;
}

Rgba faceColour(Beyond what, Side side, int depth) {
    if (depth < 2) {
        return palette::stoneOutline;
    }
    if (what == Beyond::outside) {
        return palette::stoneShadow;
    }
    // Light falls from above and from the left.
    switch (side) {
        case Side::top:
            return depth == 2 ? palette::stoneHighlight : palette::stoneLight;
        case Side::left:
            return palette::stoneLight;
        default:
            return palette::stoneShadow;
    }
}

int faceWidth(Beyond what) {
    return what == Beyond::outside ? 3 : 4;
}

// The side whose face a pixel belongs to, and how deep inside the face it lies.
struct Face {
    Side side;
    int depth;  // -1 outside a rounded corner, size where no face reaches
};

Face faceAt(const Sides& sides, int x, int y) {
    Side across = x < size / 2 ? Side::left : Side::right;
    Side along = y < size / 2 ? Side::top : Side::bottom;
    int acrossDepth = straightDepth(across, x, y);
    int alongDepth = straightDepth(along, x, y);
    bool cornerOpen =
        beyond(sides, across) != Beyond::solid && beyond(sides, along) != Beyond::solid;
    if (cornerOpen && acrossDepth < cornerRadius && alongDepth < cornerRadius) {
        int cornerX = across == Side::left ? cornerRadius : size - cornerRadius;
        int cornerY = along == Side::top ? cornerRadius : size - cornerRadius;
        return {alongDepth <= acrossDepth ? along : across, cornerDepth(x, y, cornerX, cornerY)};
    }
    Face nearest = {Side::top, size};
    for (Side side : {Side::top, Side::bottom, Side::left, Side::right}) {
        int depth = straightDepth(side, x, y);
        if (beyond(sides, side) != Beyond::solid && depth < nearest.depth) {
            nearest = {side, depth};
        }
    }
    return nearest;
}

Canvas makePiece(const Sides& sides) {
    static const Canvas texture = stoneTexture();
    Canvas piece = texture;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Face face = faceAt(sides, x, y);
            if (face.depth < 0) {
                // Outside a rounded corner lies the level's background, so
                // it is painted rather than left see-through: an opaque
                // sheet is copied by the game instead of blended.
                piece.set(x, y, palette::levelBackground);
                continue;
            }
            if (face.depth >= size) {
                continue;
            }
            Beyond what = beyond(sides, face.side);
            if (face.depth < faceWidth(what)) {
                piece.set(x, y, faceColour(what, face.side, face.depth));
            }
        }
    }
    return piece;
}

}  // namespace

Canvas makeTileSheet() {
    // The solid neighbours of each piece: above, below, left, right.
    const bool solidNeighbours[16][4] = {
        {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 1},
        {1, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 1, 0}, {0, 0, 1, 1}, {1, 1, 0, 0}, {0, 1, 1, 1},
        {1, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 1},
    };
    Canvas sheet(16 * size, size);
    for (int k = 0; k < 16; ++k) {
        auto side = [&](int n) { return solidNeighbours[k][n] ? Beyond::solid : Beyond::room; };
        sheet.paste(makePiece({side(0), side(1), side(2), side(3)}), k * size, 0);
    }
    return sheet;
}

Canvas makeBorderSheet() {
    const Beyond out = Beyond::outside;
    const Beyond solid = Beyond::solid;
    const Beyond room = Beyond::room;
    Canvas sheet(8 * size, 2 * size);
    const Sides corners[4] = {
        {out, solid, out, solid},  // top-left
        {solid, out, out, solid},  // bottom-left
        {out, solid, solid, out},  // top-right
        {solid, out, solid, out},  // bottom-right
    };
    // The game takes corners from the first row only; the second repeats
    // them, which keeps the sheet opaque.
    for (int k = 0; k < 4; ++k) {
        Canvas corner = makePiece(corners[k]);
        sheet.paste(corner, k * size, 0);
        sheet.paste(corner, k * size, size);
    }
    // Each edge faces outside on one side and joins or faces the room on the
    // opposite one.
    for (int sheetRow = 0; sheetRow < 2; ++sheetRow) {
        Beyond inward = sheetRow == 0 ? solid : room;
        const Sides edges[4] = {
            {out, inward, solid, solid},  // top
            {inward, out, solid, solid},  // bottom
            {solid, solid, out, inward},  // left
            {solid, solid, inward, out},  // right
        };
        for (int k = 0; k < 4; ++k) {
            sheet.paste(makePiece(edges[k]), (4 + k) * size, sheetRow * size);
        }
    }
    return sheet;
}
