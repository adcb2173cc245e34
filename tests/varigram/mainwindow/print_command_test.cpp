// The main window's print button, File > Print Graph and the toolbar's print button: the print
// options open for the chart part shown, Cancel prints nothing and leaves the program idle, OK
// prints through the runner into the PDF file; too little data is refused first. File > Print
// Data prints the data table through its own options; File > Print Multiple opens the pages of
// several charts with the open chart in its list.
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "tests/varigram/mainwindow/tools_fixture.h"
#include "tests/varigram/printing/print_checks.h"
#include "varigram/model/core_state.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

class PrintCommandTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        resetPrintSettings();
        resetPrintOptionsServices();
        setPrintingPrinter(nullptr);
        pdf = folder + "/printed.pdf";
        programPrinter().PrintToPdf(QString::fromStdString(pdf));
    }
    void TearDown() override {
        resetPrintSettings();
        ToolsTest::TearDown();
    }
    bool printed() const { return QFile::exists(QString::fromStdString(pdf)); }
    // Which chart part option the print options showed selected (-1: none).
    static int selectedPart(QWidget& dialog) {
        for (int i = 0; i < 4; ++i)
            if (dialog.findChild<QRadioButton*>(QStringLiteral("optgtype(%1)").arg(i))->isChecked()) return i;
        return -1;
    }
    std::string pdf;
};

TEST_F(PrintCommandTest, CancelPrintsNothingAndLeavesTheProgramIdle) {
    open({10.5f, 12, 11, 9.5f, 13}, {}, chart_type::kSingleMeasurements);
    int busyMeanwhile = -1;
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdcan"),
                        [&](QWidget&) { busyMeanwhile = coreState().BusyState; });
    ModalAnswer runner(QStringLiteral("frmcanprint"), QString());
    find<QPushButton>(QStringLiteral("cmdPrint"))->click();
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(busyMeanwhile, 7);
    EXPECT_EQ(runner.count(), 0);
    EXPECT_EQ(coreState().blnNeedsRedraw, 0);
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_FALSE(printed());
}

TEST_F(PrintCommandTest, PrintGraphOpensOnThePartShownAndOkPrintsIt) {
    open({10.5f, 12, 11, 9.5f, 13}, {}, chart_type::kSingleMeasurements);
    // The side graph shows the data part of single measurements: the part printed last goes.
    printSettings().intPrintChartPart = 1;
    int shownPart = -2;
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdok"),
                        [&](QWidget& dialog) { shownPart = selectedPart(dialog); });
    ModalAnswer runner(QStringLiteral("frmcanprint"), QString());
    item("mnufileitem_15")->trigger();
    EXPECT_EQ(shownPart, 0);
    EXPECT_EQ(runner.count(), 1);
    EXPECT_EQ(workingChart().GType, 0);
    EXPECT_EQ(coreState().BusyState, 0);
    ASSERT_TRUE(printed());
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the page was not read";
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(PrintCommandTest, ChartsShownTogetherInTheChartWindowAreOfferedTogether) {
    open({10.5f, 12, 11, 9.5f, 13}, {}, chart_type::kSingleMeasurements);
    SaveSetting("Varigram", "Graphs", "ShowChartsTogether", "-1");
    int shownPart = -2;
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdcan"),
                        [&](QWidget& dialog) { shownPart = selectedPart(dialog); });
    find<QPushButton>(QStringLiteral("cmdPrint"))->click();
    EXPECT_EQ(shownPart, 3);
}

TEST_F(PrintCommandTest, PrintDataShowsTheDataOptionsAndOkPrintsTheTableOfTheChart) {
    open({10.5f, 12, 11, 9.5f, 13}, {}, chart_type::kSingleMeasurements);
    EXPECT_TRUE(item("mnufileitem_16")->isEnabled());
    int busyMeanwhile = -1;
    ModalAnswer options(QStringLiteral("frmPDatOpt"), QStringLiteral("cmdOK"),
                        [&](QWidget&) { busyMeanwhile = coreState().BusyState; });
    ModalAnswer runner(QStringLiteral("frmcanprint"), QString());
    item("mnufileitem_16")->trigger();
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(busyMeanwhile, 7);
    EXPECT_EQ(runner.count(), 1);
    EXPECT_EQ(coreState().BusyState, 0);
    ASSERT_TRUE(printed());
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the page was not read";
    const std::string text = pdfPageText(pdf, 1);
    for (const char* words : {"Label", "Data", "9.5", "Page 1"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
}

TEST_F(PrintCommandTest, TooLittleDataIsRefusedBeforeTheOptions) {
    // One point in a split cannot make a chart.
    open({10.5f, 12}, [](WorkingChart& c) {
        c.SplitP = 2;
        c.Split[1] = 1;
        c.Split[2] = 2;
    });
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdcan"));
    find<QPushButton>(QStringLiteral("cmdPrint"))->click();
    EXPECT_EQ(options.count(), 0);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].rfind("You have attempted to print the graph.", 0), 0u) << prompts()[0];
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(PrintCommandTest, PrintMultipleOpensThePagesWithTheOpenChartListed) {
    open({10.5f, 12, 11, 9.5f, 13}, {}, chart_type::kSingleMeasurements);
    QAction* multiple = item("mnufileitem_17");
    EXPECT_EQ(multiple->text(), QStringLiteral("Print &Multiple ..."));
    EXPECT_TRUE(multiple->isEnabled());
    QStringList listed;
    ModalAnswer window(QStringLiteral("frmMultiPrint"), QStringLiteral("cmdCan"), [&](QWidget& shown) {
        auto* list = shown.findChild<QListWidget*>(QStringLiteral("lstCharts"));
        for (int i = 0; list && i < list->count(); ++i) listed << list->item(i)->text();
    });
    multiple->trigger();
    EXPECT_EQ(window.count(), 1);
    // The chart and its ranges, under the tab's caption.
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[1].endsWith(QStringLiteral(" (Ranges)"))) << listed[1].toStdString();
    EXPECT_TRUE(listed[1].startsWith(listed[0])) << listed[0].toStdString();
    EXPECT_FALSE(printed());
}

}  // namespace
}  // namespace vg::testing
