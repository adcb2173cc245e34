// The program's command line: switches are whole arguments, matched without regard to
// letter case, so that a path such as "/home/u/save plan.vgc" is a file name and never a
// switch; the other arguments, joined by blanks, are the chart file's name.
#pragma once

#include <string>
#include <vector>

namespace vg {

// ---- The entry's pre-scan --------------------------------------------------------

struct EntryScan {
    bool checkVersion = false;   // "/checkversion": record the installation and end
    bool batchSwitch = false;    // a web, save, list or clipboard switch: no hand-over, no splash
    bool webOutput = false;      // "/jpeg", "/htm" or "/onlymicrocharts": the run draws charts
    bool forceHandOver = false;  // "/dde" as the first argument
    // What goes to a running copy: the arguments without a leading "/dde".
    std::vector<std::string> handOverArguments;
};

EntryScan ScanCommandLine(const std::vector<std::string>& arguments);

// Whether a hand-over to a running copy is due: forced by "/dde", else when another copy
// runs, no batch switch is given and "MultiInstanceUse" is 0 or not a whole number.
bool HandOverDue(const EntryScan& scan, bool anotherCopyRunning, const std::string& multiInstanceUse);

// ---- The full command line -------------------------------------------------------

// The command-line request fields of the main window.
struct CommandLineRequest {
    bool blnMakeWebPages = false;
    bool blnOnlyMicroCharts = false;
    bool blnSaveCharts = false;
    bool blnAddToClipboard = false;
    std::string strMultiOpenListFile;
    bool blnMultiOpenInfo = false;
    bool blnEndAfterCommandLine = false;
    bool blnEndingAfterCommandLine = false;
    bool blnMaximiseChartWindow = false;
    // A list file was named but could not be read (its run then reports "error").
    bool blnListFileUnreadable = false;
    // The chart named on the command line could not be opened (or the name could not be
    // taken from it): a batch run for that chart has failed.
    bool blnCommandLineFileFailed = false;
};

struct ParsedCommandLine {
    enum class Outcome {
        startTemplate,   // nothing to open ("/ignore", or no arguments at all)
        obsoleteDir,     // "/dir:...": nothing is opened
        unmatchedQuote,  // a name that opens a double quote and never closes it
        fileName,        // fileName names the file (a chart, or a list with listFile)
    };
    Outcome outcome = Outcome::startTemplate;
    bool maximise = false;  // "/m"
    bool makeWebPages = false;
    bool onlyMicroCharts = false;
    bool saveCharts = false;
    bool listFile = false;
    bool multiOpenInfo = false;
    bool addToClipboard = false;
    std::string fileName;  // may be empty when only switches were given
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The file name as the program started in workingFolder means it: a relative name joined to
// that folder, an absolute one (or any name when the folder is not known) as it is. The web
// output names its pages and images after the chart's full path, so a chart named relative to
// the folder it was started in must be known by its full path from the start.
std::string AbsoluteCommandLineName(const std::string& name, const std::string& workingFolder);

// Whether any argument asks for unattended work (web pages, saving, a list, the clipboard).
bool HasBatchSwitch(const std::vector<std::string>& arguments);

// The messages of the command line.
inline constexpr const char* kObsoleteDirMessage = "Update Varigram file link, contains obsolete /dir:";
inline constexpr const char* kUnmatchedQuoteMessage = "Only first quotation mark found in command line";
// In place of the file's name when the command line held only switches.
inline constexpr const char* kNoFileNamedText = "(No file name was given after the switches.)";

}  // namespace vg
