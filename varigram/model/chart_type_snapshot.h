// The snapshot that the chart-type dialog takes of the tolerance-line display and the
// reference-line font when it loads, and writes back when the user confirms it.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

struct ChartTypeDialogSnapshot {
    Long TolCol = 0;
    Integer TolUppTextOnGraph = 0;
    Integer TolLowTextOnGraph = 0;
    Integer TolShowLines = 0;
    std::string ReferenceFName;
    Single ReferenceFSize = 0;
    Integer ReferenceFBold = 0;
    Integer ReferenceFItalic = 0;
    Integer ReferenceFUnder = 0;
    Integer ReferenceFStrike = 0;

    bool operator==(const ChartTypeDialogSnapshot&) const = default;
};

// The one snapshot of the run (zeros and empty until the first backup).
ChartTypeDialogSnapshot& chartTypeDialogSnapshot();

// Copies the ten variables from the chart into the snapshot, and back.
void BackupChartTypeSettings(const WorkingChart& chart);
void BackupChartTypeSettings();
void ApplyChartTypeSettings(WorkingChart& chart);
void ApplyChartTypeSettings();

}  // namespace vg
