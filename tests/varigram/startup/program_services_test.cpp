// The services installed at start-up reach the subsystems that declare them.
#include "varigram/startup/program_services.h"

#include <gtest/gtest.h>

#include "platform/graphics/logic/recording_target.h"
#include "tests/varigram/startup/fake_app_host.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/model_services.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_steps.h"
#include "varigram/web/logic/micro_chart_images.h"

namespace vg::testing {
namespace {

// The program's services are taken out first, while the undo history and the test's folder still
// exist; the base fixture then clears the rest.
class ProgramServicesTest : public AppTest {
protected:
    void TearDown() override {
        ResetProgramServices();
        AppTest::TearDown();
    }
};

TEST_F(ProgramServicesTest, ANewChartStartsAFreshUndoHistoryThroughTheInstalledService) {
    InstallProgramServices();
    // Set again after the installation, so that the undo files lie in the test's folder whichever
    // maker was left in place, and go when the folder is removed.
    setUndoTempFileMaker([this](Integer which) { return MakeUniqueTempFileIn({folder}, which == 1 ? "vgr" : "vgu"); });
    OpenUndoRedoFiles(0);
    AddUndoStep("Number of data", kUndoWholeChart);
    // Without a step to undo at this point, the check after SetNewChartDefaults would pass even if
    // the history had not been restarted.
    ASSERT_TRUE(CanUndo());
    SetNewChartDefaults();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(CallMaximumNumberOfPoints(), 32000);
}

// The fixture sets openUndoRedoFiles itself, so finding it empty shows that the reset clears the
// service and does not bring back what was there before the installation.
TEST_F(ProgramServicesTest, ResetLeavesTheModelWithItsFallbacks) {
    InstallProgramServices();
    ResetProgramServices();
    EXPECT_FALSE(modelServices().openUndoRedoFiles);
    EXPECT_FALSE(modelServices().maximumNumberOfPoints);
    EXPECT_FALSE(chartDrawingServices().drawStatsPanel);
}

TEST_F(ProgramServicesTest, MicroChartsAreTheDrawingsThumbnailsWithTheStatisticsPanelInstalled) {
    InstallProgramServices();
    EXPECT_TRUE(chartDrawingServices().drawStatsPanel);
    SaveSetting("Varigram", "ThumbnailCharts", "Labels-0Split-1RHSOnly-2BothRHSAndLHS", "0");
    SetNewChartDefaults();
    WorkingChart& c = workingChart();
    c.CType = -1;
    // TNVal is the last index, not the count: 39 means forty points, 0 to 39. It is set before the
    // arrays are sized.
    c.TNVal = 39;
    ResizeChartArrays(c);
    for (Long i = 0; i <= 39; ++i) {
        c.XData[i] = static_cast<Single>(10 + i % 3);
        c.XDataI[i] = -1;
        c.HAxL[i] = std::to_string(i + 1) + " Mar";
    }
    c.SplitP = 1;
    c.Split[0] = 0;
    // One past the last point, so the single split covers all forty.
    c.Split[1] = 40;
    RecordingTarget picture(234, 186);
    picture.SetScaleMode(kScalePixels);
    DrawMicroChart(picture, true);
    // The last thirteen points, their labels split at the blank, and the thumbnail mode ended.
    EXPECT_EQ(chartGeometry().intFirstPointShown, 27);
    EXPECT_EQ(chartGeometry().intLastPointShown, 39);
    bool month = false;
    // The text must be exactly "Mar"; a label drawn in one piece, such as "40 Mar", would not
    // match.
    for (const DrawCall& t : picture.texts()) month = month || t.text == "Mar";
    EXPECT_TRUE(month);
    // Splitting is for the drawing alone, and the chart's own label must come out of it whole.
    EXPECT_EQ(c.HAxL[39], "40 Mar");
    EXPECT_FALSE(drawingState().blnThumbnail);
}

}  // namespace
}  // namespace vg::testing
