// Print job 0, the current chart: the selected partitions, one or two to a page, the upper or
// lower chart part or both, in the copies asked for, collated or not, and then the comments of
// the printed points on pages of their own. The chart itself is drawn by DrawChart on the
// printer's page.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/printing/logic/print_job_runner.h"

namespace vg {

void PrintChart(PrintJobRun& run);

// The points from the first point of the lowest selected partition to the last of the highest,
// as positions of values; none (first -1) when no point in them has a comment.
struct CommentRange {
    Integer first = -1;
    Integer last = -1;
};
CommentRange FindCommentRange();

// The comment pages of that range: the chart's first title line, then each commented point's
// label (bold, underlined) and its comment wrapped to the page, a blank line after each. A page
// that is full goes on on the next one.
void PrintComments(PrintJobRun& run);

// The text up to its first line break: a title's first line.
std::string FirstLineOf(const std::string& text);

}  // namespace vg
