#include "game/StateMachine.h"

#include "game/GameplayFrame.h"
#include "game/MenuFrame.h"
#include "presses/Presses.h"
#include "shared/Game.h"

void runFrame(Game* game) {
    useInputsFor(game->state == GamePlay ? InputContext::play : InputContext::menu);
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
            break;
    }
}
