#include "platform/VideoDriver.h"

// A page has one video driver, its canvas, and no window another program
// can destroy.
void chooseVideoDriver() {}

const char* videoFailureHint() {
    return "";
}

void surviveADestroyedWindow() {}
