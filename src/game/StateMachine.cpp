/*
 * Runs one frame for the state the game is in, then reports the screen it left. The state is read
 * again for the report, as the frame may have changed it: Escape in play runs a gameplay frame but
 * is reported as the pause menu.
 */
#include "game/StateMachine.h"

#include "game/GameplayFrame.h"
#include "game/MenuFrame.h"
#include "level/Level.h"
#include "platform/Platform.h"
#include "presses/Presses.h"
#include "shared/Game.h"

namespace {

// What the frame left on the screen, for a page that says it in words.
void tellWhatIsShown(const Game& game) {
    if (game.state == Quit || game.level == nullptr) {
        return;
    }
    // Only GamePlay is left for the last branch, since Quit has returned above; a state added
    // later would be reported as play too.
    const ShownScreen screen = game.state == MenuMain    ? ShownScreen::mainMenu
                               : game.state == MenuPause ? ShownScreen::pause
                               : game.state == MenuExit  ? ShownScreen::endScreen
                                                         : ShownScreen::play;
    showWhatIsShown(screen, game.level->inverted, game.level->coins.countSet());
}

}  // namespace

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
    tellWhatIsShown(*game);
}
