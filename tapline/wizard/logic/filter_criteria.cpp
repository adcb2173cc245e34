/*
 * Reduces a filter column's values to a short sorted list to choose from, and words the request to
 * mark that column.
 */
#include "tapline/wizard/logic/filter_criteria.h"

#include <algorithm>
#include <unordered_set>

#include "runtime/strings.h"

namespace vg::tapline {

std::vector<std::string> DistinctFilterCriteria(const std::vector<std::string>& values, bool ignoreCase) {
    std::vector<std::string> criteria;
    std::unordered_set<std::string> seen;
    for (const std::string& value : values) {
        // The limit acts before the sort, so a longer column gives the first 1000 distinct values
        // met, not the 1000 lowest.
        if (value.empty() || criteria.size() >= kMostFilterCriteria) continue;
        // Only the key is lowered: with ignoreCase, "Red" then "RED" leaves "Red" as written.
        if (!seen.insert(ignoreCase ? LCase(value) : value).second) continue;
        criteria.push_back(value);
    }
    // Distinct texts have one order by character codes, whichever sort puts them in it.
    std::sort(criteria.begin(), criteria.end(), [](const std::string& a, const std::string& b) {
        // Plain char may be signed, which would put bytes from 128 up before the ASCII letters.
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    return criteria;
}

std::string FilterColumnCaption(bool spreadsheet, bool rowsAreFields) {
    const char* word = !spreadsheet ? "field/column" : rowsAreFields ? "row" : "column";
    return std::string("Please select the ") + word + " containing the filter references.";
}

}  // namespace vg::tapline
