// The batch run counts every failure (charts that cannot be read, saves, web pages, the
// clipboard), so that "ok" means that everything asked for was done; the list file is
// deleted only when it is one, and unattended runs answer their own error boxes and go on.
#include "varigram/startup/batch_run.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/cp1252.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "runtime/utf8.h"
#include "shared/paths/relative_paths.h"
#include "varigram/addons/call/symbols_from_addon.h"
#include "varigram/chartfile/chart_file_format.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/open_chart.h"
#include "varigram/files/recent_files.h"
#include "varigram/files/save_chart.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/startup/startup.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"

namespace vg {

namespace {

BatchOutcome& outcome() {
    static BatchOutcome o;
    return o;
}

}  // namespace

// ---- AppHost defaults ----------------------------------------------------------------

// The data chart's plotted value by chart type, as the drawing plots it: sub-group means,
// p, u and cusum values, or the values themselves.
bool AppHost::HasPlottedValue(Long point) {
    const WorkingChart& c = workingChart();
    if (point < 0 || point > c.GVMax) return false;
    switch (c.CType) {
        case chart_type::kSubgroup: return c.RDataI.contains(point) && c.RDataI[point] != 0;
        case chart_type::kP:
        case chart_type::kU: return c.PGVI.contains(point) && c.PGVI[point] != 0;
        default: return c.XDataI.contains(point) && c.XDataI[point] != 0;
    }
}

double AppHost::GetPlottedValue(Long point) {
    const WorkingChart& c = workingChart();
    switch (c.CType) {
        case chart_type::kSubgroup: return c.RData[2 * point];
        case chart_type::kP:
        case chart_type::kU:
        case chart_type::kCusum: return c.GV[point];
        default: return c.XData[point];
    }
}

void AppHost::OpenChartFile(const std::string& path, Integer& warnings, bool showWarnings, bool fileNotChanged,
                            bool noWarning) {
    vg::OpenChartFile(path, warnings, showWarnings, fileNotChanged, noWarning);
}

void AppHost::SaveChart(const std::string& path) { vg::SaveChart(path, false, ""); }

void AppHost::LoadRecentFiles() { vg::LoadRecentFiles(); }

std::string AppHost::GetMicrochartTitle() { return vg::GetMicrochartTitle(); }

void AppHost::SetMicrochartTitle(const std::string& title) { vg::SetMicrochartTitle(title); }

// A known save signature, or one of a later version that this one cannot read: both are chart
// files, never lists.
bool AppHost::IsChartFileSignature(const std::string& line) {
    return SaveVersionFromSignature(line).has_value() ||
           line.find("(C) SELVO CONSULTANCY, SAVE VERSION ") != std::string::npos;
}

// ---- The list file -------------------------------------------------------------------

std::string ResultKey(const std::string& resultKeyLine) { return "MultiJpegCancelOrError" + resultKeyLine; }

namespace {

// A line of a list as read: one longer than any list line can be is not kept, only marked.
struct ListLine {
    std::string text;
    bool tooLong = false;
};

// Splits text fed in pieces into lines on CR LF, LF or CR; a last line without an end counts,
// an empty tail does not. A line keeps at most kLongestListLine bytes: a longer one is marked
// and the rest of it passed over, so that a file of any size is read in bounded memory.
class ListLineSplitter {
public:
    void feed(std::string_view text) {
        std::size_t at = 0;
        if (afterCr_ && !text.empty()) {
            afterCr_ = false;
            if (text.front() == '\n') at = 1;
        }
        while (at < text.size()) {
            const std::size_t end = text.find_first_of("\r\n", at);
            append(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
            if (end == std::string_view::npos) return;
            endLine();
            at = end + 1;
            if (text[end] == '\r') {
                if (at == text.size()) {
                    afterCr_ = true;
                } else if (text[at] == '\n') {
                    ++at;
                }
            }
        }
    }
    std::vector<ListLine> finish() {
        if (!line_.text.empty() || line_.tooLong) endLine();
        return std::move(lines_);
    }

private:
    void append(std::string_view part) {
        if (line_.tooLong) return;
        if (line_.text.size() + part.size() > kLongestListLine) {
            line_.text.clear();
            line_.text.shrink_to_fit();
            line_.tooLong = true;
            return;
        }
        line_.text.append(part);
    }
    void endLine() {
        lines_.push_back(std::move(line_));
        line_ = ListLine{};
    }

    std::vector<ListLine> lines_;
    ListLine line_;
    bool afterCr_ = false;
};

bool equalNoCase(const std::string& a, const char* b) { return LCase(a) == LCase(b); }

// A line that no list line can be: too long to be read, holding a NUL (which no file name can
// hold, and which would cut the name the file is opened by short), or, for a chart line, a file
// name longer than any path.
bool refusedLine(const ListLine& line, bool chartLine) {
    if (line.tooLong || line.text.find('\0') != std::string::npos) return true;
    return chartLine && line.text.substr(0, line.text.find('\t')).size() > kLongestListPath;
}

BatchList parseListLines(const std::vector<ListLine>& lines, bool withOptionLine, AppHost& host) {
    BatchList list;
    list.read = true;
    const size_t keyLine = withOptionLine ? 1 : 0;
    if (withOptionLine && !lines.empty()) {
        std::string options = lines.front().text;
        const char* keywords[] = {"NoUpdate", "MicroChartTitle1stTABWithFilename", "OnlyOpen"};
        bool* flags[] = {&list.noUpdate, &list.titleFromList, &list.openOnly};
        for (int i = 0; i < 3; ++i) *flags[i] = equalNoCase(GetDelimitedField(options), keywords[i]);
        list.extraOptionText = options;
        if (host.IsChartFileSignature(lines.front().text)) return list;
    }
    if (keyLine >= lines.size() || host.IsChartFileSignature(lines[keyLine].text)) return list;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!refusedLine(lines[i], i > keyLine)) continue;
        if (list.refusedLines++ == 0) list.firstRefusedLine = i + 1;
    }
    // A refused list's result goes under its result-key line, unless that line is refused too.
    if (!refusedLine(lines[keyLine], false)) list.resultKey = lines[keyLine].text;
    if (list.refusedLines > 0) return list;
    list.entries.reserve(lines.size() - keyLine - 1);
    for (std::size_t next = keyLine + 1; next < lines.size(); ++next) {
        std::string line = lines[next].text;
        ListEntry entry;
        entry.path = GetDelimitedField(line);
        if (list.titleFromList) entry.title = GetDelimitedField(line);
        list.entries.push_back(std::move(entry));
    }
    // A result-key line without chart lines is a list with nothing to do.
    list.isListFile = true;
    return list;
}

// UTF-16 text after its byte-order mark, as UTF-8. A surrogate without its partner and a last
// odd byte become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? char32_t{0xFFFD} : unit);
    }
    if (i < bytes.size()) appendUtf8(out, 0xFFFD);
    return out;
}

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool validUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const Utf8Char c = decodeUtf8(text, at);
        if (!c.valid) return false;
        at += c.length;
    }
    return true;
}

// A list's bytes, given in pieces, as text: UTF-16 after its byte-order mark becomes UTF-8 (a
// piece that ends inside a character keeps its start for the next); other bytes lose a UTF-8
// mark and stay as they are, to be read as UTF-8 or Windows-1252 once all are seen.
class ListTextDecoder {
public:
    std::string decode(std::string_view bytes, bool atEnd) {
        if (!begun_) {
            held_.append(bytes);
            // The longest mark has three bytes: a shorter start waits for more.
            if (held_.size() < 3 && !atEnd) return {};
            begun_ = true;
            std::string_view start = held_;
            if (startsWith(start, "\xFF\xFE") || startsWith(start, "\xFE\xFF")) {
                utf16_ = true;
                bigEndian_ = start[0] == '\xFE';
                held_.erase(0, 2);
            } else if (startsWith(start, "\xEF\xBB\xBF")) {
                held_.erase(0, 3);
            }
            std::string all = std::move(held_);
            held_.clear();
            return decode(all, atEnd);
        }
        if (!utf16_) return std::string(bytes);
        held_.append(bytes);
        std::size_t usable = held_.size();
        if (!atEnd) {
            usable -= usable % 2;
            // A first half of a surrogate pair waits for its second.
            if (usable >= 2) {
                const auto at = usable - 2;
                const auto high = static_cast<unsigned char>(held_[bigEndian_ ? at : at + 1]);
                if (high >= 0xD8 && high <= 0xDB) usable -= 2;
            }
        }
        std::string text = utf16ToUtf8(std::string_view(held_).substr(0, usable), bigEndian_);
        held_.erase(0, usable);
        return text;
    }
    bool utf16() const { return utf16_; }

private:
    bool begun_ = false, utf16_ = false, bigEndian_ = false;
    std::string held_;
};

}  // namespace

BatchList ParseBatchList(const std::string& text, bool withOptionLine, AppHost& host) {
    ListLineSplitter splitter;
    splitter.feed(text);
    return parseListLines(splitter.finish(), withOptionLine, host);
}

std::string DecodeListText(const std::string& bytes) {
    ListTextDecoder decoder;
    std::string text = decoder.decode(bytes, true);
    if (decoder.utf16() || validUtf8(text)) return text;
    return Cp1252ToUtf8(text);
}

// The file is read in pieces and its lines kept only up to the longest a list line can be.
// UTF-8 is judged line by line, which gives what judging the whole text gives: a line end
// never falls inside a UTF-8 character.
BatchList ReadBatchList(std::istream& in, bool withOptionLine, AppHost& host, std::size_t pieceBytes) {
    ListTextDecoder decoder;
    ListLineSplitter splitter;
    std::string piece(pieceBytes, '\0');
    for (;;) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad()) return {};
        const bool atEnd = in.eof();
        splitter.feed(decoder.decode(std::string_view(piece).substr(0, got), atEnd));
        if (atEnd) break;
    }
    std::vector<ListLine> lines = splitter.finish();
    if (!decoder.utf16()) {
        bool utf8 = true;
        for (const ListLine& line : lines) utf8 = utf8 && validUtf8(line.text);
        if (!utf8)
            for (ListLine& line : lines) line.text = Cp1252ToUtf8(line.text);
    }
    return parseListLines(lines, withOptionLine, host);
}

BatchList ReadBatchList(const std::string& path, bool withOptionLine, AppHost& host) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return ReadBatchList(in, withOptionLine, host, std::size_t{1} << 16);
}

std::string RefusedLinesText(const BatchList& list) {
    const std::string why = " longer than any file name can be, or ";
    if (list.refusedLines == 1)
        return "It is not a list of Varigram files: its line " + std::to_string(list.firstRefusedLine) + " is" + why +
               "holds a character that none can.";
    return "It is not a list of Varigram files: " + std::to_string(list.refusedLines) + " of its lines, from line " +
           std::to_string(list.firstRefusedLine) + " on, are" + why + "hold a character that none can.";
}

bool ListNamesChartFiles(const BatchList& list, AppHost& host) {
    for (const ListEntry& entry : list.entries) {
        if (!FileExists(entry.path)) continue;
        // The signature line is short: the first bytes up to a line end are enough.
        std::ifstream in(entry.path, std::ios::binary);
        char start[256];
        in.read(start, sizeof start);
        std::string first(start, static_cast<size_t>(in.gcount()));
        first = first.substr(0, first.find_first_of("\r\n"));
        if (!first.empty() && host.IsChartFileSignature(first)) return true;
    }
    return false;
}

// ---- The clipboard table -------------------------------------------------------------

std::string ClipboardHeaderRow() {
    return "Path & Filename\tFilename\tTitle\tPoint Number\tAxis Label\tValue\tLCL\tCentre Line\tUCL\t\r\n";
}

std::string ClipboardChartRow(AppHost& host) {
    const WorkingChart& c = workingChart();
    std::string row = c.strVarigramFileName + "\t" + GetFileNamePart(c.strVarigramFileName) + "\t" + c.Title[0] + "\t";
    Long found = -1;
    for (Long i = c.GVMax; i >= 0; --i) {
        if (host.HasPlottedValue(i)) {
            found = i;
            break;
        }
    }
    if (found < 0) return row + "0\t\t\t\t\t\t\r\n";
    auto visible = [&](const BoundedArray2<bool>& flags, const BoundedArray2<Single>& values) {
        return flags.contains(found, 0) && flags(found, 0) ? CStr(values(found, 0)) : std::string();
    };
    // The chart keeps its values in single precision: one that a Single holds exactly is
    // written in the Single's own form (1.1, not the 1.10000002384186 of its widened double).
    const double value = host.GetPlottedValue(found);
    const Single single = static_cast<Single>(value);
    const std::string valueText = static_cast<double>(single) == value ? CStr(single) : CStr(value);
    row += CStr(found + 1) + "\t" + (c.HAxL.contains(found) ? c.HAxL[found] : std::string()) + "\t" + valueText + "\t";
    row += visible(c.PointStatsblnLclVisible, c.PointStatsLcl) + "\t";
    row += visible(c.PointStatsblnCentreVisible, c.PointStatsCentre) + "\t";
    row += visible(c.PointStatsblnUclVisible, c.PointStatsUcl) + "\t\r\n";
    return row;
}

// ---- The run ---------------------------------------------------------------------------

std::string ProgressCaption(bool makeWebPages, bool onlyMicroCharts, bool saveCharts, bool addToClipboard) {
    std::string caption = "Updating (if required)";
    if (makeWebPages && onlyMicroCharts) {
        caption += ", and making the Microcharts";
    } else if (makeWebPages) {
        caption += ", and making the Web Pages (with Microcharts if applicable)";
    }
    if (saveCharts) caption += ", and Saving";
    if (addToClipboard) caption += ", and adding to Clipboard";
    return caption;
}

bool TouchFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (f == nullptr) return false;
    int byte = std::fgetc(f);
    bool ok = byte != EOF && std::fseek(f, 0, SEEK_SET) == 0 && std::fputc(byte, f) == byte;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

const BatchOutcome& lastBatchOutcome() { return outcome(); }

namespace {

struct RunContext {
    AppHost& host;
    AppState& state;
    bool saveOnly = false;
    bool openOnly = false;
    std::string folder;  // FolderAsSetByTallyboard
    bool failed = false;
};

// Stores a result for the caller. One that does not reach the settings (their folder on a full
// disk or not writable) is said on the error stream and fails the run: the caller would
// otherwise wait for a result that never comes.
void storeResult(BatchOutcome& out, const std::string& resultKeyLine, const std::string& result) {
    const std::string key = ResultKey(resultKeyLine);
    SaveSetting(kMainApplication, "Jpeg", key, result);
    std::string why = userSettings().lastWriteFailure();
    if (why.empty() && GetSetting(kMainApplication, "Jpeg", key, "\n(none)") != result)
        why = "the value read back differs";
    out.result = result;
    if (why.empty()) return;
    out.failed = true;
    out.resultNotStored = true;
    std::fprintf(stderr, "varigram: the result \"%s\" of the run could not be stored under %s\\Jpeg\\%s: %s\n",
                 result.c_str(), kMainApplication, key.c_str(), why.c_str());
}

void reportFailure(RunContext& run, const std::string& text) {
    run.failed = true;
    ShowMessageBox(text, kBoxExclamation, "");
}

// Steps 12 to 16 for the chart now in the working chart.
void processChart(RunContext& run, Integer warnings) {
    CommandLineRequest& r = run.state.request;
    WorkingChart& c = workingChart();
    // A chart without a file of its own is still handed over: the web output tells that it
    // must be saved first, and the run counts the failure and goes on. Its pictures show the
    // symbols that the symbols add-on sets, as the chart window would.
    if (r.blnMakeWebPages) {
        ResumeNext().step([] { SetSymbolsFromAddOn(); });
        if (run.host.MakeWeb(r.blnOnlyMicroCharts, run.folder)) run.failed = true;
    }
    if (r.blnAddToClipboard) {
        ResumeNext steps;
        std::string why;
        bool done = false;
        steps.step([&] { RecalculateWithAutoScales(2); });
        steps.step([&] {
            std::optional<std::string> text = run.host.ClipboardText(why);
            if (!text) return;
            std::string table = text->empty() ? ClipboardHeaderRow() : *text;
            table += ClipboardChartRow(run.host);
            done = run.host.SetClipboardText(table, why);
        });
        if (steps.failed() && why.empty()) why = steps.lastDescription();
        if (!done) reportFailure(run, "Unable to add the chart to the clipboard:\r\n" + why);
        coreState().lngErrorCode = 0;
    }
    if (r.blnSaveCharts && c.blnVarigramFileNameSetByUser) {
        if (c.blnChartChanged && warnings == 0) {
            coreState().lngErrorCode = 0;
            run.host.SaveChart(c.strVarigramFileName);
            if (coreState().lngErrorCode != 0) run.failed = true;
        } else if (!c.blnChartChanged) {
            if (!TouchFile(c.strVarigramFileName))
                reportFailure(run, "Unable to update the file's time:\r\n" + c.strVarigramFileName);
        }
    }
    coreState().lngErrorCode = 0;
}

// A chart whose work (its title from the list, its web page, the clipboard, its save) stopped
// on an error the work did not handle itself: the run fails, says which chart and why, and
// goes on with the next one.
void processChartGuarded(RunContext& run, Integer warnings, const std::string& path, const std::string* listTitle) {
    ResumeNext work;
    work.step([&] {
        // Step 12: the micro chart title from the list.
        if (listTitle != nullptr && LCase(*listTitle) != LCase(run.host.GetMicrochartTitle())) {
            run.host.SetMicrochartTitle(*listTitle);
            workingChart().blnChartChanged = true;
        }
        processChart(run, warnings);
    });
    if (!work.failed()) return;
    coreState().lngErrorCode = 0;
    reportFailure(run, "Unable to complete the work on the file in command line:\r\n" + path + "\r\n\r\n" +
                           work.lastDescription());
}

// The result a list run owes its caller from the moment it empties the result key: a run that
// stops before its end on an error still leaves "error" there, never the empty value that
// means it is still running.
struct OwedResult {
    bool owed = false;
    std::string keyLine;
};

bool runBatch(AppHost& host, AppState& state, OwedResult& owed);

}  // namespace

bool RunBatch(AppHost& host, AppState& state) {
    OwedResult owed;
    ResumeNext run;
    bool ended = false;
    run.step([&] { ended = runBatch(host, state, owed); });
    if (!run.failed()) return ended;
    BatchOutcome& out = outcome();
    out.failed = true;
    ResumeNext after;
    after.step([] { windows().progress.CloseProgress(); });
    after.step([&] {
        ShowMessageBox("The command line's work stopped on an error:\r\n" + run.lastDescription(), kBoxExclamation, "");
    });
    if (owed.owed) after.step([&] { storeResult(out, owed.keyLine, "error"); });
    CommandLineRequest& r = state.request;
    if (!r.blnEndAfterCommandLine) return false;
    r.blnEndingAfterCommandLine = true;
    return true;
}

namespace {

bool runBatch(AppHost& host, AppState& state, OwedResult& owed) {
    CommandLineRequest& r = state.request;
    BatchOutcome& out = outcome();
    out = BatchOutcome{};
    RunContext run{host, state, false, false, {}, false};
    run.saveOnly = r.blnSaveCharts && !r.blnMakeWebPages;

    r.blnEndAfterCommandLine = r.blnMakeWebPages || r.blnSaveCharts || r.blnAddToClipboard;
    const bool hasList = !r.strMultiOpenListFile.empty();
    // The caller's folder for web pages applies to one start only, whether or not this start
    // has batch work: it is taken and emptied at every start.
    run.folder = GetSetting(kMainApplication, "Jpeg", "FolderAsSetByTallyboard", "");
    SaveSetting(kMainApplication, "Jpeg", "FolderAsSetByTallyboard", "");
    coreState().lngErrorCode = 0;
    if (!r.blnEndAfterCommandLine && !hasList && !r.blnListFileUnreadable) return false;
    out.ran = true;

    // A list that cannot be read, or that asks for nothing: the caller still gets "error".
    if (r.blnListFileUnreadable) {
        out.failed = true;
        storeResult(out, "", "error");
        r.blnEndAfterCommandLine = true;
        r.blnEndingAfterCommandLine = true;
        return true;
    }
    BatchList list;
    if (hasList) {
        list = ReadBatchList(r.strMultiOpenListFile, r.blnMultiOpenInfo, host);
        // Charts named relative to the folder the program started in, as the chart of the
        // command line itself, are known by their full paths.
        for (ListEntry& entry : list.entries) entry.path = AbsoluteCommandLineName(entry.path, state.workingFolder);
        if (!list.read || !list.isListFile || !r.blnEndAfterCommandLine) {
            if (list.refusedLines > 0) {
                ShowMessageBox("Unable to load file in command line:\n" + r.strMultiOpenListFile + "\n(" +
                                   RefusedLinesText(list) + ")",
                               kBoxExclamation, "");
            } else if (list.read && list.isListFile) {
                ShowMessageBox(
                    "There is a problem with the program calling Varigram.\r\n"
                    "More information in the command line is required.\r\n\r\n"
                    "(This is an internal error, please contact Selvo Kelmor.)",
                    kBoxExclamation, "");
            } else {
                ShowMessageBox("Unable to load file in command line:\n" + r.strMultiOpenListFile +
                                   "\n(It is not a list of Varigram files.)",
                               kBoxExclamation, "");
            }
            out.failed = true;
            storeResult(out, list.resultKey, "error");
            r.strMultiOpenListFile.clear();
            r.blnEndAfterCommandLine = true;
            r.blnEndingAfterCommandLine = true;
            return true;
        }
    }
    coreState().lngErrorCode = 0;

    if (hasList) {
        windows().progress.ShowProgress(
            static_cast<Integer>(list.entries.size()),
            ProgressCaption(r.blnMakeWebPages, r.blnOnlyMicroCharts, r.blnSaveCharts, r.blnAddToClipboard));
        owed = OwedResult{true, list.resultKey};
        SaveSetting(kMainApplication, "Jpeg", ResultKey(list.resultKey), "");
        if (list.noUpdate) chartFileSettings().blnUpdateAllChartsOnStartup = false;
        if (list.openOnly) {
            run.openOnly = true;
            r.blnEndAfterCommandLine = r.blnSaveCharts = r.blnMakeWebPages = r.blnAddToClipboard = false;
            run.saveOnly = false;
        }
        if (!list.extraOptionText.empty())
            ShowMessageBox(
                "Additional information has been passed to Varigram to process. The "
                "additional information will be ignored. It is recommended to upgrade to a "
                "later version of Varigram.\r\n\r\nAdditional information: " +
                    list.extraOptionText,
                kBoxExclamation, "");
    }
    if (!hasList) {
        // The chart the run was asked to work on never opened: nothing asked for was done, and
        // the empty chart left in its place is not worked on (its web pages, clipboard row), since
        // that would only add a second message that is not the reason.
        if (r.blnCommandLineFileFailed) run.failed = true;
        if (coreState().lngErrorCode == 0 && !r.blnCommandLineFileFailed)
            processChartGuarded(run, 0, workingChart().strVarigramFileName, nullptr);
        if (host.EndWebOutput()) run.failed = true;
        out.failed = run.failed;
    } else {
        const Integer total = static_cast<Integer>(list.entries.size());
        Integer begun = 0;
        for (const ListEntry& entry : list.entries) {
            ++begun;
            windows().progress.UpdateProgress(begun, total, entry.path);
            windows().progress.ProcessEvents();
            if (windows().progress.ProgressCancelled()) {
                out.cancelled = true;
                break;
            }
            // Step 10: open the chart.
            Integer warnings = 0;
            ResumeNext steps;
            if (run.openOnly) steps.step([] { StoreChartInSlot(coreState().intCurrentChartSlot); });
            steps.step([] { SetNewChartDefaults(); });
            coreState().lngErrorCode = 0;
            // A chart that is not there is not read; one that does not read is told once, by the
            // run's message below with the reader's words.
            const ChartReadFailureForCaller failure(entry.path);
            if (CommandLineFileReadable(entry.path))
                steps.step([&] { host.OpenChartFile(entry.path, warnings, true, r.blnSaveCharts, run.saveOnly); });
            else
                coreState().lngErrorCode = errnum::kFileNotFound;
            if (steps.failed() && coreState().lngErrorCode == 0) coreState().lngErrorCode = steps.lastError();
            if (run.openOnly) {
                bool good = coreState().lngErrorCode == 0;
                if (good) {
                    std::optional<Integer> slot = AddChartSlot(true);
                    if (slot) {
                        if (*slot > ChartSlots().upper()) ChartSlots().addSlot();
                        coreState().intCurrentChartSlot = *slot;
                    } else {
                        good = false;
                        if (coreState().lngErrorCode == 0) coreState().lngErrorCode = -1;
                    }
                }
                if (!good) {
                    Long code = coreState().lngErrorCode;
                    LoadChartFromSlot(coreState().intCurrentChartSlot);
                    coreState().lngErrorCode = code;
                }
            }
            if (coreState().lngErrorCode == 0 || run.openOnly) {
                Long code = coreState().lngErrorCode;
                steps.step([] { StoreChartInSlot(coreState().intCurrentChartSlot); });
                coreState().lngErrorCode = code;
            }
            windows().view.Setup(false);

            if (coreState().lngErrorCode != 0) {
                // Step 17: the error box. An unattended run, or one that nobody can answer
                // (no display), goes on by itself (OK is its default); a run that keeps the
                // program open lets the user stop it.
                run.failed = true;
                windows().progress.ProcessEvents();
                windows().messages.Beep();
                const bool more = begun < total;
                std::string text = CommandLineLoadFailureText(entry.path, failure.Message()) + "\r\n";
                if (more)
                    text +=
                        "\r\nClick on OK to continue opening the remainder of the charts, or "
                        "click on Cancel to stop.\r\n";
                text += "\r\n(This message box will hide itself after 1 minute.)";
                const bool unattended = r.blnEndAfterCommandLine || run.state.unattended;
                int answer = windows().messages.ShowErrorBox(text, more, more && !unattended ? 2 : 1);
                if (!run.openOnly) steps.step([] { SetNewChartDefaults(); });
                coreState().lngErrorCode = 0;
                if (answer == 2) break;
                continue;
            }
            processChartGuarded(run, warnings, entry.path, list.titleFromList ? &entry.title : nullptr);
        }
        // The web images are written beside the list: the result waits for the last of them.
        if (host.EndWebOutput()) run.failed = true;
        out.failed = run.failed;
        storeResult(out, list.resultKey, out.cancelled ? "cancelled" : run.failed ? "error" : "ok");
        owed.owed = false;
        // Only a list that names chart files is the caller's: any other file passed by
        // mistake stays as it was.
        if (ListNamesChartFiles(list, host)) out.listDeleted = std::remove(r.strMultiOpenListFile.c_str()) == 0;
        for (int i = 0; i < 3; ++i) windows().progress.ProcessEvents();
        windows().progress.CloseProgress();
    }

    if (r.blnEndAfterCommandLine) {
        r.blnEndingAfterCommandLine = true;
        return true;
    }
    return false;
}

}  // namespace

}  // namespace vg
