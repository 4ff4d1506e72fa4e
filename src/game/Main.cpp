#include "game/Main.h"

#include "character/Character.h"
#include "display/Display.h"
#include "display/ImageCache.h"
#include "game/Game.h"
#include "game/GameplayFrame.h"
#include "game/Input.h"
#include "game/MenuFrame.h"
#include "game/Timer.h"
#include "level/Level.h"

#include <iostream>
#include <memory>

namespace {

constexpr float jumpDecay = 0.8f;
constexpr int32_t firstRows = 12;
constexpr int32_t firstCols = 15;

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

    // The display comes first: loading a picture needs the video mode.
    auto display = std::make_unique<Display>();
    if (!display->opened()) {
        return 1;
    }
    auto timer = std::make_unique<Timer>();
    auto input = std::make_unique<Input>();
    auto character = std::make_unique<Character>(display.get(), jumpDecay);
    auto level = std::make_shared<Level>(firstRows, firstCols);
    level->scatterCoins();
    auto imageCache = std::make_unique<ImageCache>();

    Game game;
    game.display = display.get();
    game.input = input.get();
    game.character = character.get();
    game.level = std::move(level);
    game.timer = timer.get();
    game.imageCache = imageCache.get();
    game.state = MenuMain;
    return runStateMachine(&game);
}
