// The cells of a chart part's text placement grid: columns 0 to lastColumn and rows 0 to
// lastRow, each holding the summed weight of what is drawn there, held to -32767 to 32767.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

class TextGridCells {
public:
    // Columns 0 to lastColumn and rows 0 to lastRow, every cell 0: a new set-up of the grid.
    void redim(Integer lastColumn, Integer lastRow) {
        columns_ = std::max<Long>(lastColumn + 1, 0);
        rows_ = std::max<Long>(lastRow + 1, 0);
        cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
        setUp_ = nextSetUp();
        layPending_ = nullptr;
    }
    Long columns() const { return columns_; }
    Long rows() const { return rows_; }
    bool contains(Long col, Long row) const { return col >= 0 && row >= 0 && col < columns_ && row < rows_; }
    // The weight of a cell; 0 outside the grid.
    Integer at(Long col, Long row) const {
        if (layPending_ != nullptr) layPendingMarks();
        return contains(col, row) ? cells_[index(col, row)] : Integer{0};
    }
    // Which set-up of the grid the cells are: a number of their own at every redim (0 before
    // the first), by which marks gathered for an earlier set-up are recognised.
    std::uint64_t setUp() const { return setUp_; }
    // Marks gathered for the cells and not added yet (see GatherGridMarks): the call given here
    // adds them before a cell is read.
    void setPendingMarks(void (*lay)()) { layPending_ = lay; }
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
    // The same with each weight times the factor.
    void addAlongRow(Long col, Long row, const Long* weights, Long factor, Long count) {
        if (row < 0 || row >= rows_) return;
        const Long from = std::max<Long>(col, 0), to = std::min<Long>(col + count, columns_);
        Integer* cells = cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
        for (Long c = from; c < to; ++c) addTo(cells[c], weights[c - col] * factor);
    }
    void addDownColumn(Long col, Long row, const Long* weights, Long count) {
        if (col < 0 || col >= columns_) return;
        const Long from = std::max<Long>(row, 0), to = std::min<Long>(row + count, rows_);
        for (Long r = from; r < to; ++r) addTo(cells_[index(col, r)], weights[r - row]);
    }
    // Adds rows of weights times the factor along the rows from (col, row) down: count cells
    // each, the row k below taking weights[k * count] onwards.
    void addRows(Long col, Long row, const Long* weights, Long factor, Long count, Long rowCount) {
        for (Long k = 0; k < rowCount; ++k) addAlongRow(col, row + k, weights + k * count, factor, count);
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

    // Adds the summed weights of each cell and clears the sums (see SummedCells).
    template <class Sums>
    void addSummed(Sums& sums);

private:
    static constexpr Long kLimit = 32767;
    static std::uint64_t nextSetUp() {
        static std::uint64_t last = 0;
        return ++last;
    }
    void layPendingMarks() const {
        void (*const lay)() = layPending_;
        layPending_ = nullptr;
        lay();
    }
    static void addTo(Integer& cell, Long weight) {
        cell = static_cast<Integer>(std::clamp<Long>(cell + weight, -kLimit, kLimit));
    }
    std::size_t index(Long col, Long row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(col);
    }
    Long columns_ = 0;
    Long rows_ = 0;
    std::vector<Integer> cells_;
    std::uint64_t setUp_ = 0;
    mutable void (*layPending_)() = nullptr;
};

// Weights gathered for the cells of a grid, summed before they are added to it. Marks that only
// add weight give the same cells whether each is held to the limits as it is added or their sum
// is held once, so a long loop's tens of thousands of marks are summed here and laid at the end.
// The same adding calls as TextGridCells; the rows touched are kept so that laying and clearing
// cost what was gathered.
class SummedCells {
public:
    // The sums are 0 between layings (addSummed clears them), so that another size only sets
    // the places it adds to 0.
    void resize(Long columns, Long rows) {
        columns_ = std::max<Long>(columns, 0);
        rows_ = std::max<Long>(rows, 0);
        sums_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
        firstRow_ = rows_;
        lastRow_ = -1;
    }
    Long columns() const { return columns_; }
    Long rows() const { return rows_; }
    void add(Long col, Long row, Long weight) {
        if (col >= 0 && row >= 0 && col < columns_ && row < rows_) sumAt(col, row) += weight;
    }
    void addAlongRow(Long col, Long row, const Long* weights, Long count) {
        if (row < 0 || row >= rows_ || columns_ == 0) return;
        const Long from = std::max<Long>(col, 0), to = std::min<Long>(col + count, columns_);
        touch(row, row);
        std::int64_t* sums = &sumAt(0, row);
        for (Long c = from; c < to; ++c) sums[c] += weights[c - col];
    }
    void addAlongRow(Long col, Long row, const Long* weights, Long factor, Long count) {
        if (row < 0 || row >= rows_ || columns_ == 0) return;
        const Long from = std::max<Long>(col, 0), to = std::min<Long>(col + count, columns_);
        touch(row, row);
        std::int64_t* sums = &sumAt(0, row);
        for (Long c = from; c < to; ++c) sums[c] += static_cast<std::int64_t>(weights[c - col]) * factor;
    }
    void addAlongRow(Long col, Long row, Long weight, Long count) {
        if (row < 0 || row >= rows_ || columns_ == 0) return;
        const Long from = std::max<Long>(col, 0), to = std::min<Long>(col + count, columns_);
        touch(row, row);
        std::int64_t* sums = &sumAt(0, row);
        for (Long c = from; c < to; ++c) sums[c] += weight;
    }
    void addDownColumn(Long col, Long row, const Long* weights, Long count) {
        if (col < 0 || col >= columns_) return;
        const Long from = std::max<Long>(row, 0), to = std::min<Long>(row + count, rows_);
        if (from < to) touch(from, to - 1);
        for (Long r = from; r < to; ++r) sumAt(col, r) += weights[r - row];
    }
    void addRows(Long col, Long row, const Long* weights, Long factor, Long count, Long rowCount) {
        const Long fromRow = std::max<Long>(row, 0), toRow = std::min<Long>(row + rowCount, rows_);
        const Long from = std::max<Long>(col, 0), to = std::min<Long>(col + count, columns_);
        if (fromRow >= toRow) return;
        touch(fromRow, toRow - 1);
        for (Long r = fromRow; r < toRow; ++r) {
            std::int64_t* sums = &sumAt(0, r);
            const Long* w = weights + (r - row) * count;
            for (Long c = from; c < to; ++c) sums[c] += static_cast<std::int64_t>(w[c - col]) * factor;
        }
    }
    void addDownColumn(Long col, Long row, Long weight, Long count) {
        if (col < 0 || col >= columns_) return;
        const Long from = std::max<Long>(row, 0), to = std::min<Long>(row + count, rows_);
        if (from < to) touch(from, to - 1);
        for (Long r = from; r < to; ++r) sumAt(col, r) += weight;
    }
    // The rows that hold sums, first to last (none when first > last).
    Long firstRow() const { return firstRow_; }
    Long lastRow() const { return lastRow_; }
    std::int64_t* row(Long r) { return &sumAt(0, r); }
    void untouch() {
        firstRow_ = rows_;
        lastRow_ = -1;
    }

private:
    std::int64_t& sumAt(Long col, Long row) {
        return sums_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                     static_cast<std::size_t>(col)];
    }
    void touch(Long from, Long to) {
        firstRow_ = std::min(firstRow_, from);
        lastRow_ = std::max(lastRow_, to);
    }
    Long columns_ = 0;
    Long rows_ = 0;
    Long firstRow_ = 0;
    Long lastRow_ = -1;
    std::vector<std::int64_t> sums_;  // never below 0
};

template <class Sums>
void TextGridCells::addSummed(Sums& sums) {
    if (sums.columns() != columns_ || sums.rows() != rows_) return;
    for (Long r = sums.firstRow(); r <= sums.lastRow(); ++r) {
        std::int64_t* summed = sums.row(r);
        Integer* cells = cells_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_);
        for (Long c = 0; c < columns_; ++c) {
            if (summed[c] == 0) continue;
            cells[c] = static_cast<Integer>(std::min<std::int64_t>(cells[c] + summed[c], kLimit));
            summed[c] = 0;
        }
    }
    sums.untouch();
}

}  // namespace vg
