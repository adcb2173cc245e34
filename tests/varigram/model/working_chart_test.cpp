// The working chart's fields that two routines know under different names.
#include "varigram/model/working_chart.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

TEST(ReferenceAndToleranceOptions, TheTwoNamesAreOneField) {
    WorkingChart w;
    w.intRefTolOption1() = -1;
    w.intRefTolOption3() = 5;
    EXPECT_EQ(w.TolUppTextOnGraph, -1);
    EXPECT_EQ(w.TolLowTextOnGraph, 0);
    EXPECT_EQ(w.TolShowLines, 5);
    w.TolLowTextOnGraph = -1;
    const WorkingChart& read = w;
    EXPECT_EQ(read.intRefTolOption2(), -1);
}

// Regression: the new-chart defaults set the three options under a second set of fields, so a
// new chart kept its tolerance texts and lines off and was saved and switched with them off.
TEST(ReferenceAndToleranceOptions, NewChartShowsToleranceTextsAndLines) {
    const std::shared_ptr<UserSettings> previous = installUserSettings(std::make_shared<MemoryUserSettings>());
    resetWorkingChart();
    resetCoreState();
    resetChartSlots();
    resetModelServices();

    SetNewChartDefaults();
    EXPECT_EQ(workingChart().TolUppTextOnGraph, -1);
    EXPECT_EQ(workingChart().TolLowTextOnGraph, -1);
    EXPECT_EQ(workingChart().TolShowLines, -1);

    StoreChartInSlot(0);
    EXPECT_EQ(ChartSlots()(0).TolShowLines, -1);
    workingChart().TolShowLines = 0;
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().TolShowLines, -1);

    installUserSettings(previous);
    resetWorkingChart();
    resetChartSlots();
}

}  // namespace
}  // namespace vg
