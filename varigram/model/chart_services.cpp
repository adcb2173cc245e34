// Temporary file names, text services, split scans and the file test of the chart model.
#include "varigram/model/chart_services.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg {

std::string TempFileNameFor(const std::string& chartFile) {
    // Only the file-name part: a dot in a folder name ("/home/u/My.Charts/Line") must not
    // put the temporary file, or the file that DeleteTempFileFor removes, outside the folder.
    // The name ends at the last "/" or backslash, so a name kept in the Windows form is cut alike.
    const std::size_t separator = chartFile.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t dot = chartFile.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return chartFile + ".Tmp";
    return chartFile.substr(0, dot + 1) + "Tmp";
}

std::string GetTempFileNameFor(Integer slot) {
    // Whether the current chart has a name of the user's is the working chart's to say; another
    // chart's is its slot's, whichever chart the working chart holds meanwhile.
    const clsVGFile& stored = ChartSlots()(slot);
    const bool named = slot == coreState().intCurrentChartSlot ? workingChart().blnVarigramFileNameSetByUser
                                                               : stored.DataNSetByUser != 0;
    if (!named) return "";
    const std::string& chartFile = stored.DataN;
    // A chart file that ends in ".Tmp" has no copy: it would be its own copy, replaced by
    // every autosave and deleted when the chart is closed.
    std::string copy = TempFileNameFor(chartFile);
    return copy == chartFile ? std::string() : copy;
}

void DeleteTempFileFor(Integer slot) {
    std::string name;
    try {
        name = GetTempFileNameFor(slot);
    } catch (...) {
        return;  // errors are ignored
    }
    if (name.empty()) return;
    std::error_code ec;
    if (std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::regular) return;
    std::filesystem::remove(name, ec);
}

std::string TrimText(std::string_view value) { return Trim(value); }
std::string TrimText(double value) { return Trim(CStr(value)); }
std::string TrimText(Single value) { return Trim(CStr(value)); }
std::string TrimText(Long value) { return Trim(CStr(value)); }

std::string GetDelimitedField(std::string& text) { return CutListItem(text); }

namespace {

bool removeDoubleBlanks() {
    const std::string value = GetSetting("Varigram", "General", "RemoveDoubleBlanksFromDefaultFileName", "-1");
    // A stored text that is not a number falls back to the default, which is on.
    if (!IsNumeric(value)) return true;
    return CDbl(value) != 0;
}

}  // namespace

std::string DefaultFileNameFromTitle(std::string_view title) {
    std::string t = Replace(title, ">", "G");
    t = Replace(t, "<", "L");
    t = Replace(t, "\"", "'");
    for (const char* c : {"/", "\\", "*", "?", "|", ":", ";", ",", "."}) t = Replace(t, c, "-");
    // The two long dashes of the Windows character set, codes 150 and 151.
    t = Replace(t, "\u2013", "-");
    t = Replace(t, "\u2014", "-");
    t = Replace(t, "%", "pc");
    if (removeDoubleBlanks()) {
        t = Trim(t);
        std::string single;
        for (char ch : t)
            if (!(ch == ' ' && !single.empty() && single.back() == ' ')) single += ch;
        t = single;
    }
    return t;
}

namespace {

template <class Test>
bool splitHas(Integer intSplit, Test test) {
    const WorkingChart& w = workingChart();
    const Long first = w.Split[Long(intSplit) - 1];
    const Long end = w.Split[intSplit];
    for (Long i = first; i < end; ++i)
        if (test(w, i)) return true;
    return false;
}

}  // namespace

bool SplitHasFlaggedPoint(Integer intSplit, Integer intPart) {
    return splitHas(intSplit,
                    [intPart](const WorkingChart& w, Long i) { return w.PointStatsblnCentreVisible(i, intPart); });
}

bool SplitHasFlaggedPointPair(Integer intSplit, Integer intPart) {
    return splitHas(intSplit, [intPart](const WorkingChart& w, Long i) {
        return w.PointStatsblnUclVisible(i, intPart) || w.PointStatsblnLclVisible(i, intPart);
    });
}

bool IsFenmoorAutoChart() { return workingChart().Title[0].find("*FenmoorAutoChart*") != std::string::npos; }

namespace {
// "C:\..." or "\\server\...": a path that an old chart file kept from another system.
bool isWindowsAbsolutePath(const std::string& path) {
    const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
                       (path[2] == '\\' || path[2] == '/');
    return drive || path.rfind("\\\\", 0) == 0;
}
}  // namespace

bool FileExists(const std::string& strPath) {
    // A Windows path names no file here, even where the working folder holds a file whose
    // name happens to be that text.
    if (strPath.empty() || isWindowsAbsolutePath(strPath)) return false;
    // Only a regular file counts; with no hidden attribute here, a dot-file is found like any other.
    std::error_code ec;
    return std::filesystem::is_regular_file(strPath, ec);
}

}  // namespace vg
