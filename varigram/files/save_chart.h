// Saving the working chart as a chart file of save version 1.08.
#pragma once

#include <string>

#include "varigram/model/working_chart.h"

namespace vg {

// SaveChart: writes the chart to fname. The new file is written beside the old one and
// renamed over it once complete, so a failed save leaves the old file whole. The outcome is
// in lngErrorCode (0 written, else the error number, whose SaveFailureMessage is shown). Changes
// nothing in the chart but the modification date (not on an autosave) and the relative
// paths carried over from fileNameForRelativePaths (the name the chart had before; empty:
// no change). A save that is not an autosave enters fname in the recent-files list once
// the file is written.
void SaveChart(WorkingChart& chart, const std::string& fname, bool doingAutosave,
               const std::string& fileNameForRelativePaths);
void SaveChart(const std::string& fname, bool doingAutosave, const std::string& fileNameForRelativePaths);

// The writer's options of a save: the program's split notice flag, the external-data services
// and the boxes of its notices.
struct ChartWriteOptions;
ChartWriteOptions ChartSaveOptions(bool doingAutosave, const std::string& fileNameForRelativePaths);

// The message of a save that failed: the file, then the error's description.
std::string SaveFailureMessage(const std::string& fname, const std::string& description);

// File > Save and Save As once the name is known: SaveChart, and only when the file was
// written does the chart take fname as a name the user gave and lose its changed flag. A
// failed save leaves the name, the flag, the relative links and lngErrorCode for the caller to
// act on.
void SaveChartUnderName(WorkingChart& chart, const std::string& fname, const std::string& earlierName);

}  // namespace vg
