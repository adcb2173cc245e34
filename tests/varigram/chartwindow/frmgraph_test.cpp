/*
 * Drives the chart window with clicks, key presses, resizes and menu signals, and checks what it
 * shows, saves and hands back to the main window. A typical test opens a chart, adjusts the
 * working chart, shows the window, notes drawingsMade() and then acts, so that a missing redraw
 * and a doubled one both fail. The order matters: what the window should find as it comes up is
 * set before show(), and answers to dialogs are arranged before the action that opens them,
 * because that action returns only when the dialog is done. BusyState ties the tests together:
 * they expect 1 once an action has ended and 7 while a menu or the partitions dialog is open.
 */
#include "varigram/chartwindow/frmgraph.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "platform/settings/setting_readers.h"
#include "promptkit/preset_answers.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/chartwindow/chart_window_fixture.h"
#include "varigram/model/busy_state.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/panels/logic/statistics_menu.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/undo/undo_step_list.h"

namespace vg::testing {
namespace {

// Gives the caption with its mnemonic ampersand still in it, so expected strings must be written
// as "Measurements &Chart" and not as the user reads them.
QString text(QPushButton* b) { return b->text(); }

// Loading and activation could both ask for a drawing. The count of 1 holds them to a single one,
// and comparing the picture's size with the widget's shows that it was made after the layout and
// not before it.
TEST_F(ChartWindowTest, LoadingAndTheFirstActivationDrawTheChartOnceAtThePicturesSize) {
    openChart(chart_type::kSingleMeasurements, 30, "Fill weight");
    FrmGraph& w = show();
    EXPECT_EQ(w.objectName(), QStringLiteral("frmgraph"));
    EXPECT_TRUE(chartWindowState().blnGraphWindowOpen);
    EXPECT_EQ(w.drawingsMade(), 1);
    auto* picture = control<QWidget>("picbiggraph");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(w.picture().size(), picture->size());
    EXPECT_GT(picture->width(), 800);
    // The window takes the main window's caption and place; the program is idle in it.
    EXPECT_EQ(w.windowTitle(), main.caption);
    EXPECT_EQ(w.size(), QSize(1000, 700));
    // BusyState 1 is the idle value. Other tests here see 7 while a menu or dialog is open, so a 7
    // left behind after the window has come up would fail at this point.
    EXPECT_EQ(coreState().BusyState, 1);
    EXPECT_FALSE(w.pictureBusy());
    EXPECT_TRUE(chartGeometry().blnGeometryReady);
    // The tabs are the main window's.
    EXPECT_EQ(control<tabrail::TabStripRenameOpt>("tabStripRenameOpt1")->Tabs().Item(1).Caption(),
              QStringLiteral("Fill weight"));
}

// Three clicks go once round the cycle: from measurements to moving range, to both together, and
// back to the start. The button and the frame carry the same words, but only the button has a
// mnemonic, which is why the table holds a column for both.
TEST_F(ChartWindowTest, ChangeChartOnASingleMeasurementsChartCyclesMeasurementsMovingRangeAndTogether) {
    openChart(chart_type::kSingleMeasurements, 30, "Fill weight");
    FrmGraph& w = show();
    auto* change = control<QPushButton>("cmdchangechart");
    auto* frame = control<QGroupBox>("fragraph");
    EXPECT_EQ(text(change), QStringLiteral("Measurements &Chart"));
    EXPECT_EQ(frame->title(), QStringLiteral("Measurements Chart"));
    EXPECT_TRUE(change->isEnabled());
    // part is the GType expected after the click. It is 1 only for the moving range alone; the
    // view of both charts goes back to 0 and is told from plain measurements by together. setting
    // is the saved text, "-1" for true and "0" for false.
    struct Step {
        const char* button;
        const char* frame;
        Integer part;
        bool together;
        const char* setting;
    } steps[] = {{"Moving Range &Chart", "Moving Range Chart", 1, false, "0"},
                 {"Charts Together", "Charts Together", 0, true, "-1"},
                 {"Measurements &Chart", "Measurements Chart", 0, false, "0"}};
    int drawings = w.drawingsMade();
    for (const Step& s : steps) {
        QTest::mouseClick(change, Qt::LeftButton);
        EXPECT_EQ(text(change), QLatin1String(s.button));
        EXPECT_EQ(frame->title(), QLatin1String(s.frame));
        EXPECT_EQ(workingChart().GType, s.part);
        EXPECT_EQ(w.showChartsTogether(), s.together);
        EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowChartsTogether", ""), s.setting);
        // The count goes up by one inside the comparison, so the three clicks must give three
        // drawings, one at a time. A click that drew twice would fail at its own step instead of
        // being hidden in a total.
        EXPECT_EQ(w.drawingsMade(), ++drawings);
        EXPECT_EQ(coreState().BusyState, 1);
    }
}

// The button stays visible but disabled, so the test checks both properties. Checking only
// isEnabled() would also pass for a button that had been hidden.
TEST_F(ChartWindowTest, APChartShowsTheChangeChartButtonDisabledAndUnavailable) {
    openChart(chart_type::kP, 20, "Rejects");
    show();
    auto* change = control<QPushButton>("cmdchangechart");
    EXPECT_TRUE(change->isVisible());
    EXPECT_FALSE(change->isEnabled());
    EXPECT_EQ(text(change), QStringLiteral("(unavailable)"));
    EXPECT_TRUE(control<QAction>("mnuCLWavyAll")->isVisible());
    EXPECT_FALSE(control<QGroupBox>("fraMeanMedian")->isVisible());
}

// The reverse of the P chart: the control limits menu goes and the choice of mean or median
// appears. Mean is ticked because the new chart's MedFlag is 0; choosing the median sets it to
// kTrue.
TEST_F(ChartWindowTest, ARunChartHidesTheControlLimitsMenuAndShowsMeanAndMedian) {
    openChart(chart_type::kRun, 20, "Weights");
    show();
    EXPECT_FALSE(control<QAction>("mnuControlLimits")->isVisible());
    EXPECT_TRUE(control<QGroupBox>("fraMeanMedian")->isVisible());
    EXPECT_TRUE(control<QRadioButton>("optMean")->isChecked());
    EXPECT_FALSE(control<QAction>("mnuCLTrend")->isVisible());
    EXPECT_FALSE(control<QAction>("mnuStatsCapability")->isVisible());
}

TEST_F(ChartWindowTest, ThreePartitionsCutToTwoGreyOutTheButtonsPastThem) {
    openChart(chart_type::kRun, 30, "Weights");
    // Set before show(), so that the window comes up with three partitions. Button names count
    // from 0: partitions 1 to 3 are optpart_0 to optpart_2, and optpart_3 is the first one that
    // must be off.
    workingChart().NumPartitions = 3;
    FrmGraph& w = show();
    // With none chosen the last of the three is.
    EXPECT_TRUE(control<QRadioButton>("optpart_2")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("optpart_2")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>("optpart_3")->isEnabled());
    // Taken while partition 1 exists, as the colour of a label in use. After the cut the labels
    // are compared with it, which keeps the test free of any fixed palette value.
    const QColor enabledLook = control<QLabel>("lblpart_0")->palette().color(QPalette::WindowText);
    // Starts at -1, a value the subtraction in the dialog cannot give. The later check for 0
    // therefore proves two things: the dialog was called, and the redraw asked for inside it did
    // nothing.
    int drawingsInDialog = -1;
    chartWindowServices().partitionDialog = [&](QWidget*) {
        // A redraw asked for while the dialog is open does nothing.
        const int before = w.drawingsMade();
        w.dograph();
        // The difference is taken before the partitions are changed, so it counts only the
        // dograph() call made while the dialog holds the program busy.
        drawingsInDialog = w.drawingsMade() - before;
        EXPECT_EQ(coreState().BusyState, 7);
        // The dialog leaves its result in shared state: the new count, the mark that the chart has
        // changed and the request for a redraw. The window has to pick these up once the dialog
        // returns.
        workingChart().NumPartitions = 2;
        workingChart().blnChartChanged = true;
        coreState().blnNeedsRedraw = kTrue;
    };
    const int drawings = w.drawingsMade();
    QTest::mouseClick(control<QPushButton>("cmdpart"), Qt::LeftButton);
    EXPECT_EQ(drawingsInDialog, 0);
    // One drawing for the whole visit to the dialog. The refused dograph() must not be made up for
    // later by a second drawing.
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    // With two partitions left, buttons 0 and 1 stay on and 2 to 5 go off. The labels must follow:
    // 0 and 1 keep the colour noted earlier and the other four must differ from it.
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("optpart_%1").arg(i);
        EXPECT_EQ(w.findChild<QRadioButton*>(name)->isEnabled(), i < 2) << name.toStdString();
        const QColor look =
            w.findChild<QLabel*>(QStringLiteral("lblpart_%1").arg(i))->palette().color(QPalette::WindowText);
        EXPECT_EQ(look == enabledLook, i < 2) << "label " << i;
    }
    // The third partition was chosen and no longer exists, so the choice falls back to the first
    // instead of staying on a disabled button.
    EXPECT_TRUE(control<QRadioButton>("optpart_0")->isChecked());
    // The window draws for itself but leaves the flag set. Clearing it in the chart window would
    // break this expectation.
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_EQ(coreState().BusyState, 1);
}

TEST_F(ChartWindowTest, ThePartitionsButtonShowsThePartitionsDialog) {
    openChart(chart_type::kRun, 20, "Weights");
    FrmGraph& w = show();
    int drawings = w.drawingsMade();
    // Unattended, the dialog cancels at once: nothing changes, and the chart is drawn again.
    QTest::mouseClick(control<QPushButton>("cmdpart"), Qt::LeftButton);
    EXPECT_TRUE(ports.boxes.empty());
    EXPECT_EQ(workingChart().NumPartitions, 1);
    EXPECT_EQ(w.drawingsMade(), drawings + 1);

    // Unattended, the dialog would cancel itself as in the first half. It is switched off only
    // around the click and back on straight after, so that later prompts cannot wait for a user.
    promptkit::setUnattended(false);
    // Registered before the click, because the click does not return until the dialog has closed.
    // Code placed after it would come too late to type anything.
    whenShown("frmpartition", [](QWidget* d) {
        auto* parts = d->findChild<QLineEdit*>(QStringLiteral("txtparts"));
        // Selecting the text first makes the typed 3 replace what the box holds; without it the
        // digit would be added to the number already there.
        parts->selectAll();
        QTest::keyClicks(parts, QStringLiteral("3"));
        d->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    // Counted afresh, since the cancelled dialog above has already added a drawing.
    drawings = w.drawingsMade();
    QTest::mouseClick(control<QPushButton>("cmdpart"), Qt::LeftButton);
    promptkit::setUnattended(true);
    EXPECT_EQ(workingChart().NumPartitions, 3);
    EXPECT_TRUE(control<QRadioButton>("optpart_2")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>("optpart_0")->isChecked());
    // The newest step stands at the front of the undo list, so this shows that the dialog's change
    // was recorded last and under this name.
    EXPECT_EQ(UndoListEntries(kUndoList).front(), "Partitions");
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
}

TEST_F(ChartWindowTest, TheDigitKeysChooseOnlyPartitionsThatExist) {
    openChart(chart_type::kRun, 30, "Weights");
    workingChart().NumPartitions = 3;
    FrmGraph& w = show();
    auto* tabs = control<tabrail::TabStripRenameOpt>("tabStripRenameOpt1");
    const int drawings = w.drawingsMade();
    // The keys count from 1 and the buttons from 0, so key 4 means optpart_3, which three
    // partitions do not have. It must neither draw nor move the choice. Key 1 below means
    // optpart_0 and does both.
    QTest::keyClick(tabs, Qt::Key_4);
    EXPECT_EQ(w.drawingsMade(), drawings);
    EXPECT_TRUE(control<QRadioButton>("optpart_2")->isChecked());
    QTest::keyClick(tabs, Qt::Key_1);
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    EXPECT_TRUE(control<QRadioButton>("optpart_0")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("optpart_2")->isChecked());
}

// With a single partition there is nothing to choose: key 1 is ignored although partition 1
// exists, and not even the first button is enabled or ticked.
TEST_F(ChartWindowTest, OnePartitionLeavesTheDigitKeysAndAllSixButtonsOff) {
    openChart(chart_type::kRun, 20, "Weights");
    FrmGraph& w = show();
    const int drawings = w.drawingsMade();
    QTest::keyClick(control<tabrail::TabStripRenameOpt>("tabStripRenameOpt1"), Qt::Key_1);
    EXPECT_EQ(w.drawingsMade(), drawings);
    for (int i = 0; i < 6; ++i) {
        auto* option = w.findChild<QRadioButton*>(QStringLiteral("optpart_%1").arg(i));
        EXPECT_FALSE(option->isEnabled());
        EXPECT_FALSE(option->isChecked());
    }
}

// What the chart picture holds when it is first painted on the screen.
class FirstPaintOfThePicture : public QObject {
public:
    // Installed on the picture widget and not on the window, so that paints of other widgets are
    // not mistaken for the picture's. Create it before the window is shown, or the first paint may
    // already have passed.
    FirstPaintOfThePicture(QWidget* picture, FrmGraph& window) : window_(window) { picture->installEventFilter(this); }
    bool painted = false;
    QSize pictureSize;
    int drawingsBefore = 0;

protected:
    // An event filter runs before the widget handles the event, so the values noted are those the
    // first paint is about to put on the screen. Later paints are passed over by the painted flag,
    // otherwise they would overwrite the result.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            pictureSize = window_.picture().size();
            drawingsBefore = window_.drawingsMade();
        }
        // False lets the event go on to the widget. Returning true would swallow the paint and
        // change the very behaviour being watched.
        return false;
    }

private:
    // Held by reference, so the window has to outlive this object. In the tests the window belongs
    // to the fixture and the observer is a local of the test body, which ends first.
    FrmGraph& window_;
};

TEST_F(ChartWindowTest, ResizingBeforeTheFirstActivationLaysOutButDoesNotDraw) {
    openChart(chart_type::kRun, 20, "Weights");
    // The steps of coming up are taken one by one here, since the resize has to fall between
    // loading and showing.
    window = std::make_unique<FrmGraph>(main);
    window->FormLoad();
    // Until its first drawing takes the main window's caption, the window reads "Graph".
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Graph"));
    window->resize(900, 600);
    // Nothing is on the screen yet, so the resize may move controls but must not cost a drawing
    // that the activation would have to repeat.
    EXPECT_EQ(window->drawingsMade(), 0);
    // The activation lays out at the size; the chart is drawn at it once the window is on the
    // screen, and the resize before it adds no drawing of its own.
    window->show();
    // The picture is the window's 900 less 16 and again 16, so 868 wide. This is read right after
    // show(), before waiting for the exposure, because the layout must already be done then.
    EXPECT_EQ(control<QWidget>("picbiggraph")->width(), 900 - 16 - 16);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->drawingsMade(), 1);
    EXPECT_EQ(window->picture().size(), control<QWidget>("picbiggraph")->size());
    // Three settling times are enough for a redraw timer left over from the early resize to fire.
    // The count is then checked again, so a late second drawing is caught as well.
    settle(3 * FrmGraph::kResizeSettleMilliseconds);
    EXPECT_EQ(window->drawingsMade(), 1);
}

// The first drawing of a long chart takes a moment: the window was shown empty and drew its
// chart on the next turn of the event loop. It is drawn before the window is first painted.
TEST_F(ChartWindowTest, TheWindowComesUpWithItsFirstPictureDrawn) {
    // The many points make the drawing slow enough for an empty first paint to get in ahead of it,
    // if the window still allowed that.
    openChart(chart_type::kSingleMeasurements, 32000, "Fill weight");
    window = std::make_unique<FrmGraph>(main);
    window->FormLoad();
    // Placed between FormLoad() and show(): the picture control has to exist, and no paint may
    // have happened yet.
    FirstPaintOfThePicture firstPaint(control<QWidget>("picbiggraph"), *window);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return firstPaint.painted; }));
    EXPECT_EQ(firstPaint.drawingsBefore, 1);
    EXPECT_EQ(firstPaint.pictureSize, control<QWidget>("picbiggraph")->size());
    settle(3 * FrmGraph::kResizeSettleMilliseconds);
    EXPECT_EQ(window->drawingsMade(), 1);
}

// Under a window manager the window is maximised by the manager once it is shown, after the show
// event: the chart is drawn once, at the size it has on the screen, and its first paint shows it.
TEST_F(ChartWindowTest, UnderAWindowManagerTheMaximisedWindowIsDrawnOnceAtItsSizeOnTheScreen) {
    // Maximising by a manager happens only on X with one running, so other platforms skip the
    // test. An X display without a manager passes this check but fails further down, where the
    // window's size has to have changed.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display with a window manager (the Xvfb run with openbox)";
    openChart(chart_type::kSingleMeasurements, 1000, "Fill weight");
    // The main window was maximised: the chart window takes its place.
    SaveWindowPlacement("frminput", true, WindowPlacement{kWindowMaximised, 0, 0, 15000, 10500});
    // The saved placement is set before this point because loading reads it. Its 15000 by 10500
    // are 1000 by 700 pixels at 15 units to a pixel, the size the other tests see.
    window = std::make_unique<FrmGraph>(main);
    window->FormLoad();
    ASSERT_TRUE(window->windowState() & Qt::WindowMaximized);
    // The size before the manager acts. It is compared after the wait, since the state flag is
    // already set before show() and proves nothing about the real size.
    const QSize before = window->size();
    FirstPaintOfThePicture firstPaint(control<QWidget>("picbiggraph"), *window);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return firstPaint.painted; }));
    settle(4 * FrmGraph::kResizeSettleMilliseconds);
    ASSERT_NE(window->size(), before) << "the window manager did not maximise the window";
    EXPECT_EQ(firstPaint.drawingsBefore, 1);
    EXPECT_EQ(firstPaint.pictureSize, control<QWidget>("picbiggraph")->size());
    EXPECT_EQ(window->drawingsMade(), 1);
}

TEST_F(ChartWindowTest, ResizingByDraggingRedrawsOnceTheSizeHasSettled) {
    openChart(chart_type::kRun, 20, "Weights");
    FrmGraph& w = show();
    const int drawings = w.drawingsMade();
    // A shown window takes each resize at once; the posted events run, the timers do not, so the
    // drag is faster than the settling time however busy the machine is.
    for (int i = 0; i < 20; ++i) {
        // The steps run from 1000 by 700 at i = 0 down to 905 by 605 at i = 19, since 1000 - 5 *
        // 19 = 905. Only that last size may be drawn.
        w.resize(1000 - 5 * i, 700 - 5 * i);
        QCoreApplication::sendPostedEvents();
    }
    // No timer has run during the loop, so not one of the twenty sizes may have caused a drawing
    // by now.
    EXPECT_EQ(w.drawingsMade(), drawings);
    EXPECT_TRUE(waitUntil([&] { return w.drawingsMade() > drawings; }));
    // Waiting on after the first new drawing shows that it was the only one. Without this a second
    // redraw, fired a little later, would go unseen.
    settle(3 * FrmGraph::kResizeSettleMilliseconds);
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    EXPECT_EQ(w.picture().size(), control<QWidget>("picbiggraph")->size());
    // The settled size is where the window comes back.
    EXPECT_EQ(w.width(), 905);
    // Widths are saved in fifteenths of a pixel: 905 * 15 = 13575.
    EXPECT_EQ(GetSetting("varigram", "Windowfrmgraph", "Width", ""), "13575");
}

TEST_F(ChartWindowTest, CloseHandsTheMainWindowItsReturnAndSavesWhatTheWindowKeeps) {
    openChart(chart_type::kSingleMeasurements, 30, "Fill weight");
    FrmGraph& w = show();
    // The first click leads to the moving range and the second to both charts together, the state
    // that the close has to save.
    QTest::mouseClick(control<QPushButton>("cmdchangechart"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("cmdchangechart"), Qt::LeftButton);
    ASSERT_TRUE(w.showChartsTogether());
    // The clicks have already saved "-1". Overwriting it means that the "-1" found after the close
    // can only have been written by the close itself.
    SaveSetting("Varigram", "Graphs", "ShowChartsTogether", "changed elsewhere");
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(chartWindowState().blnGraphWindowOpen);
    // The whole list is compared, so the return must be handed over exactly once and with nothing
    // else beside it.
    EXPECT_EQ(main.deferred, (std::vector<std::string>{"OnReShowEventFromfrmgraph"}));
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowChartsTogether", ""), "-1");
    EXPECT_EQ(GetSetting("varigram", "Defaults", "ToolBoxShown", ""), "0");
    EXPECT_EQ(GetSetting("varigram", "Windowfrmgraph", "WindowState", ""), "0");
    // The unresized window is 1000 pixels wide, saved as 1000 * 15 = 15000.
    EXPECT_EQ(GetSetting("varigram", "Windowfrmgraph", "Width", ""), "15000");
}

// The setting belongs to charts that can be shown together. The close of a run chart must not
// reset it, or the user's choice would be lost for the next measurements chart.
TEST_F(ChartWindowTest, ClosingTheWindowOfARunChartLeavesShowChartsTogetherAsItWas) {
    openChart(chart_type::kRun, 20, "Weights");
    SaveSetting("Varigram", "Graphs", "ShowChartsTogether", "-1");
    show();
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowChartsTogether", ""), "-1");
}

TEST_F(ChartWindowTest, MedianForASubgroupChartWithStandardDeviationsIsRefused) {
    WorkingChart c = chartToDraw(chart_type::kSubgroup, std::vector<Single>(20, 5.0f), "Batch ", "Bores");
    openChart(c, "Bores");
    // Set on the working chart before show(), so the option is already on when the median is
    // clicked.
    workingChart().SubGpSd = kTrue;
    show();
    QTest::mouseClick(control<QRadioButton>("optMedian"), Qt::LeftButton);
    ASSERT_EQ(ports.prompts(),
              (std::vector<std::string>{"Please disable the SD option for subgroups (see the chart type screen."}));
    // A refusal leaves everything as it was: the mean still in force, the standard deviations
    // still on and no undo step, which would otherwise undo nothing.
    EXPECT_EQ(workingChart().MedFlag, 0);
    EXPECT_EQ(workingChart().SubGpSd, kTrue);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ChartWindowTest, MedianIsOneUndoStepThatRedrawsOnce) {
    openChart(chart_type::kRun, 20, "Weights");
    FrmGraph& w = show();
    const int drawings = w.drawingsMade();
    QTest::mouseClick(control<QRadioButton>("optMedian"), Qt::LeftButton);
    // True is stored as kTrue in an Integer field and the mean is 0, the value the single undo
    // step has to bring back.
    EXPECT_EQ(workingChart().MedFlag, kTrue);
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    EXPECT_EQ(coreState().BusyState, 1);
    ASSERT_TRUE(CanUndo());
    UndoActions(1);
    EXPECT_EQ(workingChart().MedFlag, 0);
}

TEST_F(ChartWindowTest, BackReturnsToTheChartTheCurrentOneWasMadeFrom) {
    const Integer parent = openChart(chart_type::kRun, 20, "Line 4");
    openChart(chart_type::kRun, 10, "Line 4, shift B");
    // The second chart is current at this point, so the link to the parent is recorded for it. The
    // chart is then stored in its slot, so that the slot holds the link too.
    RecordBackChart(parent);
    StoreChartInSlot(coreState().intCurrentChartSlot);
    FrmGraph& w = show();
    auto* back = control<QPushButton>("cmdBack");
    ASSERT_TRUE(back->isVisible());
    EXPECT_EQ(back->toolTip(), QStringLiteral("Back to Line 4"));
    // The frame's caption starts clear of the button.
    EXPECT_TRUE(control<QGroupBox>("fragraph")->title().startsWith(QLatin1Char(' ')));
    const int drawings = w.drawingsMade();
    // The key goes to the tab strip, not to the button, so this covers the keyboard way to Back.
    QTest::keyClick(control<tabrail::TabStripRenameOpt>("tabStripRenameOpt1"), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(coreState().intCurrentChartSlot, parent);
    EXPECT_EQ(workingChart().Title[0], "Line 4");
    // The undo history must move with the chart; if it stayed on the child's slot, the next undo
    // would belong to another chart than the one shown.
    EXPECT_EQ(undoHistory().intUndoChartSlot, parent);
    EXPECT_EQ(main.setups, 1);
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    // The chart it was made from has no Back of its own.
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(control<QGroupBox>("fragraph")->title().isEmpty());
}

TEST_F(ChartWindowTest, BackToAChartThatHasBeenClosedSaysSoAndChangesNothing) {
    const Integer parent = openChart(chart_type::kRun, 20, "Line 4");
    const Integer child = openChart(chart_type::kRun, 10, "Line 4, shift B");
    RecordBackChart(parent);
    show();
    // Freed only after show(), while the Back button is already on the screen. The click therefore
    // has to find out for itself that the slot is gone.
    FreeChartSlot(parent);
    QTest::mouseClick(control<QPushButton>("cmdBack"), Qt::LeftButton);
    EXPECT_EQ(ports.prompts(), (std::vector<std::string>{"Previous chart has been closed."}));
    EXPECT_EQ(ports.beeps, 1);
    // The child stays current: the closed parent must be noticed before anything is switched.
    EXPECT_EQ(coreState().intCurrentChartSlot, child);
}

// The shortcut must follow the button's visibility. A chart without a parent gives no drawing and,
// unlike a closed parent, no message either.
TEST_F(ChartWindowTest, AltLeftDoesNothingWhileTheBackButtonIsHidden) {
    openChart(chart_type::kRun, 20, "Line 4");
    FrmGraph& w = show();
    const int drawings = w.drawingsMade();
    QTest::keyClick(control<tabrail::TabStripRenameOpt>("tabStripRenameOpt1"), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(w.drawingsMade(), drawings);
    EXPECT_TRUE(ports.boxes.empty());
}

TEST_F(ChartWindowTest, ATabClickSwitchesTheChartThroughTheMainWindowAndRedraws) {
    openChart(chart_type::kRun, 20, "Line 4");
    openChart(chart_type::kSingleMeasurements, 30, "Line 5");
    // The chart opened last is the current one, so the first tab is selected and its chart loaded
    // by hand. The click on the second tab is then a real change.
    main.strip.Tabs().Item(1).setSelected(true);
    LoadChartFromSlot(main.tabSlots[0]);
    FrmGraph& w = show();
    auto* tabs = control<tabrail::TabStripRenameOpt>("tabStripRenameOpt1");
    auto* bar = tabs->findChild<QTabBar*>(QStringLiteral("tabStrip"));
    ASSERT_EQ(tabs->Tabs().Count(), 2);
    const int drawings = w.drawingsMade();
    // QTabBar counts from 0 while Tabs() and the reported change count from 1, so the tab at
    // tabRect(1) arrives at the main window as 2.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(main.changes, (std::vector<int>{2}));
    EXPECT_EQ(workingChart().Title[0], "Line 5");
    EXPECT_EQ(tabs->SelectedItem()->Index(), 2);
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    EXPECT_EQ(control<QPushButton>("cmdchangechart")->text(), QStringLiteral("Measurements &Chart"));
}

TEST_F(ChartWindowTest, TheHyperlinkButtonStandsInTheFramesCornerAndTheViewCommandHidesOrClearsIt) {
    openChart(chart_type::kRun, 20, "Line 4");
    workingChart().strUserHyperlink = "http://intranet/line4";
    workingChart().strUserHyperlinkCaption = "Line 4 page";
    show();
    auto* button = control<QPushButton>("cmdHyperLink");
    auto* frame = control<QGroupBox>("fragraph");
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Line 4 page"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("http://intranet/line4"));
    // QRect's bottomRight() is the last pixel inside, hence the - 1: in a frame 400 by 300 it is
    // (399, 299). The button's geometry is relative to its parent, so this also needs the button
    // to be a child of the frame.
    EXPECT_EQ(button->geometry().bottomRight(), QPoint(frame->width() - 1, frame->height() - 1));

    QAction* view = control<QAction>("mnuViewShowHyperLinkButton");
    // Hide Button: the setting hides it; the chart keeps its link.
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressButton(1));
    // The answer must be queued before the trigger, because the question is asked and answered
    // within this call.
    view->trigger();
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowHyperLink", ""), "0");
    EXPECT_EQ(workingChart().strUserHyperlink, "http://intranet/line4");
    // With the button hidden the command shows it again at once, asking nothing.
    view->trigger();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowHyperLink", ""), "-1");
    // Clear Hyperlink: gone, the chart changed, and undo brings it back.
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressButton(2));
    view->trigger();
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(workingChart().strUserHyperlink, "");
    EXPECT_TRUE(workingChart().blnChartChanged);
    UndoActions(1);
    EXPECT_EQ(workingChart().strUserHyperlink, "http://intranet/line4");
}

TEST_F(ChartWindowTest, WithoutAHyperlinkTheViewCommandOpensTheHyperlinkDialogAndStoresWhatItGives) {
    openChart(chart_type::kRun, 20, "Line 4");
    workingChart().strUserHyperlink.clear();
    show();
    ASSERT_FALSE(control<QPushButton>("cmdHyperLink")->isVisible());
    QString dialogName;
    // The dialog has to open for real here, as the test types into it. Unattended mode comes back
    // right after the trigger.
    promptkit::setUnattended(false);
    // trigger() does not return while the dialog is open, so the work is queued beforehand and
    // runs in the dialog's own event loop. If no modal dialog is up by then, dialogName stays
    // empty and the check below fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        dialogName = dialog->objectName();
        dialog->findChild<QLineEdit*>(QStringLiteral("txtHyperlink"))->setText(QStringLiteral("http://intranet/l4"));
        dialog->findChild<QLineEdit*>(QStringLiteral("txtNameHyperlink"))->setText(QStringLiteral("Line 4 page"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    control<QAction>("mnuViewShowHyperLinkButton")->trigger();
    promptkit::setUnattended(true);
    EXPECT_EQ(dialogName, QStringLiteral("frmHyperLink"));
    EXPECT_EQ(workingChart().strUserHyperlink, "http://intranet/l4");
    EXPECT_EQ(workingChart().strUserHyperlinkCaption, "Line 4 page");
    EXPECT_TRUE(control<QPushButton>("cmdHyperLink")->isVisible());
    EXPECT_EQ(control<QPushButton>("cmdHyperLink")->text(), QStringLiteral("Line 4 page"));
    // Address and caption are entered together and undone together: one step back leaves the chart
    // without a link again.
    ASSERT_TRUE(CanUndo());
    UndoActions(1);
    EXPECT_EQ(workingChart().strUserHyperlink, "");
}

TEST_F(ChartWindowTest, TheHyperlinkOpensWebAddressesAndAsksBeforeAnythingElse) {
    openChart(chart_type::kRun, 20, "Line 4");
    std::vector<std::string> opened;
    // Records the path instead of opening it, so that nothing is launched by the test. Returning
    // true tells the caller that the document was opened.
    chartWindowServices().openDocument = [&](const std::string& path) {
        opened.push_back(path);
        return true;
    };
    workingChart().strUserHyperlink = "https://intranet/line4";
    show();
    QTest::mouseClick(control<QPushButton>("cmdHyperLink"), Qt::LeftButton);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://intranet/line4"}));
    // A program is opened only when the user agrees.
    workingChart().strUserHyperlink = "/bin/sh";
    ports.answers = {kAnswerNo};
    QTest::mouseClick(control<QPushButton>("cmdHyperLink"), Qt::LeftButton);
    // Still 1, the web address from before: after No the opener must not be reached. The web
    // address itself asked nothing, so the one box belongs to the program, and its text has to
    // name the path the user is deciding about.
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_NE(ports.boxes[0].prompt.find("/bin/sh"), std::string::npos);
}

TEST_F(ChartWindowTest, HelpOpensTheManualAndThePresentationFromTheProgramsDocuments) {
    openChart(chart_type::kRun, 20, "Line 4");
    // Documents are looked for beside the program's folder, not in it: from folder/bin/ the path
    // leads to folder/share/varigram/Documents/. Only the manual is created there, which gives one
    // document found and one missing.
    appState().ProgramFolder = folder + "/bin/";
    const std::string documents = folder + "/share/varigram/Documents/";
    std::filesystem::create_directories(documents);
    std::ofstream(documents + "Varigram v4 Manual.html") << "<html></html>";
    std::vector<std::string> opened;
    chartWindowServices().openDocument = [&](const std::string& path) {
        opened.push_back(path);
        return true;
    };
    show();
    control<QAction>("mnuHelpVarigramManual")->trigger();
    EXPECT_EQ(opened, (std::vector<std::string>{documents + "Varigram v4 Manual.html"}));
    EXPECT_TRUE(ports.boxes.empty());
    // The presentation is not installed: the opener's report names it and why.
    control<QAction>("mnuHelpDicingSlicing")->trigger();
    // The count stays at 1 because the missing file is noticed before the opener is called.
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_NE(ports.boxes[0].prompt.find(documents + "Dicing & Slicing.html"), std::string::npos);
    EXPECT_NE(ports.boxes[0].prompt.find("File not found"), std::string::npos);
    EXPECT_FALSE(control<QAction>("mnuHelpPresentations")->isEnabled());
}

TEST_F(ChartWindowTest, TheStatisticsMenuTicksTheChartsChoicesAndAnItemIsOneUndoStepThatRedraws) {
    openChart(chart_type::kSingleMeasurements, 30, "Fill weight");
    FrmGraph& w = show();
    auto* menu = control<QMenu>("mnuStats");
    // The signal is sent by hand so that the ticks are set as on a real opening, without a popup
    // that would wait for the mouse.
    Q_EMIT menu->aboutToShow();
    const Integer before = workingChart().intShowStats;
    QAction* bottom = control<QAction>("mnuStatsGtype0Bottom");
    EXPECT_TRUE(bottom->text().endsWith(QStringLiteral("at &Bottom")));
    // The choices are bits of intShowStats. The automatic item below is the other way round: it is
    // ticked while the by-hand bit is clear.
    EXPECT_EQ(bottom->isChecked(), (before & kShowStatsUpperAtBottom) != 0);
    EXPECT_EQ(control<QAction>("mnuStatsAuto")->isChecked(), (before & kShowStatsByHand) == 0);
    EXPECT_TRUE(control<QAction>("mnuStatsGtype1Bottom")->isVisible());
    // A real menu closes before its item acts. Leaving this out would trigger the item while the
    // program still counts as busy with the menu.
    Q_EMIT menu->aboutToHide();
    const int drawings = w.drawingsMade();
    bottom->trigger();
    // Only this one bit may have flipped. The expected value is worked out from the one noted
    // earlier, so the test does not depend on the chart's default choices.
    EXPECT_EQ(workingChart().intShowStats, ToggleShowStatsBit(before, kShowStatsUpperAtBottom));
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    EXPECT_EQ(coreState().BusyState, 1);
    ASSERT_TRUE(CanUndo());
    UndoActions(1);
    EXPECT_EQ(workingChart().intShowStats, before);
}

TEST_F(ChartWindowTest, TheStatisticsMenuOfARunChartHidesTheLowerChartsItemsAsTheSetUpDid) {
    openChart(chart_type::kRun, 20, "Weights");
    show();
    Q_EMIT control<QMenu>("mnuStats")->aboutToShow();
    EXPECT_FALSE(control<QAction>("mnuStatsGtype1Bottom")->isVisible());
    EXPECT_FALSE(control<QAction>("mnuStatsCapability")->isVisible());
    // Compared whole here, while the measurements chart is tested only for the ending: with no
    // lower chart, the caption needs no word about which chart is meant.
    EXPECT_EQ(control<QAction>("mnuStatsGtype0Bottom")->text(), QStringLiteral("Show Stats at &Bottom"));
}

TEST_F(ChartWindowTest, TheControlLimitsMenuTicksTheChartsOptionsAndAnItemIsOneUndoStep) {
    openChart(chart_type::kSingleMeasurements, 30, "Fill weight");
    FrmGraph& w = show();
    auto* menu = control<QMenu>("mnuControlLimits");
    Q_EMIT menu->aboutToShow();
    QAction* negative = control<QAction>("mnuCLLCLNeg");
    EXPECT_TRUE(negative->isEnabled());
    EXPECT_EQ(negative->isChecked(), workingChart().NegLcl != 0);
    EXPECT_EQ(control<QAction>("mnuCLHideUCL100")->text(),
              QStringLiteral("Hide &UCL if forced to be 100 or user-defined maximum"));
    Q_EMIT menu->aboutToHide();
    const Integer before = workingChart().NegLcl;
    const int drawings = w.drawingsMade();
    negative->trigger();
    // Checked only for being different, since the item toggles and the starting value is the
    // chart's own default. The undo then has to give back exactly that value.
    EXPECT_NE(workingChart().NegLcl, before);
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    ASSERT_TRUE(CanUndo());
    UndoActions(1);
    EXPECT_EQ(workingChart().NegLcl, before);
}

TEST_F(ChartWindowTest, TheTrendReportShowsInTheReportWindowWhoseCopyButtonCopiesIt) {
    openChart(chart_type::kSingleMeasurements, 30, "Fill weight");
    show();
    QString title, report, copied;
    promptkit::setUnattended(false);
    // Queued before the report is asked for, because the report window holds up the trigger until
    // it is closed. The strings are filled from inside it and compared only after it has gone.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        title = box->windowTitle();
        report = box->findChild<QPlainTextEdit*>(QStringLiteral("txtReport"))->toPlainText();
        // Copy is pressed and the clipboard read while the report is still open, so the text can
        // only come from the button and not from the closing.
        box->findChild<QPushButton*>(QStringLiteral("cmdCopy"))->click();
        copied = QGuiApplication::clipboard()->text();
        box->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    // The menu opens (the program busy) and closes as its item is chosen.
    auto* menu = control<QMenu>("mnuControlLimits");
    Q_EMIT menu->aboutToShow();
    Q_EMIT menu->aboutToHide();
    control<QAction>("mnuCLTrend")->trigger();
    promptkit::setUnattended(true);
    EXPECT_EQ(title, QStringLiteral("Trend Report"));
    EXPECT_TRUE(report.contains(QStringLiteral("Trend Significant if t>=critical value")));
    // The report as shown, its lines ending with CR LF as the report's do.
    EXPECT_EQ(copied, QString(report).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    // Lets events posted by the closing windows run before the state is read, so that a late
    // change of BusyState is seen too.
    settle(20);
    EXPECT_EQ(coreState().BusyState, 1) << "autosave and a second start would wait";
}

// Items that change no chart (a report, a setting, a question answered No) left the program as
// busy as their menu's opening made it.
TEST_F(ChartWindowTest, EveryMenuItemLeavesTheProgramIdleWhenItEnds) {
    openChart(chart_type::kP, 20, "Rejects");
    show();
    // Two of the items ask a question and one opens an input box. Too few answers here would upset
    // the later items, and an unused one is caught at the end.
    ports.answers = {kAnswerNo, kAnswerNo};
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::cancelInput());
    for (const auto& [menuName, itemName] : std::vector<std::pair<const char*, const char*>>{
             {"mnuControlLimits", "mnuCLDefaultsHideLCL0"},
             {"mnuControlLimits", "mnuCLDefaultsWavyAll"},
             {"mnuControlLimits", "mnuCLWavyToleranceChange"},  // the input box cancelled
             {"mnuStats", "mnuStatsDefaults"},
             {"mnuStats", "mnuStatsRestoreDefaults"}}) {
        SCOPED_TRACE(itemName);
        auto* menu = control<QMenu>(menuName);
        Q_EMIT menu->aboutToShow();
        // Shows that opening the menu really made the program busy. Without it the idle check
        // after the item could pass with nothing ever having been set.
        EXPECT_EQ(coreState().BusyState, 7);
        Q_EMIT menu->aboutToHide();
        control<QAction>(itemName)->trigger();
        settle(20);
        EXPECT_EQ(coreState().BusyState, 1);
    }
    // An item that skipped its question would also end idle. The used-up answers prove that both
    // questions were reached and refused.
    EXPECT_TRUE(ports.answers.empty()) << "both questions were asked";
}

TEST_F(ChartWindowTest, TheWindowsInputBoxAndReportWindowServeTheMenusOnlyWhileItIsLoaded) {
    openChart(chart_type::kRun, 20, "Weights");
    // The address of the dialogs in force before the window exists. Addresses are compared, so the
    // close has to put back the same object and not merely a similar one; menus would otherwise go
    // on using dialogs of a window that is gone.
    ChartWindowDialogs* headless = &chartWindowDialogs();
    show();
    EXPECT_NE(&chartWindowDialogs(), headless);
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(&chartWindowDialogs(), headless);
}

}  // namespace
}  // namespace vg::testing
