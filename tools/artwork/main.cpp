// makeArtwork: paints the game's pictures from the sources in this folder.
//
//   makeArtwork SOURCES OUTPUT
//
// SOURCES holds the text art (font.txt, marks.txt, figure.txt); the pictures
// are written into OUTPUT under the names the game loads them by.
#include "Coins.h"
#include "Figure.h"
#include "Font.h"
#include "Hud.h"
#include "Menus.h"
#include "Png.h"
#include "TextArt.h"
#include "Tiles.h"

#include <iostream>
#include <string>

namespace {

bool readAll(const std::string& sources, TextArt& font, TextArt& marks, TextArt& faces) {
    font = readTextArt(sources + "/font.txt");
    marks = readTextArt(sources + "/marks.txt");
    faces = readTextArt(sources + "/figure.txt");
    for (const TextArt* art : {&font, &marks, &faces}) {
        if (!art->error.empty()) {
            std::cerr << "makeArtwork: " << art->error << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: makeArtwork SOURCES OUTPUT\n";
        return 2;
    }
    const std::string output = argv[2];
    TextArt fontArt;
    TextArt marks;
    TextArt faces;
    if (!readAll(argv[1], fontArt, marks, faces)) {
        return 1;
    }
    const Font font(fontArt);
    const Canvas coin = makeCoin(font);
    const Canvas ghostCoin = makeGhostCoin(font);
    const Canvas player = makePlayerSheet(faces);
    const MenuPictures menuPictures = {player, coin, ghostCoin};

    const std::pair<const char*, Canvas> pictures[] = {
        {"bg_menuMain.png", makeMainMenu(font, menuPictures)},
        {"bg_menuPause.png", makePauseMenu(font, menuPictures)},
        {"bg_menuExit.png", makeExitMenu(font, menuPictures)},
        {"static_screen.png", makePanel(font, coin)},
        {"map_info.png", makeInfo(font, marks)},
        {"tile.png", makeTileSheet()},
        {"tile2.png", makeBorderSheet()},
        {"coin.png", coin},
        {"coin_rev.png", ghostCoin},
        {"player.png", player},
        {"icon.png", makeIcon(faces)},
    };
    for (const auto& [name, canvas] : pictures) {
        if (!writePng(output + "/" + name, canvas)) {
            std::cerr << "makeArtwork: cannot write " << output << "/" << name << "\n";
            return 1;
        }
    }
    return 0;
}
