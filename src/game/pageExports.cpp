// What the page asks of the game itself: the play so far, to be saved as a
// file (page.js makes the download of it).
#include "game/Main.h"

#include <emscripten.h>

#include <string>

namespace {

std::string saved;

}  // namespace

extern "C" {

// The play so far, ended as if it ended now, kept until the next call;
// korvnSavedPlaySize tells its bytes, 0 when the play is not recorded.
EMSCRIPTEN_KEEPALIVE const char* korvnSaveThePlay() {
    if (!korvn::finishedPlay(saved)) {
        saved.clear();
    }
    return saved.data();
}

EMSCRIPTEN_KEEPALIVE int korvnSavedPlaySize() {
    return static_cast<int>(saved.size());
}
}
