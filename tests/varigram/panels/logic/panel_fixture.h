// Working charts with their limits calculated, for the statistics-panel tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/point_values.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/recalculate.h"

namespace vg::testing {

// Gives a test a clean start and a ready chart. SetUp installs new in-memory settings before it
// resets the shared working chart, drawing state and geometry, and TearDown puts the earlier
// settings back. useChart prepares its own copy, calculates the limits and then assigns it to the
// shared chart, so a test changes that chart through the returned reference.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSettings_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        resetWorkingChart();
        resetDrawingState();
        resetChartGeometry();
    }
    void TearDown() override {
        resetWorkingChart();
        installUserSettings(previousSettings_);
    }

    // The working chart becomes this chart, labelled P1, P2, ..., with its limits calculated.
    static WorkingChart& useChart(WorkingChart chart, const std::vector<Integer>& splitStarts = {0}) {
        setSplits(chart, splitStarts);
        // GVMax is the last index, not a count: 5 gives P1 to P6.
        for (Integer p = 0; p <= chart.GVMax; ++p) chart.HAxL[p] = "P" + std::to_string(p + 1);
        if (chart.CType == -3)
            for (Integer g = 0; g <= chart.NSam; ++g) DerivePointValues(chart, g);
        for (Integer g = 0; g <= 1; ++g) {
            chart.blnMaxScaleValueAuto[g] = true;
            chart.blnMinScaleValueAuto[g] = true;
        }
        chart.DecPl[1] = 2;
        chart.DecPl[3] = 14;
        // Splits, point values and scale flags are set above so that the recalculation sees them.
        RecalculateWithAutoScales(chart, kRecalcLimits);
        workingChart() = chart;
        return workingChart();
    }

    RecordingWindows windows;

private:
    std::shared_ptr<UserSettings> previousSettings_;
};

}  // namespace vg::testing
