/*
 * Works out what Save As offers and how relative links are to be treated. ProposedSaveAsName and
 * SaveAsFilter supply the dialog's name and filter from the chart and the extension. Once a name
 * is chosen, DecideRelativeLinks compares it with the chart's old name and calls the question back
 * through ask only when links exist and the folder really changes. Nothing here alters the chart;
 * the caller gets a decision to act on.
 */
#include "varigram/mainwindow/logic/save_as.h"

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

const char* const kRelativeLinksTitle = "Relative links";

namespace {

bool isAutomaticName(const std::string& name) {
    // "Chart12" and "chart12" are automatic; "Chart" alone and "Charts" are not.
    if (LCase(Left(name, 5)) != "chart") return false;
    const std::string number = Mid(name, 6);
    return !number.empty() && IsNumeric(number);
}

bool isNative(const std::string& path) { return !path.empty() && path.front() == '/'; }

}  // namespace

std::string ProposedSaveAsName(const WorkingChart& chart, const std::string& extension) {
    if (chart.blnVarigramFileNameSetByUser) return chart.strVarigramFileName;
    const std::string& name = chart.strVarigramFileName;
    std::string stem;
    if (isAutomaticName(name)) stem = DefaultFileNameFromTitle(chart.Title[0]);
    // Reached with an empty stem by names that are not automatic, and by automatic ones whose
    // title gives nothing but blanks.
    if (Trim(stem).empty()) stem = DefaultFileNameFromTitle(name);
    return stem + "." + extension;
}

std::string SaveAsFilter(const std::string& extension) {
    std::string filter = "Varigram Files (*." + extension + ")|*." + extension;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string older = kOlderChartFileExtensions[i];
        if (LCase(older) != LCase(extension)) filter += ";*." + older;
    }
    return filter + "|All Files|*.*";
}

bool HasRelativeLinks(const WorkingChart& chart) {
    // A data file name with type 0 is not an attached file and does not count.
    const bool dataFile = !chart.ExDataFileName.empty() && chart.ExDataFileType != 0;
    const bool hyperlink = !chart.strUserHyperlink.empty() && chart.blnUserHyperlinkRelative;
    return dataFile || hyperlink;
}

bool SameFolder(const std::string& fileA, const std::string& fileB) {
    const std::string a = GetFolderPart(fileA), b = GetFolderPart(fileB);
    // One native path is enough for the exact comparison, so "/a" and "/A" are different folders.
    if (isNative(a) || isNative(b)) return a == b;
    return LCase(a) == LCase(b);
}

std::string RelativeLinksQuestion(const std::string& oldFolder, const std::string& newFolder) {
    return "There are some links which are relative to the current folder:\r\n" + oldFolder +
           "\r\n\r\nAs the current folder will change to\r\n" + newFolder +
           "\r\n\r\ndo you want to change the relative links so that they will still point to the same place?"
           "\r\n\r\nSelect No to preserve the links unchanged.";
}

RelativeLinksDecision DecideRelativeLinks(const WorkingChart& chart, const std::string& newName,
                                          const std::function<int(const std::string& question)>& ask) {
    RelativeLinksDecision d;
    if (!chart.blnVarigramFileNameSetByUser) {
        d.earlierName = newName;
        return d;
    }
    const std::string& oldName = chart.strVarigramFileName;
    d.earlierName = oldName;
    if (!HasRelativeLinks(chart)) return d;
    if (SameFolder(oldName, newName)) {
        d.earlierName.clear();
        return d;
    }
    switch (ask(RelativeLinksQuestion(GetFolderPart(oldName), GetFolderPart(newName)))) {
        case kAnswerYes: break;
        case kAnswerNo: d.earlierName.clear(); break;
        // Any answer but Yes or No cancels. earlierName still holds the old name then, so
        // cancelled has to be tested first.
        default: d.cancelled = true; break;
    }
    return d;
}

}  // namespace vg
