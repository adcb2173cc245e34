// The preview grid's records: where each cell stands, the lines painted, and the memory a
// preview of many records takes while it is shown and after it is left.
#include "tapline/wizard/logic/preview_grid.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "tests/support/sanitizer_build.h"

namespace vg::tapline {
namespace {

// The bytes the process's allocator hands out now.
long long bytesInUse() {
    // Both figures are needed: glibc counts blocks from its heap in uordblks, while large blocks
    // that it maps on their own appear in hblkhd alone.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// Three records of two fields would need six cells; both grids get five, so the last width is
// missing in either layout. The 4 rows are the heading line and three records, the 3 columns the
// label column and two fields. The second grid gets no labels and must number its records itself.
TEST(PreviewGrid, RecordsGivenColumnAfterColumnOrRecordAfterRecordStandAlike) {
    PreviewGrid byColumns, byRecords;
    byColumns.setContents({"Day", "Width"}, {"1", "2", "3"}, {"d1", "d2", "d3", "w1", "w2"});
    PackedTexts cells;
    for (const char* text : {"d1", "w1", "d2", "w2", "d3"}) cells.push_back(text);
    byRecords.setRecords({"Day", "Width"}, {}, std::move(cells));
    for (const PreviewGrid* grid : {&byColumns, &byRecords}) {
        ASSERT_EQ(grid->rows(), 4);
        ASSERT_EQ(grid->cols(), 3);
        EXPECT_EQ(grid->text(0, 2), "Width");
        EXPECT_EQ(grid->text(2, 0), "2") << "numbered, or labelled so";
        EXPECT_EQ(grid->text(2, 1), "d2");
        EXPECT_EQ(grid->text(2, 2), "w2");
        EXPECT_EQ(grid->text(3, 2), "") << "a cell the read lacked is empty";
        EXPECT_EQ(grid->text(4, 1), "") << "outside the grid";
        EXPECT_EQ(grid->text(0, 0), "");
    }
    // The flag takes in the line's own heading or label: column 2 is painted with its heading, row
    // 3 without its label. Where they cross, at (3, 2), the later paint wins, so the cell expects
    // 7 and not 14.
    byRecords.paintColumn(2, 14, true);
    byRecords.paintRow(3, 7, false);
    EXPECT_EQ(byRecords.colourAt(0, 2), 14);
    EXPECT_EQ(byRecords.colourAt(1, 2), 14);
    EXPECT_EQ(byRecords.colourAt(3, 1), 7);
    EXPECT_EQ(byRecords.colourAt(3, 2), 7);
    EXPECT_EQ(byRecords.colourAt(2, 1), 0);
    EXPECT_EQ(byRecords.colourAt(3, 0), 0) << "the row's label keeps its colour";
}

// The count before is taken outside the inner block and the last one after it, so the lists and
// the grid are gone by then and what remains is memory not given back.
TEST(PreviewGrid, ManyRecordsTakeLittleMoreThanTheirTextsAndLeaveNothingBehind) {
    if (testing::kBuiltWithAddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator keeps what is freed";
    constexpr int kRecords = 200000;
    const long long before = bytesInUse();
    long long texts = 0, cells = 0;
    {
        std::vector<std::string> labels, columns;
        for (int r = 1; r <= kRecords; ++r) labels.push_back(std::to_string(r));
        // The outer loop runs over the fields, so the texts come column after column, as
        // setContents() expects them. Record 200000 has 200000 % 1000 = 0 and so ends in "op0.5".
        for (const char* prefix : {"", "op"})
            for (int r = 1; r <= kRecords; ++r) columns.push_back(prefix + std::to_string(r % 1000) + ".5");
        for (const auto* list : {&labels, &columns})
            for (const std::string& t : *list) texts += static_cast<long long>(t.size());
        cells = static_cast<long long>(labels.size() + columns.size());
        PreviewGrid grid;
        // Moved in, because a second copy of the texts held by the test would count towards the
        // bytes shown.
        grid.setContents({"Width", "Note"}, std::move(labels), std::move(columns));
        ASSERT_EQ(grid.rows(), kRecords + 1);
        EXPECT_EQ(grid.text(kRecords, 2), "op0.5");
        const long long shown = bytesInUse() - before;
        // Eight bytes a cell are allowed beyond the characters: with 200000 labels and 400000
        // cells that is 4,800,000 bytes. A std::string object for each cell would exceed it.
        EXPECT_LT(shown, texts + 8 * cells)
            << shown << " bytes for " << texts << " bytes of text in " << cells << " cells";
    }
    // The bound is 1,048,576 bytes. The labels alone hold 1,088,895 characters, so keeping even
    // those would fail here.
    EXPECT_LT(bytesInUse() - before, 1LL << 20) << "what the preview took stays taken";
}

}  // namespace
}  // namespace vg::tapline
