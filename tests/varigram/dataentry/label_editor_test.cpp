// The label editor: when it opens, what it stores, and where the keys take it.
#include "varigram/dataentry/label_editor.h"

#include <gtest/gtest.h>

#include "tests/varigram/dataentry/dataentry_fixture.h"

namespace vg {
namespace {

// Covers the label editor as three separate decisions: whether it may open and over which heading
// cell, whether an edited label is stored, and where a key takes it next. The opening and key
// functions only compute an answer from a map, a position and flags, whereas ApplyLabelEdit
// changes the shared working chart and records an undo step. Run labels stand in column 0 and
// sub-group labels in row 0, so the same key has a different effect in the two layouts.
class LabelEditorTest : public testing::DataEntryTest {};

TEST_F(LabelEditorTest, TheEditorOpensOnOnePointInViewOfAnUnlockedChart) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    const GridMap map = GridMapFor(c);
    // Point 1 has its label in row 2 of the heading column, since row 0 is the heading.
    const std::optional<GridCell> cell = LabelEditorCell(c, map, {2, 1, 2, 1}, 1, true);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->row, 2);
    EXPECT_EQ(cell->col, 0);
    EXPECT_FALSE(LabelEditorCell(c, map, {2, 1, 3, 1}, 1, true));
    EXPECT_FALSE(LabelEditorCell(c, map, {2, 1, 2, 1}, 1, false));
    // The last point of three is 2, so 3 is past the end; -1 below it is refused as well.
    EXPECT_FALSE(LabelEditorCell(c, map, {2, 1, 2, 1}, 3, true));
    EXPECT_FALSE(LabelEditorCell(c, map, {2, 1, 2, 1}, -1, true));
    c.blnDataLocked = true;
    EXPECT_FALSE(LabelEditorCell(c, map, {2, 1, 2, 1}, 1, true));
    // useChart replaces the whole working chart, so a new map is needed here, made for the new
    // layout.
    WorkingChart& groups = useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 2);
    // Two rows are selected, but in one column, and so in one sub-group. That still counts as one
    // point, whereas two rows of a run chart were refused above.
    const std::optional<GridCell> header = LabelEditorCell(groups, GridMapFor(groups), {1, 3, 2, 3}, 2, true);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->row, 0);
    EXPECT_EQ(header->col, 3);
}

TEST_F(LabelEditorTest, AStoredLabelIsOneStepOnlyWhenItChangedAndMarksTheChartChanged) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    // Cleared first, so that the flag can only have been set by the label edit that changed
    // something.
    c.blnChartChanged = false;
    EXPECT_FALSE(ApplyLabelEdit(0, "L1"));
    EXPECT_FALSE(c.blnChartChanged);
    EXPECT_TRUE(ApplyLabelEdit(0, "Mon"));
    EXPECT_EQ(c.HAxL[0], "Mon");
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Label Change"});
}

struct MoveCase {
    const char* name;
    bool subgroups;
    GridCell current;
    LabelEditorKey key;
    // Whether the caret stands at the start or the end of the text. In sub-group charts this
    // decides if left and right leave the label.
    bool atStart, atEnd;
    LabelEditorMove::Kind kind;
    GridCell cell;
    // Compared only for a move to another label; the other cases hold -1 as a filler.
    Long label;
};

TEST_F(LabelEditorTest, TheKeysMoveAlongTheLabelsOrIntoTheData) {
    using K = LabelEditorKey;
    using M = LabelEditorMove;
    // In a run chart up and down walk along the labels, and down on the last one closes the editor
    // at the data cell beside it. Right enters the data wherever the caret is. In a sub-group
    // chart left and right change the label only from the matching end of the text, and down
    // enters the data.
    const MoveCase cases[] = {
        {"up", false, {2, 0}, K::up, false, false, M::toLabel, {1, 0}, 0},
        {"up on the first label", false, {1, 0}, K::up, false, false, M::none, {}, -1},
        {"down", false, {1, 0}, K::down, false, false, M::toLabel, {2, 0}, 1},
        {"down on the last label closes", false, {3, 0}, K::down, false, false, M::close, {3, 1}, -1},
        {"right into the data", false, {2, 0}, K::right, false, false, M::toData, {2, 1}, -1},
        {"left moves the caret", false, {2, 0}, K::left, true, false, M::none, {}, -1},
        {"sub-group left at the start", true, {0, 2}, K::left, true, false, M::toLabel, {0, 1}, 0},
        {"sub-group left in the text", true, {0, 2}, K::left, false, false, M::none, {}, -1},
        {"sub-group left on the first", true, {0, 1}, K::left, true, true, M::none, {}, -1},
        {"sub-group right at the end", true, {0, 1}, K::right, false, true, M::toLabel, {0, 2}, 1},
        {"sub-group right on the last", true, {0, 3}, K::right, false, true, M::none, {}, -1},
        {"sub-group down", true, {0, 2}, K::down, false, false, M::toData, {1, 2}, -1},
    };
    for (const MoveCase& k : cases) {
        // The chart is built anew for each case: three points in either layout, so label index 2
        // is the last.
        const WorkingChart& c =
            k.subgroups ? useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 2) : useChart(chart_type::kRun, {1, 2, 3});
        const LabelEditorMove move = MoveLabelEditor(GridMapFor(c), k.current, k.key, k.atStart, k.atEnd);
        EXPECT_EQ(move.kind, k.kind) << k.name;
        // Without a move the cell has no meaning, so it is not compared.
        if (move.kind == M::none) continue;
        EXPECT_EQ(move.cell.row, k.cell.row) << k.name;
        EXPECT_EQ(move.cell.col, k.cell.col) << k.name;
        if (move.kind == M::toLabel) {
            EXPECT_EQ(move.labelIndex, k.label) << k.name;
        }
    }
    const WorkingChart& groups = useChart(kSubGroupChartType, {1, 2, 3, 4}, 1);
    // Enter on a sub-group label goes to the first value below it, in the same column.
    EXPECT_EQ(LabelEditorEnterCell(GridMapFor(groups), {0, 2}).row, 1);
    EXPECT_EQ(LabelEditorEnterCell(GridMapFor(groups), {0, 2}).col, 2);
}

}  // namespace
}  // namespace vg
