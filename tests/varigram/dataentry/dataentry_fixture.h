// The world of the data-entry tests: the command tests' windows and undo history, and small charts
// of each grid layout.
#pragma once

#include <string>
#include <vector>

#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {

class DataEntryTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        modelServices().maximumNumberOfPoints = [] { return Integer{32000}; };
    }

    // A chart of the values with labels "L1", "L2", ... and the default symbol and colour.
    static WorkingChart& useChart(Integer type, const std::vector<Single>& values, Integer nsam = 0) {
        WorkingChart& c = workingChart();
        c = makeChart(type, values, nsam);
        for (Long p = 0; p <= c.GVMax; ++p) {
            c.HAxL[p] = "L" + std::to_string(p + 1);
            c.Symbol[p] = -1;
            c.PointColour[p] = -1;
        }
        return c;
    }

    // A p or u chart: first values in column 1, second values in column 2, all ordinary.
    static WorkingChart& usePuChart(Integer type, const std::vector<Single>& first, const std::vector<Single>& second) {
        WorkingChart& c = useChart(type, first);
        for (std::size_t i = 0; i < second.size(); ++i) {
            c.RData[Long(i)] = second[i];
            c.RDataI[Long(i)] = kTrue;
            c.PGVI[Long(i)] = kTrue;
        }
        return c;
    }
};

}  // namespace vg::testing
