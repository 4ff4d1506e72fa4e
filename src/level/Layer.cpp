/*
 * Stores a grid in one flat vector, so clearing and counting run over it as a whole, while
 * mirroring goes through rowOffset to find where each row begins.
 */
#include "level/Layer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

Layer::Layer(int32_t rowCount, int32_t colCount)
    : rows(rowCount), cols(colCount), cells(static_cast<size_t>(rowCount) * colCount, 0) {}

void Layer::clear() {
    std::fill(cells.begin(), cells.end(), 0);
}

void Layer::mirrorRows() {
    // The two indices meet in the middle: five rows swap 0 with 4 and 1 with 3, and row 2 stays. A
    // second call restores the old order.
    for (int32_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        auto topRow = cells.begin() + static_cast<ptrdiff_t>(rowOffset(top));
        std::swap_ranges(topRow, topRow + cols,
                         cells.begin() + static_cast<ptrdiff_t>(rowOffset(bottom)));
    }
}

int32_t Layer::countSet() const {
    return static_cast<int32_t>(
        std::count_if(cells.begin(), cells.end(), [](uint8_t cell) { return cell != 0; }));
}

#ifdef KORVN_CHECK_BOUNDS
void Layer::checkIndex(int32_t index, int32_t count, const char* what) {
    if (index < 0 || index >= count) {
        std::fprintf(stderr, "Layer: %s %d outside 0 to %d\n", what, index, count - 1);
        std::abort();
    }
}
#endif
