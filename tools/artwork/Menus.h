// The three full-window pictures: main menu, pause menu and end screen.
#pragma once

#include "Canvas.h"
#include "Font.h"

// What the menus show besides lettering: the figure and the two coins.
struct MenuPictures {
    const Canvas& player;
    const Canvas& coin;
    const Canvas& ghostCoin;
};

Canvas makeMainMenu(const Font& font, const MenuPictures& pictures);
Canvas makePauseMenu(const Font& font, const MenuPictures& pictures);
Canvas makeExitMenu(const Font& font, const MenuPictures& pictures);
