// Runs the real build/korvn in a display of its own and drives it the way a
// player does: real X key presses and mouse clicks, the window's close
// request, and screenshots of the window.
#pragma once

#include "Canvas.h"
#include "GameFacts.h"
#include "Helpers.h"
#include "PlayedFrames.h"

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct _XDisplay;

// X's own names, kept out of this header so that its macros stay away from
// the tests; the key names are those of <X11/keysym.h>.
using KeySym = unsigned long;
using XWindow = unsigned long;

struct GameOptions {
    std::set<std::string> leftOut;                   // pictures and sounds not put into data/
    std::map<std::string, Canvas> replaced;          // pictures of the test's own, by file name
    std::map<std::string, std::string> environment;  // over the defaults: sound to audio.raw
    bool display = true;                       // false: the game starts with no DISPLAY at all
    std::map<std::string, std::string> files;  // raw bytes in place of pictures, by file name
    std::string program = KORVN_BINARY;        // what to start
    bool pictures = true;                      // false: the working directory holds no data/ at all
    std::set<std::string> pipes;               // named pipes in place of pictures, by file name
    bool chooseDriver = true;                  // false: SDL_VIDEODRIVER is left unset
    std::vector<std::string> arguments;        // the game's command line
    std::string screen = "800x700x24";         // Xvfb's screen: width x height x depth
    std::set<int> closedStreams;               // standard streams closed when the game starts
    long fileSizeLimit = 0;                    // bytes the game may write to a file; 0: no limit
    bool outputToAClosedPipe = false;          // standard output a pipe that no one reads
    bool pad = false;                          // a gamepad, driven by the test
    bool padPluggedIn = true;                  // with pad: there from the start
    bool padCrossAsAHat = false;               // with pad: SDL reads its last two axes as a hat
    // The game records its play into the session's folder, from which the
    // session reads how far it has played; left out for a play that records
    // or replays of its own, or may not write files.
    bool watchFrames = true;
};

class GameSession {
public:
    static constexpr double deadline = 30.0;  // seconds; generous for sanitized builds
    // A fast replay draws every frame of its play as quickly as the machine
    // lets it: on a loaded machine, under SDL 2's software OpenGL, that can
    // take many times as long.
    static constexpr double fastReplayDeadline = 120.0;

    explicit GameSession(const GameOptions& options = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Waits until the game's window is on the screen and puts the pointer
    // over it, so that it has the keyboard.
    bool waitForWindow(double seconds = deadline);

    void keyDown(KeySym key);
    void keyUp(KeySym key);
    void tap(KeySym key);
    // Holds the key down for about the given time, for a play whose
    // outcome does not hang on the time.
    void hold(KeySym key, int milliseconds);
    // Holds the key down until the window shows what the test waits for;
    // false when it never did.
    bool holdUntil(KeySym key, const std::function<bool(const Canvas&)>& shown,
                   double seconds = deadline);
    // Holds the key down through this many of the game's frames, for a key
    // that should do nothing.
    void holdThrough(KeySym key, size_t frames);
    // Window pixels.
    void moveMouse(int x, int y);
    // Many pointer moves at once, back and forth by a pixel around (x, y),
    // as a mouse in motion sends them.
    void moveMouseBurst(int count, int x, int y);
    void buttonDown(unsigned button);
    void buttonUp(unsigned button);
    void click(unsigned button, int x, int y);
    // What the window's close button sends.
    void close();
    // Puts the window's top-left corner at the screen pixel, as a window
    // manager would.
    void moveWindow(int x, int y);
    // Destroys the game's window from this, another X client.
    void destroyWindow();
    // Gives the keyboard to a window of the test's own, away from the
    // game's, as a player's click on another program does; and to the
    // game's window, as a click on it does.
    void takeFocusAway();
    void giveFocusToTheGame();
    void sendSignal(int number);
    // The pad's buttons and axes, by the numbers of Linux's joystick
    // interface (an axis from -32767 to 32767).
    void padButton(int number, bool down);
    void padAxis(int number, int value);
    void tapPad(int button);
    // The pad's device appears, or goes on being there but can no longer be
    // read, as Linux says of a pad gone while its file stays open.
    void plugInPad();
    void breakPad();
    // Leans the pad's axis until the window shows what the test waits for,
    // then lets it go back to the middle.
    bool leanUntil(int axis, int value, const std::function<bool(const Canvas&)>& shown,
                   double seconds = deadline);
    bool holdPadUntil(int button, const std::function<bool(const Canvas&)>& shown,
                      double seconds = deadline);

    // How far the game has played: the whole frames of its recording so far
    // (none when the play is not watched).
    PlayedFrames played() const;
    // Waits until the game has played this many frames more than it had:
    // the last of them began after everything sent before the call.
    bool waitForFrames(size_t count, double seconds = deadline);
    // Waits until what the game has played passes the test.
    bool waitUntilPlayed(const std::function<bool(const PlayedFrames&)>& done,
                         double seconds = deadline);

    // The window's pixels, 600 x 600 unless it was made larger.
    Canvas screenshot();
    // The whole screen, as a full-screen game covers it.
    Canvas screenshotOfScreen();
    // Polls screenshots until one satisfies the test.
    bool waitForScreen(const std::function<bool(const Canvas&)>& test, double seconds = deadline);
    bool waitForWholeScreen(const std::function<bool(const Canvas&)>& test,
                            double seconds = deadline);
    // Screen pixels, for a full-screen game.
    void moveMouseOnScreen(int x, int y);
    // Polls until the scene stays the same for 150 ms of the game's time
    // (the figure itself keeps walking on the spot) and the shot passes the
    // extra test, if any.
    bool waitUntilStill(const std::function<bool(const Canvas&)>& also = {});
    // Waits for the window and the main menu, starts play with space and
    // waits until the figure has come to rest on the floor.
    bool startPlay();
    // The exit status, or nothing if the game was still running.
    std::optional<int> waitForExit(double seconds = deadline);
    bool running();
    // The game's resident memory, from /proc.
    long residentKiB() const;

    std::string out() const;
    std::string err() const;
    const std::string& directory() const { return directory_; }

private:
    void startServer(const std::string& screen);
    std::string padFile() const;
    void padEvent(uint8_t type, int number, int value);
    void startGame(const GameOptions& options);
    void sync();
    void watchTheRecording(GameOptions& options);

    std::string directory_;
    pid_t server_ = -1;
    pid_t game_ = -1;
    std::optional<int> status_;
    std::string displayName_;
    _XDisplay* x_ = nullptr;
    XWindow window_ = 0;
    XWindow elsewhere_ = 0;  // the test's own window, which takes the focus
    uint32_t padTime_ = 0;
    std::string recording_;  // the play's recording, when it is watched
};

// Records one of makeScriptedPlays' plays at the frame length into the
// file, in-process and with the game's own SDL, whatever SDL the test's
// games are given; false, with a line of why, when it cannot.
bool makeScriptedPlay(const std::string& play, int frameMilliseconds, const std::string& path);

// Asks done every 30 ms until it says yes or the seconds are out.
bool pollUntil(const std::function<bool()>& done, double seconds);

// The same scene in both shots, but for the figure in the window's middle.
bool sameScene(const Canvas& a, const Canvas& b);
// A menu whose picture is missing: the clear colour at the window's middle.
bool showsClearColourAtTheMiddle(const Canvas& shot);
// Play: the level's background just above the figure.
bool showsLevelAboveTheFigure(const Canvas& shot);
// Only a takeable coin has it, above the panel.
constexpr Rgba brightGold = palette::gold;

// The window comes up showing the main menu, and its close button ends the
// game with status 0 and nothing on standard error.
void expectMainMenuAndACleanClose(GameSession& game);

// A block of the screenshot equals a block of a picture (both opaque).
bool sameRegion(const Canvas& shot, int x, int y, const Canvas& picture, int px, int py, int w,
                int h);
// The pixels of the screenshot in the given colour, as their bounding box:
// x, y, w, h, or w 0 when there are none.
std::array<int, 4> boundsOf(const Canvas& shot, Rgba colour);
// Reads one of the committed pictures.
Canvas dataPicture(const std::string& name);
// The window shows the whole of one of the committed 600 x 600 pictures.
bool showsPicture(const Canvas& shot, const std::string& name);
