#include "game/Main.h"

#include "game/GameObjects.h"
#include "game/GameplayFrame.h"
#include "game/MenuFrame.h"

#include <iostream>

namespace {

int runStateMachine(Game* game) {
    for (;;) {
        switch (game->state) {
            case MenuMain:
            case MenuPause:
            case MenuExit:
                runMenuFrame(game);
                break;
            case GamePlay:
                runGameplayFrame(game);
                break;
            case Quit:
                return 0;
        }
    }
}

}  // namespace

int korvn::main(int /*argc*/, char* /*argv*/[]) {
    std::cout << "Initiating Game.\n";
    std::cout << "_________________\n\n";
    GameObjects objects;
    if (!objects.built()) {
        return 1;
    }
    return runStateMachine(&objects.game);
}
