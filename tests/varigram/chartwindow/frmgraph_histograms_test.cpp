// The chart window's histogram display mode: the Histograms menu's captions and items, the
// histogram drawn in place of the control chart on screen, in the sized copy and in print, a
// switch of tabs that keeps the mode, and the way back to the control chart. A picture counts as
// the histogram when it is, pixel for pixel, what the histogram drawing makes of the chart at
// that size; a printed one by the histogram's own words in the PDF's text.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "platform/graphics/image_target.h"
#include "platform/shell/program_start.h"
#include "tests/varigram/chartwindow/chart_window_fixture.h"
#include "tests/varigram/printing/print_checks.h"
#include "varigram/model/point_values.h"
#include "varigram/panels/histogram/draw_histogram.h"
#include "varigram/printing/frmcanprint.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_restore.h"

namespace vg::testing {
namespace {

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// What the histogram drawing alone makes of the working chart on a picture of the size.
QImage histogramAlone(QSize size, const HistogramRequest& request) {
    ImageTarget target(size.width(), size.height());
    target.SetScaleMode(kScalePixels);
    EXPECT_TRUE(DrawHistogram(target, request).data.has_value());
    return rgb(target.image());
}

HistogramRequest requestFor(bool plottedValues, bool classes, bool normalCurve, Single fontFactor = 0) {
    HistogramRequest request;
    request.mode = {plottedValues, classes, normalCurve};
    request.sngFactor = fontFactor;
    return request;
}

// Measurements with a spread about the centre, so that every kind of histogram has classes.
std::vector<Single> measurements(int count, Single centre) {
    std::vector<Single> values;
    for (int i = 0; i < count; ++i) values.push_back(centre + Single((i * 7) % 11 - 5) / 10 + Single(i % 3) / 20);
    return values;
}

class HistogramMode : public ChartWindowTest {
protected:
    // Ten sub-groups of four, with their means and ranges.
    void openSubgroupChart() {
        WorkingChart c = makeChart(chart_type::kSubgroup, measurements(40, 20), 9);
        for (Integer g = 0; g <= c.NSam; ++g) DerivePointValues(c, g);
        openChart(readyToDraw(c, "Batch ", "Bores"), "Bores");
    }
    QAction* item(const char* name) const { return control<QAction>(name); }
    void openHistogramsMenu() { Q_EMIT control<QMenu>("mnuBarCharts")->aboutToShow(); }
    QImage shown() const { return rgb(window->picture()); }
};

TEST_F(HistogramMode, TheMenusCaptionsFollowTheChartTypeAndThePartShown) {
    struct Case {
        Integer type;
        bool lowerPart;
        const char* frequencyDiagram;
        const char* histogram;
        const char* histogramNormal;
        bool normalEnabled;
        bool ofDataShown;
    } cases[] = {
        {chart_type::kSubgroup, false, "Draw &Frequency Diagram of Control Chart", "Draw &Histogram of Control Chart",
         "Draw Histogram of Control Chart with &Normal Curve", true, true},
        {chart_type::kSubgroup, true, "Draw &Frequency Diagram of Control Chart", "Draw &Histogram of Control Chart",
         "Normal Distribution not applicable for Range Chart", false, true},
        {chart_type::kSingleMeasurements, true, "Draw &Frequency Diagram of Control Chart",
         "Draw &Histogram of Control Chart", "Normal Distribution not applicable for Range Chart", false, false},
        {chart_type::kP, false, "Draw &Frequency Diagram", "Draw &Histogram", "Draw Histogram with &Normal Curve", true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.histogramNormal);
        if (c.type == chart_type::kSubgroup)
            openSubgroupChart();
        else
            openChart(c.type, 30, "Rejects");
        show();
        if (c.lowerPart) control<QPushButton>("cmdchangechart")->click();
        ASSERT_EQ(workingChart().GType, c.lowerPart ? 1 : 0);
        openHistogramsMenu();
        EXPECT_EQ(item("mnuBCBarChart")->text(), QLatin1String(c.frequencyDiagram));
        EXPECT_EQ(item("mnuBCHistogram")->text(), QLatin1String(c.histogram));
        EXPECT_EQ(item("mnuBCHistogramNormal")->text(), QLatin1String(c.histogramNormal));
        EXPECT_EQ(item("mnuBCHistogramNormal")->isEnabled(), c.normalEnabled);
        EXPECT_TRUE(item("mnuBCBarChart")->isEnabled());
        EXPECT_TRUE(item("mnuBCHistogram")->isEnabled());
        // The entries of the individual data keep their captions and stay usable where shown.
        for (const char* name : {"mnuBCBarData", "mnuBCHistogramData", "mnuBCHistogramDataNormal"}) {
            EXPECT_EQ(item(name)->isVisible(), c.ofDataShown) << name;
            EXPECT_EQ(item(name)->isEnabled(), c.ofDataShown) << name;
        }
        EXPECT_EQ(item("mnuBCHistogramDataNormal")->text(),
                  QStringLiteral("Draw Histogram of Data with &Normal Curve"));
        window.reset();
    }
}

TEST_F(HistogramMode, EachItemDrawsItsHistogramInPlaceOfTheChartWithoutChangingTheChart) {
    struct Case {
        const char* name;
        bool plottedValues, classes, normalCurve;
    } cases[] = {
        {"mnuBCBarChart", true, false, false},      {"mnuBCHistogram", true, true, false},
        {"mnuBCHistogramNormal", true, true, true}, {"mnuBCBarData", false, false, false},
        {"mnuBCHistogramData", false, true, false}, {"mnuBCHistogramDataNormal", false, true, true},
    };
    openSubgroupChart();
    FrmGraph& w = show();
    const QImage controlChart = shown();
    EXPECT_TRUE(chartGeometry().blnGeometryReady);
    QImage previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int drawings = w.drawingsMade();
        item(c.name)->trigger();
        const HistogramDisplayMode& mode = w.histogramMode();
        EXPECT_TRUE(mode.blnHistogramShown);
        EXPECT_EQ(mode.blnHistogramPlottedValues, c.plottedValues);
        EXPECT_EQ(mode.blnHistogramClasses, c.classes);
        EXPECT_EQ(mode.blnHistogramNormalCurve, c.normalCurve);
        EXPECT_EQ(w.drawingsMade(), drawings + 1);
        // The histogram over the whole picture: no points are placed for the mouse.
        const QImage picture = shown();
        EXPECT_EQ(picture, histogramAlone(picture.size(), requestFor(c.plottedValues, c.classes, c.normalCurve)));
        EXPECT_NE(picture, controlChart);
        EXPECT_NE(picture, previous);
        EXPECT_FALSE(chartGeometry().blnGeometryReady);
        previous = picture;
    }
    // The window's choice alone: no undo step, no change to the chart, no box.
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(workingChart().blnChartChanged);
    EXPECT_TRUE(ports.boxes.empty());
    EXPECT_EQ(coreState().BusyState, 1);
}

TEST_F(HistogramMode, ARedrawAndASwitchOfTabsKeepTheHistogramAndTheWayBackShowsTheChart) {
    openChart(chart_type::kSingleMeasurements, 30, "Line 4");
    openChart(chartToDraw(chart_type::kSingleMeasurements, measurements(40, 80), "Day ", "Line 5"), "Line 5");
    main.strip.Tabs().Item(1).setSelected(true);
    LoadChartFromSlot(main.tabSlots[0]);
    FrmGraph& w = show();
    const QImage controlChart = shown();
    item("mnuBCHistogram")->trigger();
    const QImage firstHistogram = shown();
    // A chart command's redraw draws the histogram again.
    w.dograph();
    EXPECT_EQ(shown(), firstHistogram);

    auto* tabs = control<tabrail::TabStripRenameOpt>("tabStripRenameOpt1");
    auto* bar = tabs->findChild<QTabBar*>(QStringLiteral("tabStrip"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(workingChart().Title[0], "Line 5");
    EXPECT_TRUE(w.histogramMode().blnHistogramShown);
    EXPECT_EQ(shown(), histogramAlone(shown().size(), requestFor(true, true, false)));
    EXPECT_NE(shown(), firstHistogram);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    ASSERT_EQ(workingChart().Title[0], "Line 4");
    EXPECT_EQ(shown(), firstHistogram);
    int drawings = w.drawingsMade();
    EXPECT_TRUE(w.ShowControlChartAgain());
    EXPECT_FALSE(w.histogramMode().blnHistogramShown);
    EXPECT_EQ(w.drawingsMade(), ++drawings);
    EXPECT_EQ(shown(), controlChart);
    EXPECT_TRUE(chartGeometry().blnGeometryReady);
    // The options stay for the next histogram command; without a histogram nothing is redrawn.
    EXPECT_TRUE(w.histogramMode().blnHistogramClasses);
    EXPECT_FALSE(w.ShowControlChartAgain());
    EXPECT_EQ(w.drawingsMade(), drawings);
}

// A press on the picture while a histogram is shown brings the control chart back and does
// nothing else: no context menu opens over the histogram.
TEST_F(HistogramMode, APressOnTheHistogramBringsTheControlChartBackAndOpensNoMenu) {
    openChart(chart_type::kSingleMeasurements, 30, "Line 4");
    FrmGraph& w = show();
    const QImage controlChart = shown();
    item("mnuBCHistogram")->trigger();
    ASSERT_NE(shown(), controlChart);
    auto* picture = control<QWidget>("picbiggraph");
    const QPointF at(picture->width() / 2.0, picture->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    EXPECT_FALSE(w.histogramMode().blnHistogramShown);
    EXPECT_EQ(shown(), controlChart);
    EXPECT_FALSE(control<QMenu>("mnuRightClick")->isVisible());
}

TEST_F(HistogramMode, TheCopiesTakeTheHistogramAsShownAndAtTheSizedPercentage) {
    openChart(chart_type::kSingleMeasurements, 40, "Fill weight");
    FrmGraph& w = show();
    item("mnuBCHistogramNormal")->trigger();
    item("mnucopy")->trigger();
    EXPECT_EQ(rgb(QGuiApplication::clipboard()->image()), shown());
    item("mnuusesized")->trigger();
    const QSize copySize(qRound(w.picture().width() * 0.8), qRound(w.picture().height() * 0.8));
    const QImage copied = rgb(QGuiApplication::clipboard()->image());
    ASSERT_EQ(copied.size(), copySize);
    EXPECT_EQ(copied, histogramAlone(copySize, requestFor(true, true, true, 0.8f)));
    EXPECT_FLOAT_EQ(drawingState().sngMultiFontFactor, 0.8f);
    EXPECT_TRUE(w.histogramMode().blnHistogramShown);
}

// The histogram printed to a PDF file, read back as text with pdftotext.
class HistogramPrint : public HistogramMode {
protected:
    HistogramPrint() {
        pdf = folder + "/histogram.pdf";
        programPrinter().PrintToPdf(QString::fromStdString(pdf));
        programPrinter().SetOrientation(kLandscape);
        const Single margins[] = {1417, 850.5f, 1417, 850.5f};
        for (Long i = 0; i <= 3; ++i) drawingState().sngPrintMargins[i] = margins[i];
    }
    // The words on the printed page; empty when pdftotext is not there.
    std::string printedText() const {
        EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
        if (!FindProgram("pdftotext")) return {};
        const ProgramRun run = RunProgram("pdftotext", {"-layout", pdf, "-"}, "", 30000, true);
        EXPECT_EQ(run.exitCode, 0);
        return run.output;
    }
    std::string pdf;
};

TEST_F(HistogramPrint, PrintingWhileTheHistogramIsShownPrintsTheHistogram) {
    openChart(chart_type::kSingleMeasurements, 40, "Fill weight");
    FrmGraph& w = show();
    item("mnuBCHistogramNormal")->trigger();
    const QImage histogram = shown();
    ModalAnswer options(QStringLiteral("frmprintopt"), QStringLiteral("cmdok"));
    item("mnuPrint")->trigger();
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(printSettings().PrintJobType, kPrintJobHistogram);
    EXPECT_EQ(printSettings().strPrintSelection, "7");
    EXPECT_TRUE(ports.boxes.empty());
    // Redrawn after the print as before it, with the screen's drawing state.
    EXPECT_EQ(shown(), histogram);
    EXPECT_EQ(drawingState().blnPrinting, 0);
    EXPECT_EQ(drawingState().printer, nullptr);
    EXPECT_FALSE(w.pictureBusy());
    const std::string text = printedText();
    if (text.empty()) GTEST_SKIP() << "pdftotext is not installed; the page was not read";
    EXPECT_NE(text.find("Histogram for the Data"), std::string::npos) << text;
    EXPECT_NE(text.find("Data size=40"), std::string::npos) << text;
    // Not the control chart: its axis labels are not on the page.
    EXPECT_EQ(text.find("Day 1"), std::string::npos) << text;
}

TEST_F(HistogramPrint, TheOptionsTextChoosesTheDiagramAndOneBeyondTheRangeDrawsAllThree) {
    openChart(chart_type::kSingleMeasurements, 40, "Fill weight");
    struct Case {
        const char* options;
        const char* kind;
        bool curve;
        bool complaint;
    } cases[] = {{"1", "Frequency Diagram for the Data", false, false},
                 {"3", "Histogram for the Data", false, false},
                 {"99999", "Histogram for the Data", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        ports.boxes.clear();
        printSettings().PrintJobType = kPrintJobHistogram;
        printSettings().strPrintSelection = c.options;
        FrmCanPrint runner(kPrintJobHistogram, programPrinter());
        runner.exec();
        ASSERT_EQ(ports.boxes.size(), c.complaint ? 1u : 0u);
        if (c.complaint) {
            EXPECT_EQ(ports.prompts()[0], "Error evaluating internal parameters, DoPrintBarHistogram");
        }
        EXPECT_EQ(workingChart().GType, 0);
        const std::string text = printedText();
        if (text.empty()) GTEST_SKIP() << "pdftotext is not installed; the page was not read";
        EXPECT_NE(text.find(c.kind), std::string::npos) << text;
        EXPECT_EQ(text.find("Data size=") != std::string::npos, c.curve) << text;
    }
}

}  // namespace
}  // namespace vg::testing
