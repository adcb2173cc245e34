// The chart-type dialog's snapshot.
#include "varigram/model/chart_type_snapshot.h"

namespace vg {

// The static is built on the first call and handed out by reference, so a write through it changes
// what every later caller reads.
ChartTypeDialogSnapshot& chartTypeDialogSnapshot() {
    static ChartTypeDialogSnapshot snapshot;
    return snapshot;
}

// Overwrites the single snapshot, so a second backup discards the first. A field added here must
// be added to ApplyChartTypeSettings too, or its saved value never reaches a chart.
void BackupChartTypeSettings(const WorkingChart& c) {
    ChartTypeDialogSnapshot& s = chartTypeDialogSnapshot();
    s.TolCol = c.TolCol;
    s.TolUppTextOnGraph = c.TolUppTextOnGraph;
    s.TolLowTextOnGraph = c.TolLowTextOnGraph;
    s.TolShowLines = c.TolShowLines;
    s.ReferenceFName = c.ReferenceFName;
    s.ReferenceFSize = c.ReferenceFSize;
    s.ReferenceFBold = c.ReferenceFBold;
    s.ReferenceFItalic = c.ReferenceFItalic;
    s.ReferenceFUnder = c.ReferenceFUnder;
    s.ReferenceFStrike = c.ReferenceFStrike;
}

void BackupChartTypeSettings() { BackupChartTypeSettings(workingChart()); }

// Before any backup this writes 0 and empty font names over the chart's settings. The snapshot is
// left intact.
void ApplyChartTypeSettings(WorkingChart& c) {
    const ChartTypeDialogSnapshot& s = chartTypeDialogSnapshot();
    c.TolCol = s.TolCol;
    c.TolUppTextOnGraph = s.TolUppTextOnGraph;
    c.TolLowTextOnGraph = s.TolLowTextOnGraph;
    c.TolShowLines = s.TolShowLines;
    c.ReferenceFName = s.ReferenceFName;
    c.ReferenceFSize = s.ReferenceFSize;
    c.ReferenceFBold = s.ReferenceFBold;
    c.ReferenceFItalic = s.ReferenceFItalic;
    c.ReferenceFUnder = s.ReferenceFUnder;
    c.ReferenceFStrike = s.ReferenceFStrike;
}

// Writes to whichever chart the working chart holds now, even if LoadChartFromSlot replaced it
// since the backup.
void ApplyChartTypeSettings() { ApplyChartTypeSettings(workingChart()); }

}  // namespace vg
