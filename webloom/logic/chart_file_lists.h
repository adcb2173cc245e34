// The lists of chart files that the multiple web page builder works through: the names the
// user types, the sample of the first, and the search of a folder and its subfolders.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vg {

// The chart files that the builder looks for.
inline constexpr const char* kChartFilePatterns = "*.vgc;*.spc";

// ---- Typed names -----------------------------------------------------------------

// The items of a list in order, cut as CutListItem cuts them; a line feed alone, as a text
// box on this system ends its lines, ends an item as a carriage return does.
std::vector<std::string> ListItems(std::string list);

// The folder and the name joined by one "/".
std::string InFolder(const std::string& folder, const std::string& name);

// One chart file for each typed item, in the order typed, whether it exists or not: the
// folder, the start text, the item and the end text.
std::vector<std::string> TypedChartFiles(const std::string& folder, const std::string& start, const std::string& end,
                                         const std::string& typedNames);

// Whether the name is a file that is there (not empty, not a folder); any error counts as no.
bool DoesFileExist(const std::string& name);

// The sample of the first typed item: "Sample: ", a line break, the start text, the item and
// the end text, two line breaks, and whether that file is in the folder. exists is asked only
// for a name that is not blank.
std::string SampleText(const std::string& folder, const std::string& start, const std::string& end,
                       const std::string& typedNames,
                       const std::function<bool(const std::string&)>& exists = DoesFileExist);

// ---- The search ------------------------------------------------------------------

// Whether the file name matches one of the patterns separated by ";" without regard to letter
// case: "*" stands for any characters, "?" for one.
bool MatchesFilePatterns(const std::string& name, const std::string& patterns);

// The folder and, with subFolders, every folder below it, breadth first, each folder's
// subfolders in name order; with pathsOnly those folders, else the files of each that match
// the patterns, in name order, as full names. Names that start with "." (hidden) are passed
// over, and so are links to folders, so that no folder is walked twice; a folder that cannot
// be read gives nothing. A trailing "/" of the path does not count.
std::vector<std::string> SearchThisAndSubFolders(const std::string& path, const std::string& patterns, bool subFolders,
                                                 bool pathsOnly);

// The files of one folder that match, in name order (full names).
std::vector<std::string> MatchingFilesOf(const std::string& folder, const std::string& patterns);

}  // namespace vg
