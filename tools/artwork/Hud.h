// The HUD panel and the marks that the game draws into it.
#pragma once

#include "Canvas.h"
#include "Font.h"
#include "TextArt.h"

// 580 x 80: the panel, with wells under the orientation mark at (150, 30)
// and the coin count at (500, 30).
Canvas makePanel(const Font& font, const Canvas& coin);
// 190 x 50: the upright and upside-down marks, and the counts 1 to 10.
Canvas makeInfo(const Font& font, const TextArt& marks);
