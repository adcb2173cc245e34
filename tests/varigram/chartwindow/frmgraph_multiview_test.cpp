// The several-charts view of the chart window: the grid of open charts, its scroll bar, the cell
// under the mouse, the double-click that opens one chart, the view switches and the tool box the
// window hosts.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/graphics/painter_drawing.h"
#include "platform/settings/setting_readers.h"
#include "tests/support/screenshots.h"
#include "tests/varigram/chartwindow/chart_window_fixture.h"
#include "varigram/multiview/logic/chart_grid.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/multiview/tool_box_hosting.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

class SeveralChartsTest : public ChartWindowTest {
protected:
    SeveralChartsTest() {
        // No window is active on the offscreen platform: the tool box's watch would hide it.
        SaveSetting("varigram", "Defaults", "ToolBoxTimerIgnored", "1");
    }

    // Charts "Line 1" ... "Line n", each with its own level, the last one current.
    void openCharts(int n, Long points = 30) {
        for (int k = 1; k <= n; ++k) {
            std::vector<Single> values;
            for (Long i = 0; i < points; ++i) values.push_back(Single(10 * k + (i * 7) % 11 - 5));
            openChart(chartToDraw(chart_type::kSingleMeasurements, values, "Day ", "Line " + std::to_string(k)),
                      "Line " + std::to_string(k));
        }
    }
    // The window opened on the view with the grid given (none: the view chooses).
    FrmGraph& showSeveral(Integer rows = 0, Integer cols = 0) {
        if (rows > 0) {
            MultiChartsShow().setintNumberOfRows(rows);
            MultiChartsShow().setintNumberOfCols(cols);
        }
        FrmGraph& w = show();
        control<QToolButton>("chkMultiShow")->click();
        return w;
    }
    // The window closed and every chart gone, for the next case.
    void closeWithNoCharts() {
        window.reset();
        resetChartSlots();
        resetCoreState();
        resetMultipleChartViews();
        chartOfTab().clear();
        main.tabSlots.clear();
        main.strip.Tabs().Clear();
    }
    QScrollBar* scrollBar() const { return control<QScrollBar>("hsbMultiCharts"); }
    QWidget* picture() const { return control<QWidget>("picbiggraph"); }
    // Lets the deferred redraw of a scroll bar move run.
    void scrollTo(int value) {
        scrollBar()->setValue(value);
        EXPECT_TRUE(waitUntil([this] { return !control<QTimer>("timDoNow")->isActive(); }));
    }
    void moveOver(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, picture()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture(), &move);
    }
    void doubleClickAt(QPoint at) {
        QMouseEvent click(QEvent::MouseButtonDblClick, at, picture()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(picture(), &click);
    }
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, code, modifiers);
        QApplication::sendEvent(control<QWidget>("tabStripRenameOpt1"), &press);
    }
    // The cell of a chart of the page shown, in the picture's pixels.
    QRect cellOf(Integer chart) const {
        const DrawingState& s = drawingState();
        const CellRect c = GetChartCellAtPoint(
            chart, {s.intMultiRows, s.intMultiCols, MultiChartsShow().intCurrentTopLeftIndex},
            {Single(picture()->width()), Single(picture()->height()), MultiChartsShow().sngTopMargin_Temp});
        return QRect(QPoint(int(c.left), int(c.top)), QPoint(int(c.right), int(c.bottom)));
    }
    static bool plain(const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xffffff) != (colour & 0xffffff)) return false;
        return true;
    }
};

TEST_F(SeveralChartsTest, SixOpenChartsFillA2By3GridInOneRedrawAndTheCurrentChartStaysCurrent) {
    openCharts(6);
    FrmGraph& w = show();
    workingChart().Title[0] = "Line 6, not stored yet";
    const int before = w.drawingsMade();
    MultiChartsShow().setintNumberOfRows(2);
    MultiChartsShow().setintNumberOfCols(3);
    control<QToolButton>("chkMultiShow")->click();
    EXPECT_EQ(w.drawingsMade() - before, 6);
    EXPECT_TRUE(control<QToolButton>("chkMultiShow")->isChecked());
    // Every cell holds a chart of its own.
    std::vector<QImage> cells;
    for (Integer chart = 1; chart <= 6; ++chart) {
        cells.push_back(w.picture().copy(cellOf(chart)));
        EXPECT_FALSE(plain(cells.back(), cells.back().pixel(0, 0))) << chart;
        for (std::size_t other = 0; other + 1 < cells.size(); ++other) EXPECT_NE(cells[other], cells.back()) << chart;
    }
    // The chart shown before is the working chart again, its change kept in its slot.
    EXPECT_EQ(coreState().intCurrentChartSlot, main.tabSlots.back());
    EXPECT_EQ(workingChart().Title[0], "Line 6, not stored yet");
    EXPECT_EQ(ChartSlots()(main.tabSlots.back()).Title(0), "Line 6, not stored yet");
    // The view's controls: the scroll bar under the picture, disabled for six charts in six
    // cells; the tool box's box; no partitions button, no Back.
    EXPECT_TRUE(scrollBar()->isVisible());
    EXPECT_FALSE(scrollBar()->isEnabled());
    EXPECT_EQ(scrollBar()->y(), picture()->y() + picture()->height());
    EXPECT_TRUE(control<QToolButton>("chkToolBoxShowing")->isVisible());
    EXPECT_FALSE(control<QPushButton>("cmdpart")->isVisible());
    EXPECT_EQ(control<QPushButton>("cmdchangechart")->text(), QStringLiteral("Data &Chart"));
    EXPECT_FALSE(chartGeometry().blnGeometryReady);
    SaveScreenshot(w, "six_charts_in_a_2_by_3_view");
}

TEST_F(SeveralChartsTest, WithoutAChosenGridTheOpenChartsChooseIt) {
    struct Case {
        int charts;
        ChartGridSize grid;
    } cases[] = {{1, {1, 1}}, {2, {2, 1}}, {5, {2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charts);
        openCharts(c.charts, 12);
        showSeveral();
        EXPECT_EQ((ChartGridSize{MultiChartsShow().intNumberOfRows(), MultiChartsShow().intNumberOfCols()}), c.grid);
        closeWithNoCharts();
    }
}

TEST_F(SeveralChartsTest, ThreeChartsInA2By2GridLeaveTheFourthCellEmpty) {
    openCharts(3, 12);
    FrmGraph& w = show();
    const int before = w.drawingsMade();
    MultiChartsShow().setintNumberOfRows(2);
    MultiChartsShow().setintNumberOfCols(2);
    control<QToolButton>("chkMultiShow")->click();
    EXPECT_EQ(w.drawingsMade() - before, 3);
    EXPECT_TRUE(plain(w.picture().copy(cellOf(4)), QRgb(ToQColor(drawingState().lngBackgroundColour).rgb())));
    EXPECT_FALSE(plain(w.picture().copy(cellOf(3)), QRgb(ToQColor(drawingState().lngBackgroundColour).rgb())));
}

TEST_F(SeveralChartsTest, TheScrollBarSnapsToPageStartsAndRedrawsThePageOnceTheMouseIsUp) {
    struct Case {
        int charts;
        int moveTo;
        Integer firstShown;
    } cases[] = {{13, 9, 7}, {13, 10, 13}, {13, 4, 7}, {12, 10, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.charts << " charts, to " << c.moveTo);
        openCharts(c.charts, 10);
        FrmGraph& w = showSeveral(2, 3);
        scrollTo(c.moveTo);
        EXPECT_EQ(MultiChartsShow().intCurrentTopLeftIndex, c.firstShown);
        EXPECT_EQ(scrollBar()->value(), c.firstShown);
        EXPECT_FALSE(control<QWidget>("piccopy")->isVisible());
        // The page now shown starts with that chart.
        moveOver(cellOf(c.firstShown).center());
        EXPECT_EQ(control<QLabel>("lblinfo")->text(), QStringLiteral("Line %1").arg(c.firstShown));
        (void)w;
        closeWithNoCharts();
    }
}

TEST_F(SeveralChartsTest, MovesMadeWhileTheRedrawWaitsAreCaughtUpAndTheKeysScroll) {
    openCharts(20, 10);
    FrmGraph& w = showSeveral(2, 3);
    ASSERT_EQ(scrollBar()->maximum(), 19);
    // Two moves before the deferred redraw runs: the second one is shown.
    scrollBar()->setValue(7);
    scrollBar()->setValue(13);
    EXPECT_TRUE(waitUntil([this] { return !control<QTimer>("timDoNow")->isActive(); }));
    EXPECT_EQ(MultiChartsShow().intCurrentTopLeftIndex, 13);
    EXPECT_EQ(scrollBar()->value(), 13);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        Integer firstShown;
    } cases[] = {{Qt::Key_Left, Qt::NoModifier, 7},      {Qt::Key_Home, Qt::NoModifier, 1},
                 {Qt::Key_PageDown, Qt::NoModifier, 13}, {Qt::Key_End, Qt::NoModifier, 19},
                 {Qt::Key_Right, Qt::NoModifier, 19},    {Qt::Key_Home, Qt::ShiftModifier, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        key(c.key, c.modifiers);
        EXPECT_TRUE(waitUntil([this] { return !control<QTimer>("timDoNow")->isActive(); }));
        EXPECT_EQ(MultiChartsShow().intCurrentTopLeftIndex, c.firstShown);
    }
    (void)w;
}

TEST_F(SeveralChartsTest, AOnePageMoveSlidesThePagesAndEndsOnTheNewPage) {
    openCharts(8, 10);
    FrmGraph& w = showSeveral(2, 2);
    const QImage firstPage = w.picture();
    // The slide paints its frames over the picture while it runs.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } frames;
    control<QWidget>("piccopy")->installEventFilter(&frames);
    scrollTo(5);
    EXPECT_GE(frames.paints, 9);
    EXPECT_FALSE(control<QWidget>("piccopy")->isVisible());
    EXPECT_NE(w.picture(), firstPage);
    // And back: the first page again, as drawn before.
    scrollTo(1);
    EXPECT_EQ(w.picture(), firstPage);
}

TEST_F(SeveralChartsTest, DoubleClickingAHighlightedCellOpensThatChartAlone) {
    openCharts(6);
    FrmGraph& w = showSeveral(2, 3);
    moveOver(cellOf(5).center());
    auto* frame = control<QWidget>("shpHighlightOther");
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), cellOf(5).adjusted(0, 0, -1, -1));
    EXPECT_TRUE(control<QWidget>("picinfo")->isVisible());
    EXPECT_EQ(control<QLabel>("lblinfo")->text(), QStringLiteral("Line 5"));
    SaveScreenshot(w, "six_charts_with_the_fifth_highlighted");
    doubleClickAt(cellOf(5).center());
    EXPECT_FALSE(MultiChartsShow().blnInUse());
    EXPECT_EQ(main.changes, (std::vector<int>{5}));
    EXPECT_EQ(control<TabStripRenameOpt>("tabStripRenameOpt1")->SelectedItem()->Index(), 5);
    EXPECT_EQ(workingChart().Title[0], "Line 5");
    EXPECT_FALSE(scrollBar()->isVisible());
    EXPECT_FALSE(control<QToolButton>("chkMultiShow")->isChecked());
    EXPECT_TRUE(chartGeometry().blnGeometryReady);
    EXPECT_EQ(w.picture().size(), picture()->size());
    // The chart's own caption fits its button, clear of Close.
    auto* change = control<QPushButton>("cmdchangechart");
    EXPECT_EQ(change->text(), QStringLiteral("Measurements &Chart"));
    EXPECT_GE(change->width(), change->sizeHint().width());
    EXPECT_LT(change->geometry().right(), control<QPushButton>("cmdOK")->x());
    SaveScreenshot(w, "the_fifth_chart_opened_by_a_double_click");
}

TEST_F(SeveralChartsTest, WithoutHighlightingADoubleClickDoesNothingAndTheLocationLinesCrossEveryCell) {
    openCharts(6);
    FrmGraph& w = showSeveral(2, 3);
    MultiChartsShow().setblnMouseLocationLines(true);
    const QPoint at = cellOf(5).topLeft() + QPoint(40, 30);
    moveOver(at);
    EXPECT_FALSE(control<QWidget>("shpHighlightOther")->isVisible());
    for (int k = 1; k <= 3; ++k) {
        auto* line = control<QWidget>(QStringLiteral("linVert_%1").arg(k).toLatin1().constData());
        EXPECT_TRUE(line->isVisible()) << k;
        EXPECT_EQ(line->x(), cellOf(k).left() + 40);
        EXPECT_EQ(line->height(), picture()->height());
    }
    for (int m = 1; m <= 2; ++m) {
        auto* line = control<QWidget>(QStringLiteral("linHoriz_%1").arg(m).toLatin1().constData());
        EXPECT_TRUE(line->isVisible()) << m;
        EXPECT_EQ(line->y(), cellOf(1 + 3 * (m - 1)).top() + 30);
    }
    EXPECT_FALSE(control<QWidget>("linVert_4")->isVisible());
    EXPECT_FALSE(control<QWidget>("linHoriz_3")->isVisible());
    const int drawings = w.drawingsMade();
    doubleClickAt(at);
    EXPECT_TRUE(MultiChartsShow().blnInUse());
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(w.drawingsMade(), drawings);
}

TEST_F(SeveralChartsTest, ATabClickScrollsToItsChartAndRedrawsOnlyWhenItMustScroll) {
    openCharts(12, 10);
    FrmGraph& w = showSeveral(2, 3);
    auto* strip = control<TabStripRenameOpt>("tabStripRenameOpt1");
    const auto clickTab = [&](int position) {
        auto* bar = strip->findChild<QTabBar*>(QStringLiteral("tabStrip"));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(position - 1).center());
    };
    int drawings = w.drawingsMade();
    clickTab(3);
    EXPECT_EQ(w.drawingsMade(), drawings);
    EXPECT_EQ(MultiChartsShow().intCurrentTopLeftIndex, 1);
    clickTab(8);
    EXPECT_EQ(MultiChartsShow().intCurrentTopLeftIndex, 7);
    EXPECT_EQ(w.drawingsMade() - drawings, 6);
    EXPECT_EQ(main.changes, (std::vector<int>{3, 8}));
    // The cell of the chart is highlighted as if the mouse were on it.
    EXPECT_EQ(control<QLabel>("lblinfo")->text(), QStringLiteral("Line 8"));
}

TEST_F(SeveralChartsTest, TheChangeChartButtonCyclesThePartEveryCellShows) {
    openCharts(4, 12);
    showSeveral(2, 2);
    auto* change = control<QPushButton>("cmdchangechart");
    auto* frame = control<QGroupBox>("fragraph");
    struct Step {
        bool together;
        Integer part;
        const char* button;
    } steps[] = {{false, 1, "Range &Chart"}, {true, 0, "Charts Together"}, {false, 0, "Data &Chart"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        QTest::mouseClick(change, Qt::LeftButton);
        EXPECT_EQ(MultiChartsShow().blnChartsTogether, s.together);
        EXPECT_EQ(MultiChartsShow().intThisGtype_MightBeMinus1IfNotSet(), s.part);
        EXPECT_EQ(change->text(), QLatin1String(s.button));
        EXPECT_EQ(frame->title(), QString(QLatin1String(s.button)).remove(QLatin1Char('&')));
        EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowChartsTogether", ""), s.together ? "-1" : "0");
    }
}

TEST_F(SeveralChartsTest, TrimmedTitlesShowTheirCommonPartOnceAboveTheGrid) {
    for (const char* line : {"Packing line 4 - Fill weight", "Packing line 4 - Seal", "Packing line 4 - Cap"}) {
        std::vector<Single> values(20, 5.0f);
        for (std::size_t i = 0; i < values.size(); ++i) values[i] += Single(i % 3);
        openChart(chartToDraw(chart_type::kSingleMeasurements, values, "Day ", line), line);
    }
    MultiChartsShow().setblnTrimTitles(true);
    FrmGraph& w = showSeveral(1, 3);
    const Single top = MultiChartsShow().sngTopMargin_Temp;
    EXPECT_GT(top, 5);
    EXPECT_EQ(cellOf(1).top(), int(top + 0.5));
    // The strip above the grid holds the title, the cells start under it.
    const QImage heading = w.picture().copy(0, 0, w.picture().width(), int(top));
    EXPECT_FALSE(plain(heading, heading.pixel(0, 0)));
    SaveScreenshot(w, "trimmed_titles_above_the_grid");
    // Without trimming no room is kept.
    MultiChartsShow().setblnTrimTitles(false);
    w.dograph();
    EXPECT_EQ(MultiChartsShow().sngTopMargin_Temp, 0);
}

TEST_F(SeveralChartsTest, EachViewSwitchesTheOtherOffWithOneRedraw) {
    openCharts(2, 12);
    FrmGraph& w = show();
    auto* several = control<QToolButton>("chkMultiShow");
    auto* superimposed = control<QToolButton>("chkSuperimpose");
    // The superimposed view switches the several-charts view off, and back.
    EXPECT_TRUE(superimposed->isEnabled());
    superimposed->setChecked(true);
    ASSERT_TRUE(SuperimposeCharts().blnInUse());
    int drawings = w.drawingsMade();
    several->click();
    EXPECT_FALSE(SuperimposeCharts().blnInUse());
    EXPECT_FALSE(superimposed->isChecked());
    EXPECT_TRUE(MultiChartsShow().blnInUse());
    EXPECT_EQ(w.drawingsMade() - drawings, 2);  // one redraw of the 2 x 1 grid
    // The View menu's item switches back.
    drawings = w.drawingsMade();
    w.findChild<QAction*>(QStringLiteral("mnuViewMultipleCharts"))->trigger();
    EXPECT_FALSE(MultiChartsShow().blnInUse());
    EXPECT_FALSE(several->isChecked());
    EXPECT_EQ(w.drawingsMade() - drawings, 1);
    EXPECT_FALSE(scrollBar()->isVisible());
    EXPECT_FALSE(control<QToolButton>("chkToolBoxShowing")->isVisible());
    EXPECT_EQ(w.toolBoxHosting().frmToolBox(), nullptr);
}

TEST_F(SeveralChartsTest, TheToolBoxComesWithTheViewAtTheWindowsTopRightUnlessItWasPlacedElsewhere) {
    openCharts(4, 12);
    FrmGraph& w = showSeveral(2, 2);
    ToolBoxHosting& hosting = w.toolBoxHosting();
    QWidget* box = hosting.frmToolBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(waitUntil([box] { return box->isVisible(); }));
    EXPECT_TRUE(control<QToolButton>("chkToolBoxShowing")->isChecked());
    EXPECT_EQ(box->frameGeometry().right(), w.frameGeometry().right());
    EXPECT_EQ(box->frameGeometry().top(), w.centralWidget()->mapToGlobal(QPoint(0, 0)).y());
    // Where the user moved it is where it comes back, unless that is off the screen.
    box->move(100, 120);
    box->close();
    EXPECT_EQ(hosting.frmToolBox(), nullptr);
    EXPECT_FALSE(control<QToolButton>("chkToolBoxShowing")->isChecked());
    const QRect screen = QApplication::primaryScreen()->geometry();
    struct Case {
        Single left;
        bool keptThere;
    } cases[] = {{1500, true}, {PixelsToTwips(screen.width()) - 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        SaveSetting("varigram", "WindowfrmToolBoxMultipleShow", "Left", std::to_string(int(c.left)));
        control<QToolButton>("chkToolBoxShowing")->click();
        ASSERT_NE(hosting.frmToolBox(), nullptr);
        const int expected =
            c.keptThere ? 100 : w.frameGeometry().right() - hosting.frmToolBox()->frameGeometry().width() + 1;
        EXPECT_EQ(hosting.frmToolBox()->frameGeometry().left(), expected);
        key(Qt::Key_F7);
        EXPECT_EQ(hosting.frmToolBox(), nullptr);
    }
}

TEST_F(SeveralChartsTest, CloseWithTheToolBoxShownOnlyHidesItAndTheUnloadRemembersIt) {
    openCharts(2, 12);
    FrmGraph& w = showSeveral();
    ToolBoxHosting& hosting = w.toolBoxHosting();
    ASSERT_TRUE(hosting.blnToolBoxCurrentlyVisible);
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(unloads, 0);
    EXPECT_FALSE(hosting.blnToolBoxCurrentlyVisible);
    EXPECT_EQ(hosting.frmToolBox(), nullptr);
    // F7 brings it back; the unload writes that it was shown and closes it.
    key(Qt::Key_F7);
    QPointer<QWidget> box = hosting.frmToolBox();
    ASSERT_TRUE(box);
    w.close();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(GetSetting("varigram", "Defaults", "ToolBoxShown", ""), "-1");
    EXPECT_TRUE(waitUntil([&box] { return box.isNull() || !box->isVisible(); }));
}

TEST_F(SeveralChartsTest, AnotherActiveWindowHidesTheToolBoxUnlessTheWatchIsOff) {
    openCharts(2, 12);
    SaveSetting("varigram", "Defaults", "ToolBoxTimerIgnored", "0");
    FrmGraph& w = show();
    QApplication::setActiveWindow(&w);
    control<QToolButton>("chkMultiShow")->click();
    // While the chart window or the tool box is the active window, the tool box stays.
    settle(300);
    ASSERT_NE(w.toolBoxHosting().frmToolBox(), nullptr);
    EXPECT_TRUE(control<QTimer>("timToolBox")->isActive());
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_TRUE(waitUntil([&w] { return w.toolBoxHosting().frmToolBox() == nullptr; }, 2000));
    EXPECT_FALSE(control<QTimer>("timToolBox")->isActive());
    SaveSetting("varigram", "Defaults", "ToolBoxTimerIgnored", "1");
    key(Qt::Key_F7);
    ASSERT_NE(w.toolBoxHosting().frmToolBox(), nullptr);
    settle(300);
    EXPECT_NE(w.toolBoxHosting().frmToolBox(), nullptr);
}

TEST_F(SeveralChartsTest, OpeningTheWindowInTheViewShowsThePageOfTheChosenTab) {
    openCharts(9, 10);
    main.strip.Tabs().Item(8).setSelected(true);
    MultiChartsShow().setblnInUse(true);
    MultiChartsShow().setintNumberOfRows(2);
    MultiChartsShow().setintNumberOfCols(3);
    FrmGraph& w = show();
    EXPECT_EQ(MultiChartsShow().intCurrentTopLeftIndex, 7);
    EXPECT_TRUE(control<QToolButton>("chkMultiShow")->isChecked());
    EXPECT_EQ(w.drawingsMade(), 3);
}

TEST_F(SeveralChartsTest, TheTestCommandKeepsTheCaptionTellingTheTime) {
    openCharts(1, 10);
    FrmGraph& w = show();
    w.DoNow("test");
    EXPECT_TRUE(waitUntil([&w] { return w.windowTitle().contains(QStringLiteral("   ")); }));
    const QString first = w.windowTitle();
    EXPECT_TRUE(waitUntil([&w, &first] { return w.windowTitle() != first; }, 3000));
    EXPECT_TRUE(control<QTimer>("timDoNow")->isActive());
    w.DoNow("something else");
    EXPECT_TRUE(waitUntil([this] { return !control<QTimer>("timDoNow")->isActive(); }));
}

}  // namespace
}  // namespace vg::testing
