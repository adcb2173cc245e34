// Small services of the chart model that many windows share.
#pragma once

#include <string>
#include <string_view>

#include "runtime/basic_types.h"

namespace vg {

// The autosave copy of the chart in a slot: its file name with the extension of the
// file-name part replaced by "Tmp" ("Line 4.vgc" and "Line 4" both give "Line 4.Tmp"); the
// folder is never touched. Empty while the chart's file name was made by the program, and for a
// chart file whose own extension is "Tmp" (the copy would be the chart file itself). Whether
// the current slot's chart has a name of the user's is the working chart's flag.
std::string GetTempFileNameFor(Integer slot);
// The same rule on a path.
std::string TempFileNameFor(const std::string& chartFile);

// Deletes the autosave copy named by GetTempFileNameFor, when it is a plain file; nothing
// else is ever removed. Every file-system error is ignored.
void DeleteTempFileFor(Integer slot);

// A text or a number as text, without leading and trailing blanks.
std::string TrimText(std::string_view value);
std::string TrimText(double value);
std::string TrimText(Single value);
std::string TrimText(Long value);

// Takes the first field off the text: it ends at the first TAB or carriage return (a line
// feed right after the carriage return goes with it); without either the whole text.
std::string GetDelimitedField(std::string& text);

// A file name (no folder, no extension) made from a chart title: ">" "G", "<" "L", double
// quote "'", each of / \ > < * ? | : ; , . and the long dashes "-", "%" "pc"; runs of blanks
// become one unless the setting General/RemoveDoubleBlanksFromDefaultFileName is 0.
std::string DefaultFileNameFromTitle(std::string_view title);

// Whether some point of split s (1 to 50) shows a point-by-point centre value, or an upper or
// lower limit, in chart part intPart; error 9 for a split outside 1 to 50.
bool SplitHasFlaggedPoint(Integer intSplit, Integer intPart);
bool SplitHasFlaggedPointPair(Integer intSplit, Integer intPart);

// The chart's main title contains "*FenmoorAutoChart*".
bool IsFenmoorAutoChart();

// True when the path names an existing plain file. The path is taken as it stands: no
// wildcards. Every error of the look-up gives false.
bool FileExists(const std::string& strPath);

}  // namespace vg
