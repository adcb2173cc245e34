// Writing a chart as a chart file of save version 1.08: the signature, the keyword line,
// the header and the blocks whose keywords the line holds. The file is built in memory and
// replaces the old one only when it is complete.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/model/working_chart.h"

namespace vg {

struct ChartWriteOptions {
    // -1 in the callers' terms: an autosave keeps the modification date and the split notice quiet.
    bool doingAutosave = false;
    // The file against whose folder the chart's relative paths were made (the chart's
    // previous file name), or empty when they need no change.
    std::string fileNameForRelativePaths;
    // The main window's flag: the notice on more than 20 splits has been seen.
    bool mentionedTooManySplits = false;
    // The present date and time; by default the clock's local time to the second.
    std::function<Date()> now;
    // IsExDataSlicingUsed of the external-data link. By default no data-wizard component
    // can be made: a chart without advanced handling has its three advanced strings emptied
    // and the answer is false.
    std::function<bool(WorkingChart&)> isExDataSlicingUsed;
    // ReadCyclicAddOnInfo of the chart; 0 by default.
    std::function<Integer(const WorkingChart&)> readCyclicAddOnInfo;
    // Called with each notice as it arises (it is collected in the result as well).
    std::function<void(const ChartFileMessage&)> showMessage;
};

struct ChartWriteResult {
    Long errorNumber = 0;     // for lngErrorCode: 0 written, else the error number
    std::string description;  // the error's description and the step where it arose
    std::vector<ChartFileMessage> notices;
    // The notice on more than 20 splits was shown: the caller sets its flag.
    bool tooManySplitsNoticeShown = false;
};

// The bytes of the chart file for fname. Changes the chart as a save does (XV, the
// modification date, relative paths carried over, the advanced link strings); raises the
// BasicError that ends the save.
std::string FormatChartFile(WorkingChart& chart, const std::string& fname, const ChartWriteOptions& options,
                            ChartWriteResult& result);

// Builds the file and puts it in place of fname (ReplaceChartFile: a temporary file in the
// same folder, renamed over the old one), so that a failure leaves the old file as it was.
ChartWriteResult WriteChartFile(const std::string& fname, WorkingChart& chart, const ChartWriteOptions& options = {});

// The present local date and time to the second, as a date value.
Date CurrentDateTime();

}  // namespace vg
