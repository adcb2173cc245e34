// Completing a chart after its file has been read: the values of every block the file
// lacks, the conversions of what older versions kept in another form, the label kind of
// older files, and the count, the plotted points and the recalculation.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/model/working_chart.h"

namespace vg {

// ---- The completion -----------------------------------------------------------------

// Runs inside the read, after the last block, with what the header and the blocks handed
// over. Notices that tell the user once about a changed behaviour are shown through
// ShowFileMessage (file_commands.h) and remembered in the settings. Errors
// (a setting that does not convert, a label that cannot be taken apart) raise BasicError,
// which ends the read.
void CompleteChartAfterReading(WorkingChart& chart, const ChartReadContext& context);

// ---- Its stages, for the tests --------------------------------------------------------

// Step 2: the label kind of a 1.03, 1.05 or 1.06t file whose label type is not 0.
Integer LabelTypeOfOldFile(const WorkingChart& chart);
// Step 3: HAxLNew and the label definition HAxlD derived from the first labels.
void DeriveLabelDefinition(WorkingChart& chart);

// The notices, as the user sees them.
extern const char* const kTrendNotice;
extern const char* const kRoundingNotice;
extern const char* const kWavyNotice;

}  // namespace vg
