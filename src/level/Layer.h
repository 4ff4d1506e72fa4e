// One byte per cell of a level, addressed as layer[row][column].
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Layer {
    int32_t rows;
    int32_t cols;
    std::vector<uint8_t> cells;  // row by row

    // One row, addressed by column. In debug and sanitizer builds both
    // indices are checked, since a column past the end would silently land
    // in the next row.
    template <typename Cell>
    struct Row {
        Cell* cells;
        int32_t cols;

        Cell& operator[](int32_t col) const {
            checkIndex(col, cols, "column");
            return cells[col];
        }
    };

    Layer(int32_t rowCount, int32_t colCount);

    Row<uint8_t> operator[](int32_t row) { return {cells.data() + rowOffset(row), cols}; }
    Row<const uint8_t> operator[](int32_t row) const {
        return {cells.data() + rowOffset(row), cols};
    }

    void clear();
    // Reverses the order of the rows; every column keeps its place.
    void mirrorRows();
    // Cells that are not 0.
    int32_t countSet() const;

private:
    size_t rowOffset(int32_t row) const {
        checkIndex(row, rows, "row");
        return static_cast<size_t>(row) * cols;
    }

#ifdef KORVN_CHECK_BOUNDS
    static void checkIndex(int32_t index, int32_t count, const char* what);
#else
    static void checkIndex(int32_t, int32_t, const char*) {}
#endif
};
