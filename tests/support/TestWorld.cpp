#include "TestWorld.h"

#include "Png.h"
#include "game/GameplayFrame.h"
#include "game/MenuFrame.h"
#include "input/GameplayInput.h"
#include "level/Random.h"
#include "platform/Clock.h"
#include "platform/Lines.h"
#include "presses/Presses.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------

WorkingDirectory::WorkingDirectory(const std::set<std::string>& leftOut) {
    std::string pattern = (fs::temp_directory_path() / "korvn-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
    path_ = mkdtemp(pattern.data());
    previous_ = fs::current_path().string();
    fs::create_directory(fs::path(path_) / "data");
    for (const assets::Asset* picture : assets::pictures) {
        if (leftOut.count(picture->name) == 0) {
            fs::copy_file(fs::path(KORVN_DATA_DIR) / picture->name,
                          fs::path(path_) / "data" / picture->name);
        }
    }
    // Comes after the copying, so that a relative KORVN_DATA_DIR is still looked up from the old
    // directory.
    fs::current_path(path_);
}

WorkingDirectory::~WorkingDirectory() {
    // Steps out first, so that the process does not stand in a directory that is being deleted.
    fs::current_path(previous_);
    fs::remove_all(path_);
}

void WorkingDirectory::writePicture(const std::string& name, const Canvas& picture) const {
    // A failed ASSERT_TRUE marks the test as failed but returns from this method only; the caller
    // runs on.
    ASSERT_TRUE(writePng((fs::path(path_) / "data" / name).string(), picture));
}

void WorkingDirectory::removePicture(const std::string& name) const {
    fs::remove(fs::path(path_) / "data" / name);
}

// ---------------------------------------------------------------------------

namespace {

// The capture that takes the game's texts now.
CapturedOutput* capturing = nullptr;

}  // namespace

// A capture within another takes the texts until it stops, then gives them
// back to the one around it.
CapturedOutput::CapturedOutput(bool merged) : merged_(merged), around_(capturing) {
    capturing = this;
    // Goes through the global instead of this object, so that the outer capture takes texts again
    // once an inner one stops, with no new handler.
    takeTexts([](Stream stream, const std::string& text) { capturing->take(stream, text); });
}

CapturedOutput::~CapturedOutput() {
    stop();
}

void CapturedOutput::take(Stream stream, const std::string& text) {
    (stream == Stream::out || merged_ ? out_ : err_) << text;
}

void CapturedOutput::stop() {
    // The destructor calls this again after an early stop; without the flag that second call could
    // switch off a capture begun since.
    if (capturing_) {
        // Captures have to stop innermost first, since each puts back the one it found at its
        // start.
        capturing = around_;
        if (capturing == nullptr) {
            takeTexts(nullptr);
        }
        capturing_ = false;
    }
}

// ---------------------------------------------------------------------------

uint32_t FakeClock::now = 0;
std::vector<uint32_t> FakeClock::sleeps;
std::function<void()> FakeClock::atSleep;

namespace {

uint32_t readFakeClock() {
    return FakeClock::now;
}

void sleepOnFakeClock(uint32_t milliseconds) {
    FakeClock::sleeps.push_back(milliseconds);
    // The clock moves before the hook runs, so the hook sees the time after the sleep and may
    // still change it.
    FakeClock::now += milliseconds;
    if (FakeClock::atSleep) {
        FakeClock::atSleep();
    }
}

}  // namespace

FakeClock::FakeClock() {
    // The statics keep what an earlier test left in them, so each new clock sets all three.
    now = 1000;
    sleeps.clear();
    atSleep = nullptr;
    useClock(readFakeClock, sleepOnFakeClock);
}

FakeClock::~FakeClock() {
    useSdlClock();
    atSleep = nullptr;
}

// ---------------------------------------------------------------------------

std::vector<int> ScriptedRandom::values;
size_t ScriptedRandom::next = 0;
int ScriptedRandom::seeds = 0;

namespace {

void countSeed() {
    ++ScriptedRandom::seeds;
}

int drawScripted() {
    // Wraps round: {3, 7} gives 3, 7, 3, 7 and so on. The sequence must not be empty, as its size
    // is the divisor.
    int value = ScriptedRandom::values[ScriptedRandom::next % ScriptedRandom::values.size()];
    ++ScriptedRandom::next;
    return value;
}

}  // namespace

ScriptedRandom::ScriptedRandom(std::vector<int> sequence) {
    values = std::move(sequence);
    next = 0;
    seeds = 0;
    useRandom(countSeed, drawScripted);
}

ScriptedRandom::~ScriptedRandom() {
    useLibraryRandom();
}

unsigned SeededInTurn::seed = 0;

namespace {

void seedInTurn() {
    std::srand(++SeededInTurn::seed);
}

}  // namespace

// The seed is not set back here, so a second object goes on counting where the first one ended.
SeededInTurn::SeededInTurn() {
    useRandom(seedInTurn, std::rand);
}

SeededInTurn::~SeededInTurn() {
    useLibraryRandom();
}

// ---------------------------------------------------------------------------

TestWorld::TestWorld(const WindowMode& mode) : objects(mode) {
    // startUp is declared ahead of objects and so was already capturing while they were built;
    // from here on the test sees the game's output.
    startUp.stop();
    level().coins.clear();
    level().coinsBackup.clear();
}

TestWorld::~TestWorld() {
    // Members are destroyed only after this body, which would be after SDL_Quit, so whatever may
    // hold surfaces is let go by hand first.
    wholeWorld.reset();
    game.level.reset();
    imageCache.reset();
    character.reset();
    display.reset();
    SDL_Quit();
}

Level& TestWorld::useLevel(int32_t rows, int32_t cols) {
    CapturedOutput quiet;
    // Let go of the old level first, so that its pictures are read again:
    // a test may have changed data/ since.
    game.level.reset();
    game.level = std::make_shared<Level>(rows, cols);
    return *game.level;
}

void TestWorld::emptyTheLastLevel() {
    useLevel(facts::lastRows, facts::lastCols);
    // The input object has its own copy of the level's size, which useLevel does not touch.
    input->levelRows = facts::lastRows;
    input->levelCols = facts::lastCols;
}

namespace {

Picture surfaceOf(int w, int h) {
    return Picture(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0, 0, 0, 0));
}

}  // namespace

void TestWorld::startPlay() {
    game.state = GamePlay;
    // Lies one step in the past, so that a frame run at once finds one step's time gone by.
    timer->lastTicks = gameTime(currentTicks()) - Timer::stepMilliseconds;
}

void TestWorld::applyFrameInput() {
    // The frame's time is set first because the held input below is applied at that time.
    startFrameTicks(currentTicks());
    showPointerOver(display->placement.picture, facts::windowSize);
    takeGameplayEvent(&game);
    applyHeldInput(game.input, &game, gameTime(frameTicks()));
}

void TestWorld::showWholeWorld() {
    if (wholeWorld == nullptr) {
        wholeWorld = surfaceOf(facts::worldSize, facts::worldSize);
    }
    // Only lent to the display: wholeWorld owns the surface, which is made once and used again by
    // later calls.
    display->world = wholeWorld.get();
    display->camera = {0, 0, facts::worldSize, facts::worldSize};
}

Picture TestWorld::windowFromWholeWorld(bool play) {
    // showWholeWorld overwrites both, and the old camera is still needed to choose the part to
    // copy.
    SDL_Rect camera = display->camera;
    SDL_Surface* view = display->world;
    showWholeWorld();
    display->clear();
    drawMenuBackground(&game);
    if (play) {
        level().draw(&game);
        character->draw();
    }
    Picture window = surfaceOf(600, 600);
    SDL_FillRect(window.get(), nullptr, mapped(window.get(), facts::clearColour));
    // SDL clips the camera to the world and shifts the target to match: with the camera at x = -50
    // the world starts 50 pixels in, and the fill shows to its left.
    SDL_UpperBlit(display->world, &camera, window.get(), nullptr);
    if (play) {
        SDL_UpperBlit(display->overlay.get(), &display->overlaySource, window.get(),
                      &display->overlayPosition);
    }
    display->world = view;
    display->camera = camera;
    return window;
}

// ---------------------------------------------------------------------------

namespace {

Uint32 rawPixel(SDL_Surface* surface, int x, int y) {
    // Rows lie pitch bytes apart, which may be more than four times the width, so y counts in
    // bytes and x in whole 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

}  // namespace

Uint32 mapped(SDL_Surface* surface, facts::Colour colour) {
    return SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
}

Rgba pixelAt(SDL_Surface* surface, int x, int y) {
    Rgba colour;
    SDL_GetRGB(rawPixel(surface, x, y), surface->format, &colour.r, &colour.g, &colour.b);
    // A fixed alpha lets the result be compared directly with an opaque colour.
    colour.a = 255;
    return colour;
}

Rgba pictureAt(SDL_Surface* picture, int x, int y) {
    Rgba colour;
    SDL_GetRGBA(rawPixel(picture, x, y), picture->format, &colour.r, &colour.g, &colour.b,
                &colour.a);
    return colour;
}

bool showsPicture(SDL_Surface* surface, int x, int y, SDL_Surface* picture, int sourceX,
                  int sourceY, int w, int h) {
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            Rgba expected = pictureAt(picture, sourceX + col, sourceY + row);
            // Whatever lies beneath may show through here, so the surface's pixel proves nothing.
            if (expected.a != 255) {
                continue;
            }
            expected.a = 255;
            if (pixelAt(surface, x + col, y + row) != expected) {
                return false;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------

void pushKey(int symbol, bool down) {
    SDL_Event event = {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Any number at all, as other code may push it.
    std::memcpy(&event.key.keysym.sym, &symbol, sizeof symbol);
    SDL_PushEvent(&event);
}

void pushMouseButton(Uint8 button, bool down) {
    SDL_Event event = {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.type = event.type;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void pushQuit() {
    SDL_Event event = {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void pushPadButton(int button, bool down) {
    SDL_Event event = {};
    event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.button = static_cast<Uint8>(button);
    event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void pushPadAxis(int axis, int value) {
    SDL_Event event = {};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.axis = static_cast<Uint8>(axis);
    // Sint16 holds an axis's full range, -32768 to 32767; a value outside it would not arrive as
    // given.
    event.jaxis.value = static_cast<Sint16>(value);
    SDL_PushEvent(&event);
}

void warpMouse(int x, int y) {
    // The coordinates have to be 0 or more, since a negative one would wrap: -1 becomes 65535.
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
}
