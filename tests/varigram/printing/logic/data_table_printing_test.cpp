// Print job 2 on a fake printer: the blocks and bands laid out for the page, the texts of the
// values, the labels and data table of a p chart and of 5,000 points, the sub-group table with
// log numbers, tables too wide or too tall for the page going on over pages, Cancel, and errors
// shown with the document abandoned. The fake printer's text is half the font size wide and as
// high as the font size, so a 10-point character is 100 twips wide and 200 twips high.
#include "varigram/printing/logic/data_table_printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/recording_windows.h"
#include "tests/varigram/printing/logic/data_table_fixture.h"
#include "tests/varigram/printing/logic/fake_printer.h"
#include "varigram/model/working_chart.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// ---- Layout ------------------------------------------------------------------------------

TEST(LayOutDataBlocks, BlocksAcrossFollowThePointsAndThePage) {
    // A page 15840 twips wide and 30 rows of 300 twips high; blocks 3000 wide with their gap
    // of 1701 between them: three fit across.
    struct Case {
        const char* what;
        Single width;
        Single height;
        Single blockWidth;
        Long points;
        Integer rows;
        Integer across;
        Single left;
    } cases[] = {
        {"10 points: one block, centred", 15840, 9000, 3000, 10, 30, 1, 6420},
        {"more than a page: all three", 15840, 9000, 3000, 100, 30, 3, (15840 - 9000 - 3402) / 2.0f},
        {"two blocks full to the last row: two", 15840, 9000, 3000, 58, 30, 2, (15840 - 6000 - 1701) / 2.0f},
        {"one block full to the last row: one", 15840, 9000, 3000, 29, 30, 1, 6420},
        {"a block wider than the page: one from the left edge", 15840, 9000, 20000, 100, 30, 1, 0},
        {"a page lower than two rows: a heading and one point", 15840, 400, 3000, 100, 2, 3,
         (15840 - 9000 - 3402) / 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DataBlockLayout layout = LayOutDataBlocks(c.width, c.height, 300, c.blockWidth, c.points);
        EXPECT_EQ(layout.rowsPerBlock, c.rows);
        EXPECT_EQ(layout.blocksAcross, c.across);
        EXPECT_FLOAT_EQ(layout.firstLeft, c.left);
    }
}

TEST(LayOutSubgroupBands, ColumnsAndBandsAreAtLeastOneAndNoMoreThanTheSubgroups) {
    struct Case {
        const char* what;
        Single columnWidth;
        Single tableHeight;
        Long subgroups;
        Integer columns;
        Integer bands;
        Single left;
    } cases[] = {
        {"thirteen columns of 1200 fill 15600", 1200, 2000, 40, 13, 3, (15840 - 15600) / 2.0f},
        {"three sub-groups: three columns, centred", 1200, 2000, 3, 3, 3, (15840 - 3600) / 2.0f},
        {"a column wider than the page: one", 20000, 2000, 40, 1, 3, 0},
        {"a table taller than the page: one band", 1200, 12000, 40, 13, 1, (15840 - 15600) / 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SubgroupBandLayout layout =
            LayOutSubgroupBands(15840, 9000, 300, c.columnWidth, c.tableHeight, c.subgroups);
        EXPECT_EQ(layout.columnsPerBand, c.columns);
        EXPECT_EQ(layout.bandsPerPage, c.bands);
        EXPECT_FLOAT_EQ(layout.firstLeft, c.left);
    }
}

TEST(DataTableValueText, NoValueIsXAndAQuestionedValueIsMarked) {
    EXPECT_EQ(DataTableValueText(7, kTrue), "7");
    EXPECT_EQ(DataTableValueText(7.5f, 1), "7.5?");
    EXPECT_EQ(DataTableValueText(7.5f, 0), "X");
}

TEST(SetDataTablePrintFont, EachSizeIsPlainArial) {
    const Single sizes[] = {6, 8.25f, 10, 12};
    for (Integer option = 0; option <= 3; ++option) {
        dataTablePrintFont().bold = true;
        SetDataTablePrintFont(option);
        EXPECT_EQ(dataTablePrintFont().size, sizes[option]);
        EXPECT_EQ(dataTablePrintFont().name, "Arial");
        EXPECT_FALSE(dataTablePrintFont().bold);
    }
}

// ---- The job -----------------------------------------------------------------------------

class DataTablePrintTest : public ::testing::Test {
protected:
    DataTablePrintTest() {
        resetPrintSettings();
        SetDataTablePrintFont(2);
    }
    ~DataTablePrintTest() override { workingChart() = WorkingChart{}; }

    PrintedDocument& print(const WorkingChart& chart) {
        workingChart() = chart;
        RunPrintJob(kPrintJobDataTable, printer, window, "Line 3");
        return printer.last();
    }
    // The frames drawn on the page, in device pixels.
    static std::vector<const DrawCall*> frames(const PrintedDocument& d, int page) {
        std::vector<const DrawCall*> out;
        for (const DrawCall* c : d.callsOf(page))
            if (c->kind == DrawCall::Kind::Line && c->shape == LineShape::Box) out.push_back(c);
        return out;
    }
    // Every text of every page, in order.
    static std::vector<std::string> allTexts(const PrintedDocument& d) {
        std::vector<std::string> out;
        for (int p = 1; p <= d.pageCount(); ++p)
            for (const std::string& t : d.textsOf(p)) out.push_back(t);
        return out;
    }
    // The labels "<prefix>n" of the document, in the order printed.
    static std::vector<int> labelsPrinted(const PrintedDocument& d, const std::string& prefix) {
        std::vector<int> out;
        for (const std::string& t : allTexts(d))
            if (t.rfind(prefix, 0) == 0) out.push_back(std::stoi(t.substr(prefix.size())));
        return out;
    }
    static std::vector<int> oneTo(int n) {
        std::vector<int> out;
        for (int i = 1; i <= n; ++i) out.push_back(i);
        return out;
    }

    RecordingWindows boxes;
    FakePrinter printer;
    RecordingRunnerWindow window;
};

TEST_F(DataTablePrintTest, APChartOfTenPointsIsOneCentredBlockOfThreeColumnsOnOnePage) {
    const PrintedDocument& d = print(rejectsChart());
    EXPECT_TRUE(d.ended);
    ASSERT_EQ(d.pageCount(), 1);
    const std::vector<std::string> texts = d.textsOf(1);
    const std::vector<std::string> head(texts.begin(), texts.begin() + 7);
    EXPECT_EQ(head,
              (std::vector<std::string>{"Line 3 rejects", "Label", "Defectives", "Sample Size", "Day 1", "10", "50"}));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "X"), 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "9?"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "50?"), texts.end());
    EXPECT_EQ(texts.back(), "Page 1");

    // One frame of a heading and ten rows, in the middle of the page's width.
    const std::vector<const DrawCall*> frame = frames(d, 1);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_NEAR(frame[0]->x1 + frame[0]->x2, 3300, 1);
    EXPECT_EQ(frame[0]->drawWidth, 3);
    const double rowPixels = (200 + 56.7) / 4.8;
    EXPECT_NEAR(frame[0]->y2 - frame[0]->y1, 11 * rowPixels, 0.5);
    // Below the title line: twice the table text's height and the title's (13 points).
    EXPECT_NEAR(frame[0]->y1, (2 * 200 + 260) / 4.8, 0.5);
    // The page number ends 56.7 twips from the right edge, at the foot of the page.
    const DrawCall* number = d.textOn(1, "Page 1");
    EXPECT_NEAR(number->x1, (15840 - 56.7 - 600) / 4.8, 0.5);
    EXPECT_NEAR(number->y1, (12240 - 200) / 4.8, 0.5);
    EXPECT_EQ(number->font.name, "Arial");
    EXPECT_FLOAT_EQ(number->font.size, 10);
    EXPECT_EQ(window.pages.front(), "Page: 1");
}

// Without column descriptions, the default, the p and u tables printed blank headings where the
// data grid shows its own.
TEST_F(DataTablePrintTest, ChartsWithoutColumnDescriptionsAreHeadedAsTheDataGridHeadsThem) {
    const struct {
        Integer type;
        std::vector<std::string> headings;
    } cases[] = {
        {chart_type::kP, {"Label", "Sample size", "Defectives"}},
        {chart_type::kU, {"Label", "Defects", "Interval length"}},
        {chart_type::kC, {"Label", "Data"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        WorkingChart chart = chartOfPoints(c.type, 10);
        chart.strpuColDescription[0].clear();
        chart.strpuColDescription[1].clear();
        const std::vector<std::string> texts = print(chart).textsOf(1);
        ASSERT_GT(texts.size(), c.headings.size());
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 1 + long(c.headings.size())), c.headings);
    }
}

TEST_F(DataTablePrintTest, AnEmptyTitlePrintsNoneAndTheTableStartsHalfAsLow) {
    WorkingChart c = rejectsChart();
    c.Title[0].clear();
    const PrintedDocument& d = print(c);
    EXPECT_EQ(d.textsOf(1).front(), "Label");
    EXPECT_NEAR(frames(d, 1).front()->y1, 200 / 4.8, 0.5);
}

TEST_F(DataTablePrintTest, FiveThousandPointsFillPagesOfFiveBlocksAndEachPointComesOnce) {
    const PrintedDocument& d = print(chartOfPoints(chart_type::kSingleMeasurements, 5000));
    EXPECT_TRUE(d.ended);
    // 42 points a block (43 rows of 256.7 twips in 11180), five blocks of 1426.8 twips and their
    // gaps across: 210 points a page, and 170 on the last.
    ASSERT_EQ(d.pageCount(), 24);
    EXPECT_EQ(labelsPrinted(d, "Day "), oneTo(5000));
    for (int p = 1; p <= d.pageCount(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(d.textsOf(p).front(), "Line 3 rejects");
        EXPECT_EQ(d.textsOf(p).back(), "Page " + std::to_string(p));
        EXPECT_EQ(frames(d, p).size(), 5u);
    }
    // The last block holds the last two points under its heading.
    const DrawCall* last = frames(d, 24).back();
    EXPECT_NEAR(last->y2 - last->y1, 3 * (200 + 56.7) / 4.8, 0.5);
    EXPECT_EQ(window.pages.back(), "Page: 24");
}

TEST_F(DataTablePrintTest, ATableWiderThanThePageGoesOnOverPagesOfOneBlock) {
    WorkingChart c = chartOfPoints(chart_type::kSingleMeasurements, 100);
    c.HAxL[3] = std::string(200, 'W');
    const PrintedDocument& d = print(c);
    ASSERT_EQ(d.pageCount(), 3);
    for (int p = 1; p <= 3; ++p) {
        ASSERT_EQ(frames(d, p).size(), 1u);
        EXPECT_EQ(frames(d, p)[0]->x1, 0);
    }
    std::vector<int> labels = labelsPrinted(d, "Day ");
    std::vector<int> expected = oneTo(100);
    expected.erase(expected.begin() + 3);
    EXPECT_EQ(labels, expected);
}

TEST_F(DataTablePrintTest, ASubgroupTableShowsEachSubgroupWithItsLogNumbersAndValues) {
    const PrintedDocument& d = print(subgroupChart(3, true));
    ASSERT_EQ(d.pageCount(), 1);
    const std::vector<std::string> texts = d.textsOf(1);
    const std::vector<std::string> first(texts.begin(), texts.begin() + 14);
    EXPECT_EQ(first, (std::vector<std::string>{"Fill weights", "Week 1", "Log", "Value", "L0", "100", "L1", "101", "L2",
                                               "102", "L3", "103", "L4", "104"}));
    EXPECT_EQ(texts.back(), "Page 1");
    // Three columns side by side, centred: a heading row, a row for "Log" and "Value", five values.
    const std::vector<const DrawCall*> frame = frames(d, 1);
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_NEAR(frame[0]->x1 + frame[2]->x2, 3300, 1);
    EXPECT_NEAR(frame[0]->y2 - frame[0]->y1, 7 * (200 + 56.7) / 4.8, 0.5);
    // "Week 1" is centred over its column.
    const DrawCall* label = d.textOn(1, "Week 1");
    EXPECT_NEAR(label->x1 + 600 / 4.8 / 2, (frame[0]->x1 + frame[0]->x2) / 2, 1);
}

TEST_F(DataTablePrintTest, ManySubgroupsFillBandsOnPagesAndEachComesOnce) {
    WorkingChart c = subgroupChart(120, false);
    const PrintedDocument& d = print(c);
    EXPECT_TRUE(d.ended);
    EXPECT_GT(d.pageCount(), 1);
    EXPECT_EQ(labelsPrinted(d, "Week "), oneTo(120));
    const std::vector<std::string> first = d.textsOf(1);
    EXPECT_EQ(std::count(first.begin(), first.end(), "Value"), 0);
    for (int p = 1; p <= d.pageCount(); ++p) EXPECT_EQ(d.textsOf(p).back(), "Page " + std::to_string(p));
}

TEST_F(DataTablePrintTest, CancelAfterTheFirstPageAbandonsTheWholeDocument) {
    // 210 points a page, one message run each.
    window.cancelAtMessageRun = 215;
    const PrintedDocument& d = print(chartOfPoints(chart_type::kSingleMeasurements, 500));
    EXPECT_TRUE(d.abandoned);
    EXPECT_FALSE(d.ended);
    EXPECT_EQ(d.pageCount(), 2);
    EXPECT_EQ(window.messageRuns, 215);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(DataTablePrintTest, AnErrorWhileTheTableIsLaidOutIsShownAndTheDocumentAbandoned) {
    struct Case {
        const char* what;
        WorkingChart chart;
        int failingBreak;
        const char* message;
    };
    WorkingChart noSubgroupSize = subgroupChart(3, false);
    noSubgroupSize.NSam = -1;
    const Case cases[] = {
        {"the printer fails on the second page", chartOfPoints(chart_type::kSingleMeasurements, 500), 2,
         "Printer error"},
        {"a sub-group chart without a sub-group size", noSubgroupSize, 0,
         "A sub-group chart whose last sub-group index is -1 has no sub-group size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.boxes.clear();
        printer.failingBreak = c.failingBreak;
        const PrintedDocument& d = print(c.chart);
        EXPECT_TRUE(d.abandoned);
        EXPECT_FALSE(d.ended);
        EXPECT_EQ(boxes.prompts(), std::vector<std::string>{c.message});
    }
}

}  // namespace
}  // namespace vg::testing
