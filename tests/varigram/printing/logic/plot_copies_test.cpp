// The copies of a single plot (the scatter plot, the histogram) on a fake printer: a document
// for each copy on a printer, pages of one document on a printer that writes a file, the copy
// shown in the runner's window, the printer's state while drawing, and Cancel heeded between
// copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/printing/logic/fake_printer.h"
#include "tests/varigram/printing/logic/print_fixture.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/multiple_printing.h"
#include "varigram/printing/logic/print_settings.h"

namespace vg::testing {
namespace {

constexpr Integer kTestJob = 90;

class PlotCopiesTest : public DrawingTest {
protected:
    PlotCopiesTest() {
        useNewUsersPrintSettings();
        SetPrintJob(kTestJob, [this](PrintJobRun& run) {
            PrintPlotCopies(run, [this](DrawingTarget& page) {
                EXPECT_TRUE(drawingState().printing());
                EXPECT_EQ(drawingState().printer, &page);
                EXPECT_EQ(page.FontName(), "arial");
                page.Print("copy " + std::to_string(++drawn));
            });
        });
    }
    ~PlotCopiesTest() override {
        SetPrintJob(kTestJob, {});
        resetPrintSettings();
        appState().options = ProgramOptions{};
    }
    void print(Integer copies) {
        appState().options.PrintCopies = copies;
        RunPrintJob(kTestJob, printer, window, "Plot");
    }
    FakePrinter printer;
    RecordingRunnerWindow window;
    int drawn = 0;
};

TEST_F(PlotCopiesTest, EachCopyIsADocumentOnAPrinterAndAPageInAFile) {
    print(3);
    ASSERT_EQ(printer.documents.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(printer.documents[i]->ended) << i;
        EXPECT_EQ(printer.documents[i]->pageCount(), 1) << i;
        EXPECT_EQ(printer.documents[i]->textsOf(1), std::vector<std::string>{"copy " + std::to_string(i + 1)});
    }
    EXPECT_EQ(window.pages, (std::vector<std::string>{"Page: 1 (Copy: 1)", "Page: 1 (Copy: 2)", "Page: 1 (Copy: 3)"}));
    EXPECT_FALSE(drawingState().printing());
    EXPECT_EQ(drawingState().printer, nullptr);

    printer.documents.clear();
    printer.writesFile = true;
    drawn = 0;
    print(3);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_TRUE(printer.last().ended);
    EXPECT_EQ(printer.last().pageCount(), 3);
    EXPECT_EQ(printer.last().textsOf(3), std::vector<std::string>{"copy 3"});

    printer.documents.clear();
    printer.writesFile = false;
    print(1);
    EXPECT_EQ(window.pages.back(), "Page: 1");
}

TEST_F(PlotCopiesTest, CancelAfterTheFirstCopyPrintsNoMore) {
    window.cancelAtMessageRun = 1;
    print(3);
    EXPECT_EQ(drawn, 1);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_TRUE(printer.last().abandoned);
}

}  // namespace
}  // namespace vg::testing
