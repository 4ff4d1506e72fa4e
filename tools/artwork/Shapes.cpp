/*
 * Paints discs, rounded rectangles, lines and outlined masks pixel by pixel. The disc test decides
 * the edge both of discs and of rounded corners, so a change to it alters both.
 */
#include "Shapes.h"

#include <cstdlib>

bool inDisc(int x, int y, int centreX2, int centreY2, int radius2) {
    // In doubled units the centre of pixel x is 2x + 1: pixel 4 against a doubled centre of 10
    // gives -1, half a pixel to the left, without fractions.
    int dx = 2 * x + 1 - centreX2;
    int dy = 2 * y + 1 - centreY2;
    return dx * dx + dy * dy <= radius2 * radius2;
}

void fillDisc(Canvas& canvas, int centreX2, int centreY2, int radius2, Rgba colour) {
    // Halving drops a fraction, so the scan takes one more pixel on each side and leaves the exact
    // choice to the disc test.
    for (int y = (centreY2 - radius2) / 2 - 1; y <= (centreY2 + radius2) / 2 + 1; ++y) {
        for (int x = (centreX2 - radius2) / 2 - 1; x <= (centreX2 + radius2) / 2 + 1; ++x) {
            if (inDisc(x, y, centreX2, centreY2, radius2)) {
                canvas.blend(x, y, colour);
            }
        }
    }
}

void fillRoundedRect(Canvas& canvas, int x, int y, int w, int h, int radius, Rgba colour) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            // Outside the corner squares every pixel is in; inside one, the
            // pixel must lie in the corner's disc.
            int cornerX =
                col < x + radius ? x + radius : (col >= x + w - radius ? x + w - radius : -1);
            int cornerY =
                row < y + radius ? y + radius : (row >= y + h - radius ? y + h - radius : -1);
            // With x 0, w 20 and radius 5, columns 0 to 4 use centre 5, columns 15 to 19 use
            // centre 15, and -1 marks those between. A centre must therefore be zero or more to
            // count.
            if (cornerX >= 0 && cornerY >= 0 &&
                !inDisc(col, row, 2 * cornerX, 2 * cornerY, 2 * radius)) {
                continue;
            }
            canvas.blend(col, row, colour);
        }
    }
}

void drawLine(Canvas& canvas, int x0, int y0, int x1, int y1, int size, Rgba colour) {
    int dx = std::abs(x1 - x0);
    int dy = -std::abs(y1 - y0);
    int stepX = x0 < x1 ? 1 : -1;
    int stepY = y0 < y1 ? 1 : -1;
    // Bresenham's line: dy is kept negative so that one error value serves both tests. From (0,0)
    // to (2,1) it visits (0,0), (1,1) and (2,1).
    int error = dx + dy;
    for (;;) {
        canvas.fillRect(x0, y0, size, size, colour);
        // Tested after painting, so a line whose ends coincide still leaves one dot.
        if (x0 == x1 && y0 == y1) {
            return;
        }
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

void outlineShape(Canvas& canvas, const Canvas& mask, Rgba outline) {
    // The bounds test must come first; it also makes a shape that touches the mask's border get an
    // outline there.
    auto in = [&mask](int x, int y) { return mask.contains(x, y) && mask.at(x, y).a != 0; };
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (!in(x, y)) {
                continue;
            }
            bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            canvas.blend(x, y, edge ? outline : mask.at(x, y));
        }
    }
}
