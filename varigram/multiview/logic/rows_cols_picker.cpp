/*
 * Turns a pointer position in the picker panel into marked cells, a size text and a chosen grid or
 * action. LayOutRowsColsPicker computes the rectangles, and hit tests and marking read them from
 * that layout. Cells are numbered row by row from 0, and the conversions between number, row and
 * column depend on that order.
 */
#include "varigram/multiview/logic/rows_cols_picker.h"

namespace vg {

PickerLayout LayOutRowsColsPicker(int cellWidth, int cellHeight, int pixel, int buttonHeight, int labelHeight) {
    PickerLayout l;
    l.width = 2 * pixel + kPickerSide * cellWidth;
    l.height = 2 * pixel + kPickerSide * cellHeight + buttonHeight;
    for (int r = 0; r < kPickerSide; ++r) {
        for (int c = 0; c < kPickerSide; ++c) {
            l.cells[std::size_t(r * kPickerSide + c)] = {c * cellWidth + pixel, r * cellHeight + pixel, cellWidth,
                                                         cellHeight};
        }
    }
    const int buttonWidth = int((l.width - 2 * pixel) / 2.0 + 0.5);
    const int buttonTop = l.height - buttonHeight - pixel;
    l.showAll = {pixel, buttonTop, buttonWidth, buttonHeight};
    l.cancel = {l.width - pixel - buttonWidth, buttonTop, buttonWidth, buttonHeight};
    l.sizeLabel = {pixel, l.height - labelHeight - pixel, l.width - 2 * pixel, labelHeight};
    return l;
}

std::optional<int> PickerCellAt(const PickerLayout& layout, int x, int y) {
    // Neighbouring cells share an edge, and the lower index wins: with pixel 1 and cells 10 wide,
    // x = 11 gives column 0, not 1.
    for (int k = 0; k < kPickerCells; ++k)
        if (layout.cells[std::size_t(k)].contains(x, y)) return k;
    return std::nullopt;
}

bool PickerCellMarked(const PickerLayout& layout, int j, int k) {
    const PickerRect& cell = layout.cells[std::size_t(j)];
    const PickerRect& pointed = layout.cells[std::size_t(k)];
    return cell.left <= pointed.left && cell.top <= pointed.top;
}

std::string PickerSizeText(int k) {
    return std::to_string(k % kPickerSide + 1) + " x " + std::to_string(k / kPickerSide + 1) + " charts";
}

// Rows come first, the reverse of PickerSizeText: cell 12 gives {2, 3}.
ChartGridSize PickerGridForCell(int k) { return {Integer(k / kPickerSide + 1), Integer(k % kPickerSide + 1)}; }

PickerPress PickerPressAt(const PickerLayout& layout, int x, int y) {
    // Cells are tested first because the last row's bottom edge is also the buttons' top edge.
    // Cancel needs no test, being the default result.
    if (const std::optional<int> cell = PickerCellAt(layout, x, y)) return {PickerPress::Kind::cell, *cell};
    if (layout.showAll.contains(x, y)) return {PickerPress::Kind::showAll, -1};
    return {};
}

}  // namespace vg
