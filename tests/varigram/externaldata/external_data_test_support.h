// A world for the external-data tests: the command tests' windows and undo history, the chart's
// capacity from the statistics, and blocks of rows as a data wizard hands them over.
#pragma once

#include <string>
#include <vector>

#include "platform/components/value_array.h"
#include "tests/varigram/commands/command_test_support.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/subgroup_stats.h"

namespace vg::testing {

// A block of the given columns, each a list of its records' cells.
inline ValueArray BlockOf(const std::vector<std::vector<Value>>& columns) {
    const Long records = columns.empty() ? 0 : static_cast<Long>(columns.front().size());
    ValueArray block(ValueType::vbVariant, 0, static_cast<Long>(columns.size()) - 1, 0, records - 1);
    for (std::size_t col = 0; col < columns.size(); ++col)
        for (std::size_t r = 0; r < columns[col].size(); ++r)
            block.set(static_cast<Long>(col), static_cast<Long>(r), columns[col][r]);
    return block;
}

// One column of numbers first to last.
inline std::vector<Value> NumbersFrom(double first, Long count) {
    std::vector<Value> cells;
    for (Long i = 0; i < count; ++i) cells.emplace_back(first + static_cast<double>(i));
    return cells;
}

class ExternalDataTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        modelServices().maximumNumberOfPoints = [] { return MaximumNumberOfPoints(workingChart()); };
    }
};

}  // namespace vg::testing
