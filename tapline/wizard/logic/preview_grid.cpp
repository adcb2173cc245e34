/*
 * Holds the preview's texts, colours, marks and selection behind grid positions that include the
 * headers. Both ways of filling it end in setRecords, which evens out the cells and then calls
 * contentsSet to reset everything sized by them. Painting and selecting raise their own version
 * counters, which a view can compare with those it last drew.
 */
#include "tapline/wizard/logic/preview_grid.h"

#include <algorithm>

namespace vg::tapline {

void PreviewGrid::setContents(std::vector<std::string> columnHeaders, std::vector<std::string> rowHeaders,
                              std::vector<std::string> cells) {
    // Given column after column, kept record after record.
    PackedTexts byRecord;
    const std::size_t columns = columnHeaders.size(), records = rowHeaders.size();
    for (std::size_t r = 0; r < records; ++r)
        for (std::size_t c = 0; c < columns; ++c) {
            // With 2 columns of 3 records, record 1 of column 1 is cell 1 * 3 + 1 = 4.
            const std::size_t k = c * records + r;
            byRecord.push_back(k < cells.size() ? std::string_view(cells[k]) : std::string_view());
        }
    setRecords(std::move(columnHeaders), std::move(rowHeaders), std::move(byRecord));
}

void PreviewGrid::setRecords(std::vector<std::string> columnHeaders, std::vector<std::string> rowHeaders,
                             PackedTexts cells) {
    columnHeaders_ = std::move(columnHeaders);
    cells_ = std::move(cells);
    rowHeaders_.clear();
    const std::size_t columns = columnHeaders_.size();
    // Labels decide the number of records when given. The test for no columns also keeps the
    // division below from dividing by zero.
    if (!rowHeaders.empty() || columns == 0) {
        records_ = static_cast<int>(rowHeaders.size());
        for (const std::string& label : rowHeaders) rowHeaders_.push_back(label);
    } else {
        // Rounds up so that an incomplete last record counts: 7 cells in 3 columns make 3 records,
        // and two empty cells are added below.
        records_ = static_cast<int>((cells_.size() + columns - 1) / columns);
    }
    // Every record has a cell in every column: missing cells are empty, cells beyond are left out.
    const std::size_t wanted = static_cast<std::size_t>(records_) * columns;
    // PackedTexts can only grow or be cleared, so shortening means copying the part that stays.
    if (cells_.size() > wanted) {
        PackedTexts kept;
        for (std::size_t k = 0; k < wanted; ++k) kept.push_back(cells_[k]);
        cells_ = std::move(kept);
    }
    while (cells_.size() < wanted) cells_.push_back({});
    contentsSet();
}

// Needs columnHeaders_, cells_ and records_ in their final state, since all the sizes here come
// from them.
void PreviewGrid::contentsSet() {
    std::vector<std::uint8_t>(cells_.size(), 0).swap(colours_);
    columnHeaderColours_.assign(columnHeaders_.size(), 0);
    std::vector<std::uint8_t>(static_cast<std::size_t>(records_), 0).swap(rowHeaderColours_);
    // Enough for the last row's mark line, cols() + rows() - 1.
    marks.resize(rows() + cols());
    row = col = rowSel = colSel = 1;
    ++contentsVersion_;
    ++coloursVersion_;
    ++selectionVersion_;
}

std::string PreviewGrid::text(int r, int c) const {
    // These bounds also protect at(), whose unsigned arithmetic would wrap for row 0 or column 0.
    if (r < 0 || c < 0 || r >= rows() || c >= cols() || (r == 0 && c == 0)) return {};
    if (r == 0) return columnHeaders_[static_cast<std::size_t>(c - 1)];
    if (c == 0)
        return rowHeaders_.empty() ? std::to_string(r) : std::string(rowHeaders_[static_cast<std::size_t>(r - 1)]);
    return std::string(cells_[at(r, c)]);
}

// A position outside the record cells is ignored, and the version then stays as it was.
void PreviewGrid::paintColumn(int c, int colour, bool headerToo) {
    if (c < 1 || c >= cols()) return;
    const auto value = static_cast<std::uint8_t>(colour);
    if (headerToo) columnHeaderColours_[static_cast<std::size_t>(c - 1)] = value;
    for (int r = 1; r < rows(); ++r) colours_[at(r, c)] = value;
    ++coloursVersion_;
}

void PreviewGrid::paintRow(int r, int colour, bool headerToo) {
    if (r < 1 || r >= rows()) return;
    const auto value = static_cast<std::uint8_t>(colour);
    if (headerToo) rowHeaderColours_[static_cast<std::size_t>(r - 1)] = value;
    // A record's cells lie side by side, so a row is one run, while a column takes one step per
    // record.
    const auto first = colours_.begin() + static_cast<std::ptrdiff_t>(at(r, 1));
    std::fill(first, first + static_cast<std::ptrdiff_t>(columnHeaders_.size()), value);
    ++coloursVersion_;
}

void PreviewGrid::clearColours() {
    std::fill(colours_.begin(), colours_.end(), 0);
    std::fill(columnHeaderColours_.begin(), columnHeaderColours_.end(), 0);
    std::fill(rowHeaderColours_.begin(), rowHeaderColours_.end(), 0);
    ++coloursVersion_;
}

// Follows the same bounds and header cases as text(), so each position's colour matches its text.
int PreviewGrid::colourAt(int r, int c) const {
    if (r < 0 || c < 0 || r >= rows() || c >= cols() || (r == 0 && c == 0)) return 0;
    if (r == 0) return columnHeaderColours_[static_cast<std::size_t>(c - 1)];
    if (c == 0) return rowHeaderColours_[static_cast<std::size_t>(r - 1)];
    return colours_[at(r, c)];
}

// The four fields are public, but only a change made through here or by new contents raises the
// selection version.
void PreviewGrid::select(int currentRow, int currentCol, int toRow, int toCol) {
    row = currentRow;
    col = currentCol;
    rowSel = toRow;
    colSel = toCol;
    ++selectionVersion_;
}

}  // namespace vg::tapline
