// A chart linked to a MariaDB table, as a user meets the drill-down: attached through the data
// wizard from the File menu (or linked as its Finish writes the link), the drill-down set up in
// its dialog, a right-click on the "Mon" point of the chart window and "Drill Down & Create New
// Chart", which comes back with a new chart of that day's records, then Edit > Undo on the new
// chart. With VG_SCREENSHOT_DIR set, each step is saved.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "tapline/wizard/frm_tapline.h"
#include "tests/support/screenshots.h"
#include "tests/support/wait_until.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/wizard/fake_connection_wizard.h"
#include "tests/tapline/wizard/wizard_test_support.h"
#include "tests/varigram/chartwindow/component_chart_window_fixture.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"

namespace vg::testing {
namespace {

class DrillDownWindowTest : public ComponentChartWindowTest {
protected:
    void SetUp() override {
        ComponentChartWindowTest::SetUp();
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::MariaDB);
        db_->execute({"CREATE TABLE sales (day VARCHAR(10), amount DOUBLE)",
                      "INSERT INTO sales VALUES ('Mon', 3), ('Tue', 8), ('Mon', 5), ('Wed', 2), ('Mon', 4), "
                      "('Tue', 6)"});
    }
    void shot(QWidget& w, const char* name) {
        QApplication::processEvents();
        SaveScreenshot(w, name);
    }

    // Sets up the drill-down in its dialog, right-clicks the first point in the chart window and
    // drills down; the new chart must hold the records of that day.
    void drillDownFromTheFirstPoint(FrmInput& w, const char* shotPrefix);
};

void DrillDownWindowTest::drillDownFromTheFirstPoint(FrmInput& w, const char* prefix) {
    const auto name = [prefix](const char* step) { return std::string(prefix) + step; };
    // File > External Data Attachment > Create Drill Down ...
    whenOpen("frmDrillDownSetup", [this, name](QDialog& d) {
        auto* sql = d.findChild<QPlainTextEdit*>(QStringLiteral("txtSQL"));
        sql->setPlainText(QStringLiteral("SELECT day, amount FROM sales\nWHERE day = '%day%'"));
        d.findChild<QLineEdit*>(QStringLiteral("txtReplacementText"))->setText(QStringLiteral("%day%"));
        d.findChild<QRadioButton*>(QStringLiteral("optLabel"))->setChecked(true);
        shot(d, name("_2_setup_dialog").c_str());
        d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    closeMenu(openMenu("mnuFile"));
    ASSERT_TRUE(item("mnuAttachDrillDown")->isEnabled());
    item("mnuAttachDrillDown")->trigger();
    EXPECT_EQ(workingChart().strDrillDownReplacement, "%day%");
    const std::string sourceTitle = workingChart().Title.at(0);

    // The chart window; a right-click on the "Mon" point.
    QApplication::setActiveWindow(&w);
    w.findChild<QPushButton*>(QStringLiteral("cmdmax"))->click();
    ASSERT_TRUE(WaitUntil([&] { return link->Loaded() && chartGeometry().blnGeometryReady; }, kLongWait));
    FrmGraph& graph = *link->window();
    shot(graph, name("_3_chart_window").c_str());
    QWidget* picture = graph.findChild<QWidget*>(QStringLiteral("picbiggraph"));
    const std::optional<SymbolBox>& mon = chartGeometry().varSymbolPositions.at(0, 0);
    ASSERT_TRUE(mon.has_value());
    const QPointF at(mon->x, mon->y);
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QMenu* menu = graph.findChild<QMenu*>(QStringLiteral("mnuRightClick"));
    ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); }, kLongWait));
    QAction* drill = graph.findChild<QAction*>(QStringLiteral("mnuDrillDown"));
    ASSERT_TRUE(drill->isVisible() && drill->isEnabled());
    shot(*menu, name("_4_point_menu").c_str());
    const Integer sourceSlot = coreState().intCurrentChartSlot;
    drill->trigger();
    menu->close();

    // The window closes, the main window makes the chart and opens the chart window on it.
    ASSERT_TRUE(WaitUntil([&] { return coreState().intCurrentChartSlot != sourceSlot && link->Loaded(); }, kLongWait));
    ASSERT_TRUE(WaitUntil([&] { return link->window() != nullptr && link->window()->drawingsMade() > 0; }, kLongWait));
    EXPECT_EQ(workingChart().Title.at(0), "Drill Down for Mon from " + sourceTitle);
    EXPECT_EQ(workingChart().TNVal, 2);
    EXPECT_FLOAT_EQ(workingChart().XData.at(0), 3);
    EXPECT_FLOAT_EQ(workingChart().XData.at(1), 5);
    EXPECT_FLOAT_EQ(workingChart().XData.at(2), 4);
    EXPECT_EQ(ChartSlots()(sourceSlot).Title(0), sourceTitle);
    shot(*link->window(), name("_5_chart_window_drilled").c_str());

    // Back in the main window, Edit > Undo takes the new chart's last step back; the source chart
    // stays as it was in its slot.
    link->window()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    ASSERT_TRUE(WaitUntil([&] { return !link->Loaded() && w.isVisible(); }, kLongWait));
    shot(w, name("_6_main_window_drilled").c_str());
    QAction* undo = item("mnuundo");
    ASSERT_NE(undo, nullptr);
    undo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(workingChart().Title.at(0), "Drill Down for Mon from " + sourceTitle) << "the new chart stays";
    EXPECT_EQ(ChartSlots()(sourceSlot).Title(0), sourceTitle);
    shot(w, name("_7_after_undo").c_str());
}

TEST_F(DrillDownWindowTest, AChartAttachedThroughTheWizardIsDrilledIntoFromItsMonPoint) {
    FrmInput& w = startWindow();
    // The connection the user makes in the connection wizard's step.
    tapline::testing::RegisteredConn<> hookup("Hookup.clsConn", [this](tapline::testing::FakeConn<true>& conn) {
        conn.ExDataFileType = 4;
        conn.ExDataOtherBeforeFileName = db_->connectionString();
    });
    shot(w, "wizard_0_new_chart");
    bool finished = false;
    testing::whenShown("frmTapline", [&](QWidget* shown) {
        auto& wizard = dynamic_cast<tapline::frmTapline&>(*shown);
        auto* tables = shown->findChild<QComboBox*>(QStringLiteral("cmbTable"));
        ASSERT_NE(tables, nullptr);
        // The wizard starts once it stands on the screen: the connection, then the tables.
        ASSERT_TRUE(WaitUntil([&] { return tables->count() > 0; }, kLongWait));
        EXPECT_EQ(hookup.made, 1);
        tapline::testing::ChooseTable(*shown, "sales");
        shot(*shown, "wizard_1_table");
        const auto step = [&wizard] { return wizard.wizard().positions().currentStep(); };
        for (int guard = 0; guard < 20 && step() != tapline::kStepReady; ++guard) {
            switch (step()) {
                case tapline::kStepLabels: tapline::testing::ClickLine(*shown, "day"); break;
                case tapline::kStepDataFields: tapline::testing::ClickLine(*shown, "amount"); break;
                case tapline::kStepChartType: tapline::testing::Click(*shown, "optChartType(0)"); break;
                case tapline::kStepUpdating: tapline::testing::Click(*shown, "optUpdating(0)"); break;
                default: break;
            }
            tapline::testing::Click(*shown, "cmdNext");
        }
        EXPECT_EQ(step(), tapline::kStepReady);
        shot(*shown, "wizard_2_ready");
        tapline::testing::Click(*shown, "cmdFinish");
        finished = true;
    });
    QAction* attach = w.findChild<QAction*>(QStringLiteral("mnufileitem_10"));
    ASSERT_NE(attach, nullptr);
    ASSERT_TRUE(attach->isEnabled());
    attach->trigger();
    ASSERT_TRUE(finished);
    const WorkingChart& c = workingChart();
    EXPECT_EQ(c.ExDataFileType, 4);
    ASSERT_EQ(c.TNVal, 5) << "the six records of the table";
    EXPECT_EQ(c.HAxL.at(0), "Mon");
    shot(w, "wizard_3_main_window_attached");
    drillDownFromTheFirstPoint(w, "wizard");
}

TEST_F(DrillDownWindowTest, ALinkAsTheWizardWritesItIsDrilledIntoFromItsMonPoint) {
    FrmInput& w = startWindow();
    // The link as the data wizard's Finish writes it for a statement of the user's own.
    WorkingChart& c = workingChart();
    c.CType = -1;
    c.Title.at(0) = "Sales";
    c.ExDataFileType = 4;
    c.ExDataOtherBeforeFileName = db_->connectionString();
    c.ExDataSQL = "SELECT day, SUM(amount) FROM sales GROUP BY day ORDER BY day";
    c.ExDataLabelField = "day";
    c.ExDataChartFields.at(0) = "SUM(amount)";
    c.ExDataBlnUseAdvancedDLLHandling = true;
    c.ExDataStrCreateObjectName = "Tapline";
    c.ExDataStrAdvancedDetails1 = "1;;trueusersql;\t";
    closeMenu(openMenu("mnuFile"));  // the File menu sets its attachment items as it opens
    ASSERT_TRUE(item("mnuAttachUpdate")->isEnabled());
    item("mnuAttachUpdate")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return workingChart().TNVal == 2; }, kLongWait)) << workingChart().TNVal;
    EXPECT_EQ(workingChart().HAxL.at(0), "Mon");
    shot(w, "drill_1_main_window_linked");

    drillDownFromTheFirstPoint(w, "drill");
}

}  // namespace
}  // namespace vg::testing
