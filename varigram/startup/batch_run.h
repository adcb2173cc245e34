// The batch run at the end of start-up: web pages, saving and clipboard rows for the chart
// that the command line opened or for every chart of a list file, with the result written
// for the caller.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/startup/app_host.h"

namespace vg {

struct AppState;

// ---- The list file ---------------------------------------------------------------

struct ListEntry {
    std::string path;
    std::string title;  // the second field, used with "MicroChartTitle1stTABWithFilename"
};

// The longest file name a chart line can give: the longest path the system opens, without the
// NUL that ends it.
inline constexpr std::size_t kLongestListPath = 4095;
// The longest line a list can hold: a chart line with the longest file name, its TAB and a title
// as long. A longer line is longer than any path can be.
inline constexpr std::size_t kLongestListLine = 2 * (kLongestListPath + 1);

struct BatchList {
    bool read = false;               // the file could be read
    bool isListFile = false;         // it has a result-key line and is no chart file
    bool noUpdate = false;           // "NoUpdate"
    bool titleFromList = false;      // "MicroChartTitle1stTABWithFilename"
    bool openOnly = false;           // "OnlyOpen"
    std::string extraOptionText;     // what follows the third option field
    std::string resultKey;           // the result-key line
    std::vector<ListEntry> entries;  // one per further line, empty lines included
    // Lines that no list line can be (longer than kLongestListLine, holding a NUL, or naming a
    // chart longer than kLongestListPath): a list with any is refused, and is no list file. How
    // many, and the number (from 1) of the first. resultKey is then the result-key line when it
    // is not one of them.
    std::size_t refusedLines = 0;
    std::size_t firstRefusedLine = 0;
};

// Reads a list file (with an option line first when withOptionLine); lines may end in
// CR LF, LF or CR, and the last one needs no line end. The encoding as DecodeListText reads it.
// A file of any size is read in memory bounded by its lines: a line too long is not kept.
BatchList ReadBatchList(const std::string& path, bool withOptionLine, AppHost& host);
// The same from a stream, read pieceBytes at a time.
BatchList ReadBatchList(std::istream& in, bool withOptionLine, AppHost& host, std::size_t pieceBytes);
BatchList ParseBatchList(const std::string& text, bool withOptionLine, AppHost& host);

// The list's bytes as UTF-8: UTF-16 (either byte order) when they begin with its byte-order
// mark; else, with a UTF-8 byte-order mark taken off, kept when they are valid UTF-8 and read
// as Windows-1252 when they are not.
std::string DecodeListText(const std::string& bytes);

// Why a list with refused lines is refused: the first of them, and how many more there are.
std::string RefusedLinesText(const BatchList& list);

// Whether at least one chart line of the list names a chart file (a readable file whose first
// line is a save signature): only such a list is the caller's, and is deleted after its run.
bool ListNamesChartFiles(const BatchList& list, AppHost& host);

// The settings key of a run's result: "MultiJpegCancelOrError" and the result-key line.
std::string ResultKey(const std::string& resultKeyLine);

// ---- The clipboard table ---------------------------------------------------------

// The header row, every field followed by a TAB, ending in CR LF.
std::string ClipboardHeaderRow();
// The row of the working chart: path, file name, main title, then the last point with a
// plotted value (searched from GVMax down): its number from 1, axis label, value and the
// visible LCL, centre line and UCL; point number 0 and empty fields when none has one.
std::string ClipboardChartRow(AppHost& host);

// ---- The run ----------------------------------------------------------------------

// What the run did, for the caller and the exit code.
struct BatchOutcome {
    bool ran = false;     // there was batch work to do
    bool failed = false;  // a chart, save, web page or clipboard step failed
    bool cancelled = false;
    std::string result;            // "ok", "cancelled", "error", or "" without a list file
    bool resultNotStored = false;  // the result could not be written to the settings (failed is set)
    bool listDeleted = false;
};

// Runs the batch work that the request fields ask for. True when the program is to end
// now (an unattended run); the outcome of the last run is kept in lastBatchOutcome().
bool RunBatch(AppHost& host, AppState& state);
const BatchOutcome& lastBatchOutcome();

// The caption of the progress window for the request.
std::string ProgressCaption(bool makeWebPages, bool onlyMicroCharts, bool saveCharts, bool addToClipboard);

// Touches a file: reads its first byte and writes it back, so that only the modification
// time changes. False when the file could not be opened, read or written.
bool TouchFile(const std::string& path);

}  // namespace vg
