#include "game/GameObjects.h"

#include "input/GameplayInput.h"
#include "level/Level.h"
#include "presses/Presses.h"
#include "shared/Assets.h"
#include "shared/Facts.h"

GameObjects::GameObjects(const WindowMode& windowMode, bool muted) {
    // The display comes first: loading a picture needs the video mode.
    display = std::make_unique<Display>(windowMode);
    if (!display->opened()) {
        return;
    }
    timer = std::make_unique<Timer>();
    eraseMode = false;  // as at the program's start, also for a game built again in a test
    forgetHeldInputs();
    input = std::make_unique<Input>();
    character = std::make_unique<Character>(display.get(), facts::jumpDecay);
    auto level = std::make_shared<Level>(facts::firstRows, facts::firstCols);
    level->scatterCoins();
    imageCache = std::make_unique<ImageCache>();
    // The main menu's picture is decoded now, not in the frame that first
    // shows it; the other menus' wait until it is on the screen.
    imageCache->readAhead(assets::mainMenuPicture.path);
    sound = std::make_unique<Sound>(muted);

    game.display = display.get();
    game.input = input.get();
    game.character = character.get();
    game.level = std::move(level);
    game.timer = timer.get();
    game.imageCache = imageCache.get();
    game.sound = sound.get();
    game.state = MenuMain;
}

// Before any other menu can be asked for: the main menu's first frame plays
// no sound either.
bool GameObjects::finishStarting() {
    for (const assets::Asset* menu : {&assets::pauseMenuPicture, &assets::endScreenPicture}) {
        imageCache->readAhead(menu->path);
    }
    return sound->start();
}
