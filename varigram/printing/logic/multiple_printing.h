// Print job 3, the pages of the page store: every page, its cells in row order, each cell's
// chart drawn into its cell of the page's grid, in the copies asked for, collated or not, and
// with one scale for all when the selection says "scales". Also the preview of one page, drawn
// as the job draws it, and the copies of a single plot (jobs 1 and 4).
#pragma once

#include <functional>
#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/printing/logic/print_job_runner.h"

namespace vg {

inline constexpr const char* kNoSpareSlotMessage = "Unable to create temporary internal file for working";

void PrintMultipleCharts(PrintJobRun& run);

// Draws page p of the store on the target as the job would print it, in the target's own shape;
// sameScales gathers one scale over every page first. The working chart is the same afterwards.
void DrawPagePreview(DrawingTarget& target, Integer page, bool sameScales);

// The margins of a page: the default margins, turned by one side for a landscape page (its top
// the default right margin, ...), each at least the printer's strip of the side it came from.
void SetPageMargins(Integer orientation);

// Jobs 1 and 4: each copy a document of its own (a page of one document for a printer that
// writes a file), one page drawn by draw on the printer with
// the printer's scale in pixels and the font "arial"; Cancel is heeded after each copy.
void PrintPlotCopies(PrintJobRun& run, const std::function<void(DrawingTarget& page)>& draw);

}  // namespace vg
