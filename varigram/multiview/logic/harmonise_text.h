// The text changes of the harmonise window: for each of nine texts of a chart (titles, axis
// titles, the chart's file name and its attachment's file and table) a search text and its
// replacement, applied to every open chart, and the preview that reports what would change in
// one chart.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "varigram/model/working_chart.h"

namespace vg {

// The entries of the grid's rows 1 to 10; row 7 is a separator without a name.
inline constexpr std::array<const char*, 10> kTextChangeEntries = {"Main Title",
                                                                   "Main Title (Ranges Chart)",
                                                                   "MicroChart Title",
                                                                   "Vertical Axis Title",
                                                                   "Vertical Axis Title (Ranges Chart)",
                                                                   "Horizontal Axis Title",
                                                                   "",
                                                                   "Chart File Name",
                                                                   "External Data File Name",
                                                                   "External Data Table/Worksheet"};
inline constexpr const char* kChartFileNameEntry = "Chart File Name";

struct TextChange {
    std::string entry;  // the row's entry name; empty for the separator
    std::string search;
    std::string replacement;
};

// The rows 1 to 10 with their entry names and no texts.
std::vector<TextChange> EmptyTextChanges();

// Every occurrence of search in text replaced, from the start, as plain text; letter case counts
// only when asked. An empty search changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& search, const std::string& replacement,
                       bool caseSensitive);

// The chart's text of an entry (an empty micro chart title reads as mainTitle); nothing for a
// name that is no entry.
std::optional<std::string> EntryText(const WorkingChart& chart, const std::string& entry, const std::string& mainTitle);

// Applies every row with a search text to the chart.
void ApplyTextChanges(WorkingChart& chart, const std::vector<TextChange>& rows, bool caseSensitive);

// The preview of the rows for the chart, as the text report shows it: "THE FOLLOWING WILL BE
// MODIFIED:" with the rows that have a search text, then "NO CHANGES TO THE FOLLOWING:" with
// the other named rows and their texts. Lines end with CR LF.
std::string TextChangesPreview(const WorkingChart& chart, const std::vector<TextChange>& rows, bool caseSensitive);

// The file names the open charts (slot, file name as it is) would be saved under; a message
// naming the two charts when two would share one path, none when every name stays its own.
// Charts without a file name do not count.
struct NamedChart {
    Integer slot = 0;
    std::string title;
    std::string fileName;
};
std::optional<std::string> FileNameCollision(const std::vector<NamedChart>& charts, const std::vector<TextChange>& rows,
                                             bool caseSensitive);

}  // namespace vg
