// Standard error goes to /dev/null while the object lives: opening audio
// makes ALSA's library (and SDL's disk writer) write lines of their own,
// which are no business of the player's console.
#pragma once

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    [[maybe_unused]] int saved_ = -1;  // unused in a browser
};
