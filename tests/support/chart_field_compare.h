// Test helper: the fields in which two charts differ, by the names of the chart's field table.
#pragma once

#include <string>
#include <vector>

#include "varigram/model/chart_field_table.h"

namespace vg::testing {

class ChartFieldComparer : public fields::Visitor<ChartFieldComparer> {
public:
    ChartFieldComparer(const WorkingChart& a, const WorkingChart& b) : a_(a), b_(b) {}

    template <class WM, class SM>
    void visitField(const char* name, WM working, SM, fields::Rule) {
        note(name, a_.*working == b_.*working);
    }
    template <class WM, class SM>
    void visitArray(const char* name, WM working, SM, fields::Span, fields::Rule) {
        note(name, a_.*working == b_.*working);
    }
    template <class WM, class SM>
    void visitArray2(const char* name, WM working, SM, fields::Span) {
        note(name, a_.*working == b_.*working);
    }
    template <class M>
    void visitWorkingValue(const char* name, M member) {
        note(name, a_.*member == b_.*member);
    }

    std::vector<std::string> differing;

private:
    void note(const char* name, bool same) {
        if (!same) differing.emplace_back(name);
    }

    const WorkingChart& a_;
    const WorkingChart& b_;
};

// Every field of the table, and the working values, in which the charts differ (empty: the
// charts are the same field for field).
inline std::vector<std::string> DifferingChartFields(const WorkingChart& a, const WorkingChart& b) {
    ChartFieldComparer comparer(a, b);
    fields::visitChartFields(comparer);
    fields::visitWorkingValues(comparer);
    return comparer.differing;
}

}  // namespace vg::testing
