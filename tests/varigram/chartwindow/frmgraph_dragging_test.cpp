// Graph texts dragged onto the chart with the mouse, the split submenu of a point, and the text
// and title-box commands, driven through the window's items and mouse events offscreen.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/varigram/chartwindow/chart_window_fixture.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/chartwindow/logic/graph_text_drag.h"
#include "varigram/dataentry/split_table.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/model/busy_state.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/undo/undo_step_list.h"

namespace vg::testing {
namespace {

using promptkit::PresetAnswer;
using promptkit::queuePresetAnswer;

// Tests set the click tag by hand, queue answers for the boxes, trigger the menu action and then
// send mouse events to the picture. The queue must be filled before the trigger, since the boxes
// are answered while the command runs.
class DragOnChartTest : public ChartWindowTest {
protected:
    // The queued answers live outside the fixture. One left over from another test would be taken
    // by the first box here, so the queue is emptied at both ends.
    DragOnChartTest() { promptkit::resetPresetAnswers(); }
    ~DragOnChartTest() override {
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
    }

    // This has to come before mouse() and pointPlace(): picture is null until then, and the
    // positions of points come from the drawn chart.
    FrmGraph& showChart() {
        openChart(chart_type::kSingleMeasurements, 30, "Fill weight");
        FrmGraph& w = show();
        picture = control<QWidget>("picbiggraph");
        return w;
    }
    // Where point i of the data chart is drawn.
    static QPointF pointPlace(Integer i) {
        // The index counts from 0, and the height is taken on the scale of part 0, the upper one.
        return {PointIndexToPosition(i), ValueToY(Single(GetPlottedValue(i, 0)), 0)};
    }
    // The menu commands read the place and region from this tag, so storing it stands in for a
    // right click without opening the context menu.
    void rightClickedAt(QPointF at, Integer region) {
        window->setRightClickTag(FormatContextMenuTag({Single(at.x()), Single(at.y()), region}));
    }
    // A text typed into the multi-line box after the formatting notice.
    static void answerTextBoxes(const std::string& text, std::optional<int> checkBox = std::nullopt) {
        // Answers are used in the order they are queued: the first dismisses the notice, the
        // second belongs to the text box. An empty text presses the default button and so accepts
        // what the box already offers, as with a point's comment.
        queuePresetAnswer(PresetAnswer::pressDefault());
        PresetAnswer typed = text.empty() ? PresetAnswer::pressDefault() : PresetAnswer::enterText(text);
        typed.checkBoxValue = checkBox;
        queuePresetAnswer(typed);
    }
    // The place is always given in the picture's coordinates. For another widget it goes through
    // screen coordinates into that widget's own, so one place can be sent to either.
    void mouse(QEvent::Type type, QPointF at, QWidget* over = nullptr) {
        QWidget* target = over != nullptr ? over : picture;
        const QPointF local = target->mapFromGlobal(picture->mapToGlobal(at));
        // Qt counts the button among those held during its press, but no longer at its release. A
        // move is sent with no button held, because the text follows the pointer between clicks
        // and not under a pressed button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, local, target->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        // sendEvent returns after the event has been handled, so the checks can follow at once.
        QApplication::sendEvent(target, &event);
    }
    void click(QPointF at, QWidget* over = nullptr) {
        mouse(QEvent::MouseButtonPress, at, over);
        mouse(QEvent::MouseButtonRelease, at, over);
    }
    // With no override cursor in place this answers with the plain arrow, which keeps the cursor
    // checks free of a null pointer.
    static Qt::CursorShape dragCursor() {
        return QApplication::overrideCursor() != nullptr ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    }
    // The newest step comes first, so front() is the command just carried out.
    static std::vector<std::string> undoSteps() { return UndoListEntries(kUndoList); }
    static int boxesCaptioned(const std::string& caption) {
        int n = 0;
        for (const promptkit::ShownBox& b : promptkit::shownBoxes()) n += b.caption == caption ? 1 : 0;
        return n;
    }

    QWidget* picture = nullptr;
};

TEST_F(DragOnChartTest, ATextDroppedOffThePlotIsMovedOnItToldOnceAndStoredWithALineToItsPoint) {
    FrmGraph& w = showChart();
    // Texts are stored from index 1, so with two already counted the drags fill entries 3 and 4.
    workingChart().NumGraphText = 2;
    const ChartGeometry& g = chartGeometry();
    // Six pixels to the left of the first point, at half the height of the upper part.
    const QPointF left(g.sngFirstPointX - 6, (g.sngPartTop[0] + g.sngPartBottom[0]) / 2);
    // The second pass repeats the drag to show that the notice, once ticked away, stays away while
    // the text is still moved and stored.
    for (int drag = 1; drag <= 2; ++drag) {
        rightClickedAt(pointPlace(7), kRegionUpperData);
        answerTextBoxes("Tool\r\nchange");
        control<QAction>("mnuGraphTextWithLine")->trigger();
        ASSERT_TRUE(w.draggingText());
        auto* outline = control<QLabel>("lbldragtext");
        EXPECT_TRUE(outline->isVisible());
        // As a child of the picture the outline has its geometry in the picture's coordinates,
        // which lets it be compared with point positions below.
        EXPECT_EQ(outline->parentWidget(), picture);
        // Off the plot the pointer says no; over it, that the text may go there.
        mouse(QEvent::MouseMove, left);
        EXPECT_EQ(dragCursor(), Qt::ForbiddenCursor);
        mouse(QEvent::MouseMove, QPointF(PointIndexToPosition(15), left.y()));
        EXPECT_EQ(dragCursor(), Qt::SizeAllCursor);
        // Widget geometry is in whole pixels while point positions have fractions, hence the
        // tolerance.
        EXPECT_NEAR(outline->geometry().center().x(), PointIndexToPosition(15), 1.5) << "it follows the pointer";
        // The notice that it was moved: its box is ticked not to show again the first time.
        if (drag == 1) queuePresetAnswer(PresetAnswer::pressButton(1, true));
        const int drawings = w.drawingsMade();
        click(left);
        EXPECT_FALSE(w.draggingText());
        EXPECT_FALSE(outline->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        WorkingChart& c = workingChart();
        ASSERT_EQ(c.NumGraphText, 2 + drag);
        const Integer n = c.NumGraphText;
        // The box ends the text with a line break, as it does where it wraps a line.
        EXPECT_EQ(c.GraphText[n],
                  "Tool\x7f"
                  "change\x7f");
        // The text's place is stored on the scale of point indexes, not in pixels, so it is
        // compared with the first point shown.
        EXPECT_FLOAT_EQ(c.GTextX[n], Single(g.intFirstPointShown)) << "its left edge on the first point";
        // A line to a point is stored as the negative of its index plus 2: point 7 gives -9, and
        // point 18 in a later test gives -20. Point 0 therefore gives -2.
        EXPECT_FLOAT_EQ(c.ToLineX[n], -9) << "its line goes to point 7";
        EXPECT_EQ(c.GTextGType[n], 0);
        EXPECT_EQ(c.GraphTextIndividual_FName[n], c.GTextFName);
        EXPECT_TRUE(c.blnChartChanged);
        EXPECT_GT(w.drawingsMade(), drawings);
        EXPECT_EQ(coreState().BusyState, 1);
        // The count is 1 after both passes: the box came up in the first and was not shown again
        // in the second.
        EXPECT_EQ(boxesCaptioned("Graph Text Position"), 1) << "drag " << drag;
        EXPECT_EQ(undoSteps().size(), std::size_t(drag));
        EXPECT_EQ(undoSteps().front(), "Add Graph Text with line");
    }
    EXPECT_EQ(main.work, "") << "no comment was cleared";
    // Each drop is a step of its own, so one undo takes the count from 4 back to 3 and leaves the
    // first dropped text.
    UndoActions(1);
    EXPECT_EQ(workingChart().NumGraphText, 3);
}

// The limit is met when 50 texts are already there. The refusal goes through the window's own
// message port, so no promptkit box may have been shown. With 49 the command still goes on to ask.
TEST_F(DragOnChartTest, AFiftiethTextIsRefusedBeforeAnythingIsAsked) {
    showChart();
    workingChart().NumGraphText = 50;
    rightClickedAt(pointPlace(3), kRegionUpperData);
    control<QAction>("mnuGraphTextWithLine")->trigger();
    EXPECT_FALSE(window->draggingText());
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].prompt, "No more graph text allowed.");
    EXPECT_EQ(ports.boxes[0].buttons, kBoxExclamation);
    EXPECT_TRUE(promptkit::shownBoxes().empty());
    // With 49 the box is asked; Cancel starts no drag.
    workingChart().NumGraphText = 49;
    // The first answer dismisses the notice, and the second cancels the text box itself.
    queuePresetAnswer(PresetAnswer::pressDefault());
    queuePresetAnswer(PresetAnswer::cancelInput());
    control<QAction>("mnuGraphTextWithLine")->trigger();
    EXPECT_FALSE(window->draggingText());
    // Point 3 is captioned Day 4, as indexes count from 0 and labels from 1.
    EXPECT_EQ(boxesCaptioned("Graph Text for Day 4"), 1);
}

TEST_F(DragOnChartTest, ACommentPlacedAsGraphTextStartsAtItsPointAndIsClearedWhenAsked) {
    openChart(chart_type::kSingleMeasurements, 30, "Fill weight");
    // The comment is set between opening and showing the chart, so the first drawing already has
    // it. This is why showChart() is not used here. The character \x7f is the line break in stored
    // texts.
    workingChart().Comments[18] = "Valve\x7freplaced";
    FrmGraph& w = show();
    picture = control<QWidget>("picbiggraph");
    const QPointF at = pointPlace(18);
    // Pressed on the comment mark below the plot: the outline goes to the height of the point's
    // value.
    const ChartGeometry& g = chartGeometry();
    // The comment command has a tag of its own, apart from the one for right clicks. The press is
    // put 30 pixels below the upper part, well away from the point's value.
    window->setCommentTag(FormatContextMenuTag({Single(at.x()), g.sngPartBottom[0] + 30, kRegionCommentRow}));
    // The empty text keeps the comment as the box offers it, and the 1 ticks the option to delete
    // the comment once the text is placed.
    answerTextBoxes("", 1);
    control<QAction>("mnuCommentToGraphText")->trigger();
    ASSERT_TRUE(w.draggingText());
    EXPECT_EQ(boxesCaptioned("Graph Text for Day 19"), 1);
    auto* outline = control<QLabel>("lbldragtext");
    // Centred on the value's height, unless that would put its top above the plot area.
    EXPECT_NEAR(outline->geometry().center().y(), std::max(at.y(), g.sngPartTop[0] + outline->height() / 2.0), 1.5);
    EXPECT_GT(std::abs(outline->geometry().center().y() - (g.sngPartBottom[0] + 30)), 100) << "not at the press";
    // The choice is saved when the box is answered, before anything has been dropped.
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "DeleteCommentAfterGraphTextPlaced", ""), "1");

    const QPointF inside(PointIndexToPosition(20), (g.sngPartTop[0] + g.sngPartBottom[0]) / 2);
    mouse(QEvent::MouseMove, inside);
    click(inside);
    const WorkingChart& c = workingChart();
    ASSERT_EQ(c.NumGraphText, 1);
    EXPECT_EQ(c.GraphText[1], "Valve\x7freplaced\x7f");
    // The text is dropped over point 20, yet its line still goes to point 18, where the comment
    // belongs: -(18 + 2) = -20.
    EXPECT_FLOAT_EQ(c.ToLineX[1], -20);
    EXPECT_EQ(c.Comments[18], "") << "cleared once the text was placed";
    EXPECT_EQ(main.work, "setup") << "the main window shows its labels anew on return";
    EXPECT_EQ(boxesCaptioned("Graph Text Position"), 0) << "a text dropped inside is not moved";
    // Placing the text and clearing the comment make one step together, so the single undo below
    // brings the comment back and removes the text.
    EXPECT_EQ(undoSteps().size(), 1u);
    UndoActions(1);
    EXPECT_EQ(workingChart().Comments[18], "Valve\x7freplaced");
    EXPECT_EQ(workingChart().NumGraphText, 0);
}

TEST_F(DragOnChartTest, EscapeCancelsOnlyAfterHalfASecondAndAReleaseOffTheChartDropsNothing) {
    double now = 1000;
    // The window reads its time in seconds from this function, so the test moves the clock by hand
    // instead of waiting.
    chartWindowServices().clockSeconds = [&] { return now; };
    showChart();
    rightClickedAt(pointPlace(5), kRegionUpperData);
    answerTextBoxes("Note");
    control<QAction>("mnuGraphTextWithLine")->trigger();
    ASSERT_TRUE(window->draggingText());
    // The first Esc comes 0.3 seconds after the start and is ignored. The second comes at 0.6,
    // past the half second, and ends the drag.
    now += 0.3;
    QTest::keyClick(picture, Qt::Key_Escape);
    EXPECT_TRUE(window->draggingText()) << "too soon after the start";
    now += 0.3;
    QTest::keyClick(picture, Qt::Key_Escape);
    EXPECT_FALSE(window->draggingText());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(coreState().BusyState, 1);
    EXPECT_TRUE(window->isVisible()) << "the drag's Esc is the drag's, not the window's";
    EXPECT_EQ(unloads, 0);

    // Released over the Close button: the drag ends and the button is not pressed.
    answerTextBoxes("Note");
    // The tag set for point 5 still stands, so a second drag can start without another right
    // click. Only the box answers have to be queued again.
    control<QAction>("mnuGraphTextWithLine")->trigger();
    ASSERT_TRUE(window->draggingText());
    auto* close = control<QPushButton>("cmdOK");
    // The button's centre is turned into picture coordinates because mouse() expects them, and the
    // events then go to the button itself. Without the drag this click would press Close, so the
    // unload count of 0 shows that the drag took it.
    click(picture->mapFromGlobal(close->mapToGlobal(close->rect().center())), close);
    EXPECT_FALSE(window->draggingText());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(unloads, 0);
    EXPECT_EQ(workingChart().NumGraphText, 0);
    EXPECT_TRUE(undoSteps().empty());

    // Regression: Esc did nothing in the chart window. With no drag under way it presses Close.
    QTest::keyClick(picture, Qt::Key_Escape);
    EXPECT_EQ(unloads, 1);
}

TEST_F(DragOnChartTest, SplitAtFifteenBetweenSplitsAtTenAndTwentyTakesTheTrendOfTen) {
    // The trend setting is saved before the chart is opened and the split menu is set up, so both
    // find it on.
    SaveSetting("Varigram", "StartUp", "AllowTrend", "-1");
    openChart(chart_type::kSingleMeasurements, 30, "Fill weight");
    setSplits(workingChart(), {0, 10, 20});
    // Segments count from 0, so segment 1 is the one that runs from the split at 10 up to 20.
    SetSegmentTrend(workingChart(), 1, true);
    show();
    // There is no split at point 15 yet, so no entry of the menu may be ticked.
    window->SetUpSplitListMenu(15);
    const std::vector<std::string> names = {"mnuSplitList_0", "mnuSplitList_1", "mnuSplitList_2",
                                            "mnuSplitList_3", "mnuSplitList_4", "mnuSplitList_5"};
    EXPECT_EQ(control<QAction>("mnuSplitList_2")->text(), QStringLiteral("&Run Split - Centre Line Only"));
    EXPECT_FALSE(control<QAction>("mnuSplitList_1")->isVisible());
    EXPECT_TRUE(control<QAction>("mnuSplitList_5")->isVisible());
    for (const std::string& name : names) EXPECT_FALSE(control<QAction>(name.c_str())->isChecked()) << name;

    // The horizontal place picks the point, here 15. The height only has to lie inside the upper
    // part, five pixels below its top.
    rightClickedAt(QPointF(PointIndexToPosition(15), chartGeometry().sngPartTop[0] + 5), kRegionUpperData);
    control<QAction>("mnuSplitList_0")->trigger();
    // SplitP is the index of the last entry, so the loop includes it. That entry is the number of
    // points, 30, which closes the last segment and starts none.
    const auto starts = [] {
        std::vector<Integer> s;
        for (Long k = 0; k <= workingChart().SplitP; ++k) s.push_back(workingChart().Split[k]);
        return s;
    };
    EXPECT_EQ(starts(), (std::vector<Integer>{0, 10, 15, 20, 30}));
    // The new split turns segment 1 into 10 to 15 and 15 to 20. The second half is now segment 2
    // and has the trend of the segment it came from.
    EXPECT_TRUE(SegmentTrend(workingChart(), 2)) << "inherited from the split it was cut from";
    EXPECT_EQ(undoSteps(), (std::vector<std::string>{"Split (from graph)"}));
    EXPECT_EQ(main.work, "setup");
    EXPECT_EQ(coreState().BusyState, 1);
    // The menu is set up again because its ticks describe the point given at that moment.
    window->SetUpSplitListMenu(15);
    EXPECT_TRUE(control<QAction>("mnuSplitList_0")->isChecked());
    EXPECT_TRUE(control<QAction>("mnuSplitList_5")->isChecked());

    // A choice that cannot apply beeps and records nothing: a split at the first point.
    rightClickedAt(QPointF(PointIndexToPosition(0), chartGeometry().sngPartTop[0] + 5), kRegionUpperData);
    control<QAction>("mnuSplitList_0")->trigger();
    EXPECT_EQ(ports.beeps, 1);
    // The refused split left no step behind, so the undo that follows takes back the split at 15.
    EXPECT_EQ(undoSteps().size(), 1u);
    UndoActions(1);
    EXPECT_EQ(starts(), (std::vector<Integer>{0, 10, 20, 30}));
}

TEST_F(DragOnChartTest, TextEditsTheTitleOfItsRegionAndTitleBoxSwitchesTheBox) {
    showChart();
    // The region in the tag decides which text is edited. This one leads to VAxis[1], the title of
    // the lower part, and the upper part's title has to stay as it was.
    rightClickedAt(QPointF(20, 100), kRegionLowerVAxisTitle);
    queuePresetAnswer(PresetAnswer::enterText("Moving range of weight"));
    control<QAction>("mnuText")->trigger();
    // back() on an empty list is undefined, so the test stops here if no box was shown.
    ASSERT_FALSE(promptkit::shownBoxes().empty());
    EXPECT_EQ(promptkit::shownBoxes().back().text, "Please edit the vertical axis title as required.");
    EXPECT_EQ(workingChart().VAxis[1], "Moving range of weight");
    EXPECT_EQ(workingChart().VAxis[0], "Length");
    // The same text again, or nothing, changes nothing.
    queuePresetAnswer(PresetAnswer::enterText("Moving range of weight"));
    control<QAction>("mnuText")->trigger();
    queuePresetAnswer(PresetAnswer::cancelInput());
    control<QAction>("mnuText")->trigger();
    EXPECT_EQ(workingChart().VAxis[1], "Moving range of weight");
    // Three commands were given but one step is listed: neither the unchanged text nor the
    // cancelled box adds another.
    EXPECT_EQ(undoSteps(), (std::vector<std::string>{"Vertical axis Title (from graph)"}));

    // A label is the one of the point under the pointer, and the main window shows it anew.
    EXPECT_EQ(main.work, "");
    // For a label the horizontal place matters: over point 4 it is HAxL[4] that changes, and its
    // neighbour is checked to be untouched.
    rightClickedAt(QPointF(PointIndexToPosition(4), chartGeometry().sngPartBottom[0] + 8), kRegionAxisLabels);
    queuePresetAnswer(PresetAnswer::enterText("Mon 5"));
    control<QAction>("mnuText")->trigger();
    EXPECT_EQ(workingChart().HAxL[4], "Mon 5");
    EXPECT_EQ(workingChart().HAxL[5], "Day 6");
    EXPECT_EQ(undoSteps().front(), "Label (from graph)");
    EXPECT_EQ(main.work, "setup");

    // The starting value is read from the chart rather than assumed. The first command has to
    // change it and the second has to bring it back.
    const Integer box = workingChart().TitleBox;
    control<QAction>("mnuTitleBox")->trigger();
    EXPECT_NE(workingChart().TitleBox, box);
    control<QAction>("mnuTitleBox")->trigger();
    EXPECT_EQ(workingChart().TitleBox, box);
    // One step for the axis title, one for the label and two for the title box make four.
    // Switching the box back is recorded as a new step and does not cancel the earlier one.
    EXPECT_EQ(undoSteps().size(), 4u);
    EXPECT_EQ(undoSteps().front(), "Title Box (from graph)");
    EXPECT_EQ(coreState().BusyState, 1);
}

// Pictures for a person to look at: the outline over the chart during a drag, the chart after
// the drop, and the View menu open.
TEST_F(DragOnChartTest, ScreenshotsOfADragAndOfTheViewMenu) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    // The skip also leaves the test body, so the folder is not null in anything below.
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    // Waiting events are handled first, so that repaints still in the queue are in the picture.
    const auto save = [folder](QWidget& w, const char* file) {
        QApplication::processEvents();
        EXPECT_TRUE(
            w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file))));
    };
    FrmGraph& w = showChart();
    rightClickedAt(pointPlace(7), kRegionUpperData);
    answerTextBoxes("Operator changed\r\nat shift start");
    control<QAction>("mnuGraphTextWithLine")->trigger();
    const ChartGeometry& g = chartGeometry();
    const QPointF over(PointIndexToPosition(12), g.sngPartTop[0] + 60);
    mouse(QEvent::MouseMove, over);
    // The outline exists only while the text is being dragged, so this picture has to be taken
    // before the click that drops it.
    save(w, "drag-outline");
    click(over);
    save(w, "after-drop");
    auto* view = w.findChild<QMenu*>(QStringLiteral("mnuView"));
    // popup() returns at once, unlike exec(), so the test can go on to take the picture while the
    // menu is open. The pause after it gives the menu time to appear.
    view->popup(w.mapToGlobal(QPoint(420, 20)));
    settle(200);
    save(*view, "view-menu");
    view->close();
}

}  // namespace
}  // namespace vg::testing
