// What the game reads of the player's inputs: its own keys (a, d, w, space,
// Escape) and mouse buttons (left to build, right to remove). Every key,
// pad button and touch control bound to an action becomes the game's input
// of that action, and inputs that hold the same one together hold it until
// the last of them lets go, so that a walk neither sticks nor doubles. Keys
// bound to nothing pass as they are, but for the game's own, which then do
// nothing. In a menu, the inputs that turn the level in play, and those
// made to play (space, the pad's south and start, a finger on the
// picture), play: they are the game's space there, and the pad's back
// button asks to leave the game. A player who looks away in play pauses it,
// as Escape does.
#pragma once

#include "platform/Events.h"
#include "presses/Controls.h"
#include "presses/Pad.h"

#include <SDL.h>

#include <cstdint>
#include <deque>

enum class InputContext : uint8_t { menu, play };

struct Actions {
    Controls controls = Controls::defaults();
    InputContext context = InputContext::play;

    // The game's events that a key, mouse button or close request makes,
    // appended to out.
    void take(const SDL_Event& event, std::deque<SDL_Event>& out);
    // The same for a pad's button or direction.
    void take(const PadChange& change, std::deque<SDL_Event>& out);
    // The same for a touch: a control, or a finger on the picture, which
    // builds or (with remove) takes away where it is.
    void take(const Touch& touch, std::deque<SDL_Event>& out);
    // The player looked away: in play, the game's Escape is pressed and let
    // go, so that the game pauses.
    void lookAway(std::deque<SDL_Event>& out);
    // The pad's back button asked, in a menu, to leave the game; asked once.
    bool takeTheLeaveRequest();
    // The key is down, whatever it stands for: SDL forgets it when the
    // screen is opened again.
    bool keyDown(int symbol) const;
    const bool* keysHeld() const { return keysDown; }
    // Nothing is held any more; the controls stay.
    void forgetHeld();

private:
    enum class GameInput : uint8_t { none, a, d, w, space, escape, leftButton, rightButton };
    static constexpr int gameInputCount = 8;
    static constexpr int buttonCount = 8;

    // What each input that is down pressed, and how many hold each of the
    // game's inputs.
    GameInput pressedByKey[keyTableSize] = {};
    bool keysDown[keyTableSize] = {};
    GameInput pressedByButton[buttonCount] = {};
    GameInput pressedByPadButton[padButtonCount] = {};
    GameInput pressedByDirection[padDirectionCount] = {};
    GameInput pressedByControl[actionCount] = {};
    GameInput pressedByFinger = GameInput::none;
    int holding[gameInputCount] = {};
    bool leaveAsked = false;

    static GameInput inputOf(Action action);
    static SDL_Event gameEvent(GameInput input, bool down);
    static bool gamesOwnKey(int symbol);
    // The game's input of an action in the context; made to play, it plays
    // from a menu whatever its action.
    GameInput inContext(bool bound, Action action, bool madeToPlay) const;
    GameInput inputOfKey(int symbol) const;
    GameInput inputOfPadButton(PadButton button) const;
    void takeKey(const SDL_Event& event, std::deque<SDL_Event>& out);
    void takeButton(const SDL_Event& event, std::deque<SDL_Event>& out);
    void press(GameInput& pressed, GameInput input, std::deque<SDL_Event>& out);
    void pressAnew(GameInput& pressed, GameInput input, std::deque<SDL_Event>& out);
    void letGo(GameInput& pressed, std::deque<SDL_Event>& out);
};
