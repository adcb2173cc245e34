// SaveChart over the chart-file writer, which builds the file in memory and puts it in
// place in one step.
#include "varigram/files/save_chart.h"

#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/recent_files.h"
#include "varigram/model/core_state.h"

namespace vg {

std::string SaveFailureMessage(const std::string& fname, const std::string& description) {
    // The error alone ("Disk full") would not say which of the charts, or of their autosave
    // copies, could not be written.
    return "Unable to save the file:\r\n" + fname + "\r\n\r\n" + description;
}

ChartWriteOptions ChartSaveOptions(bool doingAutosave, const std::string& fileNameForRelativePaths) {
    const FileCommandServices& services = fileCommandServices();
    ChartWriteOptions options;
    options.doingAutosave = doingAutosave;
    options.fileNameForRelativePaths = fileNameForRelativePaths;
    options.mentionedTooManySplits = chartFileSettings().blnMentionedTooManySplits;
    if (services.isExDataSlicingUsed) options.isExDataSlicingUsed = services.isExDataSlicingUsed;
    if (services.readCyclicAddOnInfo) options.readCyclicAddOnInfo = services.readCyclicAddOnInfo;
    options.showMessage = [](const ChartFileMessage& m) { ShowFileMessage(m.prompt, m.buttons, m.title); };
    return options;
}

void SaveChart(WorkingChart& chart, const std::string& fname, bool doingAutosave,
               const std::string& fileNameForRelativePaths) {
    CoreState& core = coreState();
    ChartFileSettings& settings = chartFileSettings();
    core.lngErrorCode = 0;

    const ChartWriteOptions options = ChartSaveOptions(doingAutosave, fileNameForRelativePaths);
    const ChartWriteResult result = WriteChartFile(fname, chart, options);
    if (result.tooManySplitsNoticeShown) settings.blnMentionedTooManySplits = true;
    if (result.errorNumber != 0) {
        core.lngErrorCode = result.errorNumber;
        ShowFileMessage(SaveFailureMessage(fname, result.description), kBoxExclamation);
        return;
    }
    // Entered only now: a failed save leaves no entry for a file that was not written.
    if (!doingAutosave) AddToRecentFiles(fname);
}

void SaveChart(const std::string& fname, bool doingAutosave, const std::string& fileNameForRelativePaths) {
    SaveChart(workingChart(), fname, doingAutosave, fileNameForRelativePaths);
}

void SaveChartUnderName(WorkingChart& chart, const std::string& fname, const std::string& earlierName) {
    // The save carries relative links over to fname's folder; a chart that keeps its old name
    // keeps them as they were.
    const std::string dataFile = chart.ExDataFileName;
    const std::string hyperlink = chart.strUserHyperlink;
    SaveChart(chart, fname, false, earlierName);
    if (coreState().lngErrorCode != 0) {
        chart.ExDataFileName = dataFile;
        chart.strUserHyperlink = hyperlink;
        return;
    }
    chart.strVarigramFileName = fname;
    chart.blnVarigramFileNameSetByUser = true;
    chart.blnChartChanged = false;
}

}  // namespace vg
