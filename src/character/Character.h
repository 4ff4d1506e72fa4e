// The player figure: a 45 x 45 box that walks, falls and jumps, drawn from a
// sprite sheet of 4 frames by 3 rows.
#pragma once

#include "display/Picture.h"
#include "level/Box.h"
#include "shared/Facts.h"

#include <cstdint>

struct Display;
struct Game;
struct Level;

struct Character {
    Display* display;
    Picture sprite;
    int32_t width = facts::figureSize;
    int32_t height = facts::figureSize;
    float x = 100.0f;
    float y = 100.0f;  // grows downwards
    int32_t speed = 300;
    int32_t jumpBoost = 400;
    int32_t velocityX = 0;  // pixels per second
    int32_t velocityY = 300;
    int32_t fallSpeed = 300;
    int32_t jumpDuration = 350;  // milliseconds
    float jumpDecay;
    int32_t jumpStart = 0;
    int32_t lastDecay = 0;
    int32_t motion = facts::standing;     // facts::Motion
    int32_t facing = facts::facingRight;  // facts::Facing
    int32_t clips[24];                    // per sheet row: four x origins, then four y origins
    int32_t frame = -1;                   // animation frame 0..3, -1 until the first draw
    // Where the last step of motion began, and whether it went sideways
    // along a floor: the picture follows the motion, not the frames drawn.
    float stepFromX = 100.0f;
    float stepFromY = 100.0f;
    bool striding = false;

    Character(Display* target, float decay);
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    void initClips();
    void drawClip(int16_t clipX, int16_t clipY, float betweenSteps = 1.0f);
    // Draws the clip for facing and motion and advances the walk cycle;
    // standing still or in the air, the figure is drawn standing. It is
    // drawn at its place, or between there and where its last step began,
    // at that share of the step (1 at its place).
    void draw(float betweenSteps = 1.0f);
    // Where the figure is drawn at that share of its last step.
    float drawnX(float betweenSteps) const;
    float drawnY(float betweenSteps) const;
    // The figure was put where it is, not moved there (the level turned
    // under it): it is drawn there at once.
    void placed();

    // The box in whole pixels, as the level's rules see it.
    Box box() const;

    // Moves by the velocities over the elapsed time, one axis after the
    // other. A sideways step into a tile is taken back; a step up or down
    // ends against the tile it met.
    // A coin the box reaches on the way is taken: true when one was.
    bool move(float elapsedSeconds, Level& level);
    // The same in the game's level, which tells the game of the coin.
    void move(float elapsedSeconds, Game* game);
    // Called while the jump key is held, with the game time of the step:
    // takes off from the ground, weakens the climb while the jump lasts and
    // ends it after jumpDuration. True when it took off.
    bool jump(const Level& level, int32_t now);

private:
    void drawSheetCell(int32_t sheetRow, int32_t sheetFrame, float betweenSteps);
    bool supported(const Level& level) const;
    int32_t slicesFor(float elapsedSeconds) const;
    bool step(float elapsedSeconds, Level& level);
    float restAgainstTile(const Level& level, int32_t ix, float oldY, float newY) const;
};
