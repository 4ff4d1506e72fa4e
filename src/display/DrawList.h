// The drawing of a frame, kept as a list of steps and carried out at its
// end only when it differs from the frame the window shows already: at
// rest (the figure still, a menu) a frame costs no pixel at all.
#pragma once

#include <SDL.h>

#include <vector>

struct DrawStep {
    SDL_Surface* target = nullptr;
    SDL_Surface* picture = nullptr;  // none: a fill of the colour
    SDL_Rect source = {0, 0, 0, 0};
    bool wholePicture = true;
    SDL_Rect at = {0, 0, 0, 0};
    SDL_Rect clip = {0, 0, 0, 0};  // the target's, when the step was asked for in a frame
    Uint32 colour = 0;

    bool operator==(const DrawStep& other) const;
    // Under the target's clip rectangle as it is now.
    void run() const;
    // Under the clip rectangle it was asked for with.
    void runLater() const;
};

struct DrawList {
    // From now until finish, steps are kept instead of carried out.
    void begin();
    // Carried out now outside a frame; in one, kept for its end.
    void add(const DrawStep& step);
    // Ends the frame: carries its steps out unless they are those of the
    // frame shown. True when they were carried out, and the window must be
    // sent the new picture.
    bool finish();
    // The next frame is drawn whatever it holds: the screen was opened
    // again, or something was drawn outside a frame.
    void forget();

private:
    bool collecting = false;
    bool shownKnown = false;
    std::vector<DrawStep> steps;
    std::vector<DrawStep> shown;
};
