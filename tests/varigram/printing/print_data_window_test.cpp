// The data table's print options window over a fake printer (the size kept at once, Cancel
// printing nothing, OK printing in the size chosen), and data tables printed through it into PDF
// files read back with poppler's pdftotext and pdftoppm: a p chart of ten points and a chart of
// 5,000 points. The page pictures, and under Xvfb the window, are left in $VG_SCREENSHOT_DIR (or
// $VG_PICTURE_DIR, default the temporary folder) for a look by eye.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>
#include <regex>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/printing/logic/data_table_fixture.h"
#include "tests/varigram/printing/logic/fake_printer.h"
#include "tests/varigram/printing/print_checks.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/frmpdatopt.h"
#include "varigram/printing/logic/data_table_printing.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"

namespace vg::testing {
namespace {

// The columns of the page picture that hold ink above the row: the first and the last.
std::pair<int, int> inkColumns(const QImage& page, int belowRow) {
    // A page without ink leaves these start values as they are, so the result is {width, -1} with
    // first greater than last. ASSERT_LT(first, last) in a caller catches that.
    int first = page.width(), last = -1;
    // Row belowRow itself is not read, so it may be at most page.height(). The mask drops the
    // alpha byte and compares the colour alone.
    for (int y = 0; y < belowRow; ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xffffff) != 0xffffff) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

int occurrences(const std::string& text, const std::regex& pattern) {
    // Counts matches that do not overlap, repeated ones included. With "Day \\d+" the text "Day 1
    // Day 12" gives 2, since the digits are taken greedily.
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// Each test starts with a rejects chart in slot 0, default options except the data size, and a
// fake printer in place of the real one. The destructor puts the shared program state back, so the
// tests do not depend on their order.
class PrintDataWindowTest : public ::testing::Test {
protected:
    // The settings that were installed before are held in kept_ while settings in memory stand in
    // for them; the destructor installs them again.
    PrintDataWindowTest() : kept_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        // mkdtemp writes the folder's real name over the six X's, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/vg-print-data-test-XXXXXX";
        folder = mkdtemp(pattern);
        resetCoreState();
        resetChartSlots();
        resetPrintSettings();
        promptkit::setUnattended(true);
        appState().options = ProgramOptions{};
        // Set after the options are reset, which would otherwise overwrite it. The value differs
        // from the sizes 3 and 0 that later tests choose, so a change shows.
        appState().options.PrintDataSize = 2;
        setPrintingPrinter(&printer);
        workingChart() = rejectsChart();
        coreState().intCurrentChartSlot = 0;
        // The slot is filled from the working chart, so a test that replaces workingChart() has to
        // store it again before printing.
        StoreChartInSlot(0);
    }
    ~PrintDataWindowTest() override {
        // The installed pointer leads to the member printer, which is destroyed once this body has
        // run, so it is withdrawn first.
        setPrintingPrinter(nullptr);
        promptkit::setUnattended(false);
        resetPrintSettings();
        appState().options = ProgramOptions{};
        workingChart() = WorkingChart{};
        installUserSettings(kept_);
        std::filesystem::remove_all(folder);
    }
    // Shows the window and answers it with the button after before has worked it.
    void answer(const char* button, std::function<void(QWidget&)> before = {}) {
        // Must exist before the window is shown, because it works by catching the window's Show
        // event. The button is then clicked from inside the modal call on the next line, which
        // could not return otherwise.
        ModalAnswer window(QStringLiteral("frmPDatOpt"), QString::fromLatin1(button), std::move(before));
        ShowPrintDataOptions(nullptr);
        EXPECT_EQ(window.count(), 1);
    }
    static void choose(QWidget& window, int option) {
        window.findChild<QRadioButton*>(QStringLiteral("optSize(%1)").arg(option))->click();
    }

    RecordingWindows ports;
    FakePrinter printer;
    std::string folder;

private:
    std::shared_ptr<UserSettings> kept_;
};

TEST_F(PrintDataWindowTest, TheWindowShowsTheSizeKeptAndThePrinter) {
    QString caption, printerText, port;
    // Both start at the value the test does not expect, so it fails if the lambda is never run.
    bool regular = false, pagesShown = true;
    qreal largeSample = 0;
    answer("cmdCan", [&](QWidget& window) {
        caption = window.windowTitle();
        regular = window.findChild<QRadioButton*>(QStringLiteral("optSize(2)"))->isChecked();
        largeSample = window.findChild<QRadioButton*>(QStringLiteral("optSize(3)"))->font().pointSizeF();
        printerText = window.findChild<QLabel*>(QStringLiteral("lblprinter"))->text();
        port = window.findChild<QLabel*>(QStringLiteral("lblport"))->text();
        // Read while the window is open: in a closed window isVisible() is false for every child,
        // and the check would prove nothing.
        pagesShown = window.findChild<QLabel*>(QStringLiteral("lblPages"))->isVisible();
    });
    EXPECT_EQ(caption, QStringLiteral("Print Data"));
    EXPECT_TRUE(regular);
    EXPECT_DOUBLE_EQ(largeSample, 12);
    EXPECT_EQ(printerText, QStringLiteral("Printer is Office laser"));
    EXPECT_EQ(port, QStringLiteral("Port is ipp://office/laser"));
    EXPECT_FALSE(pagesShown);
}

// The window was sized with the page count's line before that line was hidden: a strip stood
// empty above its buttons. It fits the lines it shows, also when the printer's port is not known.
TEST_F(PrintDataWindowTest, TheWindowFitsTheLinesItShows) {
    for (const char* port : {"ipp://office/laser", ""}) {
        SCOPED_TRACE(port);
        printer.port = port;
        int height = 0, fitting = 0;
        bool portShown = false;
        answer("cmdCan", [&](QWidget& window) {
            height = window.height();
            fitting = window.layout()->sizeHint().height();
            // isVisibleTo asks whether the label itself is hidden within the window, whatever the
            // state of the window.
            portShown = window.findChild<QLabel*>(QStringLiteral("lblport"))->isVisibleTo(&window);
        });
        EXPECT_EQ(height, fitting);
        EXPECT_EQ(portShown, *port != '\0');
    }
}

TEST_F(PrintDataWindowTest, LargeThenCancelPrintsNothingButKeepsTheSize) {
    answer("cmdCan", [](QWidget& window) { choose(window, 3); });
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_EQ(appState().options.PrintDataSize, 3);
}

TEST_F(PrintDataWindowTest, OkPrintsTheTableInTheSizeChosen) {
    // With no button named, this only counts the runner's window, which has to close by itself
    // when its job ends.
    ModalAnswer runner(QStringLiteral("frmcanprint"), QString());
    answer("cmdOK", [](QWidget& window) { choose(window, 0); });
    EXPECT_EQ(runner.count(), 1);
    EXPECT_EQ(printSettings().PrintJobType, kPrintJobDataTable);
    ASSERT_EQ(printer.documents.size(), 1u);
    const PrintedDocument& d = printer.last();
    EXPECT_TRUE(d.ended);
    const DrawCall* heading = d.textOn(1, "Label");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font.name, "Arial");
    // Size 0 gives a 6 point table heading under a 9 point title.
    EXPECT_FLOAT_EQ(heading->font.size, 6);
    EXPECT_FLOAT_EQ(d.textOn(1, "Line 3 rejects")->font.size, 9);
    EXPECT_FLOAT_EQ(dataTablePrintFont().size, 6);
    EXPECT_EQ(appState().options.PrintDataSize, 0);
    EXPECT_TRUE(ports.boxes.empty());
}

// ---- Into PDF files ------------------------------------------------------------------------

class PrintDataToPdf : public PrintDataWindowTest {
protected:
    PrintDataToPdf() {
        // The base constructor has already made the folder and installed the fake printer. Taking
        // the fake away lets the job reach programPrinter(), which is set here to write the PDF.
        setPrintingPrinter(nullptr);
        pdf = folder + "/data.pdf";
        programPrinter().PrintToPdf(QString::fromStdString(pdf));
        programPrinter().SetOrientation(kPortrait);
    }
    void printThroughTheWindow() {
        ModalAnswer runner(QStringLiteral("frmcanprint"), QString());
        answer("cmdOK");
        EXPECT_EQ(runner.count(), 1);
        EXPECT_TRUE(ports.boxes.empty());
        // ASSERT_TRUE needs a function that returns void, and its failure ends this helper, not
        // the test that called it.
        ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    }
    QImage picture(int page, const std::string& name) {
        const QImage image =
            renderPdfPage(pdf, page, 60, (screenshotFolder() + QStringLiteral("/")).toStdString() + name);
        // EXPECT and not ASSERT, since the function returns a value.
        EXPECT_FALSE(image.isNull());
        return image;
    }
    std::string pdf;
};

TEST_F(PrintDataToPdf, APChartOfTenPointsIsOneCentredTableOnOnePage) {
    printThroughTheWindow();
    // Skipped only after printing, so the window, the runner and the file are still checked on a
    // machine without poppler.
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the page was not read";
    ASSERT_EQ(pdfPageCount(pdf), 1);
    const std::string text = pdfPageText(pdf, 1);
    for (const char* words : {"Line 3 rejects", "Label", "Defectives", "Sample Size", "Day 1", "Day 10"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
    EXPECT_EQ(text.find("second line"), std::string::npos);
    // Day 3 has no value, Day 5 a questioned 9 and Day 7 a questioned sample size.
    EXPECT_TRUE(std::regex_search(text, std::regex("Day 3 +X +50\\n"))) << text;
    // Columns are padded with spaces in the laid out text, hence " +". The line end straight after
    // 50 shows that the sample size carries no question mark here.
    EXPECT_TRUE(std::regex_search(text, std::regex("Day 5 +9\\? +50\\n"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("Day 7 +16 +50\\?\\n"))) << text;
    // The page's number is its last line.
    const std::string::size_type end = text.find_last_not_of("\n\f ");
    // Runs from after the last line break before end up to end itself. For "ab\nPage 1\n\f" end is
    // 8 and the break is at 2, so 6 characters from 3 give "Page 1".
    const std::string lastLine = text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
    EXPECT_NE(lastLine.find("Page 1"), std::string::npos) << lastLine;

    // The table stands in the middle of the page's width under its title; the page's number is
    // at the foot, to the right.
    const QImage page = picture(1, "data-table-p-chart");
    // Only the top nine tenths are read, as the page's number at the foot would widen the span.
    const auto [first, last] = inkColumns(page, page.height() * 9 / 10);
    ASSERT_LT(first, last);
    EXPECT_GT(page.height(), page.width());
    // The sum of the edges is twice the table's middle, so it is compared with the whole width. On
    // a page 500 wide, edges 150 and 340 give 490, which is 10 off where less than 50 is allowed.
    EXPECT_LT(std::abs((first + last) - page.width()), page.width() / 10)
        << "the table spans " << first << " to " << last << " of " << page.width();
    const auto [footFirst, footLast] = inkColumns(page, page.height());
    EXPECT_GT(footLast, last + page.width() / 10);
    // The foot adds ink on the right only; nothing in it starts left of the table.
    EXPECT_EQ(footFirst, first);
}

TEST_F(PrintDataToPdf, FiveThousandPointsPrintOnAsManyPagesAsTheyNeedEachNumbered) {
    workingChart() = chartOfPoints(chart_type::kSingleMeasurements, 5000);
    StoreChartInSlot(0);
    printThroughTheWindow();
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the pages were not read";
    const int pages = pdfPageCount(pdf);
    ASSERT_GT(pages, 10);
    std::string all;
    for (int p = 1; p <= pages; ++p) {
        const std::string text = pdfPageText(pdf, p);
        EXPECT_NE(text.find("Page " + std::to_string(p)), std::string::npos) << "page " << p;
        EXPECT_NE(text.find("Line 3 rejects"), std::string::npos) << "page " << p;
        all += text;
    }
    // Counted over all pages together, so a point lost or printed twice at a page break changes
    // the total.
    EXPECT_EQ(occurrences(all, std::regex("Day \\d+")), 5000);
    // The space after the 1 keeps "Day 10" from matching.
    EXPECT_NE(pdfPageText(pdf, 1).find("Day 1 "), std::string::npos);
    EXPECT_NE(pdfPageText(pdf, pages).find("Day 5000"), std::string::npos);
    // The first page full, the last one partly; both well inside the paper.
    for (int p : {1, pages}) {
        const QImage page = picture(p, "data-table-5000-page-" + std::to_string(p));
        const auto [first, last] = inkColumns(page, page.height());
        // Ink in the outermost column on either side would mean a table running to the paper's
        // edge.
        EXPECT_GT(first, 0) << p;
        EXPECT_LT(last, page.width() - 1) << p;
    }
}

TEST_F(PrintDataToPdf, ASubgroupChartPrintsAColumnForEachSubgroupWithItsLogNumbers) {
    workingChart() = subgroupChart(30, true);
    StoreChartInSlot(0);
    printThroughTheWindow();
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the pages were not read";
    std::string all;
    for (int p = 1; p <= pdfPageCount(pdf); ++p) all += pdfPageText(pdf, p);
    EXPECT_EQ(occurrences(all, std::regex("Week \\d+")), 30);
    EXPECT_EQ(occurrences(all, std::regex("Log +Value")), 30);
    // Five log numbers, each followed by its value, for each of the 30 subgroups: 30 * 5 = 150.
    EXPECT_EQ(occurrences(all, std::regex("L\\d+ +\\d+")), 150);
    EXPECT_TRUE(std::regex_search(all, std::regex("L149 +249"))) << all;
    // Called for the picture it leaves and its check that the page could be rendered; the image is
    // not used.
    picture(1, "data-table-subgroups-page-1");
}

// ---- The window's picture, under Xvfb --------------------------------------------------------

TEST_F(PrintDataWindowTest, ScreenshotOfTheWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display (the Xvfb run)";
    bool saved = false;
    answer("cmdCan", [&](QWidget& window) {
        // Lets pending layout and paint events run before the window is grabbed.
        QApplication::processEvents();
        saved = window.grab().save(screenshotFolder() + QStringLiteral("/print-data-options.png"));
    });
    EXPECT_TRUE(saved);
}

TEST_F(PrintDataWindowTest, EnterPressesOkAndEscCancels) {
    // The window is built directly over the fake printer, without ShowPrintDataOptions. The pair
    // names the button for Enter, then the one for Esc.
    ExpectKeysOfEveryDialog(
        {{"FrmPDatOpt", [this] { return std::make_unique<FrmPDatOpt>(printer); }, {"cmdOK", "cmdCan"}}});
}

}  // namespace
}  // namespace vg::testing
