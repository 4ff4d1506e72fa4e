// Where a pad builds: a frame around the cell under its cursor, drawn while
// the pad was the last to move the cursor and the level is upright, where
// building is allowed.
#pragma once

struct Game;

// Draws onto the world, over the level and the figure.
void drawBuildCursor(Game* game);
