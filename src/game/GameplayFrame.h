// The frame of the play state: input, movement, drawing, camera and pacing.
#pragma once

struct Game;

void runGameplayFrame(Game* game);

// The frame's one event, if any: F11 switches the screen, anything else is
// play's input.
void takeGameplayEvent(Game* game);

// The camera coordinate that puts a character coordinate at window pixel 300.
int placeCamera(float characterCoordinate);
