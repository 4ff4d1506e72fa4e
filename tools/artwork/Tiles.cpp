#include "Tiles.h"

#include "Palette.h"
#include "Shapes.h"

#include <cstdint>

namespace {

constexpr int size = facts::tileSize;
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

// A corner pixel of a piece whose two sides there both face the outside.
bool outsideTheWorld(const Sides& sides, int x, int y) {
    Side across = x < size / 2 ? Side::left : Side::right;
    Side along = y < size / 2 ? Side::top : Side::bottom;
    return beyond(sides, across) == Beyond::outside && beyond(sides, along) == Beyond::outside;
}

Canvas makePiece(const Sides& sides) {
    static const Canvas texture = stoneTexture();
    Canvas piece = texture;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Face face = faceAt(sides, x, y);
            if (face.depth < 0) {
                // Outside a rounded corner lies the level's background, or
                // at the world's own corners the dark around the world; it
                // is painted rather than left see-through, since an opaque
                // sheet is copied by the game instead of blended.
                piece.set(x, y,
                          outsideTheWorld(sides, x, y) ? palette::clear : palette::levelBackground);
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
    Canvas sheet(facts::innerPieceCount * size, size);
    for (int k = 0; k < facts::innerPieceCount; ++k) {
        const facts::Neighbours& solid = facts::innerPieces[k];
        auto side = [](bool joined) { return joined ? Beyond::solid : Beyond::room; };
        sheet.paste(
            makePiece({side(solid.above), side(solid.below), side(solid.left), side(solid.right)}),
            k * size, 0);
    }
    return sheet;
}

Canvas makeBorderSheet() {
    const Beyond out = Beyond::outside;
    const Beyond solid = Beyond::solid;
    const Beyond room = Beyond::room;
    Canvas sheet(facts::borderPieceCount * size, 2 * size);
    struct Placed {
        facts::BorderPiece piece;
        Sides sides;
    };
    const Placed corners[] = {
        {facts::topLeftCorner, {out, solid, out, solid}},
        {facts::bottomLeftCorner, {solid, out, out, solid}},
        {facts::topRightCorner, {out, solid, solid, out}},
        {facts::bottomRightCorner, {solid, out, solid, out}},
    };
    // The game takes corners from the first row only; the second repeats
    // them, which keeps the sheet opaque.
    for (const Placed& corner : corners) {
        Canvas picture = makePiece(corner.sides);
        sheet.paste(picture, corner.piece * size, facts::joinedRow * size);
        sheet.paste(picture, corner.piece * size, facts::facingTheRoomRow * size);
    }
    // Each edge faces outside on one side and joins or faces the room on the
    // opposite one.
    for (int sheetRow : {facts::joinedRow, facts::facingTheRoomRow}) {
        Beyond inward = sheetRow == facts::joinedRow ? solid : room;
        const Placed edges[] = {
            {facts::topEdge, {out, inward, solid, solid}},
            {facts::bottomEdge, {inward, out, solid, solid}},
            {facts::leftEdge, {solid, solid, out, inward}},
            {facts::rightEdge, {solid, solid, inward, out}},
        };
        for (const Placed& edge : edges) {
            sheet.paste(makePiece(edge.sides), edge.piece * size, sheetRow * size);
        }
    }
    return sheet;
}
