#include "Figure.h"

#include "Palette.h"
#include "Shapes.h"

namespace {

// The figure fills its box: its hands reach to within 4 pixels of either
// side and its feet stand on the bottom row, so that it meets the walls and
// floors it touches.
constexpr int cell = facts::figureSize;
constexpr int bodyLeft = 9;
constexpr int bodyWidth = 27;
constexpr int bodyTop = 2;
constexpr int bodyBottom = 40;  // one past the body's last row

struct Point {
    int x;
    int y;
};

// The sausage's body: a capsule, lit from the upper left.
Canvas bodyMask(int lift) {
    Canvas mask(cell, cell);
    int centreX2 = 2 * bodyLeft + bodyWidth;
    int topCentreY2 = 2 * (bodyTop - lift) + bodyWidth;
    int bottomCentreY2 = 2 * (bodyBottom - lift) - bodyWidth;
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            int dx2 = 2 * x + 1 - centreX2;
            int y2 = 2 * y + 1;
            bool inside =
                (y2 >= topCentreY2 && y2 <= bottomCentreY2 && dx2 * dx2 <= bodyWidth * bodyWidth) ||
                inDisc(x, y, centreX2, topCentreY2, bodyWidth) ||
                inDisc(x, y, centreX2, bottomCentreY2, bodyWidth);
            if (!inside) {
                continue;
            }
            Rgba colour = palette::skin;
            if (dx2 <= -bodyWidth * 5 / 7) {
                colour = palette::skinLight;
            } else if (dx2 <= -bodyWidth * 3 / 7 && y2 < bottomCentreY2) {
                colour = palette::skinShine;
            } else if (dx2 >= bodyWidth * 4 / 7) {
                colour = palette::skinDark;
            }
            mask.set(x, y, colour);
        }
    }
    return mask;
}

// A zigzag of mustard across the body, kept off its outline.
void drawMustard(Canvas& figure, const Canvas& body, int lift) {
    Canvas stripe(cell, cell);
    const Point zig[] = {{11, 22}, {15, 25}, {19, 22}, {23, 25}, {27, 22}, {31, 25}, {34, 22}};
    for (int i = 0; i + 1 < 7; ++i) {
        drawLine(stripe, zig[i].x, zig[i].y - lift + 1, zig[i + 1].x, zig[i + 1].y - lift + 1, 2,
                 palette::mustardDark);
        drawLine(stripe, zig[i].x, zig[i].y - lift, zig[i + 1].x, zig[i + 1].y - lift, 2,
                 palette::mustard);
    }
    for (int y = 1; y < cell - 1; ++y) {
        for (int x = 1; x < cell - 1; ++x) {
            bool deepInside = body.at(x - 1, y).a != 0 && body.at(x + 1, y).a != 0 &&
                              body.at(x, y - 1).a != 0 && body.at(x, y + 1).a != 0;
            if (deepInside) {
                figure.blend(x, y, stripe.at(x, y));
            }
        }
    }
}

void drawBody(Canvas& figure, int lift) {
    Canvas body = bodyMask(lift);
    outlineShape(figure, body, palette::skinOutline);
    drawMustard(figure, body, lift);
    // The tied end of the sausage.
    figure.fillRect(21, bodyTop - lift - 2, 3, 2, palette::skinOutline);
    figure.set(22, bodyTop - lift - 2, palette::skinDark);
}

void drawLeg(Canvas& figure, Point hip, Point ankle, Rgba colour, int toes) {
    drawLine(figure, hip.x, hip.y, ankle.x, ankle.y, 3, colour);
    int shoeLeft = toes > 0 ? ankle.x - 1 : ankle.x - 3;
    fillRoundedRect(figure, shoeLeft, ankle.y + 1, 7, 3, 1, palette::shoe);
}

void drawArm(Canvas& figure, const TextArt& faces, Point shoulder, Point hand) {
    drawLine(figure, shoulder.x, shoulder.y, hand.x, hand.y, 2, palette::skinOutline);
    figure.draw(faces.picture("glove"), hand.x - 1, hand.y - 1);
}

// Walking to the right: 0 and 2 are strides, 1 passes, 3 also stands. The
// arms swing wide, the far one behind the body, the near one in front.
Canvas walkingFrame(const TextArt& faces, int frame) {
    Canvas figure(cell, cell);
    const Point nearAnkles[] = {{30, 41}, {25, 41}, {16, 41}, {27, 41}};
    const Point farAnkles[] = {{15, 41}, {20, 41}, {29, 41}, {18, 41}};
    const Point farHands[] = {{3, 31}, {4, 28}, {4, 25}, {3, 29}};
    const Point nearHands[] = {{41, 25}, {40, 28}, {41, 31}, {41, 29}};
    int lift = frame == 1 ? 1 : 0;
    drawArm(figure, faces, {15, 24 - lift}, {farHands[frame].x, farHands[frame].y - lift});
    drawLeg(figure, {18, 36 - lift}, farAnkles[frame], palette::shoe, 1);
    drawLeg(figure, {26, 36 - lift}, nearAnkles[frame], palette::leg, 1);
    drawBody(figure, lift);
    figure.draw(faces.picture("face right"), 21, 9 - lift);
    drawArm(figure, faces, {29, 24 - lift}, {nearHands[frame].x, nearHands[frame].y - lift});
    return figure;
}

// In the air, seen from the front, arms up and feet down on the box's
// bottom; the frames wave the arms and swing the feet.
Canvas jumpingFrame(const TextArt& faces, int frame) {
    Canvas figure(cell, cell);
    const int handHeights[] = {6, 4, 7, 9};
    const int kick[] = {0, 1, 0, -1};
    int lift = 2;
    drawLeg(figure, {17, 35}, {12 + kick[frame], 41}, palette::leg, -1);
    drawLeg(figure, {27, 35}, {32 - kick[frame], 41}, palette::leg, 1);
    drawArm(figure, faces, {13, 22}, {3, handHeights[frame]});
    drawArm(figure, faces, {32, 22}, {41, handHeights[(frame + 2) % 4]});
    drawBody(figure, lift);
    figure.draw(faces.picture("face front"), 17, 9);
    return figure;
}

}  // namespace

Canvas makePlayerSheet(const TextArt& faces) {
    Canvas sheet(4 * cell, 3 * cell);
    for (int frame = 0; frame < 4; ++frame) {
        Canvas right = walkingFrame(faces, frame);
        sheet.paste(right, frame * cell, 0);
        sheet.paste(right.mirrored(), frame * cell, cell);
        sheet.paste(jumpingFrame(faces, frame), frame * cell, 2 * cell);
    }
    return sheet;
}

Canvas makeIcon(const TextArt& faces) {
    Canvas icon(64, 64);
    fillRoundedRect(icon, 0, 0, 64, 64, 12, palette::panelRim);
    fillRoundedRect(icon, 2, 2, 60, 60, 10, palette::clear);
    icon.fillRect(6, 50, 52, 8, palette::stone);
    icon.fillRect(6, 50, 52, 2, palette::stoneHighlight);
    icon.draw(walkingFrame(faces, 3), 10, 6);
    return icon;
}
