// The services installed at start-up reach the subsystems that declare them.
#include "varigram/app/logic/program_services.h"

#include <gtest/gtest.h>

#include "tests/varigram/app/logic/fake_app_host.h"
#include "varigram/model/model_services.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_steps.h"

namespace vg::testing {
namespace {

// Checks that installing the services ties a new chart to the undo history and that resetting them
// cuts the tie. The services outlast a single test, so TearDown resets them before the base
// fixture cleans up.
class ProgramServicesTest : public AppTest {
protected:
    void TearDown() override {
        ResetProgramServices();
        AppTest::TearDown();
    }
};

TEST_F(ProgramServicesTest, ANewChartStartsAFreshUndoHistoryThroughTheInstalledService) {
    InstallProgramServices();
    // Keeps the undo files in the test's folder: 1 gets the prefix vgr, other numbers vgu.
    setUndoTempFileMaker([this](Integer which) { return MakeUniqueTempFileIn({folder}, which == 1 ? "vgr" : "vgu"); });
    OpenUndoRedoFiles(0);
    AddUndoStep("Number of data", kUndoWholeChart);
    // Shows that there was a step to lose before the new chart.
    ASSERT_TRUE(CanUndo());
    SetNewChartDefaults();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(CallMaximumNumberOfPoints(), 32000);
}

TEST_F(ProgramServicesTest, ResetLeavesTheModelWithItsFallbacks) {
    InstallProgramServices();
    // Installed first, so that the empty services below are the reset's work.
    ResetProgramServices();
    EXPECT_FALSE(modelServices().openUndoRedoFiles);
    EXPECT_FALSE(modelServices().maximumNumberOfPoints);
}

}  // namespace
}  // namespace vg::testing
