// The print-job runner on a fake printer: the jobs by number, the window's texts, and how a job
// ends: its document ended, abandoned on Cancel, abandoned after its message on an error.
#include "varigram/printing/logic/print_job_runner.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/printing/logic/fake_printer.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/printing/logic/print_settings.h"

namespace vg::testing {
namespace {

TEST(PrintJobText, TheWindowNamesEachJob) {
    struct Case {
        Integer code;
        const char* text;
    } cases[] = {{kPrintJobChart, "Graph:"},
                 {kPrintJobScatterPlot, "Scatter Plot:"},
                 {kPrintJobDataTable, "Data:"},
                 {kPrintJobMultiplePages, "Multiple:"},
                 {kPrintJobHistogram, "Frequency Diagram/Histogram:"},
                 {kPrintJobSeveralCharts, "Multiple Charts"},
                 {9, ""}};
    // Code 9 belongs to no job in the table and gives an empty text instead of an error.
    for (const Case& c : cases) EXPECT_EQ(PrintJobText(c.code), c.text) << c.code;
    EXPECT_EQ(PrintingCaption(kPrintJobChart), "Printing Graph:");
}

TEST(PageProgressText, TheCopyIsNamedOnlyWhenThereAreSeveral) {
    // The first call is for a single copy, so the text stops at the page number; the next names
    // copy 2.
    EXPECT_EQ(PageProgressText(3, 1, 1), "Page: 3");
    EXPECT_EQ(PageProgressText(3, 2, 2), "Page: 3 (Copy: 2)");
    EXPECT_EQ(CopyProgressText(1, 1), "");
}

class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() { resetDrawingState(); }
    ~RunnerTest() override {
        // The job table outlives a test, and the jobs set below hold references to locals of their
        // test. Removing them keeps a later run from calling into a finished function.
        for (Integer code : {Integer(7), Integer(8)}) SetPrintJob(code, {});
        resetDrawingState();
    }
    void run(Integer code) { RunPrintJob(code, printer, window, "Line 3"); }

    RecordingWindows boxes;
    FakePrinter printer;
    RecordingRunnerWindow window;
};

TEST_F(RunnerTest, AJobsDocumentEndsWithItsPagesAndTheDrawingAsksTheWindowMeanwhile) {
    bool goesOnDuringTheJob = false;
    SetPrintJob(7, [&](PrintJobRun& job) {
        job.Document().Page().Print("one");
        job.Document().NewPage();
        job.Document().Page().Print("two");
        // Tested before it is called, so a callback that was not set makes the result false
        // instead of being invoked.
        goesOnDuringTheJob = drawingState().printJobGoesOn && drawingState().printJobGoesOn();
        // The answer has to change while the job is running, which shows that the callback asks
        // the window anew and does not keep its first answer.
        window.cancelled = true;
        goesOnDuringTheJob = goesOnDuringTheJob && !drawingState().printJobGoesOn();
        // Taken back before the job returns, since the document is expected to end normally.
        window.cancelled = false;
    });
    run(7);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.last().name, "Line 3");
    EXPECT_TRUE(printer.last().ended);
    EXPECT_FALSE(printer.last().abandoned);
    EXPECT_EQ(printer.last().pageCount(), 2);
    EXPECT_TRUE(goesOnDuringTheJob);
    EXPECT_FALSE(drawingState().printJobGoesOn);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(RunnerTest, CancelAbandonsTheDocumentWithoutAWord) {
    window.cancelAtMessageRun = 1;
    bool after = false;
    SetPrintJob(7, [&](PrintJobRun& job) {
        job.Document().Page().Print("one");
        // On Cancel this call does not return to the job, so the line after it is not reached and
        // `after` stays false.
        job.LetMessagesRunAndCheck(1);
        after = true;
    });
    run(7);
    EXPECT_FALSE(after);
    EXPECT_TRUE(printer.last().abandoned);
    EXPECT_FALSE(printer.last().ended);
    EXPECT_TRUE(boxes.boxes.empty());
}

// The error raised inside the job does not leave RunPrintJob: it becomes one message box with the
// error's text, and the run returns normally.
TEST_F(RunnerTest, AFailedJobIsAbandonedAfterItsMessageAndTheNextJobPrintsAlone) {
    SetPrintJob(7, [](PrintJobRun& job) {
        job.Document().Page().Print("half a page");
        raiseError(482, "Printer error");
    });
    run(7);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].prompt, "Printer error");
    EXPECT_EQ(boxes.boxes[0].buttons, kBoxExclamation + 4096);
    EXPECT_TRUE(printer.last().abandoned);
    SetPrintJob(8, [](PrintJobRun& job) { job.Document().Page().Print("whole page"); });
    run(8);
    // The abandoned document stays first in the list. The second holds "whole page" alone, so
    // nothing of the half page was carried over.
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_TRUE(printer.last().ended);
    EXPECT_EQ(printer.last().textsOf(1), std::vector<std::string>{"whole page"});
}

TEST_F(RunnerTest, SeveralChartsSayTheyCannotPrintAndAnUnknownOrRemovedJobDoesNothing) {
    run(kPrintJobSeveralCharts);
    EXPECT_EQ(boxes.prompts(),
              std::vector<std::string>{"The printing routine for the new multiple charts is not yet written."});
    // This job would start a document if it ran, so the empty document list below proves that
    // setting an empty function removed it.
    SetPrintJob(7, [](PrintJobRun& job) { job.Document(); });
    SetPrintJob(7, {});
    run(7);
    run(12);
    EXPECT_TRUE(printer.documents.empty());
    // The one box is from the several-charts job; the removed job 7 and the unknown job 12 added
    // none.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
}  // namespace vg::testing
