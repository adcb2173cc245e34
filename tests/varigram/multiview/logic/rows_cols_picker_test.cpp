/*
 * Checks the geometry of a panel of ten by ten cells in which a press chooses the rows and columns
 * of the chart grid. One function turns pixel sizes into rectangles, and the marking and press
 * functions work on that layout, so no window is needed. Cells are numbered from 0 along each row,
 * so index 24 is the fifth cell of the third row.
 */
#include "varigram/multiview/logic/rows_cols_picker.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

// Cells of 20 x 20 pixels, a margin of one pixel, buttons 24 and the label 16 pixels high.
PickerLayout layout() { return LayOutRowsColsPicker(20, 20, 1, 24, 16); }

TEST(RowsColsPicker, TheLayoutHoldsTenByTenCellsAndTheButtonsUnderThem) {
    const PickerLayout l = layout();
    // Ten cells of 20 and two margins of 1 give 202. The height adds the 24 of the buttons: 1 +
    // 200 + 24 + 1 = 226.
    EXPECT_EQ(l.width, 202);
    EXPECT_EQ(l.height, 226);
    EXPECT_EQ(l.cells[0], (PickerRect{1, 1, 20, 20}));
    // Index 24 is column 4 and row 2 counted from 0, so x = 1 + 4 * 20 = 81 and y = 1 + 2 * 20 =
    // 41.
    EXPECT_EQ(l.cells[24], (PickerRect{81, 41, 20, 20}));
    EXPECT_EQ(l.cells[99], (PickerRect{181, 181, 20, 20}));
    EXPECT_EQ(l.showAll, (PickerRect{1, 201, 100, 24}));
    EXPECT_EQ(l.cancel, (PickerRect{101, 201, 100, 24}));
    // The label spans both buttons and shares their bottom edge: 209 + 16 = 201 + 24.
    EXPECT_EQ(l.sizeLabel, (PickerRect{1, 209, 200, 16}));
}

TEST(RowsColsPicker, ACellChoosesItsRowsAndColumns) {
    EXPECT_EQ(PickerGridForCell(24), (ChartGridSize{3, 5}));
    EXPECT_EQ(PickerGridForCell(0), (ChartGridSize{1, 1}));
    EXPECT_EQ(PickerGridForCell(99), (ChartGridSize{10, 10}));
    // The text gives columns first, while the grid size gives rows first. Index 12 is column 2 and
    // row 1 from 0, hence "3 x 2".
    EXPECT_EQ(PickerSizeText(12), "3 x 2 charts");
    EXPECT_EQ(PickerSizeText(0), "1 x 1 charts");
    EXPECT_EQ(PickerSizeText(99), "10 x 10 charts");
}

TEST(RowsColsPicker, PointingAtACellMarksTheRectangleUpToIt) {
    const PickerLayout l = layout();
    int marked = 0;
    for (int j = 0; j < kPickerCells; ++j) marked += PickerCellMarked(l, j, 0) ? 1 : 0;
    EXPECT_EQ(marked, 1);
    marked = 0;
    for (int j = 0; j < kPickerCells; ++j) marked += PickerCellMarked(l, j, 99) ? 1 : 0;
    EXPECT_EQ(marked, 100);
    EXPECT_TRUE(PickerCellMarked(l, 13, 24));
    // A smaller index is not enough to be marked. Cell 15 is in column 5, right of cell 24's
    // column 4, and cell 34 is one row below it.
    EXPECT_FALSE(PickerCellMarked(l, 15, 24));
    EXPECT_FALSE(PickerCellMarked(l, 34, 24));
}

TEST(RowsColsPicker, APressChoosesWhatLiesUnderIt) {
    const PickerLayout l = layout();
    using Kind = PickerPress::Kind;
    struct Case {
        int x, y;
        // The second value is the cell's index, or -1 when no cell is hit. At height 215 the label
        // overlaps the buttons, and the button takes the press.
        PickerPress press;
    } cases[] = {
        {5, 5, {Kind::cell, 0}},
        {90, 50, {Kind::cell, 24}},
        // A shared edge belongs to the first cell in index order.
        {21, 21, {Kind::cell, 0}},
        {50, 215, {Kind::showAll, -1}},
        {150, 215, {Kind::cancel, -1}},
        // The black margin, and any place outside the panel (the panel holds the mouse).
        {0, 100, {Kind::cancel, -1}},
        {202, 100, {Kind::cancel, -1}},
        {-40, -40, {Kind::cancel, -1}},
        {500, 15, {Kind::cancel, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(PickerPressAt(l, c.x, c.y), c.press) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace vg
