// Reading a chart file into the working chart, and opening one as a chart of the user's:
// the already-open check, the messages of a failed read, the recent-files entry, the
// notices on older and later files and the external-data update on opening.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// ---- Reading ------------------------------------------------------------------------

// ReadChartFile: reads the file into the chart, completes it and recalculates it. The
// outcome is in lngErrorCode (0 read, -1 already open or not a chart file of a known save
// version, else the error number) and in warnings (bits 1, 2 and 4; left as they were when
// the file is already open or the read failed). Every failure is reported in a message box
// that names the file, unless its caller tells it (ChartReadFailureForCaller). The chart is
// replaced only by a complete read: on any failure it stays as it was.
void ReadChartFile(WorkingChart& chart, const std::string& fileName, Integer& warnings);
void ReadChartFile(const std::string& fileName, Integer& warnings);

// While one lives, a read of its file that fails is not told by ReadChartFile: the message that
// ReadChartFile would show is kept for the caller, who tells the failure once, in a message of its
// own that holds it (a run of the command line names the file it could not load and why). Reads of
// other files on the way (a template) are told as ever. A scope begun inside another for the same
// file keeps the message for the inner caller.
class ChartReadFailureForCaller {
public:
    explicit ChartReadFailureForCaller(std::string fileName);
    ~ChartReadFailureForCaller();
    ChartReadFailureForCaller(const ChartReadFailureForCaller&) = delete;
    ChartReadFailureForCaller& operator=(const ChartReadFailureForCaller&) = delete;

    // The message of the read that failed; empty when none did.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// Why the file cannot be read as a chart, in the words ReadChartFile would show ("<file>:",
// CR LF and the reason: not found, no permission, not a chart file of a known save version, a
// damaged block), or nothing when it reads. Nothing is shown, and no chart changes.
std::optional<std::string> ChartFileReadFailure(const std::string& fileName);

// The chart slot that holds the file as a chart of its own, or -1. Every slot that holds a
// chart is looked at, slot 0 included; names are compared as the file system compares them
// (exactly, and also once both are resolved to their real paths).
Integer SlotHoldingFile(const std::string& fileName);

// The default template of new charts (chartFileSettings().strTemplate) read into the working
// chart that has just been given a new chart's defaults. A template that cannot be opened or
// read is told as "Unable to load in template:" and its name, the chart gets the defaults
// (again, after a failed read) and the template is not used for the rest of the run.
void ReadNewChartTemplate();

// A template that the data wizard names, read into the chart (unlocked) while the default
// template is set aside, so that the read applies no template of its own. One that cannot be
// read is told as "Unable to load in template:" and its name, and the chart gets the defaults.
// False then; lngErrorCode is 0 either way.
bool ReadTemplateIntoChart(WorkingChart& chart, const std::string& fileName);

// ---- Opening ------------------------------------------------------------------------

// OpenChartFile: ReadChartFile under the hourglass and the main window's busy flag, then
// the recent-files entry, the later-version notice (showWarnings; notChanged adds that the
// file will not be changed; quiet drops the notice and the update) and the external-data
// update on opening.
void OpenChartFile(const std::string& fileName, Integer& warnings, bool showWarnings, bool notChanged, bool quiet);

// The later-version notice for the warning bits.
std::string LaterVersionNotice(Integer warnings, bool notChanged);

// ShowOldVersionNotice: the notice for files of save versions 1.03 and 1.05.
void ShowOldVersionNotice();
extern const char* const kOldVersionNotice;

// GetChartFileFilter: the file-type filter of the chart-file dialogs, "Name|patterns|...".
std::string GetChartFileFilter();

}  // namespace vg
