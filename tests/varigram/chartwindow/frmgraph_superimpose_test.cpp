// The superimposed view of the chart window: its switch and View menu item, its tool box adding
// and taking away every open chart, the legend with one entry per chart, the legend's commands,
// and a tab dropped on the chart. Under Xvfb three charts laid over each other are pictured.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "tests/support/screenshots.h"
#include "tests/varigram/chartwindow/chart_window_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/multiview/frm_tool_box_superimpose.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

class SuperimposedViewTest : public ChartWindowTest {
protected:
    SuperimposedViewTest() { SaveSetting("varigram", "Defaults", "ToolBoxTimerIgnored", "1"); }

    // Charts "Line 1" ... "Line n" on levels of their own, the last one current.
    void openCharts(int n, Long points = 25) {
        for (int k = 1; k <= n; ++k) {
            std::vector<Single> values;
            for (Long i = 0; i < points; ++i) values.push_back(Single(10 + 4 * k + (i * (3 + k)) % 7));
            openChart(chartToDraw(chart_type::kSingleMeasurements, values, "Day ", "Line " + std::to_string(k)),
                      "Line " + std::to_string(k));
        }
    }
    FrmGraph& showSuperimposed() {
        FrmGraph& w = show();
        control<QToolButton>("chkSuperimpose")->click();
        return w;
    }
    // A button of the tool box pressed and let go with the mouse, as the user does, with the
    // tool box the active window.
    void press(QAbstractButton* button) {
        QWidget* box = button->window();
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::mouseClick(button, Qt::LeftButton);
        settle(10);
    }
    void press(const char* name) {
        frmToolBoxSuperimpose* box = toolBox();
        ASSERT_NE(box, nullptr);
        auto* button = box->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        press(button);
    }
    frmToolBoxSuperimpose* toolBox() const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<frmToolBoxSuperimpose*>(top); box != nullptr && box->isVisible()) return box;
        return nullptr;
    }
    // The slots of the legend's entries, in order.
    static std::vector<Integer> shownSlots() {
        std::vector<Integer> slots;
        const clsSuperimposeCharts& view = SuperimposeCharts();
        for (Integer i = 1; i <= view.intNumCharts(); ++i)
            if (view.intWaiChartsToCompare(i) >= 0) slots.push_back(view.intWaiChartsToCompare(i));
        return slots;
    }
    QWidget* picture() const { return control<QWidget>("picbiggraph"); }
    // A right click on entry i of the legend, then the context menu's item.
    void legendCommand(const char* item, Integer entry) {
        const BoundedArray2<Single>& boxes = SuperimposeCharts().vLegendCoordsArray();
        const QPointF at((boxes(entry, 1) + boxes(entry, 3)) / 2, (boxes(entry, 0) + boxes(entry, 2)) / 2);
        QMouseEvent event(QEvent::MouseButtonPress, at, picture()->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(picture(), &event);
        settle(10);
        for (QMenu* m : window->findChildren<QMenu*>())
            if (m->isVisible()) m->close();
        control<QAction>(item)->trigger();
        settle(10);
    }
};

TEST_F(SuperimposedViewTest, TheToolBoxLaysEveryOpenChartOverTheCurrentOneOnceAndTakesThemAwayAgain) {
    openCharts(3);
    FrmGraph& w = showSuperimposed();
    EXPECT_TRUE(control<QToolButton>("chkSuperimpose")->isEnabled());
    ASSERT_TRUE(SuperimposeCharts().blnInUse());
    frmToolBoxSuperimpose* box = toolBox();
    ASSERT_NE(box, nullptr) << "the view shows its tool box";
    const int before = w.drawingsMade();
    press("cmdAddAll");
    EXPECT_EQ(w.drawingsMade() - before, 1);
    press("cmdAddAll");
    // Each tab's chart is taken once, the current chart's own too (the drawing passes it over).
    EXPECT_EQ(shownSlots(), main.tabSlots);
    EXPECT_EQ(SuperimposeCharts().intNumCharts(), 3);
    // The legend has an entry for the current chart and each shown chart, on the picture.
    const BoundedArray2<Single>& boxes = SuperimposeCharts().vLegendCoordsArray();
    ASSERT_TRUE(boxes.contains(2, 3));
    EXPECT_GT(SuperimposeCharts().sngTopOfLegendOnGraph(), 0);
    EXPECT_LT(boxes(2, 2), picture()->height() + 1);
    const Long colour = SuperimposeCharts().lngLineColours(1);
    press("cmdRemoveAll");
    EXPECT_TRUE(shownSlots().empty());
    press("cmdAddAll");
    EXPECT_EQ(shownSlots().size(), 3u);
    EXPECT_EQ(SuperimposeCharts().lngLineColours(1), colour);
    // The working chart is the current chart after every redraw.
    EXPECT_EQ(coreState().intCurrentChartSlot, main.tabSlots[2]);
}

TEST_F(SuperimposedViewTest, TheToolBoxOpensOnTheViewsOptionsAndItsButtonsSetThem) {
    openCharts(2);
    SuperimposeCharts().setblnSymbolsHide(true);
    SuperimposeCharts().setblnShowRefLines(false);
    FrmGraph& w = showSuperimposed();
    frmToolBoxSuperimpose* box = toolBox();
    ASSERT_NE(box, nullptr);
    const auto button = [box](const char* name) { return box->findChild<QToolButton*>(QLatin1String(name)); };
    EXPECT_TRUE(button("optSymbolOptions_1")->isChecked());
    EXPECT_TRUE(button("optRefLines_0")->isChecked());
    EXPECT_TRUE(button("optControlLimits_1")->isChecked());
    EXPECT_TRUE(button("chkScaling")->isChecked());
    const int before = w.drawingsMade();
    press("optSymbolOptions_2");
    EXPECT_FALSE(SuperimposeCharts().blnSymbolsHide());
    EXPECT_TRUE(SuperimposeCharts().blnSymbolsUseExisting());
    press("optControlLimits_0");
    EXPECT_FALSE(SuperimposeCharts().blnShowControlLimits());
    press("chkScaling");
    EXPECT_FALSE(SuperimposeCharts().blnScalesFit());
    EXPECT_EQ(w.drawingsMade() - before, 3);
    // Every frame shows its caption whole; the frames lie apart inside the tool box.
    EXPECT_EQ(box->findChild<QGroupBox*>(QStringLiteral("Frame4"))->title(), QStringLiteral("Adjust Scales to Fit"));
    const QList<QGroupBox*> frames = box->findChildren<QGroupBox*>();
    ASSERT_EQ(frames.size(), 4);
    for (QGroupBox* frame : frames) {
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_LT(frame->fontMetrics().horizontalAdvance(frame->title()), frame->width() - 8);
        EXPECT_TRUE(box->rect().contains(frame->geometry()));
        for (QGroupBox* other : frames)
            if (other != frame) EXPECT_FALSE(frame->geometry().intersects(other->geometry()));
    }
    // Escape closes it and unticks the tool box's check box.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(button("chkScaling"), &escape);
    settle(10);
    EXPECT_EQ(toolBox(), nullptr);
    EXPECT_FALSE(control<QToolButton>("chkToolBoxShowing")->isChecked());
}

TEST_F(SuperimposedViewTest, TheLegendHidesAChartOrOpensItAloneAndTheViewMenuSwitchesTheView) {
    openCharts(3);
    FrmGraph& w = showSuperimposed();
    press("cmdAddAll");
    legendCommand("mnuRemove", 1);
    EXPECT_EQ(shownSlots(), (std::vector<Integer>{main.tabSlots[1], main.tabSlots[2]}));
    legendCommand("mnuViewChart", 2);
    EXPECT_FALSE(SuperimposeCharts().blnInUse());
    EXPECT_FALSE(control<QToolButton>("chkSuperimpose")->isChecked());
    EXPECT_EQ(coreState().intCurrentChartSlot, main.tabSlots[1]);
    EXPECT_EQ(toolBox(), nullptr);
    const int before = w.drawingsMade();
    w.findChild<QAction*>(QStringLiteral("mnuViewSuperimoseCharts"))->trigger();
    EXPECT_TRUE(SuperimposeCharts().blnInUse());
    EXPECT_EQ(w.drawingsMade() - before, 1);
}

TEST_F(SuperimposedViewTest, ThreeChartsLaidOverEachOtherShowTheirLegendAndSymbols) {
    openCharts(3);
    FrmGraph& w = showSuperimposed();
    const QImage alone = w.picture();
    press("cmdAddAll");
    EXPECT_NE(w.picture(), alone);
    // Distinct colours and symbols for the two charts laid over the current one.
    const clsSuperimposeCharts& view = SuperimposeCharts();
    EXPECT_NE(view.lngLineColours(1), view.lngLineColours(2));
    EXPECT_NE(view.intSymbolForAll(1), view.intSymbolForAll(2));
    // Some pixel of each chart's line colour is on the chart above the legend.
    for (Integer i = 1; i <= 2; ++i) {
        const QRgb wanted = qRgb(int(view.lngLineColours(i) & 0xff), int((view.lngLineColours(i) >> 8) & 0xff),
                                 int((view.lngLineColours(i) >> 16) & 0xff));
        bool found = false;
        const QImage& shown = w.picture();
        for (int y = 0; y < int(view.sngTopOfLegendOnGraph()) && !found; ++y)
            for (int x = 0; x < shown.width() && !found; ++x)
                found = (shown.pixel(x, y) & 0xffffff) == (wanted & 0xffffff);
        EXPECT_TRUE(found) << i;
    }
    SaveScreenshot(w, "three_charts_superimposed");
    if (frmToolBoxSuperimpose* box = toolBox()) SaveScreenshot(*box, "superimpose_tool_box");
}

TEST_F(SuperimposedViewTest, BarsFarAboveAScaleNotFittedToThemStopAtTheTopOfThePlot) {
    std::vector<Single> high;
    for (Long i = 0; i < 25; ++i) high.push_back(Single(80 + i % 5));
    WorkingChart bars = chartToDraw(chart_type::kSingleMeasurements, high, "Day ", "Bars");
    bars.Comments[0] = "LineType=Bars";
    openChart(bars, "Bars");
    openCharts(1);
    FrmGraph& w = showSuperimposed();
    press("chkScaling");
    ASSERT_FALSE(SuperimposeCharts().blnScalesFit());
    press("cmdAddAll");
    ASSERT_EQ(SuperimposeCharts().intWaiChartsToCompare(1), main.tabSlots[0]);
    ASSERT_EQ(SuperimposeCharts().intDrawStyles(1), kSuperimposedBars);
    // The bars' colour above the legend lies on the plot alone, and there is some.
    const Long colour = SuperimposeCharts().lngLineColours(1);
    const QRgb wanted = qRgb(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
    const QImage& shown = w.picture();
    const ChartGeometry& g = chartGeometry();
    int onPlot = 0, offPlot = 0;
    for (int y = 0; y < int(SuperimposeCharts().sngTopOfLegendOnGraph()); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xffffff) == (wanted & 0xffffff))
                ++(y >= g.sngPartTop[0] - 1 && y <= g.sngPartBottom[0] + 1 ? onPlot : offPlot);
    EXPECT_GT(onPlot, 0);
    EXPECT_EQ(offPlot, 0);
    SaveScreenshot(w, "bars_above_the_scale_held_to_the_plot");
}

TEST_F(SuperimposedViewTest, ATabDraggedUpOntoTheChartLaysItsChartOverTheCurrentOneOnce) {
    openCharts(3);
    showSuperimposed();
    auto* strip = control<QWidget>("tabStripRenameOpt1");
    QTabBar* tabs = strip->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // Pressed on a tab and carried up out of the strip.
    const auto drag = [&](int tab) {
        const QPoint at = tabs->tabRect(tab).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tabs, &press);
        const QPoint above(at.x(), -4);
        QMouseEvent move(QEvent::MouseMove, above, tabs->mapToGlobal(above), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tabs, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, above, tabs->mapToGlobal(above), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(tabs, &release);
        settle(20);
    };
    drag(0);
    EXPECT_EQ(shownSlots(), (std::vector<Integer>{main.tabSlots[0]}));
    // The chart window keeps its chart.
    EXPECT_EQ(coreState().intCurrentChartSlot, main.tabSlots[2]);
    drag(0);
    EXPECT_EQ(SuperimposeCharts().intNumCharts(), 1);
    // The current chart's own tab adds nothing.
    drag(2);
    EXPECT_EQ(SuperimposeCharts().intNumCharts(), 1);
}

}  // namespace
}  // namespace vg::testing
