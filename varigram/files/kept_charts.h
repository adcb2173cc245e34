// The changed charts kept while an add-on runs. An add-on runs inside the program, and one that
// crashes, never returns or ends the process takes the program down with it; so before control
// passes into one, every changed open chart is written, as a save would write it, into a folder
// of this run's own. The copies go when the add-on returns. A run that ended while they were
// kept leaves them: the next start offers them, and a program that the user quits because an
// add-on hangs saves them over their files.
//
// The folder is <data home>/varigram/kept charts/<process>-<letters>, held in use by its run for
// as long as the run lives, so that a running copy's charts are never taken for those of a run
// that ended. Each chart is three files: "<n>.vgc" the chart, "<n>.file" the chart's own file
// (empty for a chart never saved) and "<n>.shown" the name its tab shows; "add-on" names the
// add-on that ran.
#pragma once

#include <string>
#include <vector>

namespace vg {

struct KeptChart {
    std::string copy;       // the kept chart file
    std::string fileName;   // the chart's own file; empty for a chart never saved
    std::string shownName;  // the chart's name as the program showed it
};

struct KeptChartSet {
    std::string folder;
    std::string addOn;  // the add-on that ran while they were kept
    std::vector<KeptChart> charts;
};

// ---- While an add-on runs (the thread that owns the charts) ---------------------------

// Keeps a copy of each changed open chart (the working chart as it is now, the other slots as
// they hold them), in place of the copies kept before. Changes no chart. "" when every copy was
// written, else why one was not (the copies written are kept all the same).
std::string KeepChangedCharts(const std::string& addOn);
// The add-on has returned: the copies go.
void ForgetKeptCharts();
// This run's folder; "" before the first copy.
std::string KeptChartsFolder();

// ---- Files only: for any thread ------------------------------------------------------

// The charts kept in a folder, in the order they were kept.
KeptChartSet ReadKeptCharts(const std::string& folder);
// Writes each kept chart that has a file of its own over that file, as a save would have, and
// lets its copy go; a chart never saved stays kept for the next start. What could not be saved,
// a line each ("<file>: <why>").
std::vector<std::string> SaveKeptChartsToTheirFiles(const std::string& folder);

// ---- The next start ---------------------------------------------------------------------

// The charts that runs which have ended kept; the folders of ended runs that kept nothing go.
std::vector<KeptChartSet> KeptChartsOfEndedRuns();
// A kept chart's files go (it has been opened).
void ForgetKeptChart(const KeptChart& chart);

}  // namespace vg
