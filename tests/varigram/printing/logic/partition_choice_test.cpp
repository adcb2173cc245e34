// The partitions the print options choose: the keys the selection box takes, the pages, the
// selection at OK, and the three small page pictures.
#include "varigram/printing/logic/partition_choice.h"

#include <gtest/gtest.h>

#include "varigram/printing/logic/print_settings.h"

namespace vg {
namespace {

// The second argument is the chart's number of partitions. A digit passes from 1 up to that
// number, so '6' is taken for a chart of six, while '7' there and '4' for a chart of three are
// refused.
TEST(SelectionBoxTakes, TheChartsPartitionDigitsAndBackspace) {
    EXPECT_TRUE(SelectionBoxTakes('3', 6));
    EXPECT_TRUE(SelectionBoxTakes('1', 6));
    EXPECT_TRUE(SelectionBoxTakes('6', 6));
    EXPECT_FALSE(SelectionBoxTakes('7', 6));
    EXPECT_FALSE(SelectionBoxTakes('4', 3));
    EXPECT_FALSE(SelectionBoxTakes('0', 6));
    EXPECT_FALSE(SelectionBoxTakes('a', 6));
    // Backspace is no digit, yet it has to pass, or a typed partition could not be deleted.
    EXPECT_TRUE(SelectionBoxTakes('\b', 2));
}

TEST(PrintedPageCount, OnePageEachOrOneForEachTwo) {
    EXPECT_EQ(PrintedPageCount("135", false), 3);
    // Three partitions at two a page leave the last page half filled, and that page still counts:
    // 3 / 2 rounds up to 2.
    EXPECT_EQ(PrintedPageCount("123", true), 2);
    EXPECT_EQ(PrintedPageCount("1234", true), 2);
    EXPECT_EQ(PrintedPageCount("", true), 0);
}

TEST(SelectedPartitions, TheTypedOrderOnlyForTheChartsOwnJobWithPartitions) {
    struct Case {
        PartitionChoice choice;
        std::optional<std::string> selected;
    } cases[] = {
        {{kPrintJobChart, 6, false, "31"}, "31"},
        {{kPrintJobChart, 6, true, "31"}, "123456"},
        {{kPrintJobChart, 1, false, "1"}, "1"},
        {{kPrintJobChart, 1, false, ""}, "1"},
        {{kPrintJobHistogram, 4, false, "2"}, "1234"},
        // Nothing typed: the caller warns and falls back on every partition.
        {{kPrintJobChart, 4, false, ""}, std::nullopt},
    };
    // The two sides compare as optionals, so std::nullopt matches a result without a value and not
    // an empty string.
    for (const Case& c : cases) EXPECT_EQ(SelectedPartitions(c.choice), c.selected) << c.choice.typed;
}

TEST(PartitionPagesFor, TheFirstThreePagesAndDotsForMore) {
    struct Case {
        const char* name;
        const char* selection;
        bool twoPerPage;
        bool bothCharts;
        std::vector<std::pair<std::string, std::string>> pictures;  // "-": nothing below
        bool dots;
    } cases[] = {
        {"six two a page", "123456", true, false, {{"1", "2"}, {"3", "4"}, {"5", "6"}}, false},
        {"five two a page", "12345", true, false, {{"1", "2"}, {"3", "4"}, {"5", "-"}}, false},
        {"four one a page", "4213", false, false, {{"4", "-"}, {"2", "-"}, {"1", "-"}}, true},
        {"both charts", "31", false, true, {{"3", "3"}, {"1", "1"}}, false},
        {"one", "1", false, false, {{"1", "-"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PartitionPages pages = PartitionPagesFor(c.selection, c.twoPerPage, c.bothCharts);
        // Stops here on a wrong count, because the loop below would otherwise index past the end
        // of pages.pictures.
        ASSERT_EQ(pages.pictures.size(), c.pictures.size());
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            EXPECT_EQ(pages.pictures[i].top, c.pictures[i].first);
            EXPECT_EQ(pages.pictures[i].bottom.value_or("-"), c.pictures[i].second);
        }
        // "4213" at one a page needs four pages, one more than the three pictures, so dots follow;
        // "123456" at two a page fills exactly three and gets none.
        EXPECT_EQ(pages.moreShown, c.dots);
    }
}

}  // namespace
}  // namespace vg
