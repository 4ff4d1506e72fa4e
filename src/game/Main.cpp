#include "game/Main.h"

#include "display/Display.h"
#include "game/GameObjects.h"
#include "game/Options.h"
#include "game/Recorder.h"
#include "game/Replayer.h"
#include "game/RunSummary.h"
#include "game/ShownInput.h"
#include "game/StateMachine.h"
#include "game/fullscreenKey.h"
#include "game/printable.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Lines.h"
#include "platform/Platform.h"
#include "platform/VideoDriver.h"
#include "presses/ControlsFile.h"
#include "presses/Presses.h"

#include <csignal>
#include <memory>
#include <vector>

namespace {

// The play going on and its recording, for a page that saves it.
const Game* gameInPlay = nullptr;
const Recorder* recorderInPlay = nullptr;

int refuse(const std::string& line) {
    writeErr(line + "\n");
    return 2;
}

void say(const Options& options, const std::string& what) {
    if (options.summaryOnly) {
        takeTexts(nullptr);  // the verdict and the summary are what is asked for
    }
    writeOut("Replayed " + printable(options.replayPath) + ": " + what + "\n");
}

void sumUp(const Options& options, const Replayer& replayer, const RunSummary& summary) {
    writeOut(summary.text(printable(options.replayPath), replayer.recording().speed,
                          replayer.recording().rules));
}

// With --summary-only the game's own lines, as it starts and plays, are
// left out; what goes wrong is still said.
void keepOnlyErrors(Stream stream, const std::string& text) {
    if (stream == Stream::err) {
        takeTexts(nullptr);
        writeErr(text);
        takeTexts(keepOnlyErrors);
    }
}

// After a replay that is not fast, its last picture stays until the window
// is closed, a signal asks the game to end or Escape is pressed; F11
// switches the screen, the picture with it.
void holdTheLastPicture(Game* game) {
    SDL_Event event;
    for (;;) {
        while (pollSystemEvent(&event) != 0) {
            if (Replayer::stopOf(event) != Replayer::Stop::none) {
                return;
            }
            if (event.type == SDL_KEYDOWN && keySymbolOf(event) == SDLK_F11) {
                game->display->toggleFullscreenKeepingThePicture();
                keepKeysThroughModeChange();
            }
        }
        sleepFor(16);
    }
}

// A recording that can no longer be written stops with one line; the game
// plays on.
void sayWhyTheRecordingStopped(const Recorder& recorder, const Options& options) {
    writeErr("korvn: the recording " + printable(options.recordPath) + " stops after " +
             std::to_string(recorder.framesWritten()) + " frames: " + recorder.whyStopped() + "\n");
}

void record(Recorder* recorder, const Game& game, const Options& options) {
    if (recorder != nullptr && !recorder->stopped() && !recorder->endFrame(game)) {
        sayWhyTheRecordingStopped(*recorder, options);
    }
}

std::string wentApart(const std::string& where) {
    return "the game went apart from the recording " + where;
}

std::string whyStopped(Replayer::Stop stop) {
    switch (stop) {
        case Replayer::Stop::closed:
            return "the window was closed";
        case Replayer::Stop::signal:
            return std::string("a signal asked the game to end (") +
                   (quitSignal() == SIGINT ? "SIGINT" : "SIGTERM") + ")";
        case Replayer::Stop::escape:
            return "Escape was pressed";
        case Replayer::Stop::none:
            break;
    }
    return "";
}

// What the player asked of the replay: 0 when it was stopped, -1 to go
// on, after the screen switches asked for. A paused replay switches with its
// picture kept, since no frame draws it again.
int askedOfTheReplay(Game* game, Replayer& replayer, const RunSummary& summary,
                     const Options& options, bool paused) {
    if (replayer.stopped() != Replayer::Stop::none) {
        say(options, "stopped after " + std::to_string(replayer.frameIndex()) +
                         " frames: " + whyStopped(replayer.stopped()));
        sumUp(options, replayer, summary);
        return 0;
    }
    while (replayer.takeScreenSwitch()) {
        if (paused) {
            game->display->toggleFullscreenKeepingThePicture();
            keepKeysThroughModeChange();
        } else {
            switchTheScreen(game);
        }
    }
    return -1;
}

// A replayed frame held against its recording: 1 when the game went apart
// from it, else what the player asked of the replay.
int heldAgainstTheRecording(Game* game, Replayer& replayer, RunSummary& summary,
                            const Options& options) {
    if (!replayer.endFrame(*game)) {
        say(options, wentApart("at frame " + std::to_string(replayer.frameIndex() - 1)));
        return 1;
    }
    const size_t levelsBefore = summary.levels().size();
    summary.afterFrame(*game, gameTime(frameTicks()));
    if (replayer.goingToTheNextLevel() && summary.levels().size() != levelsBefore) {
        replayer.levelBegun();
        const RunSummary::LevelRun& level = summary.levels().back();
        say(options, "level " + std::to_string(level.number()) + " begins at frame " +
                         std::to_string(replayer.frameIndex() - 1));
    }
    return askedOfTheReplay(game, replayer, summary, options, false);
}

// A paused replay keeps its picture and listens to the player.
int whilePaused(Game* game, Replayer& replayer, const RunSummary& summary, const Options& options) {
    replayer.listen();
    const int status = askedOfTheReplay(game, replayer, summary, options, true);
    sleepFor(16);
    return status;
}

// After the last frame: the recording finished, or the replay's verdict
// said and the play summed up, and a replay's last picture held until the
// player lets it go.
int endOfPlay(Game* game, const Options& options, Recorder* recorder, Replayer* replayer,
              const RunSummary& summary) {
    if (recorder != nullptr) {
        recorder->finish(*game);
    }
    if (replayer == nullptr) {
        return 0;
    }
    const std::string frames = std::to_string(replayer->frameIndex()) + " frames";
    int status = 0;
    if (!replayer->recording().ended) {
        say(options, frames + ", all the recording holds: its play stopped before it ended");
    } else if (replayer->agreesAtTheEnd(*game)) {
        say(options, frames + "; the game ends as it did when recorded");
    } else {
        say(options, frames + "; the game ends otherwise than it did when recorded");
        status = 1;
    }
    if (status == 0) {
        sumUp(options, *replayer, summary);
    }
    // A page keeps its last picture of itself, and its frames have ended.
    if (!options.fast && !inABrowser) {
        holdTheLastPicture(game);
    }
    return status;
}

// Plays the frames of the state machine until Quit, or the recording's end.
int play(GameObjects& objects, const Options& options, Recorder* recorder, Replayer* replayer) {
    Game* game = &objects.game;
    record(recorder, *game, options);  // the start-up
    RunSummary summary;
    if (replayer != nullptr && !replayer->endFrame(*game)) {
        say(options, wentApart("at its start"));
        return 1;
    }
    summary.afterFrame(*game, gameTime(frameTicks()));
    bool menuDrawn = false;
    bool started = false;
    int status = -1;  // until a replay stops or goes apart, or the play ends
    auto frame = [&]() {
        if (game->state == Quit || (replayer != nullptr && !replayer->framesLeft())) {
            return false;
        }
        if (replayer != nullptr && !replayer->frameDue()) {
            status = whilePaused(game, *replayer, summary, options);
            return status < 0;
        }
        // The main menu is on the screen once a frame has followed its first:
        // a page paints only after a frame has run.
        if (!started && menuDrawn) {
            started = objects.finishStarting();
        }
        runFrame(game);
        menuDrawn = true;
        record(recorder, *game, options);
        if (replayer != nullptr) {
            status = heldAgainstTheRecording(game, *replayer, summary, options);
        }
        return status < 0;
    };
    auto afterwards = [&]() {
        if (status < 0) {
            status = endOfPlay(game, options, recorder, replayer, summary);
        }
    };
    gameInPlay = game;
    recorderInPlay = recorder;
    runEachFrame(frame, afterwards);
    gameInPlay = nullptr;
    recorderInPlay = nullptr;
    return status;
}

// The text of the player's controls file, if there is one; a file that is
// there but cannot be used is said in one line, and the game plays with
// its own controls. False when the file --controls names is not there.
bool readControls(const Options& options, std::string& path, std::string& text) {
    const bool named = !options.controlsPath.empty();
    path = named ? options.controlsPath : ControlsFile::defaultPath();
    std::vector<unsigned char> bytes;
    const FileRead read =
        path.empty() ? FileRead::missing : readRegularFile(path, ControlsFile::largestFile, bytes);
    const std::string own = "; the game plays with its own controls";
    switch (read) {
        case FileRead::missing:
            return !named;
        case FileRead::unreadable:
            writeErr("korvn: the controls file " + printable(path) + " cannot be read" + own +
                     "\n");
            return true;
        case FileRead::tooLarge:
            writeErr("korvn: the controls file " + printable(path) +
                     " is larger than a controls file can be (" +
                     std::to_string(ControlsFile::largestFile / 1024) + " KiB)" + own + "\n");
            return true;
        case FileRead::read:
            text.assign(bytes.begin(), bytes.end());
            return true;
    }
    return true;
}

// The controls the file's text makes, each line that cannot be used said on
// a line of its own. (Key names are known once video has started.)
Controls controlsOf(const std::string& path, const std::string& text) {
    if (text.empty()) {
        return Controls::defaults();
    }
    std::vector<std::string> problems;
    Controls controls = ControlsFile::parse(text, problems);
    for (const std::string& problem : problems) {
        writeErr("korvn: " + printable(path) + ":" + printable(problem) + "\n");
    }
    return controls;
}

}  // namespace

bool korvn::finishedPlay(std::string& bytes) {
    std::string fault;
    return gameInPlay != nullptr && recorderInPlay != nullptr &&
           recorderInPlay->finishedCopy(*gameInPlay, bytes, fault);
}

int korvn::main(int argc, char* argv[]) {
    Options options = Options::parse(argc, argv);
    switch (options.action) {
        case Options::Action::showHelp:
            writeOut(Options::usage());
            return 0;
        case Options::Action::showVersion:
            writeOut(std::string("k o r v ' n ") + KORVN_VERSION + "\n");
            return 0;
        case Options::Action::refuse:
            return refuse(options.refusal);
        case Options::Action::play:
            break;
    }
    // A recording is read and checked whole, a new one opened and the
    // controls file read, before any window opens; the new recording's
    // header says the window that opened.
    std::unique_ptr<Replayer> replayer;
    std::unique_ptr<Recorder> recorder;
    WindowMode windowMode = options.windowMode;
    std::string fault;
    setGameSpeed(options.speed);
    showTheInput(options.showInput);  // only a replay asks for it
    if (!options.replayPath.empty()) {
        replayer = std::make_unique<Replayer>();
        if (!replayer->load(options.replayPath, fault)) {
            return refuse("korvn: " + printable(options.replayPath) + " " + fault);
        }
        // A window at the recorded scale, unless the player asks for the
        // full screen: the pointer was recorded in the picture's pixels.
        windowMode = {replayer->recording().windowMode.scale, options.windowMode.fullscreen};
        setGameSpeed(replayer->recording().speed);
        replayer->standIn(options.fast);
        if (options.summaryOnly) {
            drawNowhere();
            takeTexts(keepOnlyErrors);
        }
    }
    std::string controlsPath;
    std::string controls;
    if (replayer == nullptr && !readControls(options, controlsPath, controls)) {
        return refuse("korvn: the controls file " + printable(options.controlsPath) +
                      " is not there");
    }
    if (!options.recordPath.empty()) {
        recorder = std::make_unique<Recorder>();
        if (!recorder->open(options.recordPath, fault)) {
            return refuse("korvn: cannot write the recording " + printable(options.recordPath) +
                          ": " + fault);
        }
        recorder->listen();
    }
    writeOut("Initiating Game.\n");
    writeOut("_________________\n\n");
    GameObjects objects(windowMode, options.mute);
    if (!objects.built()) {
        return 1;
    }
    useControls(controlsOf(controlsPath, controls));
    // A replay is watched, not played: it pauses only where its play did.
    pauseWhenLookedAway(replayer == nullptr && !options.noFocusPause);
    if (recorder != nullptr && !recorder->begin(objects.display->mode)) {
        sayWhyTheRecordingStopped(*recorder, options);
    }
    return play(objects, options, recorder.get(), replayer.get());
}
