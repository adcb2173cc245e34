/*
 * Runs search and replace over a chart's titles, axis titles, file name and attachment names,
 * either changing the chart or only reporting the outcome. An entry name leads to a text field of
 * the chart or to the micro chart title, which has its own getter and setter. Applying and
 * previewing both go through changedText, which reads the text with EntryText and hands it to
 * ReplaceAll, so they share one search rule. The file-name check runs the same ReplaceAll over a
 * list of names and changes no chart. Nothing is kept between calls.
 */
#include "varigram/multiview/logic/harmonise_text.h"

#include <map>

#include "runtime/strings.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"

namespace vg {

namespace {

constexpr const char* kLineEnd = "\r\n";

// The chart text of an entry, to write.
std::string* entryField(WorkingChart& chart, const std::string& entry) {
    // The indexes follow the order of kTextChangeEntries and must move with it. Index 2 is left
    // out because the micro chart title is reached through functions, and index 6 because it is
    // the nameless separator; both give null here.
    if (entry == kTextChangeEntries[0]) return &chart.Title[0];
    if (entry == kTextChangeEntries[1]) return &chart.Title[1];
    if (entry == kTextChangeEntries[3]) return &chart.VAxis[0];
    if (entry == kTextChangeEntries[4]) return &chart.VAxis[1];
    if (entry == kTextChangeEntries[5]) return &chart.HAxisTitle;
    if (entry == kTextChangeEntries[7]) return &chart.strVarigramFileName;
    if (entry == kTextChangeEntries[8]) return &chart.ExDataFileName;
    if (entry == kTextChangeEntries[9]) return &chart.ExDataTable;
    return nullptr;
}

bool isMicroChartTitle(const std::string& entry) { return entry == kTextChangeEntries[2]; }

// The text with letter case folded, keeping every character's place; letters whose other case
// is written in another number of bytes keep their case.
std::string foldCase(const std::string& text) {
    std::string folded = LCase(text);
    // Positions found in the folded text are used to cut the original text, so a folding that
    // changed the byte length cannot be used. The fallback folds only A to Z, one byte for one
    // byte.
    if (folded.size() == text.size()) return folded;
    folded = text;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return folded;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The new text of the row for the chart, or nothing for a name that is no entry (reported).
std::optional<std::string> changedText(const WorkingChart& chart, const TextChange& row, const std::string& mainTitle,
                                       bool caseSensitive, std::string& old) {
    const std::optional<std::string> text = EntryText(chart, row.entry, mainTitle);
    if (!text) {
        ShowMessageBox("There has been a programming error. The entry " + row.entry + " has not been recognised.",
                       kBoxExclamation);
        // The preview falls back on old when there is no result, so an unknown entry shows as a
        // blank text.
        old.clear();
        return std::nullopt;
    }
    old = *text;
    return ReplaceAll(old, row.search, row.replacement, caseSensitive);
}

}  // namespace

std::vector<TextChange> EmptyTextChanges() {
    std::vector<TextChange> rows;
    for (const char* entry : kTextChangeEntries) rows.push_back({entry, "", ""});
    return rows;
}

std::string ReplaceAll(const std::string& text, const std::string& search, const std::string& replacement,
                       bool caseSensitive) {
    // An empty needle would be found at the same position again and again, and the loop below
    // would never end.
    if (search.empty()) return text;
    const std::string haystack = caseSensitive ? text : foldCase(text);
    const std::string needle = caseSensitive ? search : foldCase(search);
    std::string result;
    std::size_t from = 0;
    // The search runs over the folded copy but the pieces come from the original, so text outside
    // the matches keeps its letter case. It resumes after each match and never looks into inserted
    // text: "aaa" with "aa" replaced by "b" matches at 0, continues from 2, finds nothing more and
    // gives "ba".
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + needle.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::optional<std::string> EntryText(const WorkingChart& chart, const std::string& entry,
                                     const std::string& mainTitle) {
    // The main title comes from the caller and not from the chart, because the chart's own may
    // already have been changed by an earlier row.
    if (isMicroChartTitle(entry)) {
        const std::string title = GetMicrochartTitle(chart);
        return title.empty() ? mainTitle : title;
    }
    // The const is cast away only to share the lookup with the writing code; the field is just
    // read and copied here.
    std::string* field = entryField(const_cast<WorkingChart&>(chart), entry);
    if (field == nullptr) return std::nullopt;
    return *field;
}

void ApplyTextChanges(WorkingChart& chart, const std::vector<TextChange>& rows, bool caseSensitive) {
    // The main title as it was: an empty micro chart title reads it even after its own change.
    const std::string mainTitle = chart.Title[0];
    // Rows work in order on the same chart, so a second row for one entry searches the text that
    // the first one left.
    for (const TextChange& row : rows) {
        if (row.search.empty() || row.entry.empty()) continue;
        std::string old;
        const std::optional<std::string> changed = changedText(chart, row, mainTitle, caseSensitive, old);
        if (!changed) continue;
        // Unknown names have already been skipped and the micro chart title is taken here, so
        // entryField cannot return null in the other branch.
        if (isMicroChartTitle(row.entry)) {
            SetMicrochartTitle(chart, *changed);
        } else {
            *entryField(chart, row.entry) = *changed;
        }
    }
}

std::string TextChangesPreview(const WorkingChart& chart, const std::vector<TextChange>& rows, bool caseSensitive) {
    const std::string mainTitle = chart.Title[0];
    std::string modified, unchanged;
    for (const TextChange& row : rows) {
        if (row.entry.empty()) continue;
        std::string old;
        // Without a search text the result equals the old text, and the row goes to the unchanged
        // part below.
        const std::string changed = changedText(chart, row, mainTitle, caseSensitive, old).value_or(old);
        if (!row.search.empty()) {
            modified += row.entry + ":" + kLineEnd;
            modified +=
                "(Search for: " + quoted(row.search) + "  Replace with: " + quoted(row.replacement) + " )" + kLineEnd;
            modified += "Old: " + quoted(old) + kLineEnd;
            modified += "New: " + quoted(changed) + kLineEnd + kLineEnd;
        } else {
            unchanged += row.entry + ":" + kLineEnd + old + kLineEnd + kLineEnd;
        }
    }
    std::string report;
    if (!modified.empty()) report = std::string("THE FOLLOWING WILL BE MODIFIED:") + kLineEnd + modified;
    if (!unchanged.empty()) {
        // Each block already ends with an empty line; two more line ends set the second heading
        // further apart.
        if (!modified.empty()) report += std::string(kLineEnd) + kLineEnd;
        report += std::string("NO CHANGES TO THE FOLLOWING:") + kLineEnd + unchanged;
    }
    return report;
}

std::optional<std::string> FileNameCollision(const std::vector<NamedChart>& charts, const std::vector<TextChange>& rows,
                                             bool caseSensitive) {
    std::string search, replacement;
    // When several rows name the chart file name, the last one counts, even if its search text is
    // empty.
    for (const TextChange& row : rows) {
        if (row.entry == kChartFileNameEntry) {
            search = row.search;
            replacement = row.replacement;
        }
    }
    if (search.empty()) return std::nullopt;
    std::map<std::string, const NamedChart*> byPath;
    for (const NamedChart& chart : charts) {
        if (chart.fileName.empty()) continue;
        const std::string path = ReplaceAll(chart.fileName, search, replacement, caseSensitive);
        // The map keeps the first chart seen for each resulting path, so a failed insertion yields
        // both titles for the message. Names the search does not touch take part too: with "2"
        // replaced by "1", "jan1" stays and "jan2" becomes "jan1", which is a clash.
        const auto [at, added] = byPath.emplace(path, &chart);
        if (added) continue;
        return "The file name change would give the charts \"" + at->second->title + "\" and \"" + chart.title +
               "\" the same file name:\r\n" + path + "\r\n\r\nPlease change the search or replacement text.";
    }
    return std::nullopt;
}

}  // namespace vg
