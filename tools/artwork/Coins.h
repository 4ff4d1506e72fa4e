// The coin as it can be taken (upside down) and as it waits (upright).
#pragma once

#include "Canvas.h"
#include "Font.h"

// 50 x 50: a bright gold coin.
Canvas makeCoin(const Font& font);
// 50 x 50: the same coin as a faint ghost.
Canvas makeGhostCoin(const Font& font);
