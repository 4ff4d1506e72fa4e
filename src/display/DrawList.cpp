/*
 * Collects a frame's fills and blits between begin and finish, then replays them in order only if
 * they differ from the last list replayed. A step added outside a frame runs at once and voids
 * that remembered list, so the next frame is drawn in full.
 */
#include "display/DrawList.h"

#include "pixels/blendPicture.h"
#include "pixels/clipTo.h"
#include "pixels/fillRect.h"
#include "platform/Platform.h"

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

bool DrawStep::operator==(const DrawStep& other) const {
    // Surfaces are compared by address: pixels changed in place, without a step, go unnoticed
    // until forget is called.
    return target == other.target && picture == other.picture &&
           wholePicture == other.wholePicture && (wholePicture || sameRect(source, other.source)) &&
           sameRect(at, other.at) && sameRect(clip, other.clip) && colour == other.colour;
}

void DrawStep::run() const {
    // SDL_UpperBlit writes the clipped rectangle back into its destination argument, so it is
    // given a copy.
    SDL_Rect place = at;
    const SDL_Rect* part = wholePicture ? nullptr : &source;
    const bool blended = picture != nullptr && (picture->flags & SDL_SRCALPHA) != 0;
    if (picture == nullptr) {
        fillRect(target, &place, colour);
    } else if (inABrowser || (blended && canBlendPicture(picture, target))) {
        blendPicture(picture, part, target, place);
    } else {
        SDL_UpperBlit(picture, const_cast<SDL_Rect*>(part), target, &place);
    }
}

void DrawStep::runLater() const {
    const SDL_Rect kept = target->clip_rect;
    clipTo(target, &clip);
    run();
    clipTo(target, &kept);
}

void DrawList::begin() {
    collecting = true;
    steps.clear();
}

void DrawList::add(const DrawStep& step) {
    if (collecting) {
        steps.push_back(step);
        return;
    }
    step.run();
    forget();
}

bool DrawList::finish() {
    if (!collecting) {
        return true;
    }
    collecting = false;
    if (shownKnown && steps == shown) {
        return false;
    }
    for (const DrawStep& step : steps) {
        step.runLater();
    }
    // Swapping reuses both vectors' memory; steps holds the older frame until begin clears it.
    shown.swap(steps);
    shownKnown = true;
    return true;
}

void DrawList::forget() {
    shownKnown = false;
}
