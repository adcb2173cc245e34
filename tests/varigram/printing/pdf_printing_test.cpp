// Charts printed through the runner's window into PDF files on the program's printer, read back
// with poppler's pdfinfo, pdftotext and pdftoppm: the pages of a partitioned job with copies and
// comments, a cancelled job that leaves the old file whole, and no file chosen. The page
// pictures, and under Xvfb the print windows, are left in $VG_SCREENSHOT_DIR (or
// $VG_PICTURE_DIR, default the temporary folder) for a look by eye.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "controls/pressbox/picture_toggles.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "runtime/dates.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/printing/logic/print_fixture.h"
#include "tests/varigram/printing/print_checks.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/frmcanprint.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/chart_printing.h"
#include "varigram/printing/logic/page_store.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/printer/qt_printer.h"
#include "varigram/printing/program_printer.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// The share of a page's pixels that are not white.
double inkShare(const QImage& page) {
    long ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xffffff) != 0xffffff) ++ink;
    return double(ink) / (double(page.width()) * page.height());
}

class PdfPrintingTest : public ::testing::Test {
protected:
    PdfPrintingTest() : kept_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        char pattern[] = "/tmp/vg-print-test-XXXXXX";
        folder = mkdtemp(pattern);
        resetDrawingState();
        resetChartDrawingServices();
        resetCoreState();
        resetChartSlots();
        resetPrintOptionsServices();
        setPrintingPrinter(nullptr);
        promptkit::setUnattended(true);
        useNewUsersPrintSettings();
        appState().options.OrientCode = kLandscape;
        appState().options.Collate = false;
        pdf = folder + "/line3.pdf";
        programPrinter().PrintToPdf(QString::fromStdString(pdf));
        programPrinter().SetOrientation(kLandscape);
        workingChart() = fivePartitionChart();
        coreState().intCurrentChartSlot = 0;
        StoreChartInSlot(0);
    }
    ~PdfPrintingTest() override {
        promptkit::setUnattended(false);
        programPrinter().choosePdfFile = {};
        resetPrintSettings();
        resetDrawingState();
        appState().options = ProgramOptions{};
        installUserSettings(kept_);
        std::filesystem::remove_all(folder);
    }
    void print(const std::string& selection, Integer copies) {
        printSettings().PrintJobType = kPrintJobChart;
        printSettings().strPrintSelection = selection;
        appState().options.PrintCopies = copies;
        ShowPrintJobRunner(nullptr);
    }
    // The files in the test's folder.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    RecordingWindows ports;
    std::string folder;
    std::string pdf;

private:
    std::shared_ptr<UserSettings> kept_;
};

TEST_F(PdfPrintingTest, FivePartitionsSelection135InTwoCopiesMakeSixChartPagesAndTwoOfComments) {
    print("135", 2);
    EXPECT_TRUE(ports.boxes.empty());
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_EQ(files(), std::vector<std::string>{"line3.pdf"});
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the pages were not looked at";
    ASSERT_EQ(pdfPageCount(pdf), 8);
    const char* const titles[] = {"Line 3:1", "Line 3:1", "Line 3:3", "Line 3:3", "Line 3:5", "Line 3:5"};
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        const std::string text = pdfPageText(pdf, page);
        EXPECT_NE(text.find(titles[page - 1]), std::string::npos) << text;
        EXPECT_EQ(text.find("Filter changed"), std::string::npos);
    }
    // Partition 3 runs from Day 21 to Day 30.
    EXPECT_NE(pdfPageText(pdf, 3).find("Day 22"), std::string::npos);
    EXPECT_EQ(pdfPageText(pdf, 3).find("Day 12"), std::string::npos);
    for (int page = 7; page <= 8; ++page) {
        const std::string text = pdfPageText(pdf, page);
        for (const char* words : {"Line 3", "Day 3", "Filter changed", "Day 46", "New batch", "of caps"})
            EXPECT_NE(text.find(words), std::string::npos) << words << " on page " << page << ":\n" << text;
    }
    // Two chart pages as pictures: each shows its chart inside the page's margins; and the first
    // comment page, mostly paper.
    for (int page : {1, 3, 7}) {
        const std::string stem = (screenshotFolder() + QStringLiteral("/printed-page-%1").arg(page)).toStdString();
        const QImage picture = renderPdfPage(pdf, page, 75, stem);
        ASSERT_FALSE(picture.isNull());
        EXPECT_GT(picture.width(), picture.height());
        if (page == 7) {
            EXPECT_LT(inkShare(picture), 0.05);
        } else {
            EXPECT_GT(inkShare(picture), 0.4) << page;
        }
        EXPECT_EQ(picture.pixel(3, picture.height() / 2) & 0xffffff, 0xffffffu);
    }
}

TEST_F(PdfPrintingTest, CancelLeavesTheFileThatWasThereWholeAndNoHalfPrintedOne) {
    std::ofstream(pdf) << "the earlier print";
    // Cancel once the second page is being printed, while the job lets the window's messages run.
    std::string pageShown;
    ModalAnswer cancel(QStringLiteral("frmcanprint"), QString(), [&](QWidget& runner) {
        auto* watch = new QTimer(&runner);
        QObject::connect(watch, &QTimer::timeout, [&runner, &pageShown, watch] {
            const QString page = runner.findChild<QLabel*>(QStringLiteral("lblPage"))->text();
            if (!page.startsWith(QStringLiteral("Page: 2"))) return;
            pageShown = page.toStdString();
            runner.findChild<QPushButton*>(QStringLiteral("cmdCan"))->click();
            watch->stop();
        });
        watch->start(0);
    });
    print("12345", 2);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(pageShown, "Page: 2 (Copy: 1)");
    EXPECT_TRUE(ports.boxes.empty());
    std::ifstream kept(pdf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the earlier print");
    EXPECT_EQ(files(), std::vector<std::string>{"line3.pdf"});
    EXPECT_EQ(drawingState().blnPrinting, 0);
}

TEST_F(PdfPrintingTest, APdfPrinterWithoutAFileAsksForOneAndNoneChosenPrintsNothing) {
    programPrinter().PrintToPdf(QString());
    int asked = 0;
    programPrinter().choosePdfFile = [&] {
        ++asked;
        return QString();
    };
    print("1", 1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(ports.boxes.empty());
    programPrinter().choosePdfFile = [&] {
        ++asked;
        return QString::fromStdString(folder + "/chosen.pdf");
    };
    print("1", 1);
    EXPECT_EQ(files(), std::vector<std::string>{"chosen.pdf"});
    // The next document asks again.
    EXPECT_TRUE(programPrinter().printer().OutputFileName().isEmpty());
}

// The multiple pages job turned the printer to a page's orientation only once that page had
// started on the paper of the page before it: a landscape page came out portrait, cut off.
TEST_F(PdfPrintingTest, APortraitPageAndALandscapePageEachComeOutOnTheirOwnPaper) {
    PageStore& store = pageStore();
    store.Resize(2);
    store.page(1).layout = "2,2,p";
    store.page(2).layout = "1,3,l";
    for (Integer k = 0; k < 4; ++k) store.cell(k / 2 + 1, k % 2 + 1, 1) = MakeSlotPrintItem(0, 0, k, "line3.vgc");
    for (Integer k = 0; k < 3; ++k) store.cell(1, k + 1, 2) = MakeSlotPrintItem(0, 0, k, "line3.vgc");
    appState().options.PrintCopies = 2;
    printSettings().PrintJobType = kPrintJobMultiplePages;
    ShowPrintJobRunner(nullptr);
    store.Reset();
    EXPECT_TRUE(ports.boxes.empty());
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the pages were not looked at";
    const std::vector<std::pair<int, int>> sizes = pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 4u);
    const std::pair<int, int> upright = sizes[0];
    EXPECT_LT(upright.first, upright.second);
    const std::pair<int, int> turned{upright.second, upright.first};
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{upright, upright, turned, turned}));
    // The landscape page holds its three charts side by side, the third one whole.
    const std::string stem = (screenshotFolder() + QStringLiteral("/multiple-landscape-page")).toStdString();
    const QImage page = renderPdfPage(pdf, 3, 50, stem);
    ASSERT_FALSE(page.isNull());
    const int third = page.width() / 3;
    for (int chart = 0; chart < 3; ++chart) {
        SCOPED_TRACE(chart);
        EXPECT_GT(inkShare(page.copy(chart * third + third / 10, 0, third * 8 / 10, page.height())), 0.2);
    }
    EXPECT_NE(pdfPageText(pdf, 3).find("Line 3:3"), std::string::npos);
}

// Regression: printed in black and white, the chart kept its pale yellow background behind it.
// Chosen in the print options as a user chooses it, the page is white behind the chart, and its
// texts and lines are black: no pixel of the page has a colour.
TEST_F(PdfPrintingTest, BlackAndWhiteGivesWhiteBehindTheChartAndBlackTextsAndLines) {
    SetDefaultColoursAndFonts(workingChart());
    drawingState().lngBackgroundColour = RGBColour(255, 255, 192);
    StoreChartInSlot(0);
    SetPrintBlackWhite(0);
    appState().options.PrintComments = false;
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdok"), [](QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("optselect")), Qt::LeftButton);
        auto* selection = dialog.findChild<QLineEdit*>(QStringLiteral("txtselect"));
        selection->selectAll();
        QTest::keyClicks(selection, QStringLiteral("1"));
        QTest::mouseClick(
            dialog.findChild<QWidget*>(QStringLiteral("DisplayBW1"))->findChild<QWidget*>(QStringLiteral("imgColBW")),
            Qt::LeftButton);
    });
    printSettings().PrintJobType = kPrintJobChart;
    coreState().blnNeedsRedraw = 0;
    ShowPrintOptions(nullptr);
    ASSERT_EQ(options.count(), 1);
    ASSERT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_EQ(PrintBlackWhite(), 1);
    ShowPrintJobRunner(nullptr);
    EXPECT_TRUE(ports.boxes.empty());
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the page was not looked at";
    ASSERT_EQ(pdfPageCount(pdf), 1);
    EXPECT_NE(pdfPageText(pdf, 1).find("Line 3:1"), std::string::npos);
    const std::string stem = (screenshotFolder() + QStringLiteral("/printed-black-and-white")).toStdString();
    const QImage page = renderPdfPage(pdf, 1, 75, stem);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(inkShare(page), 0.01) << "the chart is printed";
    long coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24) ++coloured;
        }
    EXPECT_EQ(coloured, 0) << "pixels with a colour on the black and white page";
    EXPECT_EQ(page.pixel(page.width() / 2, page.height() / 2) & 0xffffff, 0xffffffu) << "white behind the chart";
}

// Regression: on a landscape page of one row and three columns each chart's footer ("File name
// ... Created ... Modified") was wider than its cell and overprinted its neighbour's. Read back
// with their places, the footers of every layout stand side by side on the paper, none over
// another, each whole or cut at its cell's end.
TEST_F(PdfPrintingTest, TheFootersOfAPageOfSeveralChartsFitTheirCells) {
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the pages were not looked at";
    WorkingChart& chart = workingChart();
    chart.strVarigramFileName = folder + "/Filling line 3, main hall, second shift.vgc";
    chart.datChartCreated = DateSerial(2024, 3, 5) + TimeSerial(14, 5, 9);
    chart.datChartSaved = DateSerial(2024, 11, 28) + TimeSerial(9, 41, 30);
    StoreChartInSlot(0);
    drawingState().blnPrintFileStats = true;
    const struct {
        const char* layout;
        Integer rows, cols;
    } layouts[] = {{"1,3,l", 1, 3}, {"2,2,p", 2, 2}, {"2,4,l", 2, 4}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        PageStore& store = pageStore();
        store.Resize(1);
        store.page(1).layout = l.layout;
        for (Integer k = 0; k < l.rows * l.cols; ++k)
            store.cell(k / l.cols + 1, k % l.cols + 1, 1) = MakeSlotPrintItem(0, 0, k % 5, "line3.vgc");
        appState().options.PrintCopies = 1;
        printSettings().PrintJobType = kPrintJobMultiplePages;
        ShowPrintJobRunner(nullptr);
        store.Reset();
        EXPECT_TRUE(ports.boxes.empty());
        ASSERT_EQ(pdfPageCount(pdf), 1);
        const std::pair<int, int> size = pdfPageSizes(pdf).at(0);
        renderPdfPage(
            pdf, 1, 75,
            (screenshotFolder() + QStringLiteral("/multiple-footers-%1x%2").arg(l.rows).arg(l.cols)).toStdString());

        // The footers' rows: the words on the line of each "File name:".
        const std::vector<PdfWord> words = pdfPageWords(pdf, 1);
        std::vector<double> rows;
        for (std::size_t i = 0; i + 1 < words.size(); ++i)
            if (words[i].text == "File" && words[i + 1].text == "name:" &&
                std::find(rows.begin(), rows.end(), words[i].top) == rows.end())
                rows.push_back(words[i].top);
        ASSERT_EQ(rows.size(), std::size_t(l.rows));
        for (const double row : rows) {
            std::vector<PdfWord> line;
            for (const PdfWord& w : words)
                if (std::abs(w.top - row) < 0.5) line.push_back(w);
            std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
            EXPECT_EQ(std::count_if(line.begin(), line.end(), [](const PdfWord& w) { return w.text == "File"; }),
                      l.cols)
                << "a footer in each cell";
            EXPECT_GE(line.front().left, 0);
            EXPECT_LE(line.back().right, size.first);
            for (std::size_t i = 1; i < line.size(); ++i)
                EXPECT_LE(line[i - 1].right, line[i].left + 0.2)
                    << "\"" << line[i - 1].text << "\" runs into \"" << line[i].text << "\"";
            // Each cell's footer ends before the next one starts, and has room: it is not cut to
            // nothing.
            for (std::size_t i = 0; i < line.size(); ++i)
                if (line[i].text == "File") EXPECT_TRUE(i + 1 < line.size() && line[i + 1].text == "name:");
        }
    }
}

TEST_F(PdfPrintingTest, TheRunnersWindowNamesTheChartAndTheJob) {
    std::string caption, job, chart;
    ModalAnswer look(QStringLiteral("frmcanprint"), QString(), [&](QWidget& runner) {
        caption = runner.windowTitle().toStdString();
        job = runner.findChild<QLabel*>(QStringLiteral("lblprinting"))->text().toStdString();
        chart = runner.findChild<QLabel*>(QStringLiteral("lblName"))->text().toStdString();
    });
    print("1", 1);
    EXPECT_EQ(caption, "Printing");
    EXPECT_EQ(job, "Printing Graph:");
    EXPECT_EQ(chart, "Line 3");
}

// ---- Pictures of the windows, under Xvfb ----------------------------------------------------

bool onADisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

TEST_F(PdfPrintingTest, ScreenshotsOfThePrintOptionsAndTheRunner) {
    if (!onADisplay()) GTEST_SKIP() << "needs an X display (the Xvfb run)";
    printSettings().blnTwoPartitionsPerPage = true;
    printSettings().blnPrintChartsTogether = true;
    bool saved = false;
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdok"), [&](QWidget& dialog) {
        QApplication::processEvents();
        saved = dialog.grab().save(screenshotFolder() + QStringLiteral("/print-options-two-a-page.png"));
        // The sized, wide page and one partition to a page.
        dialog.findChild<QCheckBox*>(QStringLiteral("chktwopart"))->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("optselect"))->click();
        auto* selection = dialog.findChild<QLineEdit*>(QStringLiteral("txtselect"));
        selection->setText(QStringLiteral("5312"));
        QApplication::processEvents();
        saved = dialog.grab().save(screenshotFolder() + QStringLiteral("/print-options-selection.png")) && saved;
        // A portrait page takes a sized graph again.
        dialog.findChild<DisplayOrientation*>(QStringLiteral("DisplayOrientation1"))->setOrientation(kPortrait);
        dialog.findChild<QCheckBox*>(QStringLiteral("chksize"))->click();
        QApplication::processEvents();
        saved = dialog.grab().save(screenshotFolder() + QStringLiteral("/print-options-portrait-sized.png")) && saved;
    });
    // The chart's job, as the runner shows it part-way.
    SetPrintJob(kPrintJobChart, [&](PrintJobRun& run) {
        run.window.ShowPage("Page: 2 (Copy: 1)");
        run.window.ShowDetail("Partition: 3");
        run.window.Refresh();
        QApplication::processEvents();
        saved =
            QApplication::activeModalWidget()->grab().save(screenshotFolder() + QStringLiteral("/print-runner.png")) &&
            saved;
    });
    coreState().blnNeedsRedraw = 0;
    ShowPrintOptions(nullptr);
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    FrmCanPrint runner(kPrintJobChart, programPrinter());
    runner.exec();
    SetPrintJob(kPrintJobChart, PrintChart);
    EXPECT_TRUE(saved);
    EXPECT_EQ(appState().options.OrientCode, kPortrait);
    EXPECT_TRUE(appState().options.PrintSized);
}

// Qt's print dialog, which the printing library shows, as the print options' set-up opens it.
TEST_F(PdfPrintingTest, ScreenshotOfThePrinterSetup) {
    if (!onADisplay()) GTEST_SKIP() << "needs an X display (the Xvfb run)";
    // An unattended run shows no print dialog.
    promptkit::setUnattended(false);
    bool saved = false;
    ModalAnswer setup(QStringLiteral("dlgPrintSetup"), QString(), [&](QWidget& dialog) {
        QApplication::processEvents();
        saved = dialog.grab().save(screenshotFolder() + QStringLiteral("/printer-setup.png"));
        static_cast<QDialog&>(dialog).reject();
    });
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdcan"), [&](QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdsetup")), Qt::LeftButton);
    });
    ShowPrintOptions(nullptr);
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(setup.count(), 1);
    EXPECT_TRUE(saved);
}

// Esc in the running print, as Cancel (its one button, also its default): the keys reach the
// window from every control of it.
TEST_F(PdfPrintingTest, EscWhileThePrintRunsCancelsItAsCancelDoes) {
    std::ofstream(pdf) << "the earlier print";
    bool checked = false;
    ModalAnswer cancel(QStringLiteral("frmcanprint"), QString(), [&](QWidget& runner) {
        auto* watch = new QTimer(&runner);
        QObject::connect(watch, &QTimer::timeout, [&runner, &checked, watch] {
            const QString page = runner.findChild<QLabel*>(QStringLiteral("lblPage"))->text();
            if (!page.startsWith(QStringLiteral("Page: 2"))) return;
            watch->stop();
            auto& window = static_cast<QDialog&>(runner);
            ExpectDialogKeys("FrmCanPrint", window, {"cmdCan", "cmdCan"});
            checked = true;
            EXPECT_TRUE(EscapePressesCancel(window, {"cmdCan", "cmdCan"}));
        });
        watch->start(0);
    });
    print("12345", 2);
    EXPECT_TRUE(checked);
    std::ifstream kept(pdf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the earlier print");
    EXPECT_EQ(drawingState().blnPrinting, 0);
}

}  // namespace
}  // namespace vg::testing
