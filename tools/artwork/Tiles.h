// The tile sheets: sixteen inner pieces and the walls' corner and edge pieces.
#pragma once

#include "Canvas.h"

// One row of 16 pieces of 50 x 50, in the game's order of neighbours.
Canvas makeTileSheet();
// Two rows of 8 pieces: corners 0 to 3, then edges 4 to 7 joining a solid
// inward neighbour (row 0) or facing into the room (row 1).
Canvas makeBorderSheet();
