// The cells of a chart part's text placement grid: columns 0 to lastColumn and rows 0 to
// lastRow, each holding the summed weight of what is drawn there, held to -32767 to 32767.
#pragma once

#include <algorithm>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

class TextGridCells {
public:
    // Columns 0 to lastColumn and rows 0 to lastRow, every cell 0.
    void redim(Integer lastColumn, Integer lastRow) {
        columns_ = std::max<Long>(lastColumn + 1, 0);
        rows_ = std::max<Long>(lastRow + 1, 0);
        cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    }
    Long columns() const { return columns_; }
    Long rows() const { return rows_; }
    bool contains(Long col, Long row) const { return col >= 0 && row >= 0 && col < columns_ && row < rows_; }
    // The weight of a cell; 0 outside the grid.
    Integer at(Long col, Long row) const { return contains(col, row) ? cells_[index(col, row)] : Integer{0}; }
    // Adds to a cell; nothing outside the grid.
    void add(Long col, Long row, Long weight) {
        if (contains(col, row)) addTo(cells_[index(col, row)], weight);
    }
    // Adds weights[k] to the cells (col + k, row) or (col, row + k) for k = 0 to count - 1:
    // along a row or down a column; the cells outside the grid are left out.
    void addAlongRow(Long col, Long row, const Long* weights, Long count) {
        if (row < 0 || row >= rows_) return;
        const Long from = std::max<Long>(col, 0), to = std::min<Long>(col + count, columns_);
        Integer* cells = cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
        for (Long c = from; c < to; ++c) addTo(cells[c], weights[c - col]);
    }
    void addDownColumn(Long col, Long row, const Long* weights, Long count) {
        if (col < 0 || col >= columns_) return;
        const Long from = std::max<Long>(row, 0), to = std::min<Long>(row + count, rows_);
        for (Long r = from; r < to; ++r) addTo(cells_[index(col, r)], weights[r - row]);
    }
    // The same weight to count cells along a row or down a column.
    void addAlongRow(Long col, Long row, Long weight, Long count) {
        if (row < 0 || row >= rows_) return;
        const Long from = std::max<Long>(col, 0), to = std::min<Long>(col + count, columns_);
        Integer* cells = cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
        for (Long c = from; c < to; ++c) addTo(cells[c], weight);
    }
    void addDownColumn(Long col, Long row, Long weight, Long count) {
        if (col < 0 || col >= columns_) return;
        const Long from = std::max<Long>(row, 0), to = std::min<Long>(row + count, rows_);
        for (Long r = from; r < to; ++r) addTo(cells_[index(col, r)], weight);
    }

private:
    static constexpr Long kLimit = 32767;
    static void addTo(Integer& cell, Long weight) {
        cell = static_cast<Integer>(std::clamp<Long>(cell + weight, -kLimit, kLimit));
    }
    std::size_t index(Long col, Long row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(col);
    }
    Long columns_ = 0;
    Long rows_ = 0;
    std::vector<Integer> cells_;
};

}  // namespace vg
