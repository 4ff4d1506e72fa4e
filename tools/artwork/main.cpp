// makeArtwork: paints the game's pictures from the sources in this folder.
//
//   makeArtwork SOURCES OUTPUT ICON
//
// SOURCES holds the text art (font.txt, marks.txt, figure.txt); the pictures
// are written into OUTPUT under the names the game loads them by, and the
// desktop icon to the file ICON.
#include "Coins.h"
#include "Figure.h"
#include "Font.h"
#include "Hud.h"
#include "Menus.h"
#include "Png.h"
#include "TextArt.h"
#include "Tiles.h"
#include "shared/Assets.h"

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
    if (argc != 4) {
        std::cerr << "usage: makeArtwork SOURCES OUTPUT ICON\n";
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

    const std::pair<std::string, Canvas> pictures[] = {
        {output + "/" + assets::mainMenuPicture.name, makeMainMenu(font, menuPictures)},
        {output + "/" + assets::pauseMenuPicture.name, makePauseMenu(font, menuPictures)},
        {output + "/" + assets::endScreenPicture.name, makeExitMenu(font, menuPictures)},
        {output + "/" + assets::panelPicture.name, makePanel(font, coin)},
        {output + "/" + assets::infoPicture.name, makeInfo(marks)},
        {output + "/" + assets::tileSheet.name, makeTileSheet()},
        {output + "/" + assets::borderSheet.name, makeBorderSheet()},
        {output + "/" + assets::coinPicture.name, coin},
        {output + "/" + assets::ghostCoinPicture.name, ghostCoin},
        {output + "/" + assets::figureSheet.name, player},
        {argv[3], makeIcon(faces)},
    };
    for (const auto& [path, canvas] : pictures) {
        if (!writePng(path, canvas)) {
            std::cerr << "makeArtwork: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
