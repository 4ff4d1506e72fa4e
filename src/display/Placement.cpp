/*
 * Works out the screen size, scale and centred picture rectangle for a window or full screen; the
 * other methods derive from that rectangle.
 */
#include "display/Placement.h"

#include "shared/Facts.h"

#include <algorithm>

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
        // On 1920 x 1080, room is 1080 and the whole scale 1, leaving 480 rows unused, more than
        // 360: the picture becomes 1080 wide at x 420. Without room > shown, a narrow, tall
        // desktop could enter here with nothing to gain.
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

bool Placement::coversScreen() const {
    return picture.x <= 0 && picture.y <= 0 && picture.x + picture.w >= screenWidth &&
           picture.y + picture.h >= screenHeight;
}

float Placement::share() const {
    return static_cast<float>(picture.w) / static_cast<float>(facts::windowSize);
}

int32_t Placement::frameWidth() const {
    const int32_t size = facts::windowSize;
    // Adding half the divisor rounds to the nearest pixel instead of down.
    return (facts::frameWidth * picture.w + size / 2) / size;
}
