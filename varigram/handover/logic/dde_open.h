// Opening a file that a second start handed over: a file that cannot be read as a chart is
// told and changes nothing; otherwise the chart window is closed first, a chart
// that is already open (its exact path) is switched to, any other file is opened into a new
// chart slot as File > Open does, and "/m " in front of the name, or Tallyboard's
// "ViewMaximised", asks for the chart window maximised afterwards.
#pragma once

#include <string>

namespace vg {

// What the open asks of the main window beyond the window ports.
class DdeOpenWindow {
public:
    virtual ~DdeOpenWindow() = default;
    virtual bool ChartWindowOpen() = 0;
    // Closes the chart window so that its closing does not re-show the main window's own view
    // (the main window's "cmdmax" tag reads "ddeopen" meanwhile).
    virtual void CloseChartWindowForOpen() = 0;
    // File > Open's reading of the file into the working chart; success is lngErrorCode 0.
    virtual void OpenChartFile(const std::string& fileName) = 0;
    // The chart tabs take clicks again after a switch to an open chart.
    virtual void EnableChartTabs() = 0;
    // Notes now as the time of the user's last action.
    virtual void RecordUserAction() = 0;
    // Asks the main window for a deferred command ("cmdmax": the chart window, maximised).
    virtual void DoNow(const std::string& word) = 0;
};

// The deferred command that opens the chart window maximised.
inline constexpr const char* kMaximiseChartWindowCommand = "cmdmax";

// What one hand-over did, for the caller and for tests.
struct DdeOpenResult {
    enum class Outcome { nothing, switched, opened, failed, noFreeSlot };
    Outcome outcome = Outcome::nothing;
    int slot = -1;          // the slot now current after a switch or an open
    bool maximise = false;  // the chart window was asked for, maximised
};

// A queued entry taken apart: the file name, and whether "/m " (any case) stood in front of it.
struct HandedEntry {
    bool maximise = false;
    std::string fileName;
};
HandedEntry SplitHandedEntry(const std::string& entry);

// cmdDDEOpen_Click for one queued entry: a file name, possibly with "/m " in front.
DdeOpenResult OpenHandedOverFile(const std::string& entry, DdeOpenWindow& window);

}  // namespace vg
