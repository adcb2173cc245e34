// What start-up, the command line, the batch run and the shut-down chain ask of the subsystems
// built beside them (opening and saving charts, web pages, the clipboard, the recent files).
// What they ask of the windows goes through the window ports. The program passes its host;
// tests pass a fake, so that every decision runs headless.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

class AppHost {
public:
    virtual ~AppHost() = default;

    // ---- Charts --------------------------------------------------------------------
    // OpenChartFile into the working chart (by default the File menu's open: read, complete,
    // recalculate, the recent files and the update on opening); success is lngErrorCode 0.
    // warnings receives the later-version bits.
    virtual void OpenChartFile(const std::string& path, Integer& warnings, bool showWarnings, bool fileNotChanged,
                               bool noWarning);
    // SaveChart of the working chart into path, as File > Save writes it; success is
    // lngErrorCode 0.
    virtual void SaveChart(const std::string& path);
    // MakeWeb for the working chart; true when it failed or was cancelled. What it made may
    // still be being written when it returns: the run waits for it with EndWebOutput.
    virtual bool MakeWeb(bool onlyMicroCharts, const std::string& folder) = 0;
    // Waits for what the MakeWeb calls of the run are still writing; true when some of it failed.
    virtual bool EndWebOutput() { return false; }
    // Whether point i of the data chart has a plotted value, and the value (the drawing's
    // HasPlottedValue and GetPlottedValue). By default by chart type: sub-group charts RDataI
    // and the mean RData(2i), p and u charts PGVI and GV, cusum charts XDataI and GV, the
    // others XDataI and XData.
    virtual bool HasPlottedValue(Long point);
    virtual double GetPlottedValue(Long point);
    // Whether a line is the first line of a chart file (a save signature).
    virtual bool IsChartFileSignature(const std::string& line);
    // The micro chart title kept in the working chart's add-on data (value 1 of "MiscVarsVG").
    virtual std::string GetMicrochartTitle();
    virtual void SetMicrochartTitle(const std::string& title);

    // ---- The desktop -------------------------------------------------------------
    // The clipboard's text; nothing when it cannot be read (why says what failed).
    virtual std::optional<std::string> ClipboardText(std::string& why) = 0;
    // Puts text on the clipboard so that it stays there after the program ends.
    virtual bool SetClipboardText(const std::string& text, std::string& why) = 0;

    // ---- The recent files -----------------------------------------------------------
    // Reads the recent files from the settings (by default into the File menu's list).
    virtual void LoadRecentFiles();
};

}  // namespace vg
