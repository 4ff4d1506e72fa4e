#include "display/DrawList.h"

#include "display/fillRect.h"

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

bool DrawStep::operator==(const DrawStep& other) const {
    return target == other.target && picture == other.picture &&
           wholePicture == other.wholePicture && (wholePicture || sameRect(source, other.source)) &&
           sameRect(at, other.at) && sameRect(clip, other.clip) && colour == other.colour;
}

void DrawStep::run() const {
    SDL_Rect place = at;
    if (picture == nullptr) {
        fillRect(target, &place, colour);
    } else {
        SDL_UpperBlit(picture, wholePicture ? nullptr : const_cast<SDL_Rect*>(&source), target,
                      &place);
    }
}

void DrawStep::runLater() const {
    const SDL_Rect kept = target->clip_rect;
    SDL_SetClipRect(target, &clip);
    run();
    SDL_SetClipRect(target, &kept);
}

void DrawList::begin() {
#ifndef __EMSCRIPTEN__
    // A browser's SDL keeps the clip rectangle to itself, where a step
    // cannot read it: there every step is carried out at once.
    collecting = true;
    steps.clear();
#endif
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
    shown.swap(steps);
    shownKnown = true;
    return true;
}

void DrawList::forget() {
    shownKnown = false;
}
