// The multiple make end to end with the data wizard's own window: the user picks a PostgreSQL
// table and three data fields in it and presses Finish; the wizard then works out each field's
// link unseen, and every chart file written opens with its own field's data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "promptkit/preset_answers.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/logic/wizard_steps.h"
#include "tests/platform/shell/shell_test_folder.h"
#include "tests/support/data_wizard_component.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/wizard/fake_connection_wizard.h"
#include "tests/tapline/wizard/wizard_test_support.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "tests/varigram/grid/panel_windows.h"
#include "varigram/files/open_chart.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/grid/data_grid_model.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/multimake/logic/multi_make.h"

namespace vg {
namespace {

namespace fs = std::filesystem;
using tapline::frmTapline;

// Gives the same folder each time it is asked and ignores progress, since these tests look at the
// run's own results and at the files.
class FolderOnly : public MultiMakeWindow {
public:
    explicit FolderOnly(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> ChooseFolder(const std::string&, const std::string&, const std::string&) override {
        return folder_;
    }
    void ShowCurrentExec(const std::string&) override {}
    void ShowChartTitle(const std::string&) override {}

private:
    std::string folder_;
};

// Here the wizard's real window is used and driven by clicks. Only the step that asks for a
// connection is replaced, by a fake that hands over the scratch database.
class MultiMakeWizardTest : public testing::ExternalDataTest {
protected:
    void SetUp() override {
        ExternalDataTest::SetUp();
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        wizard_ = std::make_unique<testing::DataWizardComponent>();
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::PostgreSQL);
        // The id column repeats the row number and serves as the index field. The data columns
        // start at 1, 101 and 201, so a chart's first point identifies its column.
        db_->execute(
            {"CREATE TABLE line_fields (id INTEGER, width DOUBLE PRECISION, weight DOUBLE PRECISION, "
             "height DOUBLE PRECISION)",
             "INSERT INTO line_fields SELECT g, g, 100 + g, 200 + g FROM generate_series(1, 12) AS g"});
        // The callback reads db_ at the time the wizard asks for a connection, so the database has
        // to be there for as long as this registration is. TearDown releases the registration
        // first for that reason.
        hookup_ = std::make_unique<tapline::testing::RegisteredConn<>>(
            "Hookup.clsConn", [this](tapline::testing::FakeConn<true>& conn) {
                conn.ExDataFileType = tapline::kSourceConnectionString;
                conn.ExDataOtherBeforeFileName = db_->connectionString();
            });
        resetChartSlots();
        SetNewChartDefaults(workingChart());
        workingChart().Title.at(0) = "The chart before";
        StoreChartInSlot(0);
        windows.answerWith = [](const testing::RecordedBox&) { return kAnswerOk; };
    }
    // Resets the preset answers again, as SetUp did, because they are shared by the program and
    // would carry over into the next test.
    void TearDown() override {
        hookup_.reset();
        db_.reset();
        resetChartSlots();
        wizard_.reset();
        promptkit::resetPresetAnswers();
        ExternalDataTest::TearDown();
    }

    // The user's part: the table, its index, the three data fields, then Finish.
    static void chooseThreeFields(frmTapline& w) {
        // The window runs the connection wizard once it is active.
        for (int i = 0; i < 300 && w.wizard().clsD.ExDataFileType == 0; ++i) QTest::qWait(10);
        // The wait above gives up after 300 rounds of 10 ms, about three seconds. A failed ASSERT
        // leaves only this function, so the callers close a window that is still visible.
        ASSERT_EQ(w.wizard().clsD.ExDataFileType, tapline::kSourceConnectionString);
        tapline::testing::ChooseTable(w, "line_fields");
        const auto step = [&w] { return w.wizard().positions().currentStep(); };
        // The step is read afresh after each click on Next, and steps without a choice are simply
        // passed. The limit of 20 rounds ends the loop if a step refuses to move on, and the check
        // after it then fails.
        for (int guard = 0; guard < 20 && step() != tapline::kStepReady; ++guard) {
            switch (step()) {
                case tapline::kStepIndex: tapline::testing::ClickLine(w, "id"); break;
                case tapline::kStepDataFields:
                    // Three separate clicks build up the selection, and their order is the order
                    // in which the charts are made: width, weight, height.
                    for (const char* field : {"width", "weight", "height"}) tapline::testing::ClickLine(w, field);
                    break;
                case tapline::kStepUpdating: tapline::testing::Click(w, "optUpdating(0)"); break;
                default: break;
            }
            tapline::testing::Click(w, "cmdNext");
        }
        ASSERT_EQ(step(), tapline::kStepReady);
        tapline::testing::Click(w, "cmdFinish");
    }

    testing::TestFolder temporary_;
    std::unique_ptr<testing::DataWizardComponent> wizard_;
    std::unique_ptr<test::ScratchDatabase> db_;
    std::unique_ptr<tapline::testing::RegisteredConn<>> hookup_;
};

TEST_F(MultiMakeWizardTest, AWizardRunOnAPostgreSqlTableWithThreeFieldsWritesThreeChartsThatOpenWithTheirData) {
    bool wizardShown = false;
    // Registered before the run, because the window appears inside MultiMakeFromAttachment and
    // that call does not come back until the window has been answered or closed.
    testing::whenShown("frmTapline", [&wizardShown](QWidget* w) {
        wizardShown = true;
        chooseThreeFields(*static_cast<frmTapline*>(w));
        // A window that a failed step kept open is closed, so that the run ends.
        if (w->isVisible()) static_cast<QDialog*>(w)->reject();
    });
    FolderOnly window(temporary_.path());
    std::vector<std::string> started;
    DashboardServices dashboard;
    dashboard.dashboardProgram = [] { return std::string("board"); };
    dashboard.startProgram = [&started](const std::string& program, const std::vector<std::string>& arguments) {
        started = {program};
        started.insert(started.end(), arguments.begin(), arguments.end());
        return true;
    };
    // Replaces the answer from SetUp, which says OK to everything, so that the dashboard is agreed
    // to and its start can be checked.
    windows.answerWith = [](const testing::RecordedBox& box) {
        return box.prompt.rfind("Do you want to make", 0) == 0 ? kAnswerYes : kAnswerOk;
    };
    MultiMakeRun made(window, dashboard);
    made.MultiMakeFromAttachment();
    ASSERT_TRUE(wizardShown);
    EXPECT_TRUE(made.blnFinished) << made.CurrentExec();
    ASSERT_EQ(made.madeCharts().size(), 3u);

    const std::pair<const char*, double> firsts[] = {{"width", 1}, {"weight", 101}, {"height", 201}};
    // Pairs by position: the chart at i must belong to the field clicked at i, so a change in the
    // order of making fails here.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& [field, first] = firsts[i];
        SCOPED_TRACE(field);
        const std::string& file = made.madeCharts()[i].chartFile;
        EXPECT_EQ(fs::path(file).parent_path(), fs::path(temporary_.path()));
        // Only the end of the name is checked, because what comes before the field is taken from
        // the titles that the wizard makes itself.
        EXPECT_TRUE(file.ends_with(std::string(field) + ".Vgc")) << file;
        WorkingChart chart;
        Integer warnings = 0;
        coreState().lngErrorCode = 0;
        ReadChartFile(chart, file, warnings);
        ASSERT_EQ(coreState().lngErrorCode, 0);
        EXPECT_EQ(chart.ExDataFileType, tapline::kSourceConnectionString);
        EXPECT_EQ(chart.ExDataChartFields.at(0), field);
        EXPECT_EQ(chart.ExDataIndexField, "id");
        // Twelve rows, with the last index counted from 0. Point 11 is therefore the last one: 12
        // for width, 112 for weight and 212 for height.
        EXPECT_EQ(chart.TNVal, 11);
        EXPECT_FLOAT_EQ(chart.XData.at(0), first);
        EXPECT_FLOAT_EQ(chart.XData.at(11), first + 11);
        EXPECT_NE(made.madeCharts()[i].titleParts.find(field), std::string::npos) << made.madeCharts()[i].titleParts;
    }
    EXPECT_EQ(workingChart().Title.at(0), "The chart before");

    // The wizard's titles give each chart one part: one group of three dials.
    ASSERT_FALSE(made.dashboard().file.empty());
    // The list is started anew at each launch, so it shows the latest one: the program followed by
    // the dashboard file as its only argument.
    EXPECT_EQ(started, (std::vector<std::string>{"board", made.dashboard().file}));
    std::ifstream in(made.dashboard().file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\r\nCharts\r\n8388608\r\n3\r\n"), std::string::npos) << text;
}

// Regression: a run of charts longer than the chart shown (40 records over 25 points) left the data
// grid with the shape of the charts it made once it had put the chart shown back, and the grid's
// next paint read past that chart: error 9 ended the program. The grid now shows the chart that
// the working chart holds, while the wizard is up and after the run.
TEST_F(MultiMakeWizardTest, TheGridShowsTheChartItHasDuringARunOfLongerChartsAndAfterIt) {
    // Adds rows 13 to 40 to the twelve from SetUp. Each chart made then has 40 points against the
    // 25 of the chart shown, enough for a grid left in the wrong shape to show.
    db_->execute({"INSERT INTO line_fields SELECT g, g, 100 + g, 200 + g FROM generate_series(13, 40) AS g"});
    DataEntryPanel* panel = new DataEntryPanel;
    testing::PanelWindows shown{panel};
    shown.answerWith = [](const testing::RecordedBox& box) {
        // Declining the dashboard means that the services declared further down can stay empty.
        return box.prompt.rfind("Do you want to make", 0) == 0 ? kAnswerNo : kAnswerOk;
    };
    panel->resize(300, 400);
    panel->show();
    panel->setup(false);
    ASSERT_EQ(panel->model()->rowCount(), 25);
    // Compares the row count with the working chart, whose TNVal is the last index: 24 gives 25
    // rows. Then repaint() paints at once, where update() would only queue the work, so the
    // painting takes place inside the try block.
    const auto gridFollowsChart = [panel] {
        EXPECT_EQ(panel->model()->rowCount(), workingChart().TNVal + 1) << "the grid's rows are not the chart's";
        try {
            panel->grid()->viewport()->repaint();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "painting the grid failed: " << e.what();
        }
    };
    // The first check runs while the wizard is open and before anything is chosen; the clicks that
    // lead to the longer charts follow it.
    testing::whenShown("frmTapline", [&](QWidget* w) {
        gridFollowsChart();
        chooseThreeFields(*static_cast<frmTapline*>(w));
        if (w->isVisible()) static_cast<QDialog*>(w)->reject();
    });
    FolderOnly window(temporary_.path());
    DashboardServices dashboard;
    MultiMakeRun made(window, dashboard);
    made.MultiMakeFromAttachment();
    ASSERT_EQ(made.madeCharts().size(), 3u) << made.CurrentExec();
    EXPECT_EQ(workingChart().Title.at(0), "The chart before");
    gridFollowsChart();
    // The check before this one compares grid and chart only with each other, and would also hold
    // if both had 40 rows. The fixed number shows that the shape is the one from before the run.
    EXPECT_EQ(panel->model()->rowCount(), 25);
    delete panel;
}

}  // namespace
}  // namespace vg
