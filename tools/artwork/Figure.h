// The player figure, a sausage, and the game's icon made from it.
#pragma once

#include "Canvas.h"
#include "TextArt.h"

// 180 x 135: four walking frames facing right, the same facing left, and
// four jumping frames seen from the front; 45 x 45 each, feet at the bottom.
Canvas makePlayerSheet(const TextArt& faces);
// 64 x 64: the sausage's face on a dark tile.
Canvas makeIcon(const TextArt& faces);
