// A chart linked to a PostgreSQL table through the data wizard component, as the program runs
// it: the first fetch, the timed update that brings rows inserted since as one undo step, a
// source that cannot be reached, and a read that the user cancels.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "promptkit/preset_answers.h"
#include "runtime/long_wait.h"
#include "tests/support/data_wizard_component.h"
#include "tests/support/scratch_databases.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/externaldata/update_external_data.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

class LinkedTableTest : public testing::ExternalDataTest {
protected:
    void SetUp() override {
        ExternalDataTest::SetUp();
        wizard_ = std::make_unique<testing::DataWizardComponent>();
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::PostgreSQL);
        db_->execute({"CREATE TABLE readings (width DOUBLE PRECISION)",
                      "INSERT INTO readings SELECT 10 + (g % 7) FROM generate_series(1, 100) AS g"});
        WorkingChart& c = workingChart();
        SetNewChartDefaults(c);
        c.CType = -1;
        c.ExDataFileType = 4;  // a connection string
        c.ExDataOtherBeforeFileName = db_->connectionString();
        c.ExDataTable = "readings";
        c.ExDataSQL = "SELECT width FROM readings";
        c.ExDataChartFields.at(0) = "width";
        c.ExDataUpdateOnStartup = -1;
    }
    void TearDown() override {
        db_.reset();
        wizard_.reset();
        ExternalDataTest::TearDown();
    }

    std::unique_ptr<testing::DataWizardComponent> wizard_;
    std::unique_ptr<test::ScratchDatabase> db_;
};

TEST_F(LinkedTableTest, AFirstFetchWithoutIndexCountsTheRecordsAndAnUpdateAddsTheNewOnes) {
    WorkingChart& c = workingChart();
    AcquireRequest first;
    first.strBaseIndex = c.ExDataStartIndex;
    ASSERT_EQ(AcquireExternalData(first), ExternalDataOutcome::fitted) << coreState().lngErrorCode;
    EXPECT_EQ(c.ExDataLastIndex, "100");
    EXPECT_EQ(c.ExDataLastHAxLPosition, 99);
    EXPECT_EQ(c.TNVal, 99);
    EXPECT_FLOAT_EQ(c.XData.at(0), 11);

    // Rows inserted since come in at the next timed update, after the last point.
    c.ExDatablnUpdateFROM1stInExternalData = false;
    c.ExDatablnUpdateINTO1stInVG = false;
    db_->execute({"INSERT INTO readings VALUES (50), (51), (52)"});
    const Date now = CurrentLocalDateTime();
    TimedUpdateState timer;
    ASSERT_EQ(DecideTimedUpdate(timer, true, true, 0, now - 11.0 / 86400, 0, now), TimerTick::update);
    const std::size_t stepsBefore = undoDescriptions().size();
    const UpdateResult result = UpdateExternalData(false, false);
    ASSERT_EQ(result.outcome, UpdateOutcome::fetched);
    EXPECT_EQ(result.fetch, ExternalDataOutcome::fitted);
    EXPECT_EQ(c.TNVal, 102);
    EXPECT_FLOAT_EQ(c.XData.at(100), 50);
    EXPECT_FLOAT_EQ(c.XData.at(102), 52);
    EXPECT_EQ(c.ExDataLastIndex, "103");
    const std::vector<std::string> steps = undoDescriptions();
    ASSERT_GE(steps.size(), stepsBefore + 1);
    EXPECT_EQ(steps.front(), "Updating External Data") << "the new rows are one undo step";
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "Updating External Data"), 2) << "one per fetch";

    // Nothing new: its own result, told apart from a failure.
    EXPECT_EQ(UpdateExternalData(false, false).fetch, ExternalDataOutcome::noMoreData);
    EXPECT_EQ(coreState().lngErrorCode, 3021);
    const UpdateResult nothingNew{UpdateOutcome::fetched, ExternalDataOutcome::noMoreData};
    EXPECT_TRUE(nothingNew.failureText().empty());
}

TEST_F(LinkedTableTest, ASourceThatCannotBeReachedIsAFailureNotTheEndOfTheData) {
    WorkingChart& c = workingChart();
    c.ExDataOtherBeforeFileName = db_->connectionStringWithPassword("not the password");
    windows.answerWith = [](const testing::RecordedBox&) { return kAnswerOk; };
    const UpdateResult result = UpdateExternalData(false, false);
    EXPECT_EQ(result.fetch, ExternalDataOutcome::fetchAbandoned);
    EXPECT_NE(coreState().lngErrorCode, 0);
    EXPECT_NE(coreState().lngErrorCode, 3021);
    EXPECT_FALSE(result.failureText().empty());
    EXPECT_EQ(c.ExDataLastIndex, "");
}

// The user's Cancel, pressed once the wait has lasted the seconds given.
class CancellingWatcher : public WaitWatcher {
public:
    explicit CancellingWatcher(double afterSeconds) : afterSeconds_(afterSeconds) {}
    void waiting(LongWait& wait) override {
        if (wait.secondsWaited() < afterSeconds_) return;
        if (!cancelled) cancelled = std::chrono::steady_clock::now();
        wait.cancel();
    }
    void waitOver(const LongWait&) override {}

    std::optional<std::chrono::steady_clock::time_point> cancelled;

private:
    double afterSeconds_;
};

// A chart opened with its update on opening, on a statement that takes its time: the user
// cancels the wait. The chart opens with the data it holds, and nothing calls the cancel an error.
TEST_F(LinkedTableTest, AFetchTheUserCancelsOnOpeningIsNoErrorAndTheChartOpensAsItWas) {
    WorkingChart& c = workingChart();
    c.ExDataSQL = "SELECT width FROM readings, pg_sleep(20) AS pause";
    c.TNVal = 2;
    ResizeChartArrays(c);
    c.Split[1] = c.TNVal + 1;
    for (Long i = 0; i <= 2; ++i) c.XData.at(i) = static_cast<Single>(20 + i);
    const std::string file = folderPath() + "/linked.vgc";
    ASSERT_EQ(WriteChartFile(file, c).errorNumber, 0);
    fileCommandServices().updateExternalData = [](WorkingChart&) { UpdateExternalData(true, true); };
    const auto watcher = std::make_shared<CancellingWatcher>(0.5);
    const std::shared_ptr<WaitWatcher> before = installWaitWatcher(watcher);

    const auto started = std::chrono::steady_clock::now();
    Integer warnings = 0;
    OpenChartFile(file, warnings, true, false, false);
    installWaitWatcher(before);
    resetFileCommandServices();

    ASSERT_TRUE(watcher->cancelled.has_value()) << "the wait never came to the Cancel";
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 5.0);
    EXPECT_EQ(coreState().lngErrorCode, 0) << "the chart opens";
    EXPECT_TRUE(windows.prompts().empty()) << windows.prompts().front();
    EXPECT_TRUE(promptkit::shownBoxes().empty()) << promptkit::shownBoxes().front().text;
    EXPECT_EQ(workingChart().TNVal, 2) << "with the data it held";
    EXPECT_FLOAT_EQ(workingChart().XData.at(2), 22);
    EXPECT_EQ(workingChart().ExDataLastIndex, "");
}

TEST_F(LinkedTableTest, AnUpdateTheUserCancelsIsToldAsNothingMore) {
    WorkingChart& c = workingChart();
    c.ExDataSQL = "SELECT width FROM readings, pg_sleep(20) AS pause";
    const auto watcher = std::make_shared<CancellingWatcher>(0.5);
    const std::shared_ptr<WaitWatcher> before = installWaitWatcher(watcher);
    const UpdateResult result = UpdateExternalData(false, false);
    installWaitWatcher(before);
    EXPECT_EQ(result.fetch, ExternalDataOutcome::fetchCancelled);
    EXPECT_EQ(coreState().lngErrorCode, errnum::kUserInterrupt);
    EXPECT_TRUE(result.failureText().empty()) << result.failureText();
    EXPECT_TRUE(windows.prompts().empty());
    EXPECT_TRUE(promptkit::shownBoxes().empty());
    EXPECT_EQ(c.ExDataLastIndex, "");
}

}  // namespace
}  // namespace vg
