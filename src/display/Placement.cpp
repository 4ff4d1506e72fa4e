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
    int32_t shown = size * mode.scale;
    placement.scale = mode.scale;
    placement.screenWidth = shown;
    placement.screenHeight = shown;
    if (mode.fullscreen) {
        placement.screenWidth = desktopWidth;
        placement.screenHeight = desktopHeight;
        const int32_t room = std::min(desktopWidth, desktopHeight);
        placement.scale = std::max(1, room / size);
        shown = size * placement.scale;
        if (desktopHeight - shown > desktopHeight / 3 && room > shown) {
            placement.scale = 0;
            shown = room;
        }
    }
    placement.picture = {static_cast<Sint16>((placement.screenWidth - shown) / 2),
                         static_cast<Sint16>((placement.screenHeight - shown) / 2),
                         static_cast<Uint16>(shown), static_cast<Uint16>(shown)};
    return placement;
}

bool Placement::toPicture(int32_t screenX, int32_t screenY, int32_t& x, int32_t& y) const {
    const int32_t size = facts::windowSize;
    int32_t column = floorDivide((screenX - picture.x) * size, picture.w);
    int32_t row = floorDivide((screenY - picture.y) * size, picture.h);
    if (column < 0 || row < 0 || column >= size || row >= size) {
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

float Placement::share() const {
    return static_cast<float>(picture.w) / static_cast<float>(facts::windowSize);
}

int32_t Placement::frameWidth() const {
    const int32_t size = facts::windowSize;
    return (facts::frameWidth * picture.w + size / 2) / size;
}
