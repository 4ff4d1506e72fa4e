// SDL's start and shut-down, owned by the process entry: SDL starts before
// the game builds anything and shuts down after everything the game built
// is gone. And what a picture needs of the system it is shown on.
#pragma once

#include <SDL.h>

#include <cstdint>

struct Platform {
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
};

// Once video has started, SDL makes a SIGINT or SIGTERM the close request:
// from then on the signal is noted, so that what ended the game can be
// told apart from the window's close.
void noteTheQuitSignals();
// The signal that asked the game to end, or 0.
int quitSignal();

// Another program destroyed the game's window: at the end, video is not
// shut down, which would ask X to destroy it again (SDL 2's SDL 1.2 hands
// the error that follows to Xlib's own handler, which ends the process).
void windowDestroyedUnderTheGame();
// From then on nothing is drawn: SDL 2 draws through the system's OpenGL,
// which can crash or hang drawing into a window that is gone.
bool windowIsGone();

// A decoded picture in the format the game draws with: on the desktop a
// copy (the decoded one freed here) in the screen's own format with alpha;
// in a browser the picture as read, in the game's own memory (red in its
// lowest byte, alpha in its highest). Null when no copy can be made.
SDL_Surface* inDrawingFormat(SDL_Surface* decoded);
// Blending a pixel that hides what is under it gives the pixel itself, so a
// picture without see-through pixels is drawn by copying instead: the same
// result, far faster. It is marked so by SDL_SRCALPHA gone from its flags.
void markOpaque(SDL_Surface* picture);

// In a browser the game draws in its own memory and puts each new picture
// on the page's canvas whole, read straight from that memory: the browser's
// SDL would keep every surface in a canvas of its own, and read each back
// into memory whenever a frame drew into one.
#ifdef __EMSCRIPTEN__
constexpr bool inABrowser = true;
#else
constexpr bool inABrowser = false;
#endif

// Puts a drawn 32-bit picture on the page, as the page shows it: true in a
// browser, where it is done; false elsewhere, where SDL's screen is sent it.
bool putOnThePage(const SDL_Surface* picture);

// A player asked from within the game to leave it (a pad's back button in a
// menu): true where the game then ends as on its window's close. A page
// cannot always close itself: it is asked to, and says so where it cannot.
bool leaveTheGame();

// A page says in words what the picture shows, for a player who cannot see
// it, and teaches the inputs of the device last used; the desktop's own
// pictures say it all.
enum class InputDevice : uint8_t { keys, pad, touch };
void showDeviceInUse(InputDevice device);
// The keys' and the pad's controls in words, as the controls in use bind
// them; the page names its own touch controls.
void describeTheControls(const char* keys, const char* pad);
enum class ShownScreen : uint8_t { mainMenu, play, pause, endScreen };
void showWhatIsShown(ShownScreen screen, bool upsideDown, int coinsLeft);
