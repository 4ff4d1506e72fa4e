// What in-process tests build on: a working directory with chosen pictures,
// a clock and a random source under the test's control, captured console
// output, and the game's objects under SDL's dummy video driver.
#pragma once

#include "Canvas.h"
#include "GameFacts.h"
#include "Helpers.h"
#include "character/Character.h"
#include "display/Display.h"
#include "display/ImageCache.h"
#include "game/GameObjects.h"
#include "game/Timer.h"
#include "input/Input.h"
#include "level/Level.h"
#include "platform/Lines.h"
#include "shared/Game.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A fresh temporary working directory holding data/ with the game's real
// pictures, less those left out; the old working directory comes back at
// the end.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::set<std::string>& leftOut = {});
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    const std::string& path() const { return path_; }
    // Writes a picture of our own in place of data/NAME.
    void writePicture(const std::string& name, const Canvas& picture) const;
    void removePicture(const std::string& name) const;

private:
    std::string path_;
    std::string previous_;
};

// Standard output and error of the game, caught while the object lives.
// Merged, both streams go into one text, in the order they were written.
class CapturedOutput {
public:
    explicit CapturedOutput(bool merged = false);
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }
    std::string merged() const { return out_.str(); }
    // Gives the streams back before the end of the object's life.
    void stop();
    void take(Stream stream, const std::string& text);

private:
    bool capturing_ = true;
    bool merged_;
    CapturedOutput* around_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// The game's clock, moved by the test. A sleep moves it on by its length,
// and the hook, if set, runs at each sleep (that is, at the end of a frame).
struct FakeClock {
    static uint32_t now;
    static std::vector<uint32_t> sleeps;
    static std::function<void()> atSleep;

    FakeClock();
    ~FakeClock();
};

// The coin scattering's random source: a fixed sequence, repeated.
struct ScriptedRandom {
    static std::vector<int> values;
    static size_t next;
    static int seeds;

    explicit ScriptedRandom(std::vector<int> sequence);
    ~ScriptedRandom();
};

// The library's generator, seeded afresh in turn by each scattering (1, 2,
// 3, ...), so that many scatterings differ within one second.
struct SeededInTurn {
    static unsigned seed;

    SeededInTurn();
    ~SeededInTurn();
};

// The game's objects as the game's main builds them, under the dummy
// driver, in a working directory with the real pictures, but with a first
// level that holds no coins: each test places its own.
struct TestWorld {
    CapturedOutput startUp;  // the start-up lines, kept out of the test's output
    GameObjects objects;
    std::unique_ptr<Display>& display = objects.display;
    std::unique_ptr<Timer>& timer = objects.timer;
    std::unique_ptr<Input>& input = objects.input;
    std::unique_ptr<Character>& character = objects.character;
    std::unique_ptr<ImageCache>& imageCache = objects.imageCache;
    Game& game = objects.game;

    explicit TestWorld(const WindowMode& mode = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Level& level() { return *game.level; }
    // Puts a fresh level of the given size in place, without coins.
    Level& useLevel(int32_t rows, int32_t cols);
    // The last level, its coins all taken: the next step of play reaches
    // the end screen.
    void emptyTheLastLevel();

    // Play begins as it does after a menu frame: the first frame, run now by
    // the game's clock, is one step of play.
    void startPlay();
    // The input half of a frame of play, through the camera as it is: the
    // frame's event, then what the held keys and buttons do in its first
    // step, before the figure would move.
    void applyFrameInput();
    // From now on the world surface holds the whole 2000 x 2000 world, so
    // that drawing can be checked in world pixels anywhere.
    void showWholeWorld();
    // The window as drawing the whole world and then copying the camera's
    // part of it gives it: the clear colour where the camera looks past the
    // world. Draws the current state with the game's own drawing: the menu
    // picture of the state and, for a frame of play, the level, the figure
    // and the HUD panel. Then puts the view and the camera back.
    Picture windowFromWholeWorld(bool play);

private:
    Picture wholeWorld;
};

// One of the game's colours as a pixel value of the surface.
Uint32 mapped(SDL_Surface* surface, facts::Colour colour);
// Reads a pixel of a 32-bit surface as red, green and blue.
Rgba pixelAt(SDL_Surface* surface, int x, int y);
// Reads a pixel of a loaded picture, alpha included.
Rgba pictureAt(SDL_Surface* picture, int x, int y);
// True when the w x h block at (x, y) of the surface shows the block at
// (sourceX, sourceY) of the picture wherever the picture is opaque.
bool showsPicture(SDL_Surface* surface, int x, int y, SDL_Surface* picture, int sourceX,
                  int sourceY, int w, int h);

// Queues an event as SDL would deliver it.
void pushKey(int symbol, bool down);
void pushMouseButton(Uint8 button, bool down);
void pushQuit();
// A pad's button or axis, by the numbers of Linux's joystick interface.
void pushPadButton(int button, bool down);
void pushPadAxis(int axis, int value);
// Moves the mouse; like every motion event, SDL drops the one this makes.
void warpMouse(int x, int y);
