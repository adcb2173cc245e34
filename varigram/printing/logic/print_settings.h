// The program-wide print settings that every print job reads. The record is spread over three
// homes, each field kept once:
// - the options start-up reads and the main window's exit writes back (appState().options):
//   PrintCopies, Collate, PrintComments, PrintBlackWhite, PrintBoldWidth, PrintFileStats,
//   PrintBold, PrintSized, OrientCode (the orientation, 0 the printer's own, 1 portrait,
//   2 landscape), MarginUnit, Margins (the default margins, 1 top to 4 left) and PrintDataSize;
//   the grid lines are GridLineFlags();
// - what the chart drawing reads while it prints (drawingState()): the margins of the page now
//   printed (sngPrintMargins), the printer's unprintable strips (sngPrinterOffsets), the black
//   and white flag that follows PrintBlackWhite, and the page grid (intMultiRows, intMultiCols,
//   intMultiRow, intMultiCol);
// - the job's own fields below, which live only while the program runs.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

// The jobs of the print-job runner, by number.
inline constexpr Integer kPrintJobChart = 0;
inline constexpr Integer kPrintJobScatterPlot = 1;
inline constexpr Integer kPrintJobDataTable = 2;
inline constexpr Integer kPrintJobMultiplePages = 3;
inline constexpr Integer kPrintJobHistogram = 4;
inline constexpr Integer kPrintJobSeveralCharts = 5;  // not printable: the runner says so

// The orientations of a printer.
inline constexpr Integer kPrinterOwnOrientation = 0;
inline constexpr Integer kPortrait = 1;
inline constexpr Integer kLandscape = 2;

struct PrintSettings {
    Integer PrintJobType = kPrintJobChart;
    // Charts with a lower part: 0 prints the upper chart, 1 the lower.
    Integer intPrintChartPart = 0;
    // Both parts as two drawings on each page, one under the other.
    bool blnPrintBothCharts = false;
    // Both parts in one drawing, as the chart window shows them together.
    bool blnPrintChartsTogether = false;
    // Two partitions on each page.
    bool blnTwoPartitionsPerPage = false;
    // Job 0: the partitions to print, one digit "1" to "6" each, in printing order. Job 4: the
    // histogram's options as a number (1 the plotted points, 2 classes, 4 the normal curve).
    std::string strPrintSelection;
};

PrintSettings& printSettings();
void resetPrintSettings();

// The page grid of the chart drawing back to one cell: every single-chart job prints so.
void ResetPageGrid();

// intPrintBlackWhite: 1 prints in black and white, 0 in colour. Setting it keeps the drawing's
// own flag in step; any value that is not 0 is held as 1.
Integer PrintBlackWhite();
void SetPrintBlackWhite(Integer value);

}  // namespace vg
