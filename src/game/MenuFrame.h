// The frame of the three menus and the drawing of their full-window pictures.
#pragma once

struct Game;

// Space goes to play, closing the window quits; everything else is ignored.
void runMenuFrame(Game* game);
// Draws the picture of the current menu onto the world; nothing during play.
void drawMenuBackground(Game* game);
// Shows the window with the current menu's picture alone.
void showMenu(Game* game);
