// The data wizard's preview grid without its widget: the records read, the field names over them
// and the record labels beside them, the palette colour of every cell, what a click selects and
// what is selected, and the marks of the lines. Grid positions count the header row and the
// header column as row 0 and column 0, as the wizard's routines do. The cells are kept packed
// (packed_texts.h), so that a preview of millions of records takes little more than its texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "tapline/wizard/logic/packed_texts.h"
#include "tapline/wizard/logic/preview_marks.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// What a click in the grid selects.
enum GridSelectionMode : Integer { kSelectFree = 0, kSelectRows = 1, kSelectColumns = 2 };

class PreviewGrid {
public:
    static constexpr int kStars = 20;

    // The records under the field names, beside the record labels; the cells column after
    // column. Every line is unmarked and uncoloured afterwards.
    void setContents(std::vector<std::string> columnHeaders, std::vector<std::string> rowHeaders,
                     std::vector<std::string> cells);
    // The same with the cells record after record, as a read gives them (a last record that lacks
    // cells has them empty); without record labels the records are labelled 1, 2, ... in order.
    void setRecords(std::vector<std::string> columnHeaders, std::vector<std::string> rowHeaders, PackedTexts cells);
    void clear() { setContents({}, {}, {}); }

    // The grid's size with its header row and column (1 and 1 for an empty grid).
    int rows() const { return records_ + 1; }
    int cols() const { return static_cast<int>(columnHeaders_.size()) + 1; }
    // The text at a grid position ("" outside the grid and in the corner).
    std::string text(int row, int col) const;

    // Palette colours 0 to 15 of the classic palette; 0 is the neutral colour of a record cell
    // and the fixed colour of a header cell.
    void paintColumn(int col, int colour, bool headerToo);
    void paintRow(int row, int colour, bool headerToo);
    void clearColours();
    int colourAt(int row, int col) const;

    // What a click selects, the current cell and the far corner of the selection.
    Integer selectionMode = kSelectFree;
    int row = 1, col = 1, rowSel = 1, colSel = 1;
    // Selects from the current cell to the far corner (the window shows it).
    void select(int currentRow, int currentCol, int toRow, int toCol);

    // The table-list entry whose lines the grid shows ("" when it must be read again).
    std::string tag;
    // The marks: a column c is mark line c, a row r mark line (cols() + r).
    PreviewMarks marks{kStars};
    Long markLineOfColumn(int c) const { return c; }
    Long markLineOfRow(int r) const { return cols() + r; }

    // Counters that grow with every change of the contents, the colours and the selection, so
    // that a view redraws only what changed.
    std::uint64_t contentsVersion() const { return contentsVersion_; }
    std::uint64_t coloursVersion() const { return coloursVersion_; }
    std::uint64_t selectionVersion() const { return selectionVersion_; }

private:
    // Where a record cell stands among the cells, record after record.
    std::size_t at(int r, int c) const {
        return static_cast<std::size_t>(r - 1) * columnHeaders_.size() + static_cast<std::size_t>(c - 1);
    }
    void contentsSet();

    std::vector<std::string> columnHeaders_;
    PackedTexts rowHeaders_;  // empty: the records are numbered
    PackedTexts cells_;
    int records_ = 0;
    std::vector<std::uint8_t> colours_, columnHeaderColours_, rowHeaderColours_;
    std::uint64_t contentsVersion_ = 0, coloursVersion_ = 0, selectionVersion_ = 0;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
