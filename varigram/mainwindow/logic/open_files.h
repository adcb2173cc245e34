// Opening chart files as charts of the user's own, each in a chart slot of its own: one file by
// name (File > Open, the recent files, a second start's hand-over) and the files dropped on the
// main window.
#pragma once

#include <string>
#include <vector>

namespace vg {

// Opens one chart file into a new slot and makes it the current chart; a single untouched new
// chart gives its slot up to it. When the file cannot be read (the reason has been shown) the
// chart shown before stays. The outcome is in lngErrorCode. callSetup sets the main window up
// for the chart at the end; callers that open several files set it up once after the last.
void OpenChartFileByName(const std::string& fileName, bool callSetup);

// Whether a dropped file is opened as a chart: its name ends in ".vgc" or ".spc", in any case.
bool IsDroppedChartFile(const std::string& fileName);

// The files dropped on the grid or the side graph, in the order given: the chart files are
// opened, the window is set up once, and one message names every file that was not opened.
void OpenDroppedFiles(const std::vector<std::string>& fileNames);

// The message's first line.
extern const char* const kDroppedFilesNotOpened;

// The question that offers charts kept while an add-on ran: the add-on, the charts, and what
// Yes and No do.
struct KeptChartSet;
std::string KeptChartsQuestion(const KeptChartSet& set);
// Opens the kept charts, each into a slot of its own, under the name it had and changed, so that
// the user saves it; the last one opened is shown. The set's folder goes once every chart is
// open; a chart that cannot be read has been told and stays kept.
void OpenKeptCharts(const KeptChartSet& set);
// At the start of a run that someone sees: the charts of each run that ended while an add-on ran
// are offered; Yes opens them, No keeps them for the next start.
void OfferKeptCharts();

// Makes the undo history the current chart's: when it belongs to another chart it is started
// again, empty.
void KeepUndoHistoryWithCurrentChart();

}  // namespace vg
