#include "presses/Actions.h"

namespace {

bool inKeyTable(int symbol) {
    return symbol >= 0 && symbol < keyTableSize;
}

}  // namespace

Actions::GameInput Actions::inputOf(Action action) {
    switch (action) {
        case Action::walkLeft:
            return GameInput::a;
        case Action::walkRight:
            return GameInput::d;
        case Action::jump:
            return GameInput::w;
        case Action::turn:
            return GameInput::space;
        case Action::pause:
            return GameInput::escape;
        case Action::build:
            return GameInput::leftButton;
        case Action::remove:
            return GameInput::rightButton;
    }
    return GameInput::none;
}

bool Actions::gamesOwnKey(int symbol) {
    return symbol == SDLK_a || symbol == SDLK_d || symbol == SDLK_w || symbol == SDLK_SPACE ||
           symbol == SDLK_ESCAPE;
}

// The one rule of what plays from a menu.
Actions::GameInput Actions::inContext(bool bound, Action action, bool madeToPlay) const {
    if (context == InputContext::menu && (madeToPlay || (bound && action == Action::turn))) {
        return GameInput::space;
    }
    return bound ? inputOf(action) : GameInput::none;
}

// None for a key that stands for no action.
Actions::GameInput Actions::inputOfKey(int symbol) const {
    Action action = Action::turn;
    const bool bound = controls.actionOfKey(symbol, action);
    return inContext(bound, action, symbol == SDLK_SPACE);
}

Actions::GameInput Actions::inputOfPadButton(PadButton button) const {
    Action action = Action::turn;
    const bool bound = controls.actionOfPadButton(button, action);
    return inContext(bound, action, button == PadButton::south || button == PadButton::start);
}

void Actions::take(const SDL_Event& event, std::deque<SDL_Event>& out) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        takeKey(event, out);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        takeButton(event, out);
    } else {
        out.push_back(event);
    }
}

void Actions::take(const PadChange& change, std::deque<SDL_Event>& out) {
    GameInput& pressed =
        change.isButton ? pressedByPadButton[change.which] : pressedByDirection[change.which];
    if (!change.down) {
        letGo(pressed, out);
        return;
    }
    if (change.isButton) {
        const auto button = static_cast<PadButton>(change.which);
        if (context == InputContext::menu && button == PadButton::back) {
            leaveAsked = true;
            return;
        }
        press(pressed, inputOfPadButton(button), out);
        return;
    }
    const auto direction = static_cast<PadDirection>(change.which);
    const bool left = direction == PadDirection::stickLeft || direction == PadDirection::crossLeft;
    press(pressed, left ? GameInput::a : GameInput::d, out);
}

// A finger that lands on the picture builds (or takes away) there, or plays
// from a menu; it lets go of what it pressed when it lifts. Between the two
// it only moves, and the pointer with it.
void Actions::take(const Touch& touch, std::deque<SDL_Event>& out) {
    if (touch.kind == Touch::Kind::control) {
        if (touch.action < 0 || touch.action >= actionCount) {
            return;
        }
        GameInput& pressed = pressedByControl[touch.action];
        if (touch.down) {
            pressAnew(pressed, inContext(true, static_cast<Action>(touch.action), false), out);
        } else {
            letGo(pressed, out);
        }
        return;
    }
    if (!touch.down) {
        letGo(pressedByFinger, out);
    } else if (pressedByFinger == GameInput::none) {
        const Action edit = touch.remove ? Action::remove : Action::build;
        press(pressedByFinger, inContext(true, edit, true), out);
    }
}

// An Escape already held has paused the game, or will as it is let go.
void Actions::lookAway(std::deque<SDL_Event>& out) {
    const int escape = static_cast<int>(GameInput::escape);
    if (context == InputContext::play && holding[escape] == 0) {
        out.push_back(gameEvent(GameInput::escape, true));
        out.push_back(gameEvent(GameInput::escape, false));
    }
}

bool Actions::takeTheLeaveRequest() {
    const bool asked = leaveAsked;
    leaveAsked = false;
    return asked;
}

void Actions::forgetHeld() {
    Actions fresh;
    fresh.controls = controls;
    fresh.context = context;
    *this = fresh;
}

bool Actions::keyDown(int symbol) const {
    return inKeyTable(symbol) && keysDown[symbol];
}

// A key bound to an action is that action's key; one bound to none passes
// as it is, but for the game's own keys, which then do nothing.
void Actions::takeKey(const SDL_Event& event, std::deque<SDL_Event>& out) {
    const int symbol = keySymbolOf(event);
    if (!inKeyTable(symbol)) {
        out.push_back(event);
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    keysDown[symbol] = down;
    GameInput& pressed = pressedByKey[symbol];
    const GameInput input = down ? inputOfKey(symbol) : pressed;
    if (input == GameInput::none) {
        Action action = Action::turn;
        if (!gamesOwnKey(symbol) && !controls.actionOfKey(symbol, action)) {
            out.push_back(event);
        }
        return;
    }
    if (down) {
        pressAnew(pressed, input, out);
    } else {
        letGo(pressed, out);
    }
}

// The left and right buttons build and remove; the others pass.
void Actions::takeButton(const SDL_Event& event, std::deque<SDL_Event>& out) {
    const int button = event.button.button;
    const bool builds = button == SDL_BUTTON_LEFT || button == SDL_BUTTON_RIGHT;
    if (!builds || button >= buttonCount) {
        out.push_back(event);
        return;
    }
    GameInput& pressed = pressedByButton[button];
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        pressAnew(pressed, inputOf(button == SDL_BUTTON_LEFT ? Action::build : Action::remove),
                  out);
    } else {
        letGo(pressed, out);
    }
}

SDL_Event Actions::gameEvent(GameInput input, bool down) {
    SDL_Event event{};
    if (input == GameInput::leftButton || input == GameInput::rightButton) {
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.button = input == GameInput::leftButton ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        return event;
    }
    const SDLKey keys[] = {SDLK_UNKNOWN, SDLK_a, SDLK_d, SDLK_w, SDLK_SPACE, SDLK_ESCAPE};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = keys[static_cast<int>(input)];
    return event;
}

void Actions::press(GameInput& pressed, GameInput input, std::deque<SDL_Event>& out) {
    if (pressed != GameInput::none || input == GameInput::none) {
        return;
    }
    pressed = input;
    if (holding[static_cast<int>(input)]++ == 0) {
        out.push_back(gameEvent(input, true));
    }
}

// A second press without a release: SDL missed the release (the window had
// lost the keyboard or the mouse), and this is a press of its own.
void Actions::pressAnew(GameInput& pressed, GameInput input, std::deque<SDL_Event>& out) {
    if (pressed != GameInput::none) {
        --holding[static_cast<int>(pressed)];
        pressed = GameInput::none;
    }
    press(pressed, input, out);
}

void Actions::letGo(GameInput& pressed, std::deque<SDL_Event>& out) {
    if (pressed == GameInput::none) {
        return;
    }
    if (--holding[static_cast<int>(pressed)] == 0) {
        out.push_back(gameEvent(pressed, false));
    }
    pressed = GameInput::none;
}
