// Plays a recording again: the game runs as usual, but its seams answer
// from the recording (the clock's ticks, the event of each frame, the
// pointer, the random draws), and after each frame the game's state is
// held against the digests the recording keeps.
#pragma once

#include "game/Recording.h"
#include "game/Watching.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

struct Game;

struct Replayer {
    Replayer() = default;
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;
    // Gives the seams back.
    ~Replayer();

    // Reads and checks the whole recording; false, with the fault, when it
    // is not one, of another format version or game version, or damaged.
    bool load(const std::string& path, std::string& fault);
    const Recording& recording() const { return played; }

    // What the player did that stops a replay.
    enum class Stop { none, closed, signal, escape };

    // From now on the seams answer from the recording. Fast, nothing sleeps.
    // The player's close request, Escape and F11 still reach the replay,
    // and in real time the keys that watch it.
    void standIn(bool fast);
    // Whether the next frame is played now, or the replay is paused.
    bool frameDue();
    // The player's events, taken while the replay is paused.
    void listen();
    // Asked to go on to the next level's start, and there: the frames go at
    // the watched pace again.
    bool goingToTheNextLevel() const;
    void levelBegun();
    bool framesLeft() const { return next < played.frames.size(); }
    // A frame has ended (the first, the start-up): false when the game
    // asked for other than the recording holds, or its state's digest
    // differs from the recording's.
    bool endFrame(const Game& game);
    // The frame the replay is at: the number of frames replayed.
    size_t frameIndex() const { return next; }
    // The window was closed, a signal asked the game to end, or Escape was
    // pressed: the replay stops.
    Stop stopped() const;
    // F11 was pressed: true once for each press, which the caller carries out.
    bool takeScreenSwitch();
    // What an event of the player's asks the replay: Stop::none for all but
    // the close request and Escape.
    static Stop stopOf(const SDL_Event& event);
    // At the end of a recording that ended as it should: the game's state
    // agrees with the one recorded.
    bool agreesAtTheEnd(const Game& game) const;

private:
    Recording played;
    size_t next = 0;  // the frame being replayed
    bool standingIn = false;
    Watching watched;
};
