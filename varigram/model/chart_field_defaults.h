// The values that the chart field table gives a new chart and a chart read from a file without
// some blocks, and the walks that give them.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// A Windows colour value: red in the low byte, then green, then blue.
constexpr Long RGB(int red, int green, int blue) { return red + green * 256 + blue * 65536; }

namespace fields {

// The parts of a new chart that the walk gives their values.
enum class NewChartPart {
    everyOtherField,  // all but the colours and fonts and the external-data link
    coloursAndFonts,
    externalDataLink,
};

// Gives the fields of that part their new-chart values from the table, in the table's order.
// The sizes and the arrays they size are the caller's: a value over a span takes the chart's
// present sizes.
void ApplyNewChartDefaults(WorkingChart& chart, NewChartPart part);

// Gives the fields that the table places in the chart file's block its values for a file
// without the block. Settings that do not convert raise their error.
void ApplyAbsentBlockDefaults(WorkingChart& chart, int block);

}  // namespace fields

// The table's defaults that take more than one value.
namespace defaults {

// A new chart: labels numbered 1, 2, ... from 1 in steps of 1; one decimal place, and the
// statistics' places by the chart (-1); one split over every value; each point labelled with
// its number; created now.
void NewLabelDefinition(WorkingChart& c);
void NewDecimalPlaces(WorkingChart& c);
void OneSplitOverEveryValue(WorkingChart& c);
void PointNumbersAsLabels(WorkingChart& c);
void CreatedNow(WorkingChart& c);

// A file without the block: the old decimal places (three for the values of a p or u chart);
// no gradients, no splits without limits and no trends for the splits read; the import
// description from the title; the link updated from and into the first records when its end
// index is set.
void OldFileDecimalPlaces(WorkingChart& c);
void NoGradients(WorkingChart& c);
void NoSplitsWithoutLimits(WorkingChart& c);
void NoTrends(WorkingChart& c);
void ImportDescriptionFromTitle(WorkingChart& c);
void UpdateFromFirstWhenRanged(WorkingChart& c);
void UpdateIntoFirstWhenRanged(WorkingChart& c);

}  // namespace defaults

}  // namespace vg
