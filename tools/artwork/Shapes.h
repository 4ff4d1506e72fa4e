// Shapes painted in whole pixels with integer arithmetic only, so that every
// build of the tool paints the same bytes. Coordinates ending in "2" are
// doubled, so that a shape can be centred between two pixels.
#pragma once

#include "Canvas.h"

// A pixel lies in the disc when its centre does.
bool inDisc(int x, int y, int centreX2, int centreY2, int radius2);
void fillDisc(Canvas& canvas, int centreX2, int centreY2, int radius2, Rgba colour);
void fillRoundedRect(Canvas& canvas, int x, int y, int w, int h, int radius, Rgba colour);
// A line of square dots of the given size from one point to another.
void drawLine(Canvas& canvas, int x0, int y0, int x1, int y1, int size, Rgba colour);
// Paints the pixels of the mask's shape that touch its outside, and the
// pixels inside it in their own colour: the mask says which pixels are in.
void outlineShape(Canvas& canvas, const Canvas& mask, Rgba outline);
