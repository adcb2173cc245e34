// Print job 0 on a fake printer: which partition's chart comes on which page for the selection,
// the copies and collation, two partitions a page and both chart parts, the comment pages, and
// Cancel between the pages and copies. A chart page is known by its title ("Line 3:3" for
// partition 3); a comment page ("C") by a comment's text.
#include "varigram/printing/logic/chart_printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/printing/logic/fake_printer.h"
#include "tests/varigram/printing/logic/print_fixture.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

class ChartPrintTest : public DrawingTest {
protected:
    ChartPrintTest() {
        resetChartDrawingServices();
        useNewUsersPrintSettings();
        chart() = fivePartitionChart();
    }
    ~ChartPrintTest() override {
        resetChartDrawingServices();
        resetPrintSettings();
        appState().options = ProgramOptions{};
    }

    void print(const std::string& selection, Integer copies = 1, bool collate = false) {
        printSettings().PrintJobType = kPrintJobChart;
        printSettings().strPrintSelection = selection;
        appState().options.PrintCopies = copies;
        appState().options.Collate = collate;
        RunPrintJob(kPrintJobChart, printer, window, "Line 3");
    }

    // Each page of the last document: its charts' partitions ("1", "1+2") or "C" for comments.
    std::vector<std::string> pages() {
        std::vector<std::string> out;
        const PrintedDocument& d = printer.last();
        for (int p = 1; p <= d.pageCount(); ++p) {
            std::string page;
            for (const std::string& text : d.textsOf(p)) {
                if (text == "Filter changed" || text == "New batch") {
                    page = "C";
                    break;
                }
                if (text.rfind("Line 3:", 0) == 0) page += (page.empty() ? "" : "+") + text.substr(7);
            }
            out.push_back(page);
        }
        return out;
    }
    const DrawCall* textOn(int page, const std::string& text) const {
        return printer.documents.back()->textOn(page, text);
    }

    FakePrinter printer;
    RecordingRunnerWindow window;
};

using Pages = std::vector<std::string>;

TEST_F(ChartPrintTest, TwoCopiesNotCollatedPrintEachPageTwiceThenTheCommentsTwice) {
    print("135", 2, false);
    ASSERT_TRUE(printer.last().ended);
    EXPECT_EQ(pages(), (Pages{"1", "1", "3", "3", "5", "5", "C", "C"}));
    EXPECT_EQ(window.pages, (std::vector<std::string>{"", "Page: 1 (Copy: 1)", "Page: 1 (Copy: 2)", "Page: 2 (Copy: 1)",
                                                      "Page: 2 (Copy: 2)", "Page: 3 (Copy: 1)", "Page: 3 (Copy: 2)",
                                                      "Pages: 4+ (Copy: 1)", "Pages: 4+ (Copy: 2)"}));
    EXPECT_TRUE(windows.boxes.empty());
    // The screen's drawing state again after the job.
    EXPECT_EQ(state().blnPrinting, 0);
    EXPECT_EQ(state().printer, nullptr);
}

TEST_F(ChartPrintTest, TwoCopiesCollatedPrintTheWholeSetTwice) {
    print("135", 2, true);
    EXPECT_EQ(pages(), (Pages{"1", "3", "5", "C", "1", "3", "5", "C"}));
}

TEST_F(ChartPrintTest, TheSelectionsOrderIsThePrintingOrder) {
    print("31");
    EXPECT_EQ(pages(), (Pages{"3", "1", "C"}));
}

TEST_F(ChartPrintTest, TwoPartitionsAPageShareTheirPagesUpperAndLower) {
    printSettings().blnTwoPartitionsPerPage = true;
    print("123");
    EXPECT_EQ(pages(), (Pages{"1+2", "3", "C"}));
    const DrawCall* upper = textOn(1, "Line 3:1");
    const DrawCall* lower = textOn(1, "Line 3:2");
    ASSERT_TRUE(upper != nullptr && lower != nullptr);
    EXPECT_LT(upper->y1, 2550 / 2);
    EXPECT_GT(lower->y1, 2550 / 2);
    EXPECT_EQ(window.details,
              (std::vector<std::string>{"", "Partition: 1", "Partition: 2", "Partition: 3", "Comments"}));
}

TEST_F(ChartPrintTest, BothChartPartsShareEachPageAndTwoAPageGivesWayToThem) {
    chart().NumPartitions = 1;
    printSettings().blnPrintBothCharts = true;
    printSettings().blnTwoPartitionsPerPage = true;
    appState().options.PrintComments = false;
    print("1");
    ASSERT_EQ(printer.last().pageCount(), 1);
    const DrawCall* upper = textOn(1, "Line 3");
    const DrawCall* lower = textOn(1, "Ranges");
    ASSERT_TRUE(upper != nullptr && lower != nullptr);
    EXPECT_LT(upper->y1, lower->y1);
    EXPECT_GT(lower->y1, 2550 / 2);
    EXPECT_FALSE(printSettings().blnTwoPartitionsPerPage);
    // The window names the part each drawing shows; the shown part comes back.
    ASSERT_EQ(window.details.size(), 3u);
    EXPECT_FALSE(window.details[1].empty());
    EXPECT_NE(window.details[1], window.details[2]);
}

TEST_F(ChartPrintTest, CommentPagesOnlyForCommentsInThePrintedRangeAndOnlyWhenAsked) {
    print("3");
    EXPECT_EQ(pages(), (Pages{"3"}));
    appState().options.PrintComments = false;
    print("15");
    EXPECT_EQ(pages(), (Pages{"1", "5"}));
}

TEST_F(ChartPrintTest, TheCommentPageNamesThePointsAndBreaksTheCommentsLines) {
    print("5");
    ASSERT_EQ(pages(), (Pages{"5", "C"}));
    const std::vector<std::string> texts = printer.last().textsOf(2);
    EXPECT_EQ(texts, (std::vector<std::string>{"Line 3", "Day 46", "New batch", "of caps"}));
    const DrawCall* label = textOn(2, "Day 46");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->font.bold && label->font.underline);
    EXPECT_FALSE(textOn(2, "New batch")->font.bold);
}

TEST_F(ChartPrintTest, CommentsThatFillAPageGoOnOnTheNext) {
    for (Long i = 0; i <= 49; ++i) chart().Comments[i] = "Checked" + std::string(1, kCommentLineEnd) + "by the shift";
    // The range runs from the first partition's first point to the last one's last: 50 points,
    // each with its label, its two lines and a blank line, about 75 lines to a page.
    print("15");
    const PrintedDocument& d = printer.last();
    ASSERT_EQ(d.pageCount(), 5);
    int labels = 0;
    for (int p = 3; p <= d.pageCount(); ++p)
        for (const std::string& t : d.textsOf(p)) labels += t.rfind("Day ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(labels, 50);
    for (const DrawCall& c : d.page.calls) {
        if (c.kind != DrawCall::Kind::Text) continue;
        EXPECT_LE(c.y1 + d.page.extentOf(c.text).height, 2550) << c.text;
    }
}

TEST_F(ChartPrintTest, CancelIsSeenBetweenTheCopiesOfAPage) {
    // Each chart lets the window's messages run five times; Cancel comes in the first chart's.
    window.cancelAtMessageRun = 3;
    print("135", 2, false);
    EXPECT_TRUE(printer.last().abandoned);
    EXPECT_FALSE(printer.last().ended);
    EXPECT_EQ(printer.last().pageCount(), 1);
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(ChartPrintTest, CancelAfterTheFirstSetStopsBeforeItsComments) {
    window.cancelAtMessageRun = 15;
    print("135", 2, true);
    EXPECT_TRUE(printer.last().abandoned);
    EXPECT_EQ(pages(), (Pages{"1", "3", "5"}));
}

TEST_F(ChartPrintTest, APrinterThatRefusesTheOrientationPrintsInItsOwn) {
    appState().options.OrientCode = kPortrait;
    printer.refusedOrientation = kPortrait;
    print("1");
    EXPECT_EQ(appState().options.OrientCode, kPrinterOwnOrientation);
    EXPECT_TRUE(printer.last().ended);
    printer.refusedOrientation = 0;
    appState().options.OrientCode = kPortrait;
    print("1");
    EXPECT_EQ(printer.orientation, kPortrait);
}

}  // namespace
}  // namespace vg::testing
