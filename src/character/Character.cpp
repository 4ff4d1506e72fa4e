#include "character/Character.h"

#include "display/Display.h"
#include "display/loadImage.h"
#include "level/Level.h"
#include "platform/Clock.h"
#include "platform/Lines.h"
#include "shared/Assets.h"
#include "shared/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Tick count of the last frame advance, shared by every character.
int32_t animationTick = 0;

constexpr int32_t animationStep = 100;  // frames advance after more than this
constexpr int32_t decayStep = 16;       // decay steps come after more than this
constexpr int32_t probeDepth = 5;       // how far below the feet the ground is felt
// Half a cell: a box of 45 pixels cannot pass a 50-pixel tile in one step.
constexpr double longestStep = facts::tileSize / 2.0;

using assets::figure::jumpingRow;
using assets::figure::leftRow;
using assets::figure::rightRow;
using assets::figure::standingFrame;

int32_t truncated(float value) {
    return static_cast<int32_t>(value);
}

}  // namespace

Character::Character(Display* target, float decay) : display(target), jumpDecay(decay) {
    sprite = loadImage(assets::figureSheet.path);
    initClips();
    writeOut("Character created.\n");
}

void Character::initClips() {
    for (int32_t row = 0; row < assets::figure::rowCount; ++row) {
        for (int32_t f = 0; f < assets::figure::frameCount; ++f) {
            clips[row * 8 + f] = f * width;
            clips[row * 8 + 4 + f] = row * height;
        }
    }
}

void Character::drawClip(int16_t clipX, int16_t clipY, float betweenSteps) {
    SDL_Rect source = {clipX, clipY, static_cast<Uint16>(width), static_cast<Uint16>(height)};
    // Drawn where the blit rectangle's 16-bit fields would put it.
    display->drawOnWorld(sprite.get(), &source,
                         static_cast<Sint16>(truncated(drawnX(betweenSteps))),
                         static_cast<Sint16>(truncated(drawnY(betweenSteps))));
}

void Character::drawSheetCell(int32_t sheetRow, int32_t sheetFrame, float betweenSteps) {
    drawClip(static_cast<int16_t>(clips[sheetRow * 8 + sheetFrame]),
             static_cast<int16_t>(clips[sheetRow * 8 + 4 + sheetFrame]), betweenSteps);
}

float Character::drawnX(float betweenSteps) const {
    return betweenSteps >= 1.0f ? x : stepFromX + (x - stepFromX) * betweenSteps;
}

float Character::drawnY(float betweenSteps) const {
    return betweenSteps >= 1.0f ? y : stepFromY + (y - stepFromY) * betweenSteps;
}

void Character::placed() {
    stepFromX = x;
    stepFromY = y;
}

// The rules keep a figure that fell or let go of its key walking, so the
// picture goes by what the player sees: the walk cycle only while the
// figure's last step went sideways along a floor.
void Character::draw(float betweenSteps) {
    if (frame == -1) {
        drawSheetCell(leftRow, 0, betweenSteps);
        animationTick = gameTime(frameTicks());
        frame = 0;
    }
    bool upright = motion == facts::standing || motion == facts::walking;
    int32_t facingRow = facing == facts::facingLeft ? leftRow : rightRow;
    if (upright && (facing == facts::facingLeft || facing == facts::facingRight)) {
        const bool strides = motion == facts::walking && striding;
        drawSheetCell(facingRow, strides ? frame : standingFrame, betweenSteps);
    } else if (motion == facts::jumping) {
        drawSheetCell(jumpingRow, frame, betweenSteps);
    }
    if (tickDifference(gameTime(frameTicks()), animationTick) > animationStep) {
        frame = frame + 1 >= assets::figure::frameCount ? 0 : frame + 1;
        animationTick = gameTime(frameTicks());
    }
}

// ---------------------------------------------------------------------------
// Motion

Box Character::box() const {
    return {truncated(x), truncated(y), width, height};
}

bool Character::move(float elapsedSeconds, Level& level) {
    stepFromX = x;
    stepFromY = y;
    if (motion == facts::standing && (velocityX != 0 || velocityY != 0)) {
        motion = facts::walking;
        facing = velocityX > 0 ? facts::facingRight : facts::facingLeft;
    }
    // Only where a step ends is tested against the tiles, so a long frame (a
    // stall, a slow machine) is cut into steps too short to pass a tile.
    int32_t slices = slicesFor(elapsedSeconds);
    float slice = slices == 1 ? elapsedSeconds
                              : static_cast<float>(static_cast<double>(elapsedSeconds) / slices);
    bool tookACoin = false;
    for (int32_t i = 0; i < slices; ++i) {
        tookACoin = step(slice, level) || tookACoin;
    }
    striding = truncated(x) != truncated(stepFromX) && truncated(y) == truncated(stepFromY);
    return tookACoin;
}

void Character::move(float elapsedSeconds, Game* game) {
    if (move(elapsedSeconds, *game->level)) {
        game->happened.tookACoin = true;
    }
}

int32_t Character::slicesFor(float elapsedSeconds) const {
    double fastest = std::max(std::abs(velocityX), std::abs(velocityY));
    double distance = fastest * std::abs(static_cast<double>(elapsedSeconds));
    return std::max(1, static_cast<int32_t>(std::ceil(distance / longestStep)));
}

bool Character::step(float elapsedSeconds, Level& level) {
    double dx = velocityX * static_cast<double>(elapsedSeconds);
    float newX = static_cast<float>(x + dx);
    x = newX;
    if (level.collides(truncated(newX), truncated(y), width, height)) {
        x = static_cast<float>(newX - dx);
    }

    int32_t ix = truncated(x);
    double dy = velocityY * static_cast<double>(elapsedSeconds);
    float oldY = y;
    float newY = static_cast<float>(y + dy);
    y = newY;
    if (level.collides(ix, truncated(newY), width, height)) {
        y = restAgainstTile(level, ix, oldY, newY);
    }

    return level.collectCoins(ix, truncated(y), width, height);
}

// A refused vertical step still goes as far as the box stays clear, so the
// figure lands on the tile it met rather than hovering up to a step above
// it, out of reach of the take-off probe.
float Character::restAgainstTile(const Level& level, int32_t ix, float oldY, float newY) const {
    int32_t end = truncated(newY);
    int32_t start = truncated(oldY);
    int32_t back = end < start ? 1 : -1;  // from the refused end toward the start
    for (int32_t p = end + back; p * back < start * back; p += back) {
        if (!level.collides(ix, p, width, height)) {
            return static_cast<float>(p);
        }
    }
    return oldY;
}

bool Character::supported(const Level& level) const {
    int32_t ix = truncated(x);
    int32_t iy = truncated(y);
    int32_t row = level.cellOf(iy);
    int32_t col = level.cellOf(ix);
    if (row >= level.rows || col >= level.cols || row < 0 || col < 0) {
        return true;
    }
    // The border is always solid and the box never overlaps it, so the
    // probe cells lie inside the grid.
    int32_t probeRow = level.cellOf(iy + height + probeDepth);
    return level.tiles[probeRow][col] != 0 || level.tiles[probeRow][level.cellOf(ix + width)] != 0;
}

bool Character::jump(const Level& level, int32_t now) {
    if (supported(level) && motion != facts::jumping) {
        jumpStart = now;
        motion = facts::jumping;
        velocityY = -(fallSpeed + jumpBoost);
        lastDecay = now;
        return true;
    }
    if (tickDifference(now, jumpStart) >= jumpDuration) {
        velocityY = fallSpeed;
        motion = facts::standing;
        return false;
    }
    if (tickDifference(now, lastDecay) <= decayStep) {
        return false;
    }
    velocityY = static_cast<int32_t>(static_cast<double>(jumpDecay) * velocityY);
    lastDecay = now;
    return false;
}
