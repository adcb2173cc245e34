// What the print tests start from: the print settings of a new user (one copy, collated,
// comments at the end, a sized graph, margins of 2.5 cm top and bottom and 1.5 cm at the sides) and the chart
// they print: 50 single measurements of "Line 3" labelled "Day 1" on, in five partitions of ten
// whose numbers the titles carry, with a comment on Day 3 (partition 1) and a two-line one on
// Day 46 (partition 5).
#pragma once

#include <string>
#include <vector>

#include "tests/varigram/drawing/chart_to_draw.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {

inline constexpr char kCommentLineEnd = 127;

inline void useNewUsersPrintSettings() {
    resetPrintSettings();
    ProgramOptions& o = appState().options;
    o = ProgramOptions{};
    o.PrintCopies = 1;
    o.Collate = true;
    o.PrintComments = true;
    o.PrintSized = true;
    const Single margins[] = {1417, 850.5f, 1417, 850.5f};
    for (Long i = 0; i <= 3; ++i) o.Margins[i + 1] = drawingState().sngPrintMargins[i] = margins[i];
}

inline WorkingChart fivePartitionChart() {
    std::vector<Single> values;
    for (int i = 0; i < 50; ++i) values.push_back(Single(10 + (i * 7) % 5));
    WorkingChart c = chartToDraw(chart_type::kSingleMeasurements, values, "Day ", "Line 3");
    c.NumPartitions = 5;
    c.blnAddPartitionNumberToTitle = true;
    c.Comments[2] = "Filter changed";
    c.Comments[45] = std::string("New batch") + kCommentLineEnd + "of caps";
    return c;
}

}  // namespace vg::testing
