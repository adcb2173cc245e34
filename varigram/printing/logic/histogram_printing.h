// Print job 4, the histogram or frequency diagram that the chart window shows: one page for each
// copy, drawn by DrawHistogram over the printed page with the options of the job's selection
// text.
#pragma once

#include "varigram/printing/logic/print_job_runner.h"

namespace vg {

// The options text (1 the plotted points, 2 a histogram, 4 the normal curve); a text that is no
// number of the range says so and draws all three.
void PrintHistogram(PrintJobRun& run);

}  // namespace vg
