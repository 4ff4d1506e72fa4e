// F11, in every state: between the window and full screen.
#pragma once

struct Game;

// When the other mode cannot be opened, the game keeps the one it had;
// when that cannot be reopened either, the game quits (the display then
// draws nothing more).
void switchFullscreen(Game* game);
