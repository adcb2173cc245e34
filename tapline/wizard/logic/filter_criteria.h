// The label filter's criteria without the window: the distinct values of the filter column,
// and the caption that asks for the column.
#pragma once

#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// At most this many criteria are offered.
inline constexpr std::size_t kMostFilterCriteria = 1000;

// The distinct non-empty values in the order met (ignoreCase: values that differ only in
// letter case count as one, the first met staying), at most kMostFilterCriteria of them, then
// sorted by character codes.
std::vector<std::string> DistinctFilterCriteria(const std::vector<std::string>& values, bool ignoreCase);

// The caption while the filter column is not marked: "Please select the <word> containing the
// filter references." with "row" or "column" for a sheet read in rows or columns, "field/column"
// for any other source.
std::string FilterColumnCaption(bool spreadsheet, bool rowsAreFields);

}  // namespace vg::tapline

#pragma GCC visibility pop
