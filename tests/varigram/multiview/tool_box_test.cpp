// The several-charts tool box over a recording host: its controls showing the view's settings,
// the sample chart's parts, the mouse options, the rows and columns picker, Esc and F7, and the
// hosting that makes, shows and forgets it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "platform/settings/user_settings.h"
#include "shared/settings/window_placement.h"
#include "tests/support/screenshots.h"
#include "varigram/multiview/frm_tool_box_multiple_show.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/multiview/logic/tool_box_layout.h"
#include "varigram/multiview/rows_cols_picker_panel.h"
#include "varigram/multiview/tool_box_hosting.h"
#include "varigram/multiview/tool_box_pictures.h"
#include "varigram/multiview/tool_box_sample_chart.h"

namespace vg::testing {
namespace {

// The chart window as the tool box sees it: what it was asked, and its tabs.
class RecordingHost : public ToolBoxHost {
public:
    void dograph() override { ++redraws; }
    void HideToolBox(bool fromToolBoxUnload) override {
        hides.push_back(fromToolBoxUnload);
        // Only the hosting tests set this function. Elsewhere it is empty, and calling an empty
        // std::function throws, hence the test before the call.
        if (hiding) hiding(fromToolBoxUnload);
    }
    void TurnOffOtherHighlighting(bool keepInfoBox) override { highlightsOff.push_back(keepInfoBox); }
    bool SetMultiShowChartPosition(Integer chart) override {
        positions.push_back(chart);
        // The answer is the same for every chart; the tests look only at the recorded positions.
        return false;
    }
    Integer SelectedTabPosition() const override { return selectedTab; }
    Integer TabCount() const override { return tabs; }
    bool pictureBusy() const override { return false; }

    // The chart window passes the call on to its hosting.
    std::function<void(bool)> hiding;
    int redraws = 0;
    std::vector<bool> hides;
    std::vector<bool> highlightsOff;
    std::vector<Integer> positions;
    Integer selectedTab = 1;
    Integer tabs = 6;
};

class ToolBoxTest : public ::testing::Test {
protected:
    // Keeps the settings that installUserSettings returns, so that the destructor can put them
    // back. The two views are shared by all tests in the process and are reset here and again at
    // the end, so no test sees another's choices.
    ToolBoxTest() : settings_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        SetPlacementApplication("varigram");
        resetMultipleChartViews();
    }
    ~ToolBoxTest() override {
        // The tool box goes first, while the views and the in-memory settings it works with are
        // still in place.
        box.reset();
        resetMultipleChartViews();
        installUserSettings(settings_);
    }
    frmToolBoxMultipleShow& load() {
        box = std::make_unique<frmToolBoxMultipleShow>();
        // The host has to be set before FormLoad and show, so that a call made by the box while it
        // loads has somewhere to go.
        box->frmGr = &host;
        box->FormLoad();
        box->show();
        return *box;
    }
    template <class T>
    T* control(const char* name) const {
        // Finds a child by its object name and type; the result is null when either does not
        // match, so a renamed control breaks the tests that use it.
        return box->findChild<T*>(QLatin1String(name));
    }
    static void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // Qt reports the buttons held after the event: a press includes its own button, a release
        // no longer does, and a move here has none held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        // sendEvent delivers at once and to this very widget, so the effects can be checked on the
        // next line, and neither the real pointer nor a mouse grab plays a part.
        QApplication::sendEvent(widget, &event);
    }
    // A click on the sample chart where only the region lies (no button over it).
    void clickRegion(Integer region) {
        QWidget* chart = control<QWidget>("picChart");
        const SampleRegion& r = SampleChartRegions()[std::size_t(region)];
        // Scans the inside of the region, leaving out its border rows and columns: with top 10 and
        // bottom 20 it would try 11 to 19. A point is taken only if no child widget covers it and
        // ChartPositionAt gives the same region back, which matters where rectangles overlap.
        for (int y = r.top + 1; y < r.bottom; ++y)
            for (int x = r.left + 1; x < r.right; ++x)
                if (chart->childAt(x, y) == nullptr && ChartPositionAt(x, y) == region) {
                    send(chart, QEvent::MouseMove, {x, y});
                    send(chart, QEvent::MouseButtonPress, {x, y});
                    send(chart, QEvent::MouseButtonRelease, {x, y});
                    return;
                }
        // FAIL leaves only this helper; the calling test goes on and is reported as failed.
        FAIL() << "no free point in region " << region;
    }
    // A button pressed and let go with the mouse in the active tool box.
    void press(QAbstractButton* button) {
        // The window must be active before the click, because a focus check after the press
        // depends on it: only a widget in the active window can be QApplication::focusWidget().
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
        QTest::mouseClick(button, Qt::LeftButton);
        // Lets events posted by the click run before the caller looks at the outcome.
        QApplication::processEvents();
    }
    void key(QWidget* widget, int code) {
        // The key goes straight to the given widget, whichever one has the focus.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }
    // The picker, dropped down, pressed at a cell's centre.
    void pickCell(int cell) {
        control<QToolButton>("cmdSelectRowsCols")->click();
        RowsColsPickerPanel& picker = box->picker();
        // The click must have opened the picker already, without a turn of the event loop. A
        // failed ASSERT ends only this helper.
        ASSERT_TRUE(picker.isOpen());
        // Cell 24 stands for 3 rows and 5 columns, which fits cells counted from 0 with ten to a
        // row: 2 * 10 + 4.
        const PickerRect& r = picker.layout().cells[std::size_t(cell)];
        const QPoint at(r.left + r.width / 2, r.top + r.height / 2);
        send(&picker, QEvent::MouseMove, at);
        // The press alone makes the choice; no release is needed.
        send(&picker, QEvent::MouseButtonPress, at);
    }

    RecordingHost host;
    std::unique_ptr<frmToolBoxMultipleShow> box;

private:
    // The settings that were installed before the test, put back by the destructor.
    std::shared_ptr<UserSettings> settings_;
};

TEST_F(ToolBoxTest, TheLoadShowsTheViewsSettingsWithoutRedrawing) {
    clsMultiChartsShow& view = MultiChartsShow();
    // The settings are made before load(), because the box takes them over from the view while it
    // loads.
    view.setIsChartPositionSelected(kPositionScaleNumbers, true);
    view.setIsChartPositionSelected(kPositionLabels, true);
    view.setblnHarmoniseScales(true);
    view.setblnUseMinFontSizeForTitle(true);
    view.setblnMouseLocationLines(true);
    frmToolBoxMultipleShow& w = load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Multiple Charts"));
    EXPECT_EQ(w.size(), QSize(288, 258));
    // Every region is compared, so a mark on a wrong part fails as surely as a missing one.
    for (Integer region = 0; region < kChartPositions; ++region)
        EXPECT_EQ(w.sampleChart().hatched(region), region == kPositionScaleNumbers || region == kPositionLabels)
            << region;
    EXPECT_TRUE(control<QToolButton>("chkHarmoniseScales")->isChecked());
    EXPECT_TRUE(control<QToolButton>("chkUseMinFontSizeForTitle")->isChecked());
    EXPECT_FALSE(control<QToolButton>("chkUseMinFontSizeForOthers")->isChecked());
    EXPECT_TRUE(control<QToolButton>("chkLocationLines")->isChecked());
    EXPECT_FALSE(control<QToolButton>("chkHighlight")->isChecked());
    // Ticking the buttons to match the view must not be taken for clicks by the user, which would
    // ask the host to redraw.
    EXPECT_EQ(host.redraws, 0);
    EXPECT_FALSE(w.settingControls());
    SaveScreenshot(w, "tool_box_with_two_parts_hidden");
}

TEST_F(ToolBoxTest, AClickOnAPartOfTheSampleChartHidesOrShowsItInEveryCell) {
    load();
    // The title is left out of the loop, since a click on it opens a menu instead of switching the
    // part; it is tested below.
    for (Integer region = kPositionScaleTitles; region < kChartPositions; ++region) {
        SCOPED_TRACE(region);
        // The host's count keeps running through the loop, so each round compares with the count
        // at its start: one redraw to hide and one to show make 2.
        const int redraws = host.redraws;
        clickRegion(region);
        EXPECT_TRUE(MultiChartsShow().IsChartPositionSelected(region));
        EXPECT_TRUE(box->sampleChart().hatched(region));
        clickRegion(region);
        EXPECT_FALSE(MultiChartsShow().IsChartPositionSelected(region));
        EXPECT_FALSE(box->sampleChart().hatched(region));
        EXPECT_EQ(host.redraws - redraws, 2);
    }
    // The title offers the trimming of the titles instead.
    QMenu& menu = box->titleMenu();
    // Queued before the click, so that the item is triggered from the event loop even if the open
    // menu holds up clickRegion. The menu is also the timer's context object, so the call is
    // dropped should the menu be destroyed first.
    QTimer::singleShot(0, &menu, [&menu] {
        menu.findChild<QAction*>(QStringLiteral("mnuMainTitleTrim"))->trigger();
        menu.close();
    });
    clickRegion(kPositionTitle);
    // qWaitFor keeps the event loop running, which the queued trigger needs if the click returned
    // before the menu was handled.
    EXPECT_TRUE(QTest::qWaitFor([] { return MultiChartsShow().blnTrimTitles(); }, 2000));
    // Choosing to trim the titles must not hide the title as well.
    EXPECT_FALSE(MultiChartsShow().IsChartPositionSelected(kPositionTitle));
}

TEST_F(ToolBoxTest, TheOptionButtonsChangeTheViewAndTheMouseOptionsExcludeEachOther) {
    load();
    // One row for each option button: its object name, how to read the view's setting behind it,
    // and whether a press must redraw the charts.
    struct Case {
        const char* button;
        std::function<bool()> setting;
        bool redraws;
    } cases[] = {
        {"chkHarmoniseScales", [] { return MultiChartsShow().blnHarmoniseScales(); }, true},
        {"chkUseMinFontSizeForTitle", [] { return MultiChartsShow().blnUseMinFontSizeForTitle(); }, true},
        {"chkUseMinFontSizeForOthers", [] { return MultiChartsShow().blnUseMinFontSizeForOthers(); }, true},
        {"chkLocationLines", [] { return MultiChartsShow().blnMouseLocationLines(); }, false},
    };
    // Each option is pressed once and not put back, so the checks after the loop start from the
    // state that the location lines' row left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const int redraws = host.redraws;
        const bool before = c.setting();
        QToolButton* button = control<QToolButton>(c.button);
        press(button);
        EXPECT_NE(c.setting(), before);
        // The button and the view are compared with each other too, as either could change without
        // the other.
        EXPECT_EQ(c.setting(), button->isChecked());
        EXPECT_EQ(host.redraws - redraws, c.redraws ? 1 : 0);
    }
    // The location lines took the highlighting's place; the highlighting takes it back.
    EXPECT_FALSE(MultiChartsShow().blnMouseHighlight());
    EXPECT_FALSE(control<QToolButton>("chkHighlight")->isChecked());
    press(control<QToolButton>("chkHighlight"));
    EXPECT_TRUE(MultiChartsShow().blnMouseHighlight());
    EXPECT_FALSE(MultiChartsShow().blnMouseLocationLines());
    // The button that lost its place must be let up as well, not only the setting behind it.
    EXPECT_FALSE(control<QToolButton>("chkLocationLines")->isChecked());
    // The window has the keyboard after each press, and the buttons never take it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == box.get(); }, 2000));
    // The mouse over the tool box takes the chart window's highlighting away.
    send(box.get(), QEvent::MouseMove, {150, 10});
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(host.highlightsOff.empty());
    EXPECT_FALSE(host.highlightsOff.back());
}

TEST_F(ToolBoxTest, ThePickersCellChoosesRowsAndColumnsAndBringsTheCurrentChartIntoView) {
    load();
    // Differs from the host's default of 1, so the position recorded below can only come from
    // asking the host for its selected tab.
    host.selectedTab = 4;
    pickCell(24);
    EXPECT_EQ(MultiChartsShow().intNumberOfRows(), 3);
    EXPECT_EQ(MultiChartsShow().intNumberOfCols(), 5);
    EXPECT_FALSE(box->picker().isOpen());
    // Rows and columns both change, yet the host is asked to redraw just once.
    EXPECT_EQ(host.redraws, 1);
    EXPECT_EQ(host.positions, (std::vector<Integer>{4}));
}

TEST_F(ToolBoxTest, PointingAtACellMarksItsGridAndNamesItsSize) {
    frmToolBoxMultipleShow& w = load();
    control<QToolButton>("cmdSelectRowsCols")->click();
    RowsColsPickerPanel& picker = w.picker();
    // With the mouse grabbed, a press beside the cells or outside the picker still reaches it and
    // can cancel it.
    EXPECT_EQ(QWidget::mouseGrabber(), &picker);
    const PickerRect& r = picker.layout().cells[24];
    send(&picker, QEvent::MouseMove, {r.left + r.width / 2, r.top + r.height / 2});
    // The text gives the columns first: cell 24, with 3 rows and 5 columns, reads as 5 x 3.
    EXPECT_EQ(picker.lblMultiInfo->text(), QStringLiteral("5 x 3 charts"));
    EXPECT_TRUE(picker.lblMultiInfo->isVisibleTo(&picker));
    // The size text and the buttons take turns: while a cell is pointed at, the cancel button is
    // hidden.
    EXPECT_FALSE(picker.cmdMultipleSelectCancel->isVisibleTo(&picker));
    SaveScreenshot(w, "tool_box_with_the_picker_on_3_by_5");
    // Off the cells the buttons are back; a press there cancels.
    send(&picker, QEvent::MouseMove, {picker.width() - 2, picker.height() - 2});
    EXPECT_TRUE(picker.cmdMultipleSelectCancel->isVisibleTo(&picker));
    send(&picker, QEvent::MouseButtonPress, {picker.width() - 2, picker.height() - 2});
    EXPECT_FALSE(picker.isOpen());
    // The grab must end with the picker, or the rest of the application would get no mouse input.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // Still -1 from the reset, so cancelling has chosen nothing, and with no change there is no
    // redraw.
    EXPECT_EQ(MultiChartsShow().intNumberOfRows(), -1);
    EXPECT_EQ(host.redraws, 0);
}

TEST_F(ToolBoxTest, ShowAllChoosesAGridForEveryOpenChart) {
    load();
    // Five tabs need 2 rows of 3 columns: a grid of 2 by 2 holds only 4, while 2 by 3 holds 6 and
    // leaves one place empty.
    host.tabs = 5;
    control<QToolButton>("cmdSelectRowsCols")->click();
    RowsColsPickerPanel& picker = box->picker();
    const QRect showAll = picker.cmdMultipleSelectDefault->geometry();
    // The press is sent to the picker and not to the button, so the picker itself has to find out
    // that the point lies on the button. geometry() is given in the coordinates of the button's
    // parent.
    send(&picker, QEvent::MouseButtonPress, showAll.center());
    EXPECT_TRUE(MultiChartsShow().blnInUse());
    EXPECT_EQ(MultiChartsShow().intNumberOfRows(), 2);
    EXPECT_EQ(MultiChartsShow().intNumberOfCols(), 3);
    EXPECT_EQ(host.redraws, 1);
    // The host's selected tab is still the default 1.
    EXPECT_EQ(host.positions, (std::vector<Integer>{1}));
}

TEST_F(ToolBoxTest, EscClosesThePickerOnlyAndThenTheToolBox) {
    frmToolBoxMultipleShow& w = load();
    control<QToolButton>("cmdSelectRowsCols")->click();
    ASSERT_TRUE(w.picker().isOpen());
    // The picker must use up this key: if it also reached the tool box, the window would close
    // with it and the host would hear of it.
    key(&w.picker(), Qt::Key_Escape);
    EXPECT_FALSE(w.picker().isOpen());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(host.hides.empty());
    key(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    // One call carrying true, which tells the host that the tool box itself is closing.
    EXPECT_EQ(host.hides, (std::vector<bool>{true}));
    // The place it had is where it comes back.
    EXPECT_EQ(GetSetting("varigram", "WindowfrmToolBoxMultipleShow", "WindowState", ""), "0");
}

TEST_F(ToolBoxTest, F7ClosesTheToolBoxEvenWithThePickerOpen) {
    frmToolBoxMultipleShow& w = load();
    control<QToolButton>("cmdSelectRowsCols")->click();
    // Sent to the picker, unlike the second Esc above, yet it has to close the whole window. The
    // host must hear of that exactly once, although the picker closes too.
    key(&w.picker(), Qt::Key_F7);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(host.hides, (std::vector<bool>{true}));
}

TEST(ToolBoxPictureTest, TheSampleChartsTextsLieInsideTheMarksAndItsPlotClearOfTheButtons) {
    const QImage sample = SampleChartPicture();
    // The top left pixel serves as the background; any pixel of another colour counts as ink.
    const QRgb paper = sample.pixel(0, 0);
    // Counts the ink in a rectangle at the points the given function accepts. The loops include
    // the last row and column, because QRect's bottom() and right() are themselves inside the
    // rectangle.
    const auto inkIn = [&](const QRect& r, const std::function<bool(QPoint)>& counted) {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (counted({x, y}) && sample.pixel(x, y) != paper) ++ink;
        return ink;
    };
    for (Integer i = 0; i < kChartPositions; ++i) {
        SCOPED_TRACE(i);
        const SampleRegion& r = SampleChartRegions()[std::size_t(i)];
        // Built from two corner points, the rectangle includes both: from (2, 3) to (5, 7) it is 4
        // wide and 5 high.
        const QRect mark(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
        const QRect inside =
            mark.adjusted(kSampleMarkBorder, kSampleMarkBorder, -kSampleMarkBorder, -kSampleMarkBorder);
        // Nothing under the mark's frame, the part itself within it.
        EXPECT_EQ(inkIn(mark, [&](QPoint at) { return !inside.contains(at); }), 0);
        EXPECT_GT(inkIn(inside, [](QPoint) { return true; }), 0);
    }
    // The buttons lie over the picture at these places, so anything drawn there would be covered.
    for (const QRect& button : {kHarmoniseScalesPlace, kTitleSizePlace, kOtherSizePlace})
        EXPECT_EQ(inkIn(button, [](QPoint) { return true; }), 0) << button.x() << "," << button.y();
    // The screenshot is taken of a widget, so the picture is put on a label of its own size.
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(sample));
    shown.resize(sample.size());
    SaveScreenshot(shown, "tool_box_sample_chart_picture");
}

// ---- The hosting -----------------------------------------------------------------------

class ToolBoxHostingTest : public ToolBoxTest {
protected:
    ToolBoxHostingTest() {
        // Keeps the timer off unless a test sets this to 0. The base constructor has run by now,
        // so the value goes to the in-memory settings.
        SaveSetting("varigram", "Defaults", "ToolBoxTimerIgnored", "1");
        // Without this, click() would not change the tick.
        check.setCheckable(true);
        chartWindow.resize(800, 600);
        chartWindow.setCentralWidget(new QWidget);
        chartWindow.show();
        hosting = new ToolBoxHosting(chartWindow, host, check, timer);
        // Closes the circle as in the chart window: a closing box calls the host, and the host
        // passes the call on to the hosting, which then forgets the box.
        host.hiding = [this](bool fromToolBoxUnload) { hosting->HideToolBox(fromToolBoxUnload); };
        // Replaces the making of the tool box so that the tests can count how many are made.
        hosting->makeMultipleShowToolBox = [this] {
            ++made;
            return new frmToolBoxMultipleShow();
        };
    }
    QMainWindow chartWindow;
    QToolButton check;
    QTimer timer;
    ToolBoxHosting* hosting = nullptr;
    // How many tool boxes the hosting has asked for.
    int made = 0;
};

TEST_F(ToolBoxHostingTest, ShowingTwiceMakesOneToolBoxAndNeitherViewMakesNone) {
    // With neither view in use there is no tool box to make, but the wish to see one is still
    // remembered by the flag and the tick.
    hosting->ShowToolBox();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(hosting->frmToolBox(), nullptr);
    EXPECT_TRUE(hosting->blnToolBoxCurrentlyVisible);
    EXPECT_TRUE(check.isChecked());
    // Back to hidden, so that the next call starts from the beginning with a view in use.
    hosting->HideToolBox(false);
    MultiChartsShow().setblnInUse(true);
    hosting->ShowToolBox();
    ToolBoxWindow* first = hosting->frmToolBox();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->frmGr, &host);
    // Moved on purpose: a second show that loaded or placed the box again would lose this
    // position.
    first->move(30, 40);
    hosting->ShowToolBox();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(hosting->frmToolBox(), first);
    EXPECT_EQ(first->pos(), QPoint(30, 40));
    EXPECT_FALSE(timer.isActive());
}

TEST_F(ToolBoxHostingTest, TheCheckBoxShowsAndHidesItAndItsOwnCloseUnticksTheBox) {
    MultiChartsShow().setblnInUse(true);
    // Has to be set before the click, since showing the tool box decides whether the timer starts.
    SaveSetting("varigram", "Defaults", "ToolBoxTimerIgnored", "0");
    check.click();
    // A QPointer becomes null when its object is destroyed, so it can be watched safely after the
    // hosting has let go of the box.
    QPointer<ToolBoxWindow> shown = hosting->frmToolBox();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(timer.isActive());
    check.click();
    EXPECT_EQ(hosting->frmToolBox(), nullptr);
    EXPECT_FALSE(hosting->blnToolBoxCurrentlyVisible);
    EXPECT_FALSE(timer.isActive());
    // The hosting forgets the box at once, but the box itself is destroyed later from the event
    // loop, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown.isNull(); }, 2000));
    // Closed by itself (its close button, Esc or F7), it is forgotten as well.
    check.click();
    shown = hosting->frmToolBox();
    ASSERT_TRUE(shown);
    // Here the call starts at the box: its closing reaches the hosting through the host, and the
    // hosting then clears the tick.
    shown->close();
    EXPECT_FALSE(check.isChecked());
    EXPECT_EQ(hosting->frmToolBox(), nullptr);
}

}  // namespace
}  // namespace vg::testing
