// What the rules did in a step of play, as they tell it: the frame has the
// sound play it, and clears it for the next step. The rules themselves
// never read it, so they play the same without sound.
#pragma once

struct Happened {
    bool built = false;
    bool removed = false;
    bool refused = false;  // a fresh click that could not build or remove
    bool turned = false;   // the level's way up is then the one it shows
    bool tookOff = false;
    bool tookACoin = false;
    bool newLevel = false;
    bool reachedTheEnd = false;  // for the first time: a return finds it again at once
    bool paused = false;
};
