// The mouse over the chart window's picture, its context menus and their commands, driven on the
// offscreen platform at places taken from the layout of the drawing. With VG_SCREENSHOTS set to a
// folder, the tip and comment box tests save what the window shows there.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "runtime/twips.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/chartwindow/chart_window_fixture.h"
#include "varigram/chartdialogs/point_dialog_openers.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/chartwindow/logic/screen_setup.h"
#include "varigram/model/busy_state.h"
#include "varigram/panels/logic/statistics_menu.h"
#include "varigram/startup/program_services.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/undo/undo_step_list.h"

namespace vg::testing {
namespace {

// Each test opens a chart, works out a pointer position from chartGeometry() and sends the picture
// a mouse event made by hand. It then reads the outcome from the window's named child widgets and
// from the shared chart, undo list and busy state. The positions come from the latest drawing, so
// a test that changes the layout has to call dograph before it asks for a place that depends on
// the change.
class ChartMouse : public ChartWindowTest {
protected:
    // Waits for the geometry because the place helpers below read it. The check is an EXPECT,
    // since an ASSERT returns without a value and cannot stand in a function that returns a
    // reference.
    FrmGraph& showChart(Integer type = chart_type::kSingleMeasurements) {
        openChart(type, 20, "Fill weight");
        FrmGraph& w = show();
        EXPECT_TRUE(waitUntil([] { return chartGeometry().blnGeometryReady; }));
        return w;
    }
    QWidget* picture() const { return control<QWidget>("picbiggraph"); }
    // The centre of point p's symbol in the part.
    static QPointF symbolOf(Integer p, Integer part = 0) {
        // A point can be without a stored position. In that case the check fails and the result is
        // (0, 0), so the empty optional is not read and the test runs on to its other checks.
        const std::optional<SymbolBox>& box = chartGeometry().varSymbolPositions.at(part, p);
        EXPECT_TRUE(box.has_value());
        return box ? QPointF(box->x, box->y) : QPointF();
    }
    static QPointF labelOf(Integer p) {
        const ChartGeometry& g = chartGeometry();
        // Halfway between the bottom of the chart and the top of the comment row, which keeps the
        // pointer clear of both neighbouring regions.
        return {PointIndexToPosition(p), (g.sngChartBottom + g.sngCommentRowTop) / 2.0};
    }
    static QPointF commentMarkOf(Integer p) {
        const ChartGeometry& g = chartGeometry();
        // The row has a height when the last drawing found a comment to mark, so a test sets its
        // comment and calls dograph before it uses this place.
        return {PointIndexToPosition(p), (g.sngCommentRowTop + g.sngHAxisTitleTop) / 2.0};
    }
    static QPointF outsideTheFrame() {
        const ChartGeometry& g = chartGeometry();
        // Two units past the right edge of the frame, at half its height.
        return {g.sngFrameRight + 2.0, (g.sngFrameTop + g.sngFrameBottom) / 2.0};
    }
    static QPointF upperScale() {
        const ChartGeometry& g = chartGeometry();
        // Part 0 is the upper part of the chart. The point lies midway between the left of the
        // scale column and the axis, at half the part's height.
        return {(g.sngScaleColumnLeft + g.sngAxisX) / 2.0, (g.sngPartTop[0] + g.sngPartBottom[0]) / 2.0};
    }
    void move(QPointF at) {
        // The move carries no button and does not shift the real cursor. It goes straight to the
        // widget through sendEvent, so the window has handled it when this returns and a test can
        // check the tip at once.
        QMouseEvent event(QEvent::MouseMove, at, picture()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(picture(), &event);
    }
    void press(QPointF at, Qt::MouseButton button = Qt::RightButton) {
        // The real cursor is placed as well, so code that asks for the cursor's position gets the
        // place of the press. setPos takes whole pixels, hence the rounding, while the event keeps
        // the exact place. No release follows.
        QCursor::setPos(picture()->mapToGlobal(at.toPoint()));
        QMouseEvent event(QEvent::MouseButtonPress, at, picture()->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(picture(), &event);
    }
    QMenu* menu(const char* name = "mnuRightClick") const { return control<QMenu>(name); }
    QAction* item(const char* name) const { return control<QAction>(name); }
    // The item as the open menu offers it.
    bool offered(const char* name) const {
        // An action's visibility says whether a menu lists it, not whether it can be chosen; a
        // test that cares about that checks isEnabled too.
        QAction* a = item(name);
        return a != nullptr && a->isVisible();
    }
    // Triggering an action from code does not close the menu that shows it, so the tests call this
    // after a command. The short settle lets the event loop deliver what the closing set off
    // before the busy state is read.
    void closeMenus() {
        for (QMenu* m : window->findChildren<QMenu*>())
            if (m->isVisible()) m->close();
        settle(10);
    }
    void screenshot(const char* name, QWidget* shown = nullptr) {
        // Without the variable nothing is grabbed or written. The result of save is not checked,
        // so a folder that does not exist gives no picture and no failed test.
        const char* into = std::getenv("VG_SCREENSHOTS");
        if (into == nullptr) return;
        (shown ? shown : window.get())->grab().save(QString::fromUtf8(into) + QLatin1Char('/') + QLatin1String(name));
    }
};

// The steps build on each other: label, resize, symbol, scale, off the picture, outside the frame.
// Each one also shows that the tip or box of the step before was replaced or taken away.
TEST_F(ChartMouse, APointsTipNamesItsRunAndTheLabelAndTheBoxShowsOnItsSymbol) {
    showChart();
    move(labelOf(2));
    auto* bar = control<QLabel>("lblBar");
    // Points count from 0 and run numbers from 1, so point 2 is run 3 and its label is HAxL[2].
    EXPECT_EQ(bar->text(), QStringLiteral("Run Number=3  Label=") + QString::fromStdString(workingChart().HAxL[2]));
    EXPECT_TRUE(control<QWidget>("picBar")->isVisible());
    EXPECT_FALSE(control<QWidget>("picinfo")->isVisible()) << "a label frames the symbols, shows no box";
    EXPECT_TRUE(control<QWidget>("shpHighlight_0")->isVisible());
    // A label's tip is centred on the width of the widest label's information.
    const QFontMetricsF metrics(bar->font());
    // The measuring function works in twips, so the callback turns the font's pixel widths into
    // twips. The expected place below divides by the same factor to get back to pixels.
    const PointInfoWidths widths = MeasurePointInfoWidths(workingChart(), [&](const std::string& text) {
        return Single(metrics.horizontalAdvance(QString::fromStdString(text)) * kScreenTwipsPerPixel);
    });
    const QWidget* frame = control<QWidget>("fragraph");
    // The comparison is exact to the pixel, so the half difference is cut to an int here just as
    // the window has to place it.
    EXPECT_EQ(control<QWidget>("picBar")->x(),
              frame->x() + int((frame->width() - widths.shortWidth / kScreenTwipsPerPixel) / 2));
    // A resize shows the same tip again, placed for the new width, until the drawing for the
    // settled size clears it. That drawing is held back while the test looks: a loaded machine
    // may stall long enough for its timer to run in the same pass of the event loop as the resize.
    const QString labelTip = bar->text();
    const int left = control<QWidget>("picBar")->x();
    const int width = window->width();
    auto* settling = window->findChild<QTimer*>(QStringLiteral("timResizeSettle"));
    ASSERT_NE(settling, nullptr);
    {
        // The blocker stops the timer's timeout signal, not the timer itself. It ends with this
        // scope, so the timeout after the next resize gets through and makes the settled drawing.
        const QSignalBlocker settledDrawingHeld(settling);
        window->resize(width + 200, window->height());
        ASSERT_TRUE(waitUntil([&] { return window->width() == width + 200; }));
        EXPECT_EQ(bar->text(), labelTip);
        EXPECT_TRUE(control<QWidget>("picBar")->isVisible());
        // The tip is centred, so 200 more pixels of width move it by half of that, 100. The
        // tolerance of 1 allows for halves cut to whole pixels.
        EXPECT_NEAR(control<QWidget>("picBar")->x(), left + 100, 1);
    }
    window->resize(width, window->height());
    // The symbol places used next come from the geometry, so the test waits until the timer has
    // stopped and the picture has the size of its widget again.
    EXPECT_TRUE(waitUntil([&] { return !settling->isActive() && window->picture().size() == picture()->size(); }));

    move(symbolOf(2));
    EXPECT_TRUE(bar->text().startsWith(QStringLiteral("Run Number=3  Label=")));
    EXPECT_TRUE(bar->text().contains(QStringLiteral("  Plotted Value=")));
    EXPECT_TRUE(bar->text().endsWith(QStringLiteral(")  ")));
    auto* info = control<QWidget>("picinfo");
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(control<QLabel>("lblinfo")->text().startsWith(QStringLiteral("Label=")));
    // Qt reports BitmapCursor for a cursor made from a picture, so this tells the program's own
    // hand from Qt's standard shapes.
    EXPECT_EQ(picture()->cursor().shape(), Qt::BitmapCursor) << "the hand over a symbol";
    const QPoint placed = info->pos();
    // One pixel aside is still over the same symbol. The box must not follow the pointer while its
    // text is unchanged.
    move(symbolOf(2) + QPointF(1, 0));
    EXPECT_EQ(info->pos(), placed) << "the same text stays where it is";
    screenshot("chart_tip.png");

    move(upperScale());
    EXPECT_EQ(bar->text(), QStringLiteral("Click for scale menu"));
    EXPECT_FALSE(info->isVisible());
    // The moves above are sent events and the real pointer never entered the picture, so the leave
    // event has to be sent by hand too.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(picture(), &leave);
    EXPECT_FALSE(control<QWidget>("picBar")->isVisible()) << "off the picture the tip goes";
    move(outsideTheFrame());
    EXPECT_TRUE(bar->text().isEmpty()) << "no region";
    EXPECT_FALSE(control<QWidget>("picBar")->isVisible());
    EXPECT_EQ(picture()->cursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(ChartMouse, TheScaleMenuTicksAutoScaleAndAutoScaleIsOneUndoStepPerPart) {
    showChart();
    // Both limits of the upper part start as automatic, the state in which the menu ticks Auto
    // Scale.
    workingChart().blnMaxScaleValueAuto[0] = true;
    workingChart().blnMinScaleValueAuto[0] = true;
    press(upperScale());
    ASSERT_TRUE(menu()->isVisible());
    // The busy state is 7 while a menu is open and is back at 1 once the menu has closed.
    EXPECT_EQ(coreState().BusyState, 7);
    for (const char* name :
         {"mnuAutoScale", "mnuManualScale", "mnuNumberFormat", "mnuFont", "mnuReverseScale", "mnuColour"})
        EXPECT_TRUE(offered(name)) << name;
    EXPECT_FALSE(offered("mnuSymbol"));
    EXPECT_FALSE(offered("mnuDecPlaces"));
    EXPECT_TRUE(item("mnuAutoScale")->isChecked());
    EXPECT_FALSE(item("mnuManualScale")->isChecked());
    screenshot("chart_scale_menu.png", menu());
    closeMenus();

    // One limit set by hand is enough to move the tick: the minimum is still automatic, yet Manual
    // Scale is the item ticked.
    workingChart().blnMaxScaleValueAuto[0] = false;
    press(upperScale());
    EXPECT_FALSE(item("mnuAutoScale")->isChecked());
    EXPECT_TRUE(item("mnuManualScale")->isChecked());
    const int drawings = window->drawingsMade();
    item("mnuAutoScale")->trigger();
    closeMenus();
    EXPECT_TRUE(workingChart().blnMaxScaleValueAuto[0]);
    EXPECT_GT(window->drawingsMade(), drawings);
    EXPECT_EQ(coreState().BusyState, 1);
    ASSERT_TRUE(CanUndo());
    UndoActions(2);  // a single-measurement chart: one step for each part
    // The flag is back at the false given to it before the command, so the undo restores the state
    // the command found and not the one the chart was opened with.
    EXPECT_FALSE(workingChart().blnMaxScaleValueAuto[0]);
}

// The dot plot band beside the plot offers the chart's dot-plot options; each is one undo step
// of its own and redraws the window.
TEST_F(ChartMouse, TheDotPlotBandSwitchesTheDotPlotAndItsLastSplitOption) {
    showChart();
    WorkingChart& c = workingChart();
    // The switch and the split option are set to known values first, because the checks below
    // compare them with what the commands make of them.
    c.DPFlag = kFalse;
    c.DotPlotLastSplitOptions = 0;
    const ChartGeometry& g = chartGeometry();
    // One unit right of the data area, at half the height of the upper part. The place is worked
    // out once and used again after the first command has redrawn the chart, so it has to lie in
    // the band in both layouts.
    const QPointF band(g.sngDataRight + 1, (g.sngPartTop[0] + g.sngPartBottom[0]) / 2.0);
    // Guards the rest of the test: if the layout changes and the place falls in another region, it
    // stops here and not at a missing menu item.
    ASSERT_EQ(GetRegionAtPosition(Single(band.x()), Single(band.y())), kRegionUpperDotPlot);

    press(band);
    ASSERT_TRUE(menu()->isVisible());
    EXPECT_TRUE(offered("mnuDotPlot"));
    EXPECT_TRUE(offered("mnuDPLast"));
    EXPECT_FALSE(item("mnuDotPlot")->isChecked());
    const int drawings = window->drawingsMade();
    item("mnuDotPlot")->trigger();
    closeMenus();
    EXPECT_NE(c.DPFlag, 0);
    EXPECT_GT(window->drawingsMade(), drawings);

    // The flag is cleared directly and not through the menu, so no undo step comes from it and the
    // list below holds the two commands alone.
    c.DPFlag = kFalse;
    press(band);
    item("mnuDPLast")->trigger();
    closeMenus();
    EXPECT_EQ(c.DotPlotLastSplitOptions, 1);
    EXPECT_NE(c.DPFlag, 0) << "the last-split option switches the dot plot on";
    // The newest step stands first: the last-split command ran second and heads the list.
    EXPECT_EQ(UndoListEntries(kUndoList),
              (std::vector<std::string>{"Dot Plot for Last (from graph)", "Dot Plot (from graph)"}));
    EXPECT_TRUE(c.blnChartChanged);
}

// The item right of the capability panel was offered but never enabled: its command was not
// connected.
TEST_F(ChartMouse, TheCapabilityPanelsDeviationItemSwitchesTheEstimatedDeviation) {
    std::vector<Single> values;
    // The values run 10, 11, 12, 13 and start again, so they vary and all lie inside the
    // tolerances of 7 and 15 set below.
    for (int i = 0; i < 20; ++i) values.push_back(Single(10 + i % 4));
    WorkingChart chart = chartToDraw(chart_type::kSingleMeasurements, values, "Day ", "Fill weight");
    // The tolerance arrays count from 1, so the one pair is stored at index 1 in each of them.
    chart.intNumberTolerancePairs1Based = 1;
    chart.blnUppTolSet[1] = chart.blnLowTolSet[1] = true;
    chart.sngUppTol[1] = 15;
    chart.sngLowTol[1] = 7;
    chart.intTolUntilHaxL[1] = -1;
    chart.intShowStats = kShowStatsByHand + kShowStatsUpperAtBottom + kShowStatsCapability;
    // The statistics panel is drawn as the program draws it.
    InstallProgramServices();
    struct Reset {
        // A destructor does this because a failed ASSERT returns from the test early; the services
        // are taken away on that path too and do not reach the next test.
        ~Reset() { ResetProgramServices(); }
    } reset;
    openChart(chart, "Fill weight");
    show();
    ASSERT_TRUE(waitUntil([] { return chartGeometry().blnGeometryReady; }));
    const ChartGeometry& g = chartGeometry();
    ASSERT_GT(g.sngStatsPanelLeft, -1) << "the capability panel is drawn";
    Single x = 0, y = 0;
    // The call fills both x and y, but y alone is used: the horizontal place comes from the left
    // edge of the panel, 20 units inside it.
    GetPlotLayoutValue(kRegionStatsText, x, y);
    const QPointF onPanel(g.sngStatsPanelLeft + 20, y);
    // Kept because the item is a switch, and both the new value and the name of the undo step
    // depend on where it started. From false, the flag turns true and the step reads "Capability
    // based on SD".
    const bool before = workingChart().UseRealSDCapab;

    press(onPanel);
    ASSERT_TRUE(menu()->isVisible());
    ASSERT_TRUE(offered("mnuProcessUnstable"));
    EXPECT_TRUE(item("mnuProcessUnstable")->isEnabled());
    EXPECT_EQ(item("mnuProcessUnstable")->isChecked(), before);
    item("mnuProcessUnstable")->trigger();
    closeMenus();
    EXPECT_NE(workingChart().UseRealSDCapab, before);
    EXPECT_EQ(UndoListEntries(kUndoList).front(),
              before ? "Capability based on estimated SD" : "Capability based on SD");
    EXPECT_EQ(coreState().BusyState, 1);
}

TEST_F(ChartMouse, SymbolAndColourCommandsOnAPoint) {
    showChart();
    // Stands in for the colour dialog, so no dialog has to be answered. It also checks the colour
    // the command hands over and then picks number 12.
    chartWindowServices().colourPicker = [](QWidget*, QPoint, Long current) -> std::optional<Integer> {
        EXPECT_EQ(current, workingChart().SymbCol);
        return 12;
    };
    // At -1 the point has no colour of its own, which is why the picker above expects to be given
    // the chart's symbol colour.
    workingChart().PointColour[2] = -1;
    press(symbolOf(2));
    ASSERT_TRUE(menu()->isVisible());
    for (const char* name : {"mnuSymbol", "mnuSymbolLetter", "mnuColour", "mnuSplit", "mnuGraphTextWithLine",
                             "mnuHighlightPlaceInDataEntry", "mnuQuestion"})
        EXPECT_TRUE(offered(name)) << name;
    screenshot("chart_point_menu.png", menu());
    item("mnuSymbolList_3")->trigger();  // "Filled Circle"
    closeMenus();
    // The list items count from 0 and the stored symbols from 1, so item 3 is stored as symbol 4.
    EXPECT_EQ(workingChart().Symbol[2], 4);

    press(symbolOf(2));
    EXPECT_TRUE(item("mnuSymbolList_3")->isChecked()) << "the point's symbol is ticked";
    item("mnuSymbolLetterList_2")->trigger();  // "&C"
    closeMenus();
    // A letter is stored as its character code: item 2 is the third letter, and 65 + 2 = 67 is
    // "C".
    EXPECT_EQ(workingChart().Symbol[2], 67);

    press(symbolOf(2));
    item("mnuColour")->trigger();
    closeMenus();
    // The point keeps the colour's RGB value and not its number in the palette. Red is the low
    // byte, so pure red is 255.
    EXPECT_EQ(workingChart().PointColour[2], 255) << "colour 12 is pure red";
    EXPECT_FALSE(window->pictureBusy());
}

TEST_F(ChartMouse, QuestioningTheOnlyValuesOfASplitIsRefusedWithItsMessage) {
    showChart(chart_type::kRun);
    // A first split of points 0 and 1 only.
    WorkingChart& c = workingChart();
    // Two splits: the first starts at point 0 and the second at point 2. Split[2] closes the list
    // one past TNVal.
    c.SplitP = 2;
    c.Split[0] = 0;
    c.Split[1] = 2;
    c.Split[2] = c.TNVal + 1;
    // Points 0 and 1 are the whole first split, so questioning point 1 would leave it a single
    // value.
    press(symbolOf(1));
    ASSERT_TRUE(offered("mnuQuestion"));
    item("mnuQuestion")->trigger();
    closeMenus();
    ASSERT_FALSE(ports.boxes.empty());
    EXPECT_EQ(ports.boxes.back().prompt, "You are unable to '?' this value due to lack of data.");
    // The refusal changes nothing: the value keeps its kTrue, no undo step is made and the main
    // window is given no work.
    EXPECT_EQ(c.XDataI[1], kTrue);
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(main.work.empty());

    // Point 5 belongs to the second split, which has enough values left, so the same command goes
    // through and marks the value with 1.
    press(symbolOf(5));
    item("mnuQuestion")->trigger();
    closeMenus();
    EXPECT_EQ(c.XDataI[5], 1);
    EXPECT_EQ(main.work, "setup") << "the main window sets itself up when the chart window closes";
}

// The redraw after "?" or Split left the frame of the symbol under the pointer standing where the
// symbol had been, until the mouse moved.
TEST_F(ChartMouse, ARedrawTakesAwayTheFrameOfTheSymbolUnderThePointer) {
    showChart();
    QWidget* frame = control<QWidget>("shpHighlight_0");
    // Both commands redraw the chart with the pointer resting on a symbol. The trace names the
    // command in a failure message, since the checks are the same for both.
    for (const char* command : {"mnuQuestion", "mnuSplitList_0"}) {
        SCOPED_TRACE(command);
        const int drawings = window->drawingsMade();
        press(symbolOf(6));
        // On a real screen the menu opens with no word to the picture that the pointer left it,
        // so the frame stays over the symbol while the menu is open.
        move(symbolOf(6));
        ASSERT_TRUE(frame->isVisible());
        item(command)->trigger();
        // Checked before the menus are closed, so that it is the redraw that removed the frame and
        // the box and not the closing of the menu.
        EXPECT_GT(window->drawingsMade(), drawings);
        EXPECT_FALSE(frame->isVisible());
        EXPECT_FALSE(control<QWidget>("picinfo")->isVisible());
        closeMenus();
    }
}

TEST_F(ChartMouse, ACommentMarkOpensTheCommentBoxWhichClosesOffItsPoint) {
    showChart();
    // The character 0x7f separates the lines of a stored comment. The literal is in two pieces
    // because a hex escape takes in all the hex digits that follow it, and the "b" of "by" is one.
    workingChart().Comments[4] =
        "Filter changed\x7f"
        "by the night shift";
    window->dograph();  // the comment marks' row is laid out for the comment
    move(commentMarkOf(4));
    EXPECT_EQ(control<QLabel>("lblBar")->text(),
              QStringLiteral("Click to view comment for ") + QString::fromStdString(workingChart().HAxL[4]));
    press(commentMarkOf(4), Qt::LeftButton);
    auto* box = control<QWidget>("picComment");
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(menu()->isVisible());
    // The box shows the stored separator as a line break.
    EXPECT_EQ(control<QPlainTextEdit>("txtComment")->toPlainText(),
              QStringLiteral("Filter changed\nby the night shift"));
    // However short the comment, the box is at least as wide as sixteen capital X in its own font.
    EXPECT_GE(box->width(), QFontMetrics(control<QPlainTextEdit>("txtComment")->font())
                                .horizontalAdvance(QStringLiteral("XXXXXXXXXXXXXXXX")));
    screenshot("chart_comment_box.png");
    move(commentMarkOf(4) + QPointF(1, 0));
    EXPECT_TRUE(box->isVisible()) << "still over its point";
    // Point 6 has no comment. Reaching its place in the row is enough to close the box, without a
    // click.
    move(commentMarkOf(6));
    EXPECT_FALSE(box->isVisible());

    // A right press offers the comments submenu by itself.
    press(commentMarkOf(4));
    ASSERT_TRUE(menu("mnuComment")->isVisible());
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(item("mnuCommentList_0")->text(), QStringLiteral("Show Comment"));
    closeMenus();
}

// A first comment that begins with a drawing option ("LineType=Bars", "LineType=Lags") gives
// point 1 no comment: no comment row, mark, tip or comment menu. The text after the option's line
// is point 1's comment. The stored comment stays as it was.
TEST_F(ChartMouse, AFirstCommentsDrawingOptionIsNoCommentOfPointOne) {
    showChart();
    // The second spelling mixes the cases, so the option has to be recognised whatever the case of
    // its letters.
    for (const char* option : {"LineType=Bars", "linetype=LAGS"}) {
        workingChart().Comments[0] = option;
        window->dograph();
        EXPECT_EQ(chartGeometry().intCommentRowHeight, 0) << option << ": no comment row";
        EXPECT_EQ(HasPointLabel(0), 0) << option;
        // With no comment row there is no mark to press, so the menu is opened from the point's
        // symbol.
        press(symbolOf(0));
        ASSERT_TRUE(menu()->isVisible()) << option;
        // A submenu is hidden through the action that stands for it in the parent menu, so that
        // action is the one to look at.
        EXPECT_FALSE(menu("mnuComment")->menuAction()->isVisible()) << option << ": no comment menu";
        closeMenus();
        EXPECT_EQ(workingChart().Comments[0], option);
    }
    // The separator ends the option's line, and what follows it is the comment. The literal needs
    // no break here because "V" is not a hex digit.
    workingChart().Comments[0] = "LineType=Bars\x7fValve replaced";
    window->dograph();
    ASSERT_GT(chartGeometry().intCommentRowHeight, 0);
    move(commentMarkOf(0));
    EXPECT_EQ(control<QLabel>("lblBar")->text(),
              QStringLiteral("Click to view comment for ") + QString::fromStdString(workingChart().HAxL[0]));
    press(commentMarkOf(0), Qt::LeftButton);
    ASSERT_TRUE(control<QWidget>("picComment")->isVisible());
    EXPECT_EQ(control<QPlainTextEdit>("txtComment")->toPlainText(), QStringLiteral("Valve replaced"));
    screenshot("chart_comment_after_drawing_option.png");
    EXPECT_EQ(workingChart().Comments[0], "LineType=Bars\x7fValve replaced");
}

// The Labels item of a label's menu opens the labels dialog; what it makes goes to the main
// window's set-up and the chart shows it, with the symbols the symbols dialog gives.
TEST_F(ChartMouse, TheLabelsCommandOpensTheLabelsDialogAndTheChartShowsTheNewLabels) {
    showChart();
    press(labelOf(3));
    ASSERT_TRUE(menu()->isVisible());
    ASSERT_TRUE(offered("mnuLabels"));
    // Set up before the command is triggered, because the dialog is filled in and closed while
    // trigger() runs; the checks follow it without a wait.
    whenShown("frmlabels", [](QWidget* d) {
        auto* type = d->findChild<QComboBox*>(QStringLiteral("cmbtype"));
        type->setCurrentIndex(0);
        // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand to make the dialog react to the type.
        Q_EMIT type->activated(0);
        d->findChild<QLineEdit*>(QStringLiteral("txtnosstart"))->setText(QStringLiteral("101"));
        d->findChild<QLineEdit*>(QStringLiteral("txtnosstep"))->setText(QStringLiteral("5"));
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    const int drawings = window->drawingsMade();
    item("mnuLabels")->trigger();
    closeMenus();
    EXPECT_EQ(main.work, "setup");
    EXPECT_EQ(workingChart().HAxL[0], "101");
    // Numbers from 101 in steps of 5: point 3 gets 101 + 3 * 5 = 116.
    EXPECT_EQ(workingChart().HAxL[3], "116");
    EXPECT_EQ(UndoListEntries(kUndoList), std::vector<std::string>{"Labels"});
    EXPECT_GT(window->drawingsMade(), drawings);
    EXPECT_FALSE(window->pictureBusy());

    // Emptied so that the check after Cancel cannot see the "setup" left by the first round.
    main.work.clear();
    whenShown("frmlabels", [](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("cmdCan"))->click(); });
    press(labelOf(3));
    item("mnuLabels")->trigger();
    closeMenus();
    EXPECT_TRUE(main.work.empty()) << "nothing changed, nothing to set up";

    whenShown("frmsymbols", [](QWidget* d) {
        auto* sequence = d->findChild<QTableView*>(QStringLiteral("fgSeqSymb"));
        // The keystrokes go to the sequence grid one after the other and give points 0, 1 and 2
        // the symbols 4, 7 and 10 checked below.
        sequence->setFocus();
        QTest::keyClick(sequence, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(sequence, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(sequence, Qt::Key_6, Qt::ControlModifier | Qt::ShiftModifier);
        d->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    // Opened directly with an empty grid selection and with the chart window as parent, not
    // through a menu item of the chart.
    OpenSymbolsDialog(window.get(), GridSelection{});
    settle(20);
    EXPECT_EQ(workingChart().Symbol[0], 4);
    EXPECT_EQ(workingChart().Symbol[1], 7);
    EXPECT_EQ(workingChart().Symbol[2], 10);
    screenshot("chart_labels_and_symbols.png");
}

TEST_F(ChartMouse, OutsideTheRegionsAndOnLockedDataThereIsNoMenu) {
    showChart();
    press(outsideTheFrame());
    EXPECT_FALSE(menu()->isVisible());
    // The place is one that opens a menu in the tests above, so the lock is what keeps it shut
    // here.
    workingChart().blnDataLocked = true;
    press(symbolOf(2));
    EXPECT_FALSE(menu()->isVisible());
}

}  // namespace
}  // namespace vg::testing
