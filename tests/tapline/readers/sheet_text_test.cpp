// A sheet's text parsed into lines and cells, the grid of a range, and the chosen fields of its
// records.
#include "tapline/readers/sheet_text.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "tests/tapline/readers/block_text.h"

namespace vg::tapline {
namespace {

using testing::blockText;
using testing::gridText;

// Lines as "a|b" with quoted cells in brackets, joined by " / ".
std::string linesText(const std::vector<SheetTextLine>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += " / ";
        for (std::size_t j = 0; j < lines[i].size(); ++j)
            text += (j > 0 ? "|" : "") + (lines[i][j].quoted ? "[" + lines[i][j].text + "]" : lines[i][j].text);
    }
    return text;
}

TEST(SheetTextTest, QuotedCellsKeepTheirSeparatorsAndLinesEndEitherWay) {
    struct Case {
        const char* text;
        const char* lines;
        Long widest;
    };
    for (const Case& c : {
             Case{"", "", 0},
             Case{"a\tb\nc\td\n", "a|b / c|d", 2},
             Case{"a\tb\r\nc\td", "a|b / c|d", 2},
             Case{"a\rb\r", "a / b", 1},
             Case{"\"x\ty\"\t\"two\nlines\"\n", "[x\ty]|[two\nlines]", 2},
             Case{"\"say \"\"hi\"\"\"\tplain \"quote\"\n", "[say \"hi\"]|plain \"quote\"", 2},
             Case{"\"\"\t\n", "[]|", 2},
             Case{"\n\nx\ty\tz\n", " /  / x|y|z", 3},  // the widest line counts, not the first
             Case{"a\t\t\n", "a||", 3},
             Case{"\"open", "[open]", 1},
         }) {
        const std::vector<SheetTextLine> lines = ParseSheetText(c.text);
        EXPECT_EQ(linesText(lines), c.lines) << c.text;
        EXPECT_EQ(WidestLine(lines), c.widest) << c.text;
    }
}

TEST(SheetTextTest, TheGridLeavesShortLinesEmptyAndGivesEmptyTextPastTheEnd) {
    const std::vector<SheetTextLine> lines =
        ParseSheetText("a\tb\tc\nd\n\"\xE2\x80\x9Cq\xE2\x80\x9D\"\t\xE2\x80\x9Cu\n");
    EXPECT_EQ(gridText(Value(SheetGrid(lines, {1, 2, 4}, {1, 3}, false))), "a,c / d,- / ,");
    // Hidden lines are simply not asked for: rows 1 and 3, column B.
    EXPECT_EQ(gridText(Value(SheetGrid(lines, {1, 3}, {2}, false))), "b / \xE2\x80\x9Cu");
    // Typographic quotes turn plain only inside a cell that stood in quotes.
    EXPECT_EQ(gridText(Value(SheetGrid(lines, {3}, {1, 2}, true))), "\"q\",\xE2\x80\x9Cu");
    const ValueArray grid = SheetGrid(lines, {1}, {1}, false);
    EXPECT_TRUE(grid.at(1, 0).isEmpty());  // column 0 is never filled
}

class FieldsResultTest : public ::testing::Test {
protected:
    // The grid of rows 3 to 7 and the columns B and D of a range B3:D7 whose column C is hidden.
    void SetUp() override {
        grid = SheetGrid(ParseSheetText("b3\td3\nb4\t\nb5\td5\n\t\n\t\n"), {1, 2, 3, 4, 5}, {1, 2}, false);
        form.setColumnNames({"B", "D"});
        form.setRowNumbers({"3", "4", "5", "6", "7"});
    }
    Value read(std::vector<std::string> fields, Long offset) {
        form.Bug = 0;
        return FieldsResult(form, grid, false, fields, offset);
    }
    ValueArray grid;
    ReaderForm form;
};

TEST_F(FieldsResultTest, ChosenFieldsComeWithTheRowNumbersAndLoseEmptyRecordsAtTheEnd) {
    EXPECT_EQ(blockText(read({"Index", "d", "Z", "B"}, 0)), "3,4,5 | d3,,d5 | -,-,- | b3,b4,b5");
    EXPECT_EQ(form.Bug, 0);
    // Records cut from the end stay in the list.
    EXPECT_EQ(form.rowNumbers(), (std::vector<std::string>{"3", "4", "5", "6", "7"}));

    EXPECT_EQ(blockText(read({"Index", "D"}, 2)), "5 | d5");
    EXPECT_EQ(form.rowNumbers(), (std::vector<std::string>{"5", "6", "7"}));
}

TEST_F(FieldsResultTest, NothingToGiveIsTheEndOfTheData) {
    EXPECT_EQ(blockText(read({"Index", "Q"}, 0)), "empty list");
    EXPECT_EQ(form.Bug, errnum::kNoCurrentRecord);
    form.setRowNumbers({"3", "4", "5", "6", "7"});
    EXPECT_EQ(blockText(read({"Index", "B"}, 5)), "empty list");
    EXPECT_EQ(form.Bug, errnum::kNoCurrentRecord);
}

TEST_F(FieldsResultTest, WhenRowsAreFieldsTheColumnsAreTheRecords) {
    // Records B and D; fields are rows, named by their numbers.
    EXPECT_EQ(blockText(FieldsResult(form, grid, true, {"Index", "5", "4.0", "9"}, 0)), "B,D | b5,d5 | b4, | -,-");
    EXPECT_EQ(form.columnNames(), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(blockText(FieldsResult(form, grid, true, {"Index", "5"}, 1)), "D | d5");
    EXPECT_EQ(form.columnNames(), (std::vector<std::string>{"D"}));
}

}  // namespace
}  // namespace vg::tapline
