#include "platform/VideoDriver.h"

// A page has one video driver, its canvas, and no window another program
// can destroy.
void chooseVideoDriver() {}

// The page always shows what it plays.
void drawNowhere() {}

const char* videoFailureHint() {
    return "";
}

void surviveADestroyedWindow() {}
