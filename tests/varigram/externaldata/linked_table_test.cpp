// A chart linked to a PostgreSQL table through the data wizard component, as the program runs
// it: the first fetch, the timed update that brings rows inserted since as one undo step, and a
// source that cannot be reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tests/support/data_wizard_component.h"
#include "tests/support/scratch_databases.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/externaldata/update_external_data.h"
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

}  // namespace
}  // namespace vg
