// What start-up hands to the chart drawing and to printing: the options the drawing reads (the
// vertical-text and bitmap options, the text gap ratio, the grid lines, the sub-group symbols),
// the print options, and the print-page layout that every run starts with.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

struct ProgramOptions;

// The print pages of the several-charts layout: rows and columns, and the multiple-pages list,
// one layout entry per page ("2,2,p": 2 rows, 2 columns, portrait).
struct PrintPageState {
    Integer rows = 1;
    Integer cols = 1;
    std::vector<std::string> multiplePages{"2,2,p"};
};

PrintPageState& printPageState();

// Copies the options that start-up read into the drawing's start-up values and print options.
void ApplyDrawingStartupValues(const ProgramOptions& options);

// The grid lines of chart pictures (bit 1 horizontal, bit 2 vertical), one program-wide value:
// the drawing reads it and the main window's exit keeps it for the next run.
Integer GridLineFlags();
void SetGridLineFlags(Integer flags);

// The state every run starts with: no turned font selected and the print pages reset.
void ResetPrintPageState();

}  // namespace vg
