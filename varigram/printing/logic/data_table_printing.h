// Print job 2, the chart's data as ruled tables: each point's label with its value (and, for p
// and u charts, its second value) in blocks side by side, or for a sub-group chart one column a
// sub-group with its values and log numbers, in bands one under the other. Every page carries
// the chart's first title line and its page number. All lengths are twips.
#pragma once

#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/printing/logic/print_job_runner.h"

namespace vg {

// The font the data table prints in (the main window's hidden label lblFont); only its size
// counts, the table printing in plain Arial.
TargetFont& dataTablePrintFont();

// The print sizes of the data table's options, 0 tiny to 3 large: 6, 8.25, 10 and 12 points.
Single DataTablePrintSize(Integer option);
// SetFontOpt: the table's font becomes plain Arial at the option's size (option 0 for one that
// is none of the four).
void SetDataTablePrintFont(Integer option);

// A value as the table prints it: "X" for no value (flag 0), the number followed by "?" for a
// questioned one (flag 1), else the number.
std::string DataTableValueText(Single value, Integer flag);

// The blocks of the labels and data table on each page: rows per block (the heading row
// included), blocks across and the first block's left edge. Whatever the page, a block holds at
// least a heading and one point and a page at least one block, so that a table too large for
// the page goes on on the next one instead of over itself.
struct DataBlockLayout {
    Integer rowsPerBlock = 0;
    Integer blocksAcross = 0;
    Single firstLeft = 0;
};
DataBlockLayout LayOutDataBlocks(Single printableWidth, Single usableHeight, Single rowHeight, Single blockWidth,
                                 Long points);

// The sub-group columns on each page: columns per band, bands per page and the first column's
// left edge; at least one of each.
struct SubgroupBandLayout {
    Integer columnsPerBand = 0;
    Integer bandsPerPage = 0;
    Single firstLeft = 0;
};
SubgroupBandLayout LayOutSubgroupBands(Single printableWidth, Single usableHeight, Single rowHeight, Single columnWidth,
                                       Single tableHeight, Long subgroups);

// PrintDataTable: the working chart's table on the job's printer, page by page.
void PrintDataTable(PrintJobRun& run);

}  // namespace vg
