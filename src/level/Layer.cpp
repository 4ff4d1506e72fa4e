#include "level/Layer.h"

#include <algorithm>

Layer::Layer(int32_t rowCount, int32_t colCount)
    : rows(rowCount), cols(colCount), cells(static_cast<size_t>(rowCount) * colCount, 0) {}

void Layer::clear() {
    std::fill(cells.begin(), cells.end(), 0);
}

void Layer::mirrorRows() {
    for (int32_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges((*this)[top], (*this)[top] + cols, (*this)[bottom]);
    }
}

int32_t Layer::countSet() const {
    return static_cast<int32_t>(
        std::count_if(cells.begin(), cells.end(), [](uint8_t cell) { return cell != 0; }));
}
