// Copy and print from the chart window. The clipboard cases run again under Xvfb, where another
// program (xclip) reads the picture back as image/png; the print case reads its PDF back with
// poppler's tools when they are installed. The pictures are left in $VG_PICTURE_DIR (default the
// temporary folder) for a look by eye.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <cstdlib>

#include "platform/graphics/painter_drawing.h"
#include "platform/shell/program_start.h"
#include "tests/varigram/chartwindow/chart_window_fixture.h"
#include "tests/varigram/drawing/picture_checks.h"
#include "tests/varigram/printing/print_checks.h"
#include "varigram/model/busy_state.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// Both conditions are needed: another program can read the clipboard only from a real X server,
// and xclip is the program that does so. On the offscreen platform this is false and the test that
// asks is skipped.
bool onARealDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb") && FindProgram("xclip"); }

// The pixels of the image that are not the background.
int drawnPixels(const QImage& image, QRgb background) {
    // The mask drops the alpha byte from both colours, so an image with an alpha channel and one
    // without it count alike.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (background & 0xffffff)) ++n;
    return n;
}

// The copy tests trigger a menu command and compare the image on the clipboard with the picture in
// the window. BusyState 1 at the end shows that the command left the window idle.
class CopyAndPrint : public ChartWindowTest {
protected:
    FrmGraph& showChart() {
        // The title is looked for again in the text of the printed page.
        openChart(chart_type::kSingleMeasurements, 40, "Fill weight, line 3");
        return show();
    }
    QImage clipboardImage() const { return QGuiApplication::clipboard()->image(); }
};

TEST_F(CopyAndPrint, CopyAsShownPutsThePictureOnTheClipboard) {
    FrmGraph& w = showChart();
    control<QAction>("mnucopy")->trigger();
    const QImage copied = clipboardImage();
    EXPECT_EQ(copied.size(), w.picture().size());
    // Both sides are brought to one format first, because images in different formats can compare
    // as unequal though their pixels look the same.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), w.picture().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(coreState().BusyState, 1);
}

TEST_F(CopyAndPrint, CopyAtEightyPercentIsFourFifthsOfThePictureWithFontsAtFourFifths) {
    FrmGraph& w = showChart();
    auto* edit = control<QMenu>("mnutopcopy");
    // The menu is not opened, so its signal is sent by hand. The percentages in the item's text
    // are checked after it.
    Q_EMIT edit->aboutToShow();
    EXPECT_EQ(control<QAction>("mnuusesized")->text(), QStringLiteral("Copy a&t 80x80 %"));
    control<QAction>("mnuusesized")->trigger();
    const QSize shown = w.picture().size();
    const QImage copied = clipboardImage();
    // Rounded to the nearest pixel and not cut: a picture 601 wide gives 480.8 and so a copy 481
    // wide.
    EXPECT_EQ(copied.width(), qRound(shown.width() * 0.8));
    EXPECT_EQ(copied.height(), qRound(shown.height() * 0.8));
    EXPECT_FLOAT_EQ(drawingState().sngMultiFontFactor, 0.8f);
    // The size alone would also fit an empty image, so some of the chart has to be drawn on the
    // background.
    EXPECT_GT(drawnPixels(copied, ToQColor(drawingState().lngBackgroundColour).rgb()), 1000);
    EXPECT_EQ(coreState().BusyState, 1);
}

TEST_F(CopyAndPrint, PercentagesOfHundredByFiftyGiveFontsAtHalfSize) {
    FrmGraph& w = showChart();
    appState().options.GraphCopyPercentX = 100;
    appState().options.GraphCopyPercentY = 50;
    control<QAction>("mnuusesized")->trigger();
    EXPECT_EQ(clipboardImage().size(), QSize(w.picture().width(), qRound(w.picture().height() * 0.5)));
    // The fonts follow the smaller share, here the height's 50 percent. The mean of the two would
    // give 0.75.
    EXPECT_FLOAT_EQ(drawingState().sngMultiFontFactor, 0.5f);
}

TEST_F(CopyAndPrint, TheSizedCopyAsksForTheSizeAndCancelLeavesTheClipboardAsItWas) {
    showChart();
    // A marker: a copy would replace this text, so finding it afterwards proves that nothing
    // reached the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // The bars moved, then Cancel: nothing is copied and nothing kept.
    ModalAnswer cancel(QStringLiteral("frmgrpsiz"), QStringLiteral("cmdcan"), [](QWidget& dialog) {
        // The bar is moved before Cancel is pressed, so the dialog has a changed value to throw
        // away and the stored 80 has to survive.
        dialog.findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(150);
    });
    control<QAction>("mnucpsized")->trigger();
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_EQ(appState().options.GraphCopyPercentX, 80);
    // Even a cancelled size dialog leaves the redraw flag set.
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
}

TEST_F(CopyAndPrint, TheSizeChosenWithTheDimensionsKeptIsTheSizeOfTheCopy) {
    FrmGraph& w = showChart();
    appState().options.GraphCopyKeepDimension = true;
    QString label;
    ModalAnswer ok(QStringLiteral("frmgrpsiz"), QStringLiteral("cmdok"), [&](QWidget& dialog) {
        // Only the vertical bar is moved. With the dimensions kept the horizontal percentage has
        // to follow, which gives the label 120x120.
        dialog.findChild<QScrollBar*>(QStringLiteral("VScroll1"))->setValue(120);
        // Read while the dialog is still open, as the label belongs to it.
        label = dialog.findChild<QLabel*>(QStringLiteral("lblpercent"))->text();
    });
    control<QAction>("mnucpsized")->trigger();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(label, QStringLiteral("120x120 %"));
    EXPECT_EQ(appState().options.GraphCopyPercentX, 120);
    EXPECT_EQ(appState().options.GraphCopyPercentY, 120);
    EXPECT_EQ(clipboardImage().size(), QSize(qRound(w.picture().width() * 1.2), qRound(w.picture().height() * 1.2)));
    EXPECT_FLOAT_EQ(drawingState().sngMultiFontFactor, 1.2f);
    auto* edit = control<QMenu>("mnutopcopy");
    Q_EMIT edit->aboutToShow();
    EXPECT_EQ(control<QAction>("mnuusesized")->text(), QStringLiteral("Copy a&t 120x120 %"));
    // Balances the aboutToShow sent above, as a real menu would on closing.
    Q_EMIT edit->aboutToHide();
}

TEST_F(CopyAndPrint, ASizedCopyWhoseDrawingFailsLeavesTheWindowIdleAndTheNextCopyWorks) {
    FrmGraph& w = showChart();
    // A setting that is not a number fails the drawing's first step; Cancel ends the drawing.
    SaveSetting("Varigram", "Graphs", "DisplayBold", "bold");
    // Queued before the command, since the error box asks for its answer while the drawing runs.
    ports.answers = {kAnswerCancel};
    control<QAction>("mnuusesized")->trigger();
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].title, "Error in Graph");
    // The failed drawing must still give the busy state back; left busy, the window could not make
    // the second copy.
    EXPECT_EQ(coreState().BusyState, 1);
    SaveSetting("Varigram", "Graphs", "DisplayBold", "0");
    // Put there so that an image found below can come from the second copy alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    control<QAction>("mnuusesized")->trigger();
    // Still the one box from the first attempt: the second drawing raised no error.
    EXPECT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(clipboardImage().size(), QSize(qRound(w.picture().width() * 0.8), qRound(w.picture().height() * 0.8)));
    EXPECT_EQ(coreState().BusyState, 1);
}

TEST_F(CopyAndPrint, AMenuClosedWithoutACommandLeavesTheWindowIdle) {
    showChart();
    auto* edit = control<QMenu>("mnutopcopy");
    Q_EMIT edit->aboutToShow();
    EXPECT_EQ(coreState().BusyState, 7);
    Q_EMIT edit->aboutToHide();
    // Qt hides a menu before it triggers the chosen item, so aboutToHide does not yet tell whether
    // a command follows. The state is read after the event loop has run.
    settle(10);
    EXPECT_EQ(coreState().BusyState, 1);
}

TEST_F(CopyAndPrint, UnderXTheSizedCopyReadsBackThroughXclipAsAPng) {
    if (!onARealDisplay()) GTEST_SKIP() << "needs an X display and xclip (the Xvfb run)";
    FrmGraph& w = showChart();
    control<QAction>("mnuusesized")->trigger();
    const QByteArray png = readClipboardThroughXclip(QStringLiteral("image/png"));
    // Every PNG begins with the byte 0x89 and the letters PNG. If xclip hands over something else,
    // the test stops here and reports how many bytes came.
    ASSERT_TRUE(png.startsWith("\x89PNG")) << png.size() << " bytes";
    const QImage read = QImage::fromData(png, "PNG");
    EXPECT_EQ(read.width(), qRound(w.picture().width() * 0.8));
    EXPECT_EQ(read.height(), qRound(w.picture().height() * 0.8));
    read.save(pictureFolder() + QStringLiteral("/chart-window-copy-80.png"));
}

// Sends the program's printer to a PDF in the test's folder, so the print command runs as it would
// for paper and leaves a file to examine.
class PrintToPdf : public CopyAndPrint {
protected:
    PrintToPdf() {
        pdf = folder + "/chart.pdf";
        programPrinter().PrintToPdf(QString::fromStdString(pdf));
        programPrinter().SetOrientation(kLandscape);
        // The print margins start-up gives a new user: 2.5 cm top and bottom, 1.5 cm at the sides.
        const Single margins[] = {1417, 850.5f, 1417, 850.5f};
        // The margins are in twips, about 567 to the centimetre: 2.5 cm is about 1417 and 1.5 cm
        // about 850.5. Indexes 0 and 2 are top and bottom, 1 and 3 the sides.
        for (Long i = 0; i <= 3; ++i) drawingState().sngPrintMargins[i] = margins[i];
    }
    std::string pdf;
};

TEST_F(PrintToPdf, PrintShowsThePrintOptionsAndWritesAPageThatShowsTheChart) {
    FrmGraph& w = showChart();
    // Taken before the command, so that the two redraws around the print can be counted from it.
    const int drawings = w.drawingsMade();
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdok"));
    ModalAnswer runner(QStringLiteral("frmcanprint"), QString());
    control<QAction>("mnuPrint")->trigger();
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(runner.count(), 1);
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // The job followed the window: the data chart, not both together.
    EXPECT_EQ(printSettings().PrintJobType, kPrintJobChart);
    EXPECT_EQ(printSettings().intPrintChartPart, 0);
    EXPECT_FALSE(printSettings().blnPrintChartsTogether);
    // Redrawn before and after the print; the drawing state is the screen's again.
    EXPECT_EQ(w.drawingsMade(), drawings + 2);
    EXPECT_EQ(drawingState().blnPrinting, 0);
    // The drawing state is shared with the screen, so a printer left in it would still be there
    // for the window's next drawing.
    EXPECT_EQ(drawingState().printer, nullptr);
    EXPECT_EQ(coreState().BusyState, 1);
    EXPECT_FALSE(w.pictureBusy());

    // Placed after the checks that need no tools, so those have run on a machine without poppler
    // as well.
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the page was not looked at";
    EXPECT_EQ(pdfPageCount(pdf), 1);
    const QImage rendered = renderPdfPage(pdf, 1, 90, folder + "/page");
    ASSERT_FALSE(rendered.isNull());
    // Wider than high, as the landscape orientation set in the constructor asks.
    EXPECT_GT(rendered.width(), rendered.height());
    // The chart's background and its frame, title and axes fill the page inside the margins.
    EXPECT_GT(drawnPixels(rendered, qRgb(255, 255, 255)), rendered.width() * rendered.height() / 2);
    // Four pixels in from the left edge, at half height, lies inside the side margin and has to be
    // white paper.
    EXPECT_EQ(rendered.pixel(4, rendered.height() / 2) & 0xffffff, 0xffffffu);
    // Found as text, so the title was written to the page with fonts and not as part of a picture.
    EXPECT_NE(pdfPageText(pdf, 1).find("Fill weight, line 3"), std::string::npos);
    rendered.save(pictureFolder() + QStringLiteral("/chart-window-print.png"));
}

TEST_F(PrintToPdf, ChartsShownTogetherPrintTogether) {
    showChart();
    auto* change = control<QPushButton>("cmdchangechart");
    // Two clicks bring the window to the view that shows the charts together, and the print job
    // has to take that over from the window.
    change->click();
    change->click();
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdok"));
    control<QAction>("mnuPrint")->trigger();
    EXPECT_TRUE(printSettings().blnPrintChartsTogether);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
}

TEST_F(PrintToPdf, CancelledPrintOptionsPrintNothing) {
    FrmGraph& w = showChart();
    const int drawings = w.drawingsMade();
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdcan"));
    // Set up to show that it is not needed: its count stays 0 because the printing dialog does not
    // appear after Cancel.
    ModalAnswer runner(QStringLiteral("frmcanprint"), QString());
    control<QAction>("mnuPrint")->trigger();
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(runner.count(), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    // The redraws around a print are left out too, though the redraw flag is set.
    EXPECT_EQ(w.drawingsMade(), drawings);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_EQ(coreState().BusyState, 1);
}

}  // namespace
}  // namespace vg::testing
