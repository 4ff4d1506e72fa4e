// The game's objects, built once in the order the game starts them, and the
// Game record that points to them. The game's main, the tests and the
// benchmark all build the game this way.
#pragma once

#include "character/Character.h"
#include "display/Display.h"
#include "display/ImageCache.h"
#include "game/Timer.h"
#include "input/Input.h"
#include "shared/Game.h"
#include "sound/Sound.h"

#include <memory>

struct GameObjects {
    std::unique_ptr<Display> display;
    std::unique_ptr<Timer> timer;
    std::unique_ptr<Input> input;
    std::unique_ptr<Character> character;
    std::unique_ptr<ImageCache> imageCache;
    std::unique_ptr<Sound> sound;
    Game game;

    // Builds the display, and only when it could be opened everything else:
    // the timer, the input, the figure, the first level with its coins, a
    // picture cache holding the main menu's picture and the sound, silent
    // unless asked for and not yet started. The state is MenuMain.
    explicit GameObjects(const WindowMode& windowMode = {}, bool muted = true);
    // What the main menu's first frame does without, done once it is shown
    // so that the menu comes sooner: the other menus' pictures decoded, and
    // the sound started. False while the sound waits for its files (on the
    // page, which fetches them after the menu): asked again, it goes on.
    bool finishStarting();
    GameObjects(const GameObjects&) = delete;
    GameObjects& operator=(const GameObjects&) = delete;

    bool built() const { return game.display != nullptr; }
};
