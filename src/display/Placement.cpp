#include "display/Placement.h"

#include "shared/Facts.h"

#include <algorithm>

namespace {

// Division that rounds down, so that the pixels left of the picture map to
// negative columns rather than to column 0.
int32_t floorDivide(int32_t value, int32_t divisor) {
    int32_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

Placement Placement::of(const WindowMode& mode, int32_t desktopWidth, int32_t desktopHeight) {
    const int32_t size = facts::windowSize;
    Placement placement{};
    if (mode.fullscreen) {
        placement.screenWidth = desktopWidth;
        placement.screenHeight = desktopHeight;
        placement.scale = std::max(1, std::min(desktopWidth, desktopHeight) / size);
    } else {
        placement.scale = mode.scale;
        placement.screenWidth = size * mode.scale;
        placement.screenHeight = size * mode.scale;
    }
    int32_t shown = size * placement.scale;
    placement.picture = {static_cast<Sint16>((placement.screenWidth - shown) / 2),
                         static_cast<Sint16>((placement.screenHeight - shown) / 2),
                         static_cast<Uint16>(shown), static_cast<Uint16>(shown)};
    return placement;
}

bool Placement::toPicture(int32_t screenX, int32_t screenY, int32_t& x, int32_t& y) const {
    int32_t column = floorDivide(screenX - picture.x, scale);
    int32_t row = floorDivide(screenY - picture.y, scale);
    if (column < 0 || row < 0 || column >= facts::windowSize || row >= facts::windowSize) {
        return false;
    }
    x = column;
    y = row;
    return true;
}

bool Placement::coversScreen() const {
    return picture.x <= 0 && picture.y <= 0 && picture.x + picture.w >= screenWidth &&
           picture.y + picture.h >= screenHeight;
}
