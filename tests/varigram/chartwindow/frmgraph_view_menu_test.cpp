// The View menu of the chart window: its items in order, the ticks as it opens, and what each
// command stores, driven through the window's items offscreen.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QMenu>
#include <QTimer>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/varigram/chartwindow/chart_window_fixture.h"
#include "varigram/model/busy_state.h"
#include "varigram/options/drawing_startup.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_step_list.h"

namespace vg::testing {
namespace {

using promptkit::PresetAnswer;

// The preset prompt answers and the grid line flags outlive a single test, so both are reset
// before and after each one. A leftover answer would be given to the next test's prompt, and a
// leftover grid bit would shift the values 1, 3 and 2 that the grid commands are expected to
// leave.
class ViewMenuWindowTest : public ChartWindowTest {
protected:
    ViewMenuWindowTest() {
        promptkit::resetPresetAnswers();
        SetGridLineFlags(0);
    }
    ~ViewMenuWindowTest() override {
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        SetGridLineFlags(0);
    }

    FrmGraph& showChart() {
        openChart(chart_type::kRun, 20, "Weights");
        return show();
    }
    // Opens and closes the View menu as a user would, which sets its ticks.
    void openViewMenu() {
        // The menu is never popped up: its two signals are emitted directly, so no menu loop has
        // to be ended. The ticks are set in answer to these signals, and the wait lets queued work
        // finish before a test reads them.
        auto* view = window->findChild<QMenu*>(QStringLiteral("mnuView"));
        Q_EMIT view->aboutToShow();
        Q_EMIT view->aboutToHide();
        settle(5);
    }
    // Reads the tick as the last opening of the menu left it, so call openViewMenu() after a
    // command and before this.
    bool ticked(const char* item) const { return control<QAction>(item)->isChecked(); }
    // The empty default makes a setting that was never stored read as "", which cannot be mistaken
    // for a stored "0".
    static std::string graphs(const char* key) { return GetSetting("Varigram", "Graphs", key, ""); }
    // Names the dialog shown next (found from a timer) and answers it with the colour, or
    // cancels it when there is none.
    static void answerColourDialog(std::optional<QColor> colour, QString& name) {
        // Call this before triggering the command, because the dialog holds the caller in its own
        // event loop and only a timer already queued can answer it. The colour is copied since the
        // parameter is gone by then; the name is held by reference, so the caller's string must
        // still exist when the timer fires.
        QTimer::singleShot(0, [colour, &name] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            name = dialog->objectName();
            if (!colour) {
                dialog->reject();
                return;
            }
            dialog->setCurrentColor(*colour);
            dialog->accept();
        });
    }
};

TEST_F(ViewMenuWindowTest, TheItemsStandInTheirOrderWithTheirSeparators) {
    showChart();
    std::vector<std::string> names;
    // Separators are actions too, so they appear in this list under their own object names, and
    // moving or dropping one fails the comparison. The single sizes, such as mnuViewSymbolSize120,
    // are not entries of this menu itself.
    for (QAction* a : window->findChild<QMenu*>(QStringLiteral("mnuView"))->actions())
        names.push_back(a->objectName().toStdString());
    const std::vector<std::string> expected = {"mnuViewBackgroundColour",
                                               "mnuViewDash1",
                                               "mnuViewGridHoriz",
                                               "mnuViewGridVert",
                                               "mnuViewDash2",
                                               "mnuViewRefresh",
                                               "mnuViewDash3",
                                               "mnuViewSymbolSize",
                                               "mnuViewQuestionMarkOnRight",
                                               "mnuViewQuestionMarkSymbol",
                                               "mnuViewDash4",
                                               "mnuViewFontSize",
                                               "mnuViewDisplayBold",
                                               "mnuViewDash6",
                                               "mnuViewShowHyperLinkButton",
                                               "mnuViewDash7",
                                               "mnuViewMultipleCharts",
                                               "mnuViewSuperimoseCharts"};
    EXPECT_EQ(names, expected);
    // The ampersand marks the access key, so the texts pin the key as well as the words: 2 for 120
    // % and 0 for 150 %.
    EXPECT_EQ(control<QAction>("mnuViewSymbolSize120")->text(), QStringLiteral("1&20 %"));
    EXPECT_EQ(control<QAction>("mnuViewFontSize150")->text(), QStringLiteral("15&0 %"));
    EXPECT_EQ(control<QAction>("mnuViewRefresh")->shortcut(), QKeySequence(Qt::Key_F5));
}

// One table drives all the commands on a single window, so each row starts from the state the rows
// above it left, and reordering them changes the expected values. The grid flags show it:
// horizontal sets 1, vertical adds 2 to give 3, and horizontal again takes 1 away and leaves 2.
TEST_F(ViewMenuWindowTest, EachOptionCommandChangesWhatItNamesAndRedrawsWithoutTouchingTheChart) {
    FrmGraph& w = showChart();
    struct Case {
        const char* item;
        // A function rather than a value, because the setting has to be read after the command has
        // run.
        std::function<std::string()> read;
        const char* after;
        // False only in the rows that trigger a toggle for the second time and so switch it off.
        bool tickedAfter = true;
    } cases[] = {
        {"mnuViewBackGroundWhite", [] { return graphs("BackgroundColour"); }, "16777215"},
        {"mnuViewBackGroundYellow", [] { return graphs("BackgroundColour"); }, "12648447"},
        {"mnuViewGridHoriz", [] { return std::to_string(GridLineFlags()); }, "1"},
        {"mnuViewGridVert", [] { return std::to_string(GridLineFlags()); }, "3"},
        {"mnuViewGridHoriz", [] { return std::to_string(GridLineFlags()); }, "2", false},
        {"mnuViewSymbolSize80", [] { return graphs("SymbolSizePercentage"); }, "80"},
        {"mnuViewSymbolSize120", [] { return graphs("SymbolSizePercentage"); }, "120"},
        {"mnuViewFontSize50", [] { return graphs("OverallFontScaleFactorPercentage"); }, "50"},
        {"mnuViewFontSize150", [] { return graphs("OverallFontScaleFactorPercentage"); }, "150"},
        {"mnuViewQuestionMarkOnRight", [] { return graphs("PutQuestionMarksToRightOfSymbol"); }, "-1"},
        {"mnuViewQuestionMarkOnRight", [] { return graphs("PutQuestionMarksToRightOfSymbol"); }, "0", false},
    };
    for (const Case& c : cases) {
        // Counted afresh for each row, so that a command that draws twice fails just as one that
        // does not draw.
        const int drawings = w.drawingsMade();
        control<QAction>(c.item)->trigger();
        EXPECT_EQ(c.read(), c.after) << c.item;
        EXPECT_EQ(w.drawingsMade(), drawings + 1) << c.item;
        EXPECT_EQ(coreState().BusyState, 1) << c.item;
        openViewMenu();
        EXPECT_EQ(ticked(c.item), c.tickedAfter) << c.item;
    }
    // The colour is held with red in the lowest byte: 255 + 255 * 256 + 192 * 65536 = 12648447,
    // the soft yellow of the second row. No later row changes it.
    EXPECT_EQ(drawingState().lngBackgroundColour, 12648447);
    EXPECT_EQ(appState().options.PrintGridNew, 2) << "kept for the main window's exit";
    // These are display options, not chart contents, so after the whole table the chart is still
    // unchanged and there is no step to undo.
    EXPECT_FALSE(workingChart().blnChartChanged);
    EXPECT_TRUE(UndoListEntries(kUndoList).empty());
    // Refresh draws again and changes nothing.
    const int drawings = w.drawingsMade();
    control<QAction>("mnuViewRefresh")->trigger();
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    EXPECT_EQ(graphs("SymbolSizePercentage"), "120");
}

// The tick follows the stored colour, not the command that chose it: 255, 255, 192 picked in the
// dialog is the same number as the Yellow item's, so Yellow is ticked and Other is not.
TEST_F(ViewMenuWindowTest, AColourChosenAsOtherThatIsSoftYellowTicksSoftYellow) {
    FrmGraph& w = showChart();
    control<QAction>("mnuViewBackGroundWhite")->trigger();
    openViewMenu();
    EXPECT_TRUE(ticked("mnuViewBackGroundWhite"));
    QString dialog;
    answerColourDialog(QColor(255, 255, 192), dialog);
    const int drawings = w.drawingsMade();
    control<QAction>("mnuViewBackGroundOther")->trigger();
    EXPECT_EQ(dialog, QStringLiteral("cmdialog1"));
    EXPECT_EQ(drawingState().lngBackgroundColour, 12648447);
    EXPECT_EQ(graphs("BackgroundColour"), "12648447");
    EXPECT_EQ(w.drawingsMade(), drawings + 1);
    openViewMenu();
    EXPECT_TRUE(ticked("mnuViewBackGroundYellow"));
    EXPECT_FALSE(ticked("mnuViewBackGroundOther"));
    EXPECT_FALSE(ticked("mnuViewBackGroundWhite"));
    // Another colour ticks Other; Cancel changes nothing.
    answerColourDialog(QColor(200, 220, 255), dialog);
    control<QAction>("mnuViewBackGroundOther")->trigger();
    openViewMenu();
    EXPECT_TRUE(ticked("mnuViewBackGroundOther"));
    // Kept to compare with after Cancel. It is the colour just chosen, 200 + 220 * 256 + 255 *
    // 65536 = 16768200, so a Cancel that stored white or yellow would show.
    const std::string stored = graphs("BackgroundColour");
    answerColourDialog(std::nullopt, dialog);
    control<QAction>("mnuViewBackGroundOther")->trigger();
    EXPECT_EQ(graphs("BackgroundColour"), stored);
}

TEST_F(ViewMenuWindowTest, OtherSizesAreAskedForAndOnlyNumbersWithinTheBoundsAreStored) {
    showChart();
    // The answer is read as a number and stored in plain form: "1e2" becomes "100", which then
    // ticks the fixed 100 % item instead of Other.
    promptkit::queuePresetAnswer(PresetAnswer::enterText("1e2"));
    control<QAction>("mnuViewFontSizeOther")->trigger();
    EXPECT_EQ(graphs("OverallFontScaleFactorPercentage"), "100");
    ASSERT_FALSE(promptkit::shownBoxes().empty());
    EXPECT_EQ(promptkit::shownBoxes().back().text, "Please enter the percentage size to show the fonts on the chart.");
    EXPECT_EQ(promptkit::shownBoxes().back().caption, "Font Size");
    openViewMenu();
    EXPECT_TRUE(ticked("mnuViewFontSize100"));

    // No fixed item stands for 110, so Other takes the tick.
    promptkit::queuePresetAnswer(PresetAnswer::enterText("110"));
    control<QAction>("mnuViewSymbolSizeOther")->trigger();
    EXPECT_EQ(graphs("SymbolSizePercentage"), "110");
    openViewMenu();
    EXPECT_TRUE(ticked("mnuViewSymbolSizeOther"));
    EXPECT_FALSE(ticked("mnuViewSymbolSize100"));

    // The two refusals differ: "many" is not a number, while "0" is one but lies below the lower
    // bound of 10. Both leave the 110 stored before.
    for (const char* refused : {"many", "0"}) {
        promptkit::queuePresetAnswer(PresetAnswer::enterText(refused));
        control<QAction>("mnuViewSymbolSizeOther")->trigger();
        EXPECT_EQ(graphs("SymbolSizePercentage"), "110") << refused;
    }
    // The refusals arrive here in the order of the loop, while the size prompts themselves are
    // recorded by promptkit and do not count. The assertion stops the test before the indexing
    // below could run past the end.
    ASSERT_EQ(ports.boxes.size(), 2u);
    EXPECT_EQ(ports.boxes[0].prompt, "Please enter a valid number");
    EXPECT_EQ(ports.boxes[0].buttons, kBoxExclamation);
    EXPECT_EQ(ports.boxes[1].prompt, "Please enter a percentage from 10 to 500.");
    // Cancelling is not treated as a wrong entry: the value stays and no third message appears.
    promptkit::queuePresetAnswer(PresetAnswer::cancelInput());
    control<QAction>("mnuViewSymbolSizeOther")->trigger();
    EXPECT_EQ(graphs("SymbolSizePercentage"), "110");
    EXPECT_EQ(ports.boxes.size(), 2u);
}

}  // namespace
}  // namespace vg::testing
