// Reading a chart file of any of the five save versions into a chart: the signature, the
// keyword line, the header and every keyword block. The outcome is a typed result with the
// message to show; nothing is shown from here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/chartfile/chart_file_format.h"
#include "varigram/chartfile/legacy_values.h"
#include "varigram/model/working_chart.h"

namespace vg {

// ---- Values handed to the completion step -----------------------------------------

struct ChartReadContext {
    SaveVersion version = SaveVersion::v108;
    std::string keywordLine;  // empty before 1.08
    // -1 for each block whose keyword the keyword line lacks (all of them before 1.08).
    BoundedArray<Integer> MissingBlockFlags{0, kMissingBlockFlagUpper};
    Integer blnAllScalesAuto = 0;
    LegacyChartValues legacy;
    Integer blnLegacyRealSDCapab = 0;
    Integer blnStatsCalcChanged = 0;
    Integer blnDataPointChanged = 0;

    bool blockMissing(int block) const { return MissingBlockFlags[block] != 0; }
};

// ---- Outcome ----------------------------------------------------------------------

// A message the read or the write asks to show: prompt, message-box buttons, title.
struct ChartFileMessage {
    std::string prompt;
    int buttons = 0;
    std::string title;
};

enum class ChartReadStatus {
    read,          // the chart was read (lngErrorCode 0)
    notChartFile,  // line 1 is none of the five signatures (lngErrorCode -1)
    failed,        // reading failed (lngErrorCode the error number)
};

struct ChartReadResult {
    ChartReadStatus status = ChartReadStatus::failed;
    Long errorNumber = 0;     // for lngErrorCode: 0, -1 or the error number
    std::string description;  // the error's description and the step where it arose
    // The file name, ":", CR LF and the description; for an unaccepted signature a notice
    // that the file is not a chart file of a known save version (the caller decides).
    std::string message;
    // Warning bits: 1 statistics and 2 points computed differently by a later version,
    // 4 more in the file than this reader knows. Set on a read and on notChartFile.
    Integer warnings = 0;
    // A 1.03 or 1.05 file: the old-version notice is due (also when the read failed later).
    bool oldVersionNotice = false;
    // Messages that arose while reading went on (more than 30 add-on slots).
    std::vector<ChartFileMessage> notices;
    ChartReadContext context;
};

// ---- Reading ----------------------------------------------------------------------

struct ChartReadOptions {
    // Resets the chart to a new chart's defaults once the signature is accepted; without
    // one the chart becomes an empty WorkingChart.
    std::function<void(WorkingChart&)> newChartDefaults;
    // The completion step: runs after the last block, inside the same error handling.
    std::function<void(WorkingChart&, const ChartReadContext&)> complete;
    // Called with each notice as it arises (it is collected in the result as well).
    std::function<void(const ChartFileMessage&)> showMessage;
};

// Reads the bytes of a chart file named fileName into the chart. On success the chart
// holds what the file gave (completed when a completion step is given), with
// strVarigramFileName = fileName, blnVarigramFileNameSetByUser and blnChartChanged false.
// On notChartFile the chart is untouched; on failed it holds what was read.
ChartReadResult ParseChartFile(std::string_view bytes, const std::string& fileName, WorkingChart& chart,
                               const ChartReadOptions& options = {});

// Reads the file from disk and parses it. A missing file fails with error 53 ("File not
// found"); a folder, anything else that is not a plain file, or a file that cannot be opened
// with error 75 ("Path/File access error", the reason after it); a failed read with error 57.
ChartReadResult LoadChartFile(const std::string& fileName, WorkingChart& chart, const ChartReadOptions& options = {});

}  // namespace vg
