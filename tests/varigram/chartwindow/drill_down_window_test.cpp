// A chart linked to a MariaDB table, as a user meets the drill-down: its data fetched from the
// File menu, the drill-down set up in its dialog, a right-click on the "Mon" point of the chart
// window and "Drill Down & Create New Chart", which comes back with a new chart of that day's
// records, then Edit > Undo on the new chart. With VG_SCREENSHOT_DIR set, each step is saved.
#include <libgen.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "platform/components/component_registry.h"
#include "shared/settings/window_placement.h"
#include "tests/support/build_paths.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/screenshots.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/chartwindow/chart_window.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/chart_window_state.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/stats/subgroup_stats.h"

namespace vg::testing {
namespace {

bool waitUntil(const std::function<bool()>& done, int milliseconds = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class DrillDownWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetPlacementApplication("varigram");
        resetChartWindowState();
        modelServices().maximumNumberOfPoints = [] { return MaximumNumberOfPoints(workingChart()); };
        std::string program = test::ProgramPath();
        SetComponentFolder(ComponentFolderOfProgram(std::string(::dirname(program.data())) + "/"));
        SetComponentListing([] { return std::vector<std::string>{"Tapline"}; });
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::MariaDB);
        db_->execute({"CREATE TABLE sales (day VARCHAR(10), amount DOUBLE)",
                      "INSERT INTO sales VALUES ('Mon', 3), ('Tue', 8), ('Mon', 5), ('Wed', 2), ('Mon', 4), "
                      "('Tue', 6)"});
    }
    void TearDown() override {
        link.reset();
        db_.reset();
        SetComponentListing({});
        SetComponentFolder("");
        MainWindowTest::TearDown();
    }
    void shot(QWidget& w, const char* name) {
        QApplication::processEvents();
        SaveScreenshot(w, name);
    }

    std::unique_ptr<test::ScratchDatabase> db_;
    std::unique_ptr<ChartWindow> link;
};

TEST_F(DrillDownWindowTest, DrillingDownFromAPointOfTheChartWindowMakesThatDaysChart) {
    FrmInput& w = start();
    w.setWindowState(Qt::WindowNoState);
    w.setGeometry(20, 30, 1000, 700);
    link = std::make_unique<ChartWindow>(w);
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
    ASSERT_TRUE(waitUntil([&] { return workingChart().TNVal == 2; })) << workingChart().TNVal;
    EXPECT_EQ(workingChart().HAxL.at(0), "Mon");
    shot(w, "drill_1_main_window_linked");

    // File > External Data Attachment > Create Drill Down ...
    whenOpen("frmDrillDownSetup", [this](QDialog& d) {
        auto* sql = d.findChild<QPlainTextEdit*>(QStringLiteral("txtSQL"));
        sql->setPlainText(QStringLiteral("SELECT day, amount FROM sales\nWHERE day = '%day%'"));
        d.findChild<QLineEdit*>(QStringLiteral("txtReplacementText"))->setText(QStringLiteral("%day%"));
        d.findChild<QRadioButton*>(QStringLiteral("optLabel"))->setChecked(true);
        shot(d, "drill_2_setup_dialog");
        d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    closeMenu(openMenu("mnuFile"));
    ASSERT_TRUE(item("mnuAttachDrillDown")->isEnabled());
    item("mnuAttachDrillDown")->trigger();
    EXPECT_EQ(workingChart().strDrillDownReplacement, "%day%");

    // The chart window; a right-click on the "Mon" point.
    QApplication::setActiveWindow(&w);
    w.findChild<QPushButton*>(QStringLiteral("cmdmax"))->click();
    ASSERT_TRUE(waitUntil([&] { return link->Loaded() && chartGeometry().blnGeometryReady; }));
    FrmGraph& graph = *link->window();
    shot(graph, "drill_3_chart_window_sums");
    QWidget* picture = graph.findChild<QWidget*>(QStringLiteral("picbiggraph"));
    const std::optional<SymbolBox>& mon = chartGeometry().varSymbolPositions.at(0, 0);
    ASSERT_TRUE(mon.has_value());
    const QPointF at(mon->x, mon->y);
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QMenu* menu = graph.findChild<QMenu*>(QStringLiteral("mnuRightClick"));
    ASSERT_TRUE(waitUntil([menu] { return menu->isVisible(); }));
    QAction* drill = graph.findChild<QAction*>(QStringLiteral("mnuDrillDown"));
    ASSERT_TRUE(drill->isVisible() && drill->isEnabled());
    shot(*menu, "drill_4_point_menu");
    const Integer sourceSlot = coreState().intCurrentChartSlot;
    drill->trigger();
    menu->close();

    // The window closes, the main window makes the chart and opens the chart window on it.
    ASSERT_TRUE(waitUntil([&] { return coreState().intCurrentChartSlot != sourceSlot && link->Loaded(); }));
    ASSERT_TRUE(waitUntil([&] { return link->window() != nullptr && link->window()->drawingsMade() > 0; }));
    EXPECT_EQ(workingChart().Title.at(0), "Drill Down for Mon from Sales");
    EXPECT_EQ(workingChart().TNVal, 2);
    EXPECT_FLOAT_EQ(workingChart().XData.at(0), 3);
    EXPECT_FLOAT_EQ(workingChart().XData.at(1), 5);
    EXPECT_FLOAT_EQ(workingChart().XData.at(2), 4);
    EXPECT_EQ(ChartSlots()(sourceSlot).Title(0), "Sales");
    shot(*link->window(), "drill_5_chart_window_drilled");

    // Back in the main window, Edit > Undo takes the new chart's fetch back.
    link->window()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    ASSERT_TRUE(waitUntil([&] { return !link->Loaded() && w.isVisible(); }));
    shot(w, "drill_6_main_window_drilled");
    QAction* undo = item("mnuundo");
    ASSERT_NE(undo, nullptr);
    undo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(workingChart().Title.at(0), "Drill Down for Mon from Sales") << "the new chart stays";
    EXPECT_EQ(ChartSlots()(sourceSlot).Title(0), "Sales");
    shot(w, "drill_7_after_undo");
}

}  // namespace
}  // namespace vg::testing
