// What each grid cell stands for in the three layouts, and the texts of cells and headings.
#include "varigram/dataentry/grid_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

using testing::makeChart;

// Checks how a grid position is turned into a place in the chart's arrays and into the text shown
// there. GridMapFor derives the layout from a chart, CellAt leads from a cell to its value, point
// and comment, and CellOfValue leads back. The text and comment-mark functions take a chart and a
// map separately, so the two can disagree, and one test makes them do so. Charts are built locally
// with makeChart; neither the working chart nor any window is involved.
struct MappingCase {
    // Becomes part of the generated test's name, so it must be unique in the table and hold no
    // spaces or punctuation.
    const char* name;
    Integer type;
    Integer values;  // TNVal + 1
    // Index of the last sub-group, so 4 means five sub-groups. The other layouts pass 0.
    Integer nsam;
    Long row;
    Long col;
    // expected: nothing (no value) or array, value index, point, comment index
    bool hasValue;
    // This and the next three fields are compared only when hasValue is true; in the other rows
    // they are mere fillers.
    CellArray array;
    Long value;
    // In a sub-group chart this is the sub-group, which differs from the value index; in the other
    // layouts the two are equal.
    Long point;
    Long comment;
    // The size counts the heading row and heading column: three run values make 4 by 2, and 100
    // values in five sub-groups make 21 by 6.
    Long rows;
    Long cols;
};

class GridMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(GridMapping, CellLeadsToItsValuePointAndComment) {
    const MappingCase& m = GetParam();
    std::vector<Single> values(std::size_t(m.values), 1.0f);
    const WorkingChart chart = makeChart(m.type, values, m.nsam);
    const GridMap map = GridMapFor(chart);
    // The size is compared before the cell, so rows of the table that expect no value still test
    // the layout.
    EXPECT_EQ(map.rows, m.rows);
    EXPECT_EQ(map.cols, m.cols);
    const std::optional<CellRef> cell = CellAt(map, m.row, m.col);
    // Has to be fatal: after a mismatch the lines below would read an empty optional.
    ASSERT_EQ(cell.has_value(), m.hasValue);
    if (!cell) return;
    EXPECT_EQ(cell->array, m.array);
    EXPECT_EQ(cell->value, m.value);
    EXPECT_EQ(cell->point, m.point);
    EXPECT_EQ(cell->comment, m.comment);
}

constexpr CellArray X = CellArray::x;
constexpr CellArray R = CellArray::r;

// A sub-group cell's value is (column - 1) * stride + row - 1, so row 20, column 5 at stride 20 is
// 80 + 19 = 99. The stride is values divided by sub-groups, with halves going to the even number:
// 5 / 2 gives 2, but 7 / 2 gives 4. With a stride of 4, row 4, column 2 would be value 7, one past
// the last index 6, and so has no value though it lies inside the grid.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GridMapping,
    ::testing::Values(MappingCase{"RunFirstRow", chart_type::kRun, 3, 0, 1, 1, true, X, 0, 0, 0, 4, 2},
                      MappingCase{"RunLastRow", chart_type::kRun, 3, 0, 3, 1, true, X, 2, 2, 2, 4, 2},
                      MappingCase{"RunPastLastRow", chart_type::kRun, 3, 0, 4, 1, false, X, 0, 0, 0, 4, 2},
                      MappingCase{"RunHeadingRow", chart_type::kRun, 3, 0, 0, 1, false, X, 0, 0, 0, 4, 2},
                      MappingCase{"RunHeadingColumn", chart_type::kRun, 3, 0, 1, 0, false, X, 0, 0, 0, 4, 2},
                      MappingCase{"RunSecondColumnIsNoCell", chart_type::kRun, 3, 0, 1, 2, false, X, 0, 0, 0, 4, 2},
                      MappingCase{"PColumnOneIsXData", chart_type::kP, 5, 0, 4, 1, true, X, 3, 3, 3, 6, 3},
                      MappingCase{"PColumnTwoIsRData", chart_type::kP, 5, 0, 4, 2, true, R, 3, 3, 3, 6, 3},
                      MappingCase{"UColumnTwoIsRData", chart_type::kU, 2, 0, 2, 2, true, R, 1, 1, 1, 3, 3},
                      // 100 values in 5 sub-groups: stride 20; column 3, row 2 is value 41 of point 2.
                      MappingCase{"SubgroupValue41", kSubGroupChartType, 100, 4, 2, 3, true, X, 41, 2, 41, 21, 6},
                      MappingCase{"SubgroupLastCell", kSubGroupChartType, 100, 4, 20, 5, true, X, 99, 4, 99, 21, 6},
                      // Four sub-groups of five: value 7 stands in row 3, column 2.
                      MappingCase{"SubgroupValue7", kSubGroupChartType, 20, 3, 3, 2, true, X, 7, 1, 7, 6, 5},
                      // 5 values in 2 sub-groups: 2.5 rounds to a stride of 2, and value 4 has no cell.
                      MappingCase{"SubgroupHalfStrideRoundsToEven", kSubGroupChartType, 5, 1, 2, 2, true, X, 3, 1, 3, 3,
                                  3},
                      MappingCase{"SubgroupCellBeyondValues", kSubGroupChartType, 7, 1, 4, 2, false, X, 0, 0, 0, 5, 3}),
    [](const ::testing::TestParamInfo<MappingCase>& row) { return std::string(row.param.name); });

TEST(GridMap, CellOfValueIsTheInverseOfTheMapping) {
    // Twenty values in four sub-groups have a stride of 5. Value 7, for example, goes to row 3,
    // column 2, and comes back as 5 + 2 = 7.
    const WorkingChart chart = makeChart(kSubGroupChartType, std::vector<Single>(20, 1.0f), 3);
    const GridMap map = GridMapFor(chart);
    for (Long v = 0; v <= 19; ++v) {
        const GridCell cell = CellOfValue(map, v);
        ASSERT_EQ(CellAt(map, cell.row, cell.col)->value, v);
    }
}

struct CellTextCase {
    Single value;
    // Picks the first character: -1 a space for an ordinary value, 1 a question mark. With 0 the
    // text is a lone X and the number is not shown.
    Integer flag;
    const char* text;
};

class CellTexts : public ::testing::TestWithParam<CellTextCase> {};

TEST_P(CellTexts, FlagCharacterThenTheFixedNumberText) {
    EXPECT_EQ(ValueCellText(GetParam().value, GetParam().flag), GetParam().text);
}

// The number text has no zero before the decimal point, also after a minus sign, but a plain zero
// stays "0". Seven significant digits are kept, so 12345678 is rounded and turns to the exponent
// form.
INSTANTIATE_TEST_SUITE_P(Flags, CellTexts,
                         ::testing::Values(CellTextCase{12.5f, -1, " 12.5"}, CellTextCase{12.5f, 1, "?12.5"},
                                           CellTextCase{12.5f, 0, "X"}, CellTextCase{0.5f, -1, " .5"},
                                           CellTextCase{-0.25f, -1, " -.25"},
                                           CellTextCase{1.2345678e7f, -1, " 1.234568E+07"}, CellTextCase{0, -1, " 0"}));

TEST(GridMap, HeadingsFollowTheLayout) {
    WorkingChart run = makeChart(chart_type::kRun, {1, 2, 3});
    run.HAxL[1] = "Tue";
    const GridMap runMap = GridMapFor(run);
    EXPECT_EQ(GridCellText(run, runMap, 0, 0), "Label");
    EXPECT_EQ(GridCellText(run, runMap, 0, 1), "Data");
    // Row 2 shows label 1, because row 0 is taken by the heading.
    EXPECT_EQ(GridCellText(run, runMap, 2, 0), "Tue");

    WorkingChart u = makeChart(chart_type::kU, {1, 2});
    // Only the second description is set; the first stays empty to bring out the default.
    u.strpuColDescription[1] = "Hours";
    const GridMap uMap = GridMapFor(u);
    EXPECT_EQ(GridCellText(u, uMap, 0, 1), "Defects") << "an empty description shows the default heading";
    EXPECT_EQ(GridCellText(u, uMap, 0, 2), "Hours");

    WorkingChart sub = makeChart(kSubGroupChartType, std::vector<Single>(20, 1.0f), 3);
    sub.HAxL[2] = "Batch 3";
    const GridMap subMap = GridMapFor(sub);
    EXPECT_EQ(GridCellText(sub, subMap, 0, 0), "");
    // Sub-group labels run along the top, so label 2 heads column 3.
    EXPECT_EQ(GridCellText(sub, subMap, 0, 3), "Batch 3");
    EXPECT_EQ(GridCellText(sub, subMap, 4, 0), "4") << "the heading column numbers the values of a sub-group";
}

// A grid that still has the shape of a longer chart shows the cells past the chart's arrays empty,
// and never reads them (error 9 in a paint would end the program).
TEST(GridMap, CellsPastTheChartsArraysShowNothing) {
    struct Case {
        const char* name;
        // Supplies only the map, that is, the shape the grid still has; the texts are read from
        // the chart in now.
        WorkingChart shownBefore;
        WorkingChart now;
        Long row, col;
    };
    // Each cell lies inside the old shape but past the new arrays. In the last case the old stride
    // is 40 / 8 = 5, so row 5, column 8 is value 39, while the new chart ends at value 9.
    const Case cases[] = {
        {"a run chart of 25 after one of 30", makeChart(chart_type::kRun, std::vector<Single>(30, 1.0f)),
         makeChart(chart_type::kRun, std::vector<Single>(25, 2.0f)), 30, 1},
        {"a p chart's second column", makeChart(chart_type::kP, std::vector<Single>(30, 1.0f)),
         makeChart(chart_type::kP, std::vector<Single>(3, 2.0f)), 30, 2},
        {"a sub-group chart of fewer sub-groups", makeChart(kSubGroupChartType, std::vector<Single>(40, 1.0f), 7),
         makeChart(kSubGroupChartType, std::vector<Single>(10, 2.0f), 1), 5, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridMap before = GridMapFor(c.shownBefore);
        EXPECT_EQ(GridCellText(c.now, before, c.row, c.col), "");
        // The first cell is value 0 under either shape. The old charts hold 1 and the new ones 2,
        // so the text also proves which chart was read.
        EXPECT_EQ(GridCellText(c.now, before, 1, 1), " 2") << "the cells the chart holds are shown";
        EXPECT_FALSE(CellHasComment(c.now, before, c.row, c.col));
    }
}

TEST(GridMap, CommentMarksSitOnTheValueColumnOrTheValue) {
    WorkingChart p = makeChart(chart_type::kP, {5, 6});
    p.Comments[1] = "new operator";
    const GridMap pMap = GridMapFor(p);
    EXPECT_TRUE(CellHasComment(p, pMap, 2, 1));
    // Both columns of a row belong to the same point, so the mark is put on the first only and
    // does not appear twice.
    EXPECT_FALSE(CellHasComment(p, pMap, 2, 2));
    EXPECT_FALSE(CellHasComment(p, pMap, 1, 1));

    WorkingChart sub = makeChart(kSubGroupChartType, std::vector<Single>(20, 1.0f), 3);
    // With a stride of 5, value 7 is row 3, column 2. Row 3, column 1 is value 2 and stays
    // unmarked.
    sub.Comments[7] = "dropped";
    const GridMap subMap = GridMapFor(sub);
    EXPECT_TRUE(CellHasComment(sub, subMap, 3, 2));
    EXPECT_FALSE(CellHasComment(sub, subMap, 3, 1));
}

}  // namespace
}  // namespace vg
