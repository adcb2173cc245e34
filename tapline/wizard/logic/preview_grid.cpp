#include "tapline/wizard/logic/preview_grid.h"

#include <algorithm>

namespace vg::tapline {

namespace {
const std::string kNoText;
}  // namespace

void PreviewGrid::setContents(std::vector<std::string> columnHeaders, std::vector<std::string> rowHeaders,
                              std::vector<std::string> cells) {
    columnHeaders_ = std::move(columnHeaders);
    rowHeaders_ = std::move(rowHeaders);
    cells_ = std::move(cells);
    cells_.resize(columnHeaders_.size() * rowHeaders_.size());
    colours_.assign(cells_.size(), 0);
    columnHeaderColours_.assign(columnHeaders_.size(), 0);
    rowHeaderColours_.assign(rowHeaders_.size(), 0);
    marks.resize(rows() + cols());
    row = col = rowSel = colSel = 1;
    ++contentsVersion_;
    ++coloursVersion_;
    ++selectionVersion_;
}

const std::string& PreviewGrid::text(int r, int c) const {
    if (r < 0 || c < 0 || r >= rows() || c >= cols() || (r == 0 && c == 0)) return kNoText;
    if (r == 0) return columnHeaders_[static_cast<std::size_t>(c - 1)];
    if (c == 0) return rowHeaders_[static_cast<std::size_t>(r - 1)];
    return cells_[at(r, c)];
}

void PreviewGrid::paintColumn(int c, int colour, bool headerToo) {
    if (c < 1 || c >= cols()) return;
    const auto value = static_cast<std::uint8_t>(colour);
    if (headerToo) columnHeaderColours_[static_cast<std::size_t>(c - 1)] = value;
    if (!rowHeaders_.empty()) {
        const auto first = colours_.begin() + static_cast<std::ptrdiff_t>(at(1, c));
        std::fill(first, first + static_cast<std::ptrdiff_t>(rowHeaders_.size()), value);
    }
    ++coloursVersion_;
}

void PreviewGrid::paintRow(int r, int colour, bool headerToo) {
    if (r < 1 || r >= rows()) return;
    const auto value = static_cast<std::uint8_t>(colour);
    if (headerToo) rowHeaderColours_[static_cast<std::size_t>(r - 1)] = value;
    for (int c = 1; c < cols(); ++c) colours_[at(r, c)] = value;
    ++coloursVersion_;
}

void PreviewGrid::clearColours() {
    std::fill(colours_.begin(), colours_.end(), 0);
    std::fill(columnHeaderColours_.begin(), columnHeaderColours_.end(), 0);
    std::fill(rowHeaderColours_.begin(), rowHeaderColours_.end(), 0);
    ++coloursVersion_;
}

int PreviewGrid::colourAt(int r, int c) const {
    if (r < 0 || c < 0 || r >= rows() || c >= cols() || (r == 0 && c == 0)) return 0;
    if (r == 0) return columnHeaderColours_[static_cast<std::size_t>(c - 1)];
    if (c == 0) return rowHeaderColours_[static_cast<std::size_t>(r - 1)];
    return colours_[at(r, c)];
}

void PreviewGrid::select(int currentRow, int currentCol, int toRow, int toCol) {
    row = currentRow;
    col = currentCol;
    rowSel = toRow;
    colSel = toCol;
    ++selectionVersion_;
}

}  // namespace vg::tapline
