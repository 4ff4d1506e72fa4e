// The HUD panel and the marks that the game draws into it.
#pragma once

#include "Canvas.h"
#include "Font.h"
#include "TextArt.h"

// The panel, with wells under the places of the orientation mark and the
// coin count.
Canvas makePanel(const Font& font, const Canvas& coin);
// The upright and upside-down marks, and the count glyphs for 1 to 10.
Canvas makeInfo(const TextArt& marks);
