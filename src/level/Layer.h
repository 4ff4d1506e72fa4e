// One byte per cell of a level, addressed as layer[row][column].
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Layer {
    int32_t rows;
    int32_t cols;
    std::vector<uint8_t> cells;  // row by row

    Layer(int32_t rowCount, int32_t colCount);

    uint8_t* operator[](int32_t row) { return &cells[static_cast<size_t>(row) * cols]; }
    const uint8_t* operator[](int32_t row) const { return &cells[static_cast<size_t>(row) * cols]; }

    void clear();
    // Reverses the order of the rows; every column keeps its place.
    void mirrorRows();
    // Cells that are not 0.
    int32_t countSet() const;
};
