// The label filter's criteria: the distinct values of the filter column and their order, and
// the caption that asks for the column.
#include "tapline/wizard/logic/filter_criteria.h"

#include <gtest/gtest.h>

namespace vg::tapline {
namespace {

// Checks how raw column values become the list a filter offers: empty values are dropped, repeats
// are folded with or without regard to case, and the rest come out in byte order, at most
// kMostFilterCriteria of them. The caption is checked separately, from two flags.
TEST(FilterCriteria, DistinctValuesInCharacterCodeOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(DistinctFilterCriteria({"A", "a", "B"}, false), (V{"A", "B", "a"}));
    EXPECT_EQ(DistinctFilterCriteria({"a", "A", "B"}, true), (V{"B", "a"})) << "the value met first stays";
    EXPECT_EQ(DistinctFilterCriteria({"", "Line 2", "", "Line 10", "Line 2"}, false), (V{"Line 10", "Line 2"}));
    EXPECT_EQ(DistinctFilterCriteria({"\xC3\xA9t\xC3\xA9", "z"}, false), (V{"z", "\xC3\xA9t\xC3\xA9"}))
        << "bytes above 127 sort after the ASCII letters";
}

TEST(FilterCriteria, AtMostAThousandAreOffered) {
    std::vector<std::string> values;
    // Starting at 10000 keeps every number at five digits, so character order equals numeric order
    // and the thousandth value met, 10000 + 999, is also the last one listed.
    for (int i = 0; i < 1200; ++i) values.push_back(std::to_string(10000 + i));
    const std::vector<std::string> criteria = DistinctFilterCriteria(values, false);
    ASSERT_EQ(criteria.size(), kMostFilterCriteria);
    EXPECT_EQ(criteria.back(), "10999") << "the first thousand met";
}

TEST(FilterCriteria, TheCaptionNamesWhatTheSourceCallsAField) {
    EXPECT_EQ(FilterColumnCaption(true, false), "Please select the column containing the filter references.");
    EXPECT_EQ(FilterColumnCaption(true, true), "Please select the row containing the filter references.");
    EXPECT_EQ(FilterColumnCaption(false, false), "Please select the field/column containing the filter references.");
}

}  // namespace
}  // namespace vg::tapline
