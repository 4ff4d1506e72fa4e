/*
 * Runs the game as a child process in a temporary folder and, when a display is wanted, on an X
 * server of its own, and plays it from outside. Input goes in as XTest events and as records
 * appended to a pad file. Results come back as window pixels, the game's recording, its output
 * files and its exit status. The constructor lays out the data and the pad, then starts the
 * server, then the game, whose environment names them. waitForWindow has to succeed before
 * anything that uses the window. Most waiting goes through pollUntil, which gives up after a time
 * limit.
 */
#include "GameSession.h"

#include "GameFacts.h"
#include "Png.h"

// Before X11, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <linux/joystick.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

bool pollUntil(const std::function<bool()>& done, double seconds) {
    using Clock = std::chrono::steady_clock;
    // The steady clock keeps a change of the machine's date from stretching or cutting the wait.
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    // Asked once more after the time is up, so a condition met during the last sleep still counts;
    // with zero seconds it is asked exactly once.
    return done();
}

bool makeScriptedPlay(const std::string& play, int frameMilliseconds, const std::string& path) {
    // The maker runs without the tests' library path. The command goes through the shell: the path
    // stands in single quotes and so must hold none, and the play's name is not quoted at all.
    const std::string make = "env -u LD_LIBRARY_PATH " MAKE_SCRIPTED_PLAYS " " + play + " " +
                             std::to_string(frameMilliseconds) + " '" + path + "'";
    const bool made = std::system(make.c_str()) == 0;
    EXPECT_TRUE(made) << make;
    return made;
}

namespace {

// The top-level window with the game's caption, once it can be seen.
Window findWindow(_XDisplay* x, Window under) {
    // A depth-first search that gives 0 when nothing fits. A window that has the caption but is
    // not viewable yet is passed over, and the caller's polling finds it later.
    char* name = nullptr;
    if (XFetchName(x, under, &name) != 0 && name != nullptr) {
        bool ours = std::strcmp(name, "k o r v ' n") == 0;
        XFree(name);
        XWindowAttributes attributes;
        if (ours && XGetWindowAttributes(x, under, &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            return under;
        }
    }
    Window root;
    Window parent;
    Window* children = nullptr;
    unsigned count = 0;
    // A window can vanish between being listed by its parent and being asked here; that counts as
    // nothing found.
    if (XQueryTree(x, under, &root, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        found = findWindow(x, children[i]);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// Xlib's default handler ends the whole process on an error. With this one a request on a window
// that has just gone merely fails, so callers must look at what the calls return.
int ignoreXErrors(::Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

GameSession::GameSession(const GameOptions& options) {
    // mkdtemp writes the chosen name over the X's, so it needs a string it may change.
    std::string pattern = (fs::temp_directory_path() / "korvn-game-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    fs::path data = fs::path(directory_) / "data";
    if (options.pictures) {
        fs::create_directory(data);
        for (const assets::Asset* picture : assets::pictures) {
            const std::string name = picture->name;
            // Names the test supplies itself are not copied first: mkfifo, for one, fails where a
            // file already exists.
            bool ours = options.replaced.count(name) != 0 || options.files.count(name) != 0 ||
                        options.pipes.count(name) != 0;
            if (options.leftOut.count(name) == 0 && !ours) {
                fs::copy_file(fs::path(KORVN_DATA_DIR) / name, data / name);
            }
        }
        for (const assets::Asset& sound : assets::sounds) {
            if (options.leftOut.count(sound.name) == 0) {
                fs::copy_file(fs::path(KORVN_DATA_DIR) / sound.name, data / sound.name);
            }
        }
        for (const auto& [name, picture] : options.replaced) {
            writePng((data / name).string(), picture);
        }
        for (const auto& [name, bytes] : options.files) {
            std::ofstream((data / name).string(), std::ios::binary) << bytes;
        }
        for (const std::string& name : options.pipes) {
            // Opening such a pipe for reading blocks until something opens it for writing.
            mkfifo((data / name).c_str(), 0644);
        }
    }
    // Written before the game starts, so that the pad is already there when SDL first looks;
    // otherwise a test calls plugInPad later.
    if (options.pad && options.padPluggedIn) {
        plugInPad();
    }
    if (options.display) {
        startServer(options.screen);
    }
    // A copy, because watching may add arguments to the ones the caller gave.
    GameOptions started = options;
    watchTheRecording(started);
    startGame(started);
}

GameSession::~GameSession() {
    // The order matters: the game goes before its server, and the connection is closed while the
    // server still answers, since Xlib ends the process when it loses a connection in use. Each
    // waitpid collects the child so that no zombie stays behind.
    if (running()) {
        kill(game_, SIGKILL);
        waitpid(game_, nullptr, 0);
    }
    if (x_ != nullptr) {
        XCloseDisplay(x_);
    }
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    fs::remove_all(directory_);
}

// A play that records of its own is watched in its own recording, unless
// it is kept from writing.
void GameSession::watchTheRecording(GameOptions& options) {
    std::vector<std::string>& arguments = options.arguments;
    // The size limit would hold for the recording too, so such a play goes unwatched: recording_
    // stays empty and played() gives no frames.
    if (options.fileSizeLimit > 0) {
        return;
    }
    // Stopping one short of the end means a last "--record" with no path after it is not taken.
    // The game resolves a relative path in its own folder and the test in the test's, so a watched
    // path should be absolute.
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--record") {
            recording_ = arguments[i + 1];
            return;
        }
    }
    const bool replays =
        std::find(arguments.begin(), arguments.end(), "--replay") != arguments.end();
    if (options.watchFrames && !replays && options.program == KORVN_BINARY) {
        recording_ = (fs::path(directory_) / "watched.korvnrec").string();
        arguments.insert(arguments.begin(), {"--record", recording_});
    }
}

void GameSession::startServer(const std::string& screen) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return;
    }
    server_ = fork();
    if (server_ == 0) {
        ::close(pipeEnds[0]);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // With -displayfd the server picks a free display number itself and writes it to this
        // descriptor once it is ready, so sessions running side by side do not collide. -noreset
        // keeps it from resetting when its last client leaves.
        std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // _exit leaves out the exit handlers and buffered output copied from the test process.
        _exit(127);
    }
    ::close(pipeEnds[1]);
    std::string number;
    pollfd wait = {pipeEnds[0], POLLIN, 0};
    char c = 0;
    // Reads up to the newline: "99" and a newline make display ":99". As the parent has closed its
    // writing end, a server that fails to start gives end of file at once; otherwise each byte may
    // take up to 20 seconds.
    while (poll(&wait, 1, 20000) > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(pipeEnds[0]);
    displayName_ = ":" + number;
    XSetErrorHandler(ignoreXErrors);
    x_ = XOpenDisplay(displayName_.c_str());
}

void GameSession::startGame(const GameOptions& options) {
    fs::path out = fs::path(directory_) / "stdout.txt";
    fs::path err = fs::path(directory_) / "stderr.txt";
    game_ = fork();
    // Both the parent and a failed fork return here; running() takes the -1 of a failure for a
    // game that is not running.
    if (game_ != 0) {
        return;
    }
    // From here on only the child runs. It exits with 126 when its preparation fails and with 127
    // when the program cannot be executed.
    if (chdir(directory_.c_str()) != 0) {
        _exit(126);
    }
    int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(outFile, STDOUT_FILENO);
    dup2(errFile, STDERR_FILENO);
    if (options.display) {
        setenv("DISPLAY", displayName_.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    if (options.chooseDriver) {
        setenv("SDL_VIDEODRIVER", "x11", 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    // The game's sound goes to a file, at about the speed it would play.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (fs::path(directory_) / "audio.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "20", 1);
    // Under SDL 2's SDL 1.2 (the compat label's library path) SDL 2 and the
    // D-Bus it asks keep memory to the end, some past where the leak checker
    // can name them: there the game is checked for every fault but leaks.
    const char* libraries = std::getenv("LD_LIBRARY_PATH");
    const bool sdl2 = libraries != nullptr && std::strstr(libraries, "sdl12-compat") != nullptr;
    setenv("LSAN_OPTIONS",
           sdl2 ? "detect_leaks=0" : "suppressions=" LEAK_SUPPRESSIONS ":print_suppressions=0", 1);
    // AddressSanitizer refuses to start when another library is loaded before its runtime, as the
    // preloaded pad shim is.
    setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
    // No player's controls file reaches the tests, but the one a test gives.
    setenv("XDG_CONFIG_HOME", (fs::path(directory_) / "config").c_str(), 1);
    // Set even when the pad is not plugged in yet, so that plugInPad can bring it in during play.
    if (options.pad) {
        setenv("SDL_JOYSTICK_DEVICE", padFile().c_str(), 1);
        setenv("LD_PRELOAD", FAKE_PAD_SHIM, 1);
    }
    // The numbers count 6 axes, 1 hat and 0 balls: of the eight axes plugInPad writes, 6 and 7 are
    // then read together as one hat.
    if (options.padCrossAsAHat) {
        // SDL 1.2 names a pad of SDL_JOYSTICK_DEVICE by its path.
        setenv("SDL_LINUX_JOYSTICK", ("'" + padFile() + "' 6 1 0").c_str(), 1);
    }
    // Applied after the settings above, so a test's own value wins over any of them.
    for (const auto& [name, value] : options.environment) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    // The pointers lead into the strings of options, which live until execv replaces the process;
    // execv needs the null at the end.
    std::vector<char*> argv = {const_cast<char*>(options.program.c_str())};
    for (const std::string& argument : options.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // Closed after the redirection above, which would otherwise open them again. A file the game
    // opens later may get the freed number.
    for (int stream : options.closedStreams) {
        ::close(stream);
    }
    // Both ends are closed once standard output is a copy of the writing one, so the pipe has no
    // reader: a write raises SIGPIPE, or fails with EPIPE where that signal is ignored.
    if (options.outputToAClosedPipe) {
        int ends[2];
        if (pipe(ends) != 0) {
            _exit(126);
        }
        dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
    }
    // The limit survives execv and holds for each file the game writes, the redirected output
    // included. Past it a write raises SIGXFSZ, or fails with EFBIG where that is ignored.
    if (options.fileSizeLimit > 0) {
        rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                     static_cast<rlim_t>(options.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(options.program.c_str(), argv.data());
    _exit(127);
}

bool GameSession::waitForWindow(double seconds) {
    if (x_ == nullptr) {
        return false;
    }
    // Polling also ends when the game exits, so a crash at the start fails the test at once
    // instead of after the whole time. That is why the window is checked again below.
    bool found = pollUntil(
        [this] {
            window_ = findWindow(x_, DefaultRootWindow(x_));
            return window_ != 0 || !running();
        },
        seconds);
    if (!found || window_ == 0) {
        return false;
    }
    // With no window manager the keyboard follows the pointer, so key events reach the game only
    // while the pointer is over its window.
    moveMouse(300, 300);
    return true;
}

void GameSession::moveWindow(int x, int y) {
    XMoveWindow(x_, window_, x, y);
    sync();
    // Waits until the server reports the window's top left corner at the wanted place; a move that
    // never happens passes silently once the time is up.
    pollUntil(
        [&] {
            int rootX = -1;
            int rootY = -1;
            Window child;
            XTranslateCoordinates(x_, window_, DefaultRootWindow(x_), 0, 0, &rootX, &rootY, &child);
            return rootX == x && rootY == y;
        },
        deadline);
}

void GameSession::destroyWindow() {
    XDestroyWindow(x_, window_);
    sync();
}

// A small window in the screen's far corner, off the game's window.
void GameSession::takeFocusAway() {
    // Created once and used again by later calls.
    if (elsewhere_ == 0) {
        const Window root = DefaultRootWindow(x_);
        const int width = DisplayWidth(x_, DefaultScreen(x_));
        const int height = DisplayHeight(x_, DefaultScreen(x_));
        elsewhere_ = XCreateSimpleWindow(x_, root, width - 20, height - 20, 20, 20, 0, 0, 0);
        XMapRaised(x_, elsewhere_);
        sync();
        // X refuses to give the focus to a window that is not viewable, and the error handler
        // would hide the refusal.
        pollUntil(
            [this] {
                XWindowAttributes attributes;
                return XGetWindowAttributes(x_, elsewhere_, &attributes) != 0 &&
                       attributes.map_state == IsViewable;
            },
            deadline);
    }
    XSetInputFocus(x_, elsewhere_, RevertToPointerRoot, CurrentTime);
    sync();
}

// As a window manager does at a click on the game's window. (Under the
// screen's own rule, where the keyboard follows the pointer, SDL 2 hears
// of no focus at all.)
void GameSession::giveFocusToTheGame() {
    XSetInputFocus(x_, window_, RevertToPointerRoot, CurrentTime);
    sync();
}

void GameSession::sendSignal(int number) {
    kill(game_, number);
}

std::string GameSession::padFile() const {
    return (fs::path(directory_) / "pad").string();
}

// The pad's file begins with every axis at rest: SDL 2 takes an axis's
// first value for its rest, and reports only motion from there.
void GameSession::plugInPad() {
    // Appending creates the file when it is missing and keeps earlier events when it is not.
    std::ofstream pad(padFile(), std::ios::binary | std::ios::app);
    for (int axis = 0; axis < 8; ++axis) {
        const js_event rest{0, 0, JS_EVENT_AXIS, static_cast<uint8_t>(axis)};
        pad.write(reinterpret_cast<const char*>(&rest), sizeof rest);
    }
}

void GameSession::breakPad() {
    // Leaves an empty marker beside the pad's file, which itself stays as it was.
    std::ofstream(padFile() + ".broken").flush();
}

void GameSession::padEvent(uint8_t type, int number, int value) {
    // One record in the layout of the kernel's joystick device, its time 10 ms after the last
    // one's. The value has to fit 16 signed bits, -32768 to 32767.
    js_event event{static_cast<uint32_t>(padTime_ += 10), static_cast<int16_t>(value), type,
                   static_cast<uint8_t>(number)};
    // Opened and closed for every event, so each record is flushed to the file before the call
    // returns.
    std::ofstream(padFile(), std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(&event), sizeof event);
}

void GameSession::padButton(int number, bool down) {
    padEvent(JS_EVENT_BUTTON, number, down ? 1 : 0);
}

void GameSession::padAxis(int number, int value) {
    padEvent(JS_EVENT_AXIS, number, value);
}

void GameSession::tapPad(int button) {
    padButton(button, true);
    pauseFor(60);
    padButton(button, false);
    pauseFor(60);
}

bool GameSession::leanUntil(int axis, int value, const std::function<bool(const Canvas&)>& shown,
                            double seconds) {
    // The axis goes back to rest whether or not the picture came, so a failed wait does not leave
    // the pad leaning.
    padAxis(axis, value);
    const bool seen = waitForScreen(shown, seconds);
    padAxis(axis, 0);
    return seen;
}

bool GameSession::holdPadUntil(int button, const std::function<bool(const Canvas&)>& shown,
                               double seconds) {
    padButton(button, true);
    const bool seen = waitForScreen(shown, seconds);
    padButton(button, false);
    return seen;
}

PlayedFrames GameSession::played() const {
    // Reads the whole recording again at each call, possibly while the game is still writing it.
    return recording_.empty() ? PlayedFrames{} : readPlayedFrames(readFile(recording_));
}

bool GameSession::waitForFrames(size_t count, double seconds) {
    // Counts from the frames recorded so far: with 120 there and 3 asked for, it waits for 123.
    // The second check tells success from a game that exited early. In an unwatched play no frame
    // ever counts, so asking for one gives false.
    const size_t wanted = played().frames.size() + count;
    return pollUntil([&] { return played().frames.size() >= wanted || !running(); }, seconds) &&
           played().frames.size() >= wanted;
}

bool GameSession::waitUntilPlayed(const std::function<bool(const PlayedFrames&)>& done,
                                  double seconds) {
    // Unlike waitForFrames this does not stop when the game exits, so a condition that stays false
    // takes the full time.
    return pollUntil([&] { return done(played()); }, seconds);
}

void GameSession::sync() {
    // Returns once the server has handled the requests; the game may not have read the resulting
    // events yet.
    XSync(x_, False);
}

void GameSession::keyDown(KeySym key) {
    // The symbol is turned into a physical key and Shift is not pressed for it, so a capital
    // letter presses the same key as the small one.
    XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, key), True, CurrentTime);
    sync();
}

void GameSession::keyUp(KeySym key) {
    XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, key), False, CurrentTime);
    sync();
}

void GameSession::tap(KeySym key) {
    keyDown(key);
    // Time for the game to see the key down before it comes up; the pause after the release keeps
    // two taps apart.
    pauseFor(60);
    keyUp(key);
    pauseFor(60);
}

void GameSession::hold(KeySym key, int milliseconds) {
    keyDown(key);
    pauseFor(milliseconds);
    keyUp(key);
}

void GameSession::holdThrough(KeySym key, size_t frames) {
    // Measured in recorded frames, not in time, so a slow machine still plays the key's full
    // length; the second wait lets the release be played too.
    keyDown(key);
    waitForFrames(frames);
    keyUp(key);
    waitForFrames(frames);
}

bool GameSession::holdUntil(KeySym key, const std::function<bool(const Canvas&)>& shown,
                            double seconds) {
    keyDown(key);
    const bool seen = waitForScreen(shown, seconds);
    keyUp(key);
    return seen;
}

void GameSession::moveMouse(int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child;
    // Turns window coordinates into screen ones; they may lie outside the window. With the window
    // at (400, 400), (-100, 120) becomes (300, 520).
    XTranslateCoordinates(x_, window_, DefaultRootWindow(x_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(x_, -1, rootX, rootY, CurrentTime);
    sync();
}

void GameSession::moveMouseBurst(int count, int x, int y) {
    for (int i = 0; i < count; ++i) {
        // Alternates between x and x + 1, so that each step really changes the pointer's place.
        moveMouse(x + i % 2, y);
    }
}

void GameSession::buttonDown(unsigned button) {
    XTestFakeButtonEvent(x_, button, True, CurrentTime);
    sync();
}

void GameSession::buttonUp(unsigned button) {
    XTestFakeButtonEvent(x_, button, False, CurrentTime);
    sync();
}

void GameSession::click(unsigned button, int x, int y) {
    moveMouse(x, y);
    pauseFor(60);
    buttonDown(button);
    pauseFor(80);
    buttonUp(button);
    pauseFor(60);
}

void GameSession::close() {
    // The message a window manager sends when its close button is clicked. It only asks: the game
    // has to handle it and exit by itself, which waitForExit then sees.
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_, window_, False, NoEventMask, &event);
    sync();
}

namespace {

// The pixels of a window (of the 24-bit screens the tests start), read at
// once.
// A colour channel of a pixel, by its mask, as 8 bits: screens of 15, 16,
// 24 and 30 bits lay their channels out differently.
uint8_t channel(uint32_t pixel, unsigned long mask) {
    // A zero mask has no lowest bit to count to and would lead to a division by zero below.
    if (mask == 0) {
        return 0;
    }
    // Scales the channel's own range to 0 to 255. For the mask 0xF800, shift is 11 and most is 31:
    // a value of 31 gives 255, and 16 gives 4080 / 31, cut to 131.
    const int shift = __builtin_ctzl(mask);
    const unsigned long most = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / most);
}

Canvas capture(_XDisplay* x, Window window) {
    XWindowAttributes attributes;
    if (window == 0 || XGetWindowAttributes(x, window, &attributes) == 0) {
        return Canvas(0, 0);
    }
    Canvas shot(attributes.width, attributes.height);
    XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    // The server refuses an image when the window has gone or lies partly off the screen; the
    // canvas then has the window's size but none of its pixels.
    if (image == nullptr) {
        return shot;
    }
    for (int y = 0; y < shot.height; ++y) {
        // Rows are stepped by bytes_per_line because they may be padded. Reading 32-bit pixels
        // directly spares a call for each one and relies on the server sharing this machine's byte
        // order.
        const auto* row =
            reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
        for (int col = 0; col < shot.width; ++col) {
            uint32_t pixel = image->bits_per_pixel == 32
                                 ? row[col]
                                 : static_cast<uint32_t>(XGetPixel(image, col, y));
            shot.set(col, y,
                     {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                      channel(pixel, image->blue_mask), 255});
        }
    }
    XDestroyImage(image);
    return shot;
}

}  // namespace

Canvas GameSession::screenshot() {
    Canvas shot = capture(x_, window_);
    // The checks look at fixed places in a 600 by 600 picture, so a window that has gone still
    // yields a canvas of that size.
    return shot.width > 0 ? shot : Canvas(600, 600);
}

Canvas GameSession::screenshotOfScreen() {
    return capture(x_, DefaultRootWindow(x_));
}

bool GameSession::waitForScreen(const std::function<bool(const Canvas&)>& test, double seconds) {
    // Without an earlier successful waitForWindow this stays false until the time is up.
    return pollUntil([&] { return window_ != 0 && test(screenshot()); }, seconds);
}

bool GameSession::waitForWholeScreen(const std::function<bool(const Canvas&)>& test,
                                     double seconds) {
    return pollUntil([&] { return window_ != 0 && test(screenshotOfScreen()); }, seconds);
}

bool GameSession::startPlay() {
    if (!waitForWindow() || !waitForScreen([](const Canvas& shot) {
            return showsPicture(shot, assets::mainMenuPicture.name);
        })) {
        return false;
    }
    tap(XK_space);
    return waitUntilStill();
}

// Still means the same scene through 150 ms of the game's own time, as its
// recording tells it: a busy machine's game may play no frame in that long
// of the test's. A shot shows at least the frame recorded before it was
// taken, and at most the one recorded by the time it was read. An
// unwatched play goes by the test's clock.
bool GameSession::waitUntilStill(const std::function<bool(const Canvas&)>& also) {
    constexpr int64_t stillFor = 150;
    const bool watched = !recording_.empty();
    auto gameTime = [&] { return watched ? played().gameMilliseconds() : 0; };
    // The empty canvas matches no shot, since screenshot() never returns one of zero width, so the
    // first round always sets the starting point.
    Canvas since(0, 0);
    int64_t sinceTime = 0;
    return pollUntil(
        [&] {
            const int64_t before = gameTime();
            const Canvas shot = screenshot();
            const int64_t after = gameTime();
            const bool same = window_ != 0 && since.width == shot.width && sameScene(shot, since);
            if (!watched) {
                // Each shot is compared with the one of the round before, taken at least 150 ms
                // earlier.
                since = shot;
                pauseFor(static_cast<int>(stillFor));
                return same && (!also || also(shot));
            }
            if (!same) {
                since = shot;
                sinceTime = after;
                return false;
            }
            // Counts from the latest time the first shot can show to the earliest this one can, so
            // the stillness is never overrated. With sinceTime 1016, a before of 1150 gives 134
            // and waits on; 1170 gives 154 and is enough. A failing extra condition does not
            // restart the count.
            return before - sinceTime >= stillFor && (!also || also(shot));
        },
        deadline);
}

void GameSession::moveMouseOnScreen(int x, int y) {
    XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
    sync();
}

bool GameSession::running() {
    // The exit status can be collected only once, so it is kept, and the process number is not
    // waited for again.
    if (status_ || game_ <= 0) {
        return false;
    }
    int status = 0;
    if (waitpid(game_, &status, WNOHANG) == game_) {
        // Death by a signal is told as shells do, 128 plus its number: SIGKILL, 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

std::optional<int> GameSession::waitForExit(double seconds) {
    pollUntil([this] { return !running(); }, seconds);
    // Empty when the game is still running after the wait.
    return status_;
}

long GameSession::residentKiB() const {
    std::ifstream status("/proc/" + std::to_string(game_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // Skips the six characters of the label; stol passes over the blanks and stops before
            // the unit. An exited game has no such line, which gives -1.
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

std::string GameSession::out() const {
    // While the game runs this holds only what it has flushed so far.
    return readFile((fs::path(directory_) / "stdout.txt").string());
}

std::string GameSession::err() const {
    return readFile((fs::path(directory_) / "stderr.txt").string());
}

// ---------------------------------------------------------------------------

bool sameScene(const Canvas& a, const Canvas& b) {
    Canvas left = a;
    Canvas right = b;
    // Blackens pixels 290 to 359 on both axes in both copies, so that movement around the figure
    // does not count as a change of scene.
    left.fillRect(290, 290, 70, 70, {0, 0, 0, 255});
    right.fillRect(290, 290, 70, 70, {0, 0, 0, 255});
    return left.pixels == right.pixels;
}

bool showsClearColourAtTheMiddle(const Canvas& shot) {
    return shot.at(300, 300) == clearColour;
}

bool showsLevelAboveTheFigure(const Canvas& shot) {
    return shot.at(300, 250) == levelBackground;
}

void expectMainMenuAndACleanClose(GameSession& game) {
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, assets::mainMenuPicture.name); }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    // Read after the exit, when nothing more can be written.
    EXPECT_EQ(game.err(), "");
}

bool sameRegion(const Canvas& shot, int x, int y, const Canvas& picture, int px, int py, int w,
                int h) {
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            Rgba expected = picture.at(px + col, py + row);
            // Captured pixels are always opaque, so the picture's own transparency must not count
            // as a difference.
            expected.a = 255;
            if (shot.at(x + col, y + row) != expected) {
                return false;
            }
        }
    }
    return true;
}

std::array<int, 4> boundsOf(const Canvas& shot, Rgba colour) {
    // The bounds start inside out, so the first match sets all four; a right still at -1 means the
    // colour was not found.
    int left = shot.width;
    int top = shot.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 0, 0};
    }
    // Both edges are included, hence the 1: columns 10 to 14 are 5 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

Canvas dataPicture(const std::string& name) {
    // A picture that cannot be read gives an empty canvas.
    return readPng(std::string(KORVN_DATA_DIR) + "/" + name).value_or(Canvas(0, 0));
}

bool showsPicture(const Canvas& shot, const std::string& name) {
    // Kept for the life of the test process, because polling asks for the same picture again and
    // again. It comes from the project's data folder, so a picture the session replaced is not the
    // one compared.
    static std::map<std::string, Canvas> pictures;
    auto found = pictures.find(name);
    if (found == pictures.end()) {
        found = pictures.emplace(name, dataPicture(name)).first;
    }
    return sameRegion(shot, 0, 0, found->second, 0, 0, 600, 600);
}
