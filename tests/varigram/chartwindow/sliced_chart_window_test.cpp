// A chart sliced from an SQLite table of orders, counted by region, as a user changes its slicing
// from the chart window: a right-click on the horizontal axis title and "Select Labels Category"
// opens the slicing dialog, whose Cancel leaves the chart alone and whose "existing chart" option
// relabels the same chart by product; a right-click on a point and "Drill Down for Point" makes a
// new chart of that product's orders by region; Esc on "Show Details for Data Slicing ..." cancels
// whatever has the focus, and its Help items name a missing page in a box; what the dialog refuses
// makes no chart and leaves nothing of itself behind. With VG_SCREENSHOT_DIR set, each step is
// saved.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <functional>

#include "promptkit/preset_answers.h"
#include "runtime/strings.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/slicing_string.h"
#include "tests/support/screenshots.h"
#include "tests/support/wait_until.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/slicing_dialog/slicing_dialog_driving.h"
#include "tests/varigram/chartwindow/sliced_chart_window_fixture.h"
#include "tests/varigram/commands/command_test_support.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/externaldata/attach_data.h"
#include "varigram/externaldata/link_record.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"

namespace vg::testing {
namespace {

TEST_F(SlicedChartWindowTest, TheSlicingItemsOpenTheDialogAndItsAnswerChangesTheChart) {
    FrmInput& w = startOnTheSlicedChart();
    const WorkingChart& c = workingChart();
    // Categories come largest first.
    ASSERT_EQ(labelsOf(c), (std::vector<std::string>{"North", "South", "East"})) << c.ExDataSQL;
    EXPECT_EQ(valuesOf(c), (std::vector<Single>{3, 2, 1}));
    FrmGraph& graph = openChartWindow(w);
    SaveScreenshot(graph, "sliced_1_by_region");
    const Integer source = coreState().intCurrentChartSlot;
    const std::size_t steps = RecordedUndoDescriptions().size();

    // Cancel: the chart stays as it was, with no undo step.
    sliceFrom(graph, horizontalAxisTitle(), "Select Labels Category (e.g. date frequency, Pareto categories) ...",
              "Product", Answer::cancel, "sliced_2_labels_dialog");
    EXPECT_EQ(coreState().intCurrentChartSlot, source);
    EXPECT_EQ(labelsOf(workingChart()), (std::vector<std::string>{"North", "South", "East"}));
    EXPECT_EQ(RecordedUndoDescriptions().size(), steps);

    // Into this chart: its own undo step before the fetch's, the start label's change accepted.
    sliceFrom(graph, horizontalAxisTitle(), "Select Labels Category (e.g. date frequency, Pareto categories) ...",
              "Product", Answer::intoThisChart, "sliced_3_labels_dialog_this_chart");
    EXPECT_EQ(coreState().intCurrentChartSlot, source);
    EXPECT_EQ(labelsOf(workingChart()), (std::vector<std::string>{"Bolts", "Nuts", "Washers"}));
    EXPECT_EQ(valuesOf(workingChart()), (std::vector<Single>{3, 2, 1}));
    const std::vector<std::string> recorded = RecordedUndoDescriptions();
    ASSERT_EQ(recorded.size(), steps + 3) << ::testing::PrintToString(recorded);
    EXPECT_EQ(recorded[2], "Modify Data Slicing");
    EXPECT_TRUE(host.sawText("the start label changed to"));
    ASSERT_TRUE(WaitUntil([&] { return link->window() != nullptr && chartGeometry().blnGeometryReady; }, kLongWait));
    SaveScreenshot(*link->window(), "sliced_4_by_product");

    // A point's drill-down: a new chart of the bolts' orders by region beside the source.
    sliceFrom(*link->window(), point(0), "&Drill Down for Point ...", "Region", Answer::intoNewChart,
              "sliced_5_point_dialog");
    ASSERT_NE(coreState().intCurrentChartSlot, source);
    EXPECT_EQ(labelsOf(workingChart()), (std::vector<std::string>{"North", "East"}));
    EXPECT_EQ(valuesOf(workingChart()), (std::vector<Single>{2, 1}));
    EXPECT_NE(workingChart().Title.at(0).find("Product=Bolts"), std::string::npos) << workingChart().Title.at(0);
    EXPECT_EQ(ChartSlots()(source).HAxL(0), "Bolts") << "the source chart stays in its slot";
    ASSERT_TRUE(WaitUntil([&] { return link->window() != nullptr && link->window()->drawingsMade() > 0; }, kLongWait));
    SaveScreenshot(*link->window(), "sliced_6_bolts_by_region");
}

// Esc cancels the dialog whatever holds its focus: "Show Details for Data Slicing ..." chosen with
// the mouse, a control clicked, Esc at once. The focused table list loses the focus as the dialog
// hides and takes its text as a choice; offscreen the focus never moves, so this needs Xvfb.
TEST_F(SlicedChartWindowTest, EscOnTheSlicingDetailsCancelsWhateverHasTheFocus) {
    FrmInput& w = startOnTheSlicedChart();
    FrmGraph& graph = openChartWindow(w);
    const Integer source = coreState().intCurrentChartSlot;
    const Long slots = CountUsedChartSlots();
    const std::size_t steps = RecordedUndoDescriptions().size();
    for (const char* focused : {"cmbTable", "cmbDateRangeDateField", "cmdOK"}) {
        QWidget* picture = graph.findChild<QWidget*>(QStringLiteral("picbiggraph"));
        const QPointF at = mainTitle();
        QTest::mouseClick(picture, Qt::RightButton, {}, at.toPoint());
        QMenu* menu = graph.findChild<QMenu*>(QStringLiteral("mnuRightClick"));
        ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); }, kLongWait));
        QAction* details = graph.findChild<QAction*>(QStringLiteral("mnuSlicingDetails"));
        ASSERT_TRUE(details->isVisible() && details->isEnabled());
        dialogShown = false;
        whenShown("frmSlicing", [=, this](QWidget* dialog) {
            dialogShown = true;
            auto* control = dialog->findChild<QWidget*>(QLatin1String(focused));
            ASSERT_NE(control, nullptr) << focused;
            auto* list = qobject_cast<QComboBox*>(control);
            QWidget* target = list && list->lineEdit() ? list->lineEdit() : control;
            if (qobject_cast<QPushButton*>(control))
                control->setFocus(Qt::TabFocusReason);
            else
                QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, target->height() / 2));
            // Boxes the focus brings (the worksheet notice) are answered; the focus comes back.
            ASSERT_TRUE(WaitUntil([target] { return target->hasFocus(); }, kLongWait)) << focused;
            SaveScreenshot(*dialog, (std::string("sliced_esc_") + focused).c_str());
            QTest::keyClick(target, Qt::Key_Escape);
        });
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(details).center());
        EXPECT_TRUE(dialogShown) << focused;
        QApplication::processEvents();
        EXPECT_EQ(coreState().intCurrentChartSlot, source) << focused;
        EXPECT_EQ(CountUsedChartSlots(), slots) << focused << ": no new chart";
        EXPECT_EQ(RecordedUndoDescriptions().size(), steps) << focused;
        EXPECT_EQ(labelsOf(workingChart()), (std::vector<std::string>{"North", "South", "East"})) << focused;
    }
}

// A field that the table lacks, typed into Attribute/Field, is refused at Create New Chart in one
// box, and the dialog stays open; cancelled then, no chart is made and the chart stays as it was.
TEST_F(SlicedChartWindowTest, AFieldTheTableLacksIsRefusedAndMakesNoChart) {
    FrmInput& w = startOnTheSlicedChart();
    FrmGraph& graph = openChartWindow(w);
    const Integer source = coreState().intCurrentChartSlot;
    const Long slots = CountUsedChartSlots();
    std::vector<std::string> told;
    bool stayedOpen = false;
    openSlicingDetails(graph, [&](QWidget& dialog) {
        using namespace tapline::testing;
        promptkit::clearShownBoxes();
        typeInto(controlOf<QComboBox>(dialog, "cmbLabelsField"), QStringLiteral("Regoin"));
        clickOn(dialog, "cmdOK");
        told = toldTexts();
        stayedOpen = dialog.isVisible();
        SaveScreenshot(dialog, "sliced_refused_field");
        if (dialog.isVisible()) clickOn(dialog, "cmdCancel");
    });
    EXPECT_EQ(told, std::vector<std::string>{"The table \"orders\" has no field \"Regoin\"."});
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(CountUsedChartSlots(), slots) << "no chart made";
    EXPECT_EQ(coreState().intCurrentChartSlot, source);
    EXPECT_EQ(labelsOf(workingChart()), (std::vector<std::string>{"North", "South", "East"}));
}

// What the dialog cannot see while it is open: the table changed under it after it listed the
// fields, so that the fetch refuses the slicing (a field gone) or fails (the table gone). Either
// is told once, and no chart is made: the chart shown, the open charts, the tabs and the undo
// history are as they were, for Create New Chart and for Modify Existing Chart alike.
TEST_F(SlicedChartWindowTest, ASlicingItsFetchRefusesOrFailsMakesNoChartAndLeavesTheChartAsItWas) {
    FrmInput& w = startOnTheSlicedChart();
    openChartWindow(w);
    const std::string before = chartsAsShownNow();
    struct Road {
        const char* what;
        const char* change;
        bool intoNewChart;
        const char* told;  // the start of the one box
    };
    const Road roads[] = {
        {"a field gone, Create New Chart", "ALTER TABLE orders RENAME COLUMN Region TO Area", true,
         "The slicing settings name the field \"Region\", which the table \"orders\" does not have"},
        {"the table gone, Create New Chart", "DROP TABLE orders", true, "no such table: orders"},
        {"the table gone, Modify Existing Chart", "DROP TABLE orders", false, "no such table: orders"},
    };
    for (const Road& road : roads) {
        const std::size_t programBoxes = host.boxes.size();
        openSlicingDetails(*link->window(), [&](QWidget& dialog) {
            using namespace tapline::testing;
            pickWithMouse(dialog, "cmbLabelsField", "Region");
            db_->execute({road.change});
            promptkit::clearShownBoxes();
            if (road.intoNewChart) {
                clickOn(dialog, "cmdOK");
                return;
            }
            QTest::mouseClick(controlOf<QWidget>(dialog, "picCreateOptions"), Qt::LeftButton);
            QAbstractItemView* popup = controlOf<QComboBox>(dialog, "cmbCreateOptions")->view();
            ASSERT_TRUE(WaitUntil([popup] { return popup->isVisible(); }, kLongWait));
            const QPoint at = popup->visualRect(popup->model()->index(1, 0)).center();
            QTest::mouseMove(popup->viewport(), at);
            QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, at);
            ASSERT_TRUE(WaitUntil([&dialog] { return !dialog.isVisible(); }, kLongWait)) << road.what;
        });
        const std::vector<std::string> told = toldSince(programBoxes);
        ASSERT_EQ(told.size(), 1u) << road.what << ::testing::PrintToString(told);
        EXPECT_NE(told[0].find(road.told), std::string::npos) << road.what << ": " << told[0];
        ASSERT_TRUE(WaitUntil([] { return chartGeometry().blnGeometryReady; }, kLongWait));
        EXPECT_EQ(chartsAsShownNow(), before) << road.what;
        FrmGraph& graph = *link->window();
        EXPECT_TRUE(graph.findChild<QWidget*>(QStringLiteral("picbiggraph"))->isVisible()) << road.what;
        SaveScreenshot(graph, (std::string("sliced_fetch_refused_") + std::to_string(&road - roads)).c_str());
        makeOrders();
    }
}

// File > External Data Attachment > Update Now, and Update All from First, on a chart whose
// slicing the table no longer fits (a field renamed since the chart was made), then whose table
// has gone: the data wizard refuses the slicing, or the source says why it failed, in one box; the
// command says no more (it said there was no more data, or that the update failed), and the chart
// and its undo history stay as they were.
TEST_F(SlicedChartWindowTest, AnUpdateOfASlicingTheTableNoLongerFitsIsToldOnceAndChangesNothing) {
    FrmInput& w = startOnTheSlicedChart();
    const std::vector<std::string> labels = labelsOf(workingChart());
    const std::vector<Single> values = valuesOf(workingChart());
    const std::vector<std::string> steps = RecordedUndoDescriptions();
    struct Change {
        const char* statement;
        const char* told;
    };
    for (const Change& change :
         {Change{"ALTER TABLE orders RENAME COLUMN Region TO Area",
                 "The slicing settings name the field \"Region\", which the table \"orders\" does not have"},
          Change{"DROP TABLE orders", "no such table: orders"}}) {
        SCOPED_TRACE(change.statement);
        db_->execute({change.statement});
        for (const char* command : {"mnuAttachUpdate", "mnuAttachUpdateAll"}) {
            const std::size_t programBoxes = host.boxes.size();
            promptkit::clearShownBoxes();
            promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly([command](QWidget& box) {
                SaveScreenshot(box, (std::string("sliced_update_refused_") + command).c_str());
            }));
            QMenu* file = openMenu("mnuFile");
            QMenu* attach = menu("mnuAttach");
            QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(attach->menuAction()).center());
            ASSERT_TRUE(WaitUntil([attach] { return attach->isVisible(); }, kLongWait));
            QAction* update = item(command);
            ASSERT_TRUE(update->isEnabled()) << command;
            QTest::mouseClick(attach, Qt::LeftButton, {}, attach->actionGeometry(update).center());
            ASSERT_TRUE(WaitUntil([file] { return !file->isVisible(); }, kLongWait)) << command;
            ASSERT_TRUE(WaitUntil([&w] { return w.isEnabled(); }, kLongWait)) << command;
            const std::vector<std::string> told = toldSince(programBoxes);
            EXPECT_EQ(promptkit::pendingPresetAnswers(), 0u) << command << ": the refusal's box was shown";
            ASSERT_EQ(told.size(), 1u) << command << ::testing::PrintToString(told);
            EXPECT_NE(told[0].find(change.told), std::string::npos) << command << ": " << told[0];
            EXPECT_EQ(labelsOf(workingChart()), labels) << command;
            EXPECT_EQ(valuesOf(workingChart()), values) << command;
            EXPECT_EQ(RecordedUndoDescriptions(), steps) << command;
        }
    }
    SaveScreenshot(w, "sliced_update_refused");
}

// A text field given as the date field is refused with its message and leaves the field empty;
// the focus it keeps does not bring the labels field back as the date field, so another labels
// field chosen and Create New Chart give a chart without a date range. The focus moves only on
// a real display (Xvfb).
TEST_F(SlicedChartWindowTest, ARefusedDateFieldLeavesNoDateRangeBehind) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server (Xvfb)";
    FrmInput& w = startOnTheSlicedChart();
    FrmGraph& graph = openChartWindow(w);
    const Integer source = coreState().intCurrentChartSlot;
    std::vector<std::string> told;
    QString fromShown;
    openSlicingDetails(graph, [&](QWidget& dialog) {
        using namespace tapline::testing;
        promptkit::clearShownBoxes();
        pickWithMouse(dialog, "cmbLabelsField", "Shipped");
        ASSERT_TRUE(controlOf<QRadioButton>(dialog, "optMonthly")->isChecked()) << "a date field groups by month";
        auto* dateField = controlOf<QComboBox>(dialog, "cmbDateRangeDateField");
        typeInto(dateField, QStringLiteral("Product"));
        QTest::keyClick(dateField->lineEdit(), Qt::Key_Tab);
        ASSERT_TRUE(WaitUntil([] { return !promptkit::shownBoxes().empty(); }, kLongWait));
        ASSERT_TRUE(WaitUntil([dateField] { return dateField->hasFocus(); }, kLongWait)) << "the field keeps the focus";
        QTest::qWait(100);
        EXPECT_EQ(dateField->currentText(), QString()) << "the refused field is not kept";
        pickWithMouse(dialog, "cmbLabelsField", "Region");
        told = toldTexts();
        fromShown = controlOf<QWidget>(dialog, "dtpDateRangeFrom")->property("text").toString().trimmed();
        SaveScreenshot(dialog, "sliced_refused_date_field");
        clickOn(dialog, "cmdOK");
    });
    EXPECT_EQ(told, std::vector<std::string>{"The selected field does not contain dates"});
    EXPECT_EQ(fromShown, QString()) << "no start date the user never chose";
    ASSERT_NE(coreState().intCurrentChartSlot, source) << "the new chart";
    const tapline::SlicingSettings s = slicingOfTheChart();
    EXPECT_EQ(s.strLabelsField, "Region");
    EXPECT_EQ(s.strDateRangeField, "");
    EXPECT_EQ(s.strDateRangeFrom, "");
    EXPECT_EQ(labelsOf(workingChart()), (std::vector<std::string>{"North", "South", "East"}));
}

// A desktop of the test's own, with no program for chart files, given back when the test ends.
struct EmptyDesktop {
    EmptyDesktop() {
        char pattern[] = "/tmp/vg-slicing-help-XXXXXX";
        folder = ::mkdtemp(pattern) ? pattern : "/nonexistent";
        for (const char* name : kNames) ::setenv(name, (folder + "/" + name).c_str(), 1);
    }
    ~EmptyDesktop() {
        for (const char* name : kNames) ::unsetenv(name);
        std::filesystem::remove_all(folder);
    }
    static constexpr const char* kNames[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"};
    std::string folder;
};

// The Help items of the slicing dialog open the package's pages; a page that is not there is told
// in a box that names it. The desktop names no program for chart files here, so the pages are
// looked for beside the running program, where the tests have none.
TEST_F(SlicedChartWindowTest, TheSlicingHelpItemsSayWhichPageIsMissing) {
    const EmptyDesktop desktop;
    FrmInput& w = startOnTheSlicedChart();
    FrmGraph& graph = openChartWindow(w);
    QWidget* picture = graph.findChild<QWidget*>(QStringLiteral("picbiggraph"));
    QTest::mouseClick(picture, Qt::RightButton, {}, mainTitle().toPoint());
    QMenu* menu = graph.findChild<QMenu*>(QStringLiteral("mnuRightClick"));
    ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); }, kLongWait));
    QAction* details = graph.findChild<QAction*>(QStringLiteral("mnuSlicingDetails"));
    std::vector<std::string> told;
    whenShown("frmSlicing", [&told](QWidget* dialog) {
        auto* bar = dialog->findChild<QMenuBar*>(QStringLiteral("mnuBar"));
        auto* help = dialog->findChild<QMenu*>(QStringLiteral("mnuHelp"));
        ASSERT_TRUE(bar && help);
        for (const char* item : {"mnuHelpDicingSlicing", "mnuHelpAliases"}) {
            promptkit::clearShownBoxes();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
            ASSERT_TRUE(WaitUntil([help] { return help->isVisible(); }, kLongWait));
            QAction* action = dialog->findChild<QAction*>(QLatin1String(item));
            QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(action).center());
            ASSERT_TRUE(WaitUntil([] { return !promptkit::shownBoxes().empty(); }, kLongWait)) << item;
            told.push_back(promptkit::shownBoxes().front().text);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(details).center());
    ASSERT_EQ(told.size(), 2u);
    const std::pair<std::size_t, const char*> pages[] = {{0, "Dicing & Slicing.html"}, {1, "Using Aliases.html"}};
    for (const auto& [k, page] : pages) {
        EXPECT_EQ(told[k].rfind("I was unable to open", 0), 0u) << told[k];
        EXPECT_NE(told[k].find(std::string("share/varigram/Documents/") + page), std::string::npos) << told[k];
        EXPECT_NE(told[k].find("The error message is: Path not found"), std::string::npos) << told[k];
    }
}

}  // namespace
}  // namespace vg::testing
