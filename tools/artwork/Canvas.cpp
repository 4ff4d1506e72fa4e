/*
 * Paints on RGBA pixels held in one vector. Every change ends in set, which replaces a pixel, or
 * blend, which mixes by alpha; both drop points outside, so the loops built on them clip without
 * checks of their own. fillRect and draw blend, while paste, mirrored and part replace.
 */
#include "Canvas.h"

Canvas::Canvas(int w, int h, Rgba fill)
    : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

void Canvas::set(int x, int y, Rgba colour) {
    if (contains(x, y)) {
        pixels[static_cast<size_t>(y) * width + x] = colour;
    }
}

void Canvas::blend(int x, int y, Rgba colour) {
    if (!contains(x, y) || colour.a == 0) {
        return;
    }
    Rgba& under = pixels[static_cast<size_t>(y) * width + x];
    if (colour.a == 255 || under.a == 0) {
        under = colour;
        return;
    }
    // Source over, in integers so that every build paints the same bytes.
    int a = colour.a;
    // At least 1, as a is not 0 here, so mix can divide by it. Alpha 128 over an opaque pixel
    // gives 128 + 127 = 255, and a channel of 200 over 100 becomes (25600 + 12700) / 255 = 150.
    int outA = a + under.a * (255 - a) / 255;
    auto mix = [&](int top, int bottom) {
        return static_cast<uint8_t>((top * a + bottom * under.a * (255 - a) / 255) / outA);
    };
    under = {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b),
             static_cast<uint8_t>(outA)};
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba colour) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            blend(col, row, colour);
        }
    }
}

void Canvas::draw(const Canvas& picture, int x, int y, int scale) {
    for (int row = 0; row < picture.height; ++row) {
        for (int col = 0; col < picture.width; ++col) {
            fillRect(x + col * scale, y + row * scale, scale, scale, picture.at(col, row));
        }
    }
}

void Canvas::paste(const Canvas& picture, int x, int y) {
    for (int row = 0; row < picture.height; ++row) {
        for (int col = 0; col < picture.width; ++col) {
            set(x + col, y + row, picture.at(col, row));
        }
    }
}

Canvas Canvas::mirrored() const {
    Canvas result(width, height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            result.set(width - 1 - col, row, at(col, row));
        }
    }
    return result;
}

Canvas Canvas::part(int x, int y, int w, int h) const {
    Canvas result(w, h);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            // at checks no bounds, so points off this canvas are skipped and stay transparent in
            // the result.
            if (contains(x + col, y + row)) {
                result.set(col, row, at(x + col, y + row));
            }
        }
    }
    return result;
}
