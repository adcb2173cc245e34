// Charts for the histogram tests: the statistics-panel charts with their limits calculated, in
// readable fonts and colours, and the figures of a histogram of them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/varigram/panels/logic/panel_fixture.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/panels/histogram/histogram_data.h"

namespace vg::testing {

// Puts a styled chart in place for the histogram tests and reads its figures back. A test builds a
// chart, may add tolerances, and passes it to useStyledChart, which sets titles, fonts and colours
// before useChart takes it over. The chart is passed by value and evaluate reads workingChart(),
// so tolerances must be set before that call or through the reference it returns. SetUp runs the
// base set-up before it resets the drawing services and the chart views.
class HistogramTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        resetChartDrawingServices();
        resetChartViews();
    }

    // The chart in the fonts and colours of a plain chart, with its limits calculated.
    static WorkingChart& useStyledChart(WorkingChart chart, const std::vector<Integer>& splitStarts = {0}) {
        chart.Title[0] = "Diameter";
        chart.Title[1] = "Moving range";
        for (std::string* name : {&chart.TitleFName, &chart.StatsFName, &chart.LAxisFName}) *name = "arial";
        chart.TitleFSize = 12;
        chart.StatsFSize = 8.25f;
        chart.LAxisFSize = 8.25f;
        chart.TitleCol = RGBColour(0, 0, 128);
        chart.AxesCol = RGBColour(0, 0, 0);
        chart.LAxisCol = RGBColour(64, 64, 64);
        chart.LineCol = RGBColour(0, 0, 255);
        chart.StatsCol = RGBColour(0, 96, 0);
        return useChart(std::move(chart), splitStarts);
    }

    // The pair count is raised but not lowered: setting pair 2 and then pair 1 leaves it at 2. A
    // missing limit clears its flag and stores 0, so the flag has to be asked, not the value.
    static void setTolerances(WorkingChart& c, Integer pair, std::optional<Single> upper, std::optional<Single> lower) {
        c.intNumberTolerancePairs1Based = std::max(c.intNumberTolerancePairs1Based, pair);
        c.blnUppTolSet[pair] = upper.has_value();
        c.blnLowTolSet[pair] = lower.has_value();
        c.sngUppTol[pair] = upper.value_or(0);
        c.sngLowTol[pair] = lower.value_or(0);
        c.intTolUntilHaxL[pair] = -1;
        c.lngUppTolColour[pair] = RGBColour(200, 0, 0);
        c.lngLowTolColour[pair] = RGBColour(0, 0, 200);
    }

    // A missing result fails the test without ending it; the caller then goes on with a default
    // HistogramData.
    static HistogramData evaluate(const HistogramMode& mode) {
        std::optional<HistogramData> d = EvaluateHistogramData(workingChart(), mode);
        EXPECT_TRUE(d.has_value());
        return d ? *d : HistogramData{};
    }

    // intLastClass is inclusive: 4 gives five counts.
    static std::vector<Integer> counts(const HistogramData& d) {
        std::vector<Integer> out;
        for (Integer j = 0; j <= d.intLastClass; ++j) out.push_back(d.intClassCounts[j]);
        return out;
    }
};

inline constexpr HistogramMode kHistogram{true, true, false};
inline constexpr HistogramMode kHistogramWithCurve{true, true, true};
inline constexpr HistogramMode kFrequencyDiagram{true, false, false};

}  // namespace vg::testing
