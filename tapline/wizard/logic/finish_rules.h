// What Finish settles across the steps without the window: the sample-size field put where the
// chart type reads it, the list of charts a multiple-chart run makes, and the suffixes of the
// chart-type's titles.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "tapline/attachment/cls_data.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// A p chart reads its sample size from data field 0, a u chart from field 1, a Pareto analysis
// from field 0 with its categories after it (an empty field 0 without a sample size).
void PlaceSampleSizeField(clsData& link, const std::string& sampleSizeField);

// A Pareto analysis whose number of categories the chart-type step counted from the data fields
// counted its sample-size field with them: the categories are one fewer when that field is among
// the ones counted.
void LeaveSampleSizeOutOfParetoCategories(clsData& link, const std::string& sampleSizeField);

// The index of the last data field in use: the one before the first empty entry (-1 for none).
Long LastUsedDataField(const clsData& link);

// The charts of a multiple-chart run: each data field 0..lastField, or, with a filter column,
// one entry "criterion TAB field" per field and chosen criterion, the criteria within each field.
std::vector<std::string> MultiMakeRunList(const clsData& link, Long lastField, bool filtered,
                                          const std::vector<std::string>& criteria);

// The titles' chart-type suffixes: " (Means)" and " (Ranges)" for a sub-group chart, " (Range)"
// on the second title of a single-measurements chart.
void AddChartTypeTitleSuffixes(clsData& link);

// A later chart of a filtered run: its entry "criterion TAB field" in data field 0 split, the
// field kept there and the criterion put into the filter information's second part.
void TakeRunEntryCriterion(clsData& link, const std::string& filterColumn);

}  // namespace vg::tapline

#pragma GCC visibility pop
