// Column letters, cell references and the range of a sheet that a workbook read works on.
#include "tapline/readers/sheet_grid.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"

namespace vg::tapline {
namespace {

using vg::testing::errorNumberOf;

TEST(SheetGridTest, ColumnLettersOfAnyLengthGoBothWays) {
    struct Case {
        Long number;
        const char* letters;
    };
    // The letters count in 26s without a zero: AA is 26 + 1 = 27, ZZ is 26 * 26 + 26 = 702, and
    // the next number needs a third letter. The cases stand on both sides of each such step.
    for (const Case& c : {Case{1, "A"}, Case{26, "Z"}, Case{27, "AA"}, Case{52, "AZ"}, Case{53, "BA"}, Case{702, "ZZ"},
                          Case{703, "AAA"}, Case{16384, "XFD"}}) {
        EXPECT_EQ(ColumnName(c.number), c.letters) << c.number;
        EXPECT_EQ(ColumnNumber(c.letters), c.number) << c.letters;
    }
    EXPECT_EQ(ColumnNumber("ba"), 53);
    EXPECT_EQ(ColumnNumber("xfd"), 16384);
    for (const char* bad : {"", "A1", "B-", " C"}) EXPECT_EQ(errorNumberOf([&] { ColumnNumber(bad); }), 5) << bad;
    EXPECT_EQ(errorNumberOf([] { ColumnName(0); }), 5);
}

TEST(SheetGridTest, AnAddressGivesItsRangeAndAWholeRowRunsToTheLastColumnInUse) {
    struct Case {
        const char* address;
        Long lastColumn;
        SheetRange range;
    };
    // A range lists first column, first row, last column, last row, so B3:AB7 is 2, 3, 28, 7. For
    // whole rows such as 3:10 the last column comes from the argument, but is at least 1 even when
    // that is 0.
    for (const Case& c :
         {Case{"A1:F120", 9, {1, 1, 6, 120}}, Case{"B3:AB7", 9, {2, 3, 28, 7}}, Case{"AAA2:AAB3", 9, {703, 2, 704, 3}},
          Case{"3:10", 300, {1, 3, 300, 10}}, Case{"3:10", 0, {1, 3, 1, 10}}}) {
        const std::optional<SheetRange> r = RangeFromAddress(c.address, c.lastColumn);
        ASSERT_TRUE(r) << c.address;
        EXPECT_EQ(RangeAddress(*r), RangeAddress(c.range)) << c.address;
    }
    // A single cell is not taken as a range, so callers must be ready for an empty optional.
    EXPECT_FALSE(RangeFromAddress("C2", 9));
    EXPECT_FALSE(RangeFromAddress("", 9));
    EXPECT_EQ(SplitCellReference("AB120").column, 28);
    EXPECT_EQ(SplitCellReference("AB120").row, 120);
}

TEST(SheetGridTest, TheIndexesMoveTheStartAndOnlyShortenTheEnd) {
    struct Case {
        bool rowsAreFields;
        const char* find;
        const char* end;
        const char* range;  // "" when the range is empty
    };
    // The indexes are row numbers when columns are the fields, and column letters when rows are. A
    // start past the range, or an end before its start, leaves nothing.
    for (const Case& c : {
             Case{false, "", "", "B3:F20"},
             Case{false, "1", "", "B1:F20"},    // a start before the range stays the start
             Case{false, "7", "99", "B7:F20"},  // an end beyond the last row changes nothing
             Case{false, "7", "12", "B7:F12"},
             Case{false, "2.5", "", "B2:F20"},  // to the nearest whole number, halves to even
             Case{false, "21", "", ""},
             Case{false, "", "2", ""},
             Case{true, "a", "", "A3:F20"},
             Case{true, "D", "e", "D3:E20"},
             Case{true, "G", "", ""},
         }) {
        // NarrowRange changes the range in place, so each case begins with a fresh B3:F20.
        SheetRange range{2, 3, 6, 20};
        const bool kept = NarrowRange(range, c.rowsAreFields, c.find, c.end);
        // The conversion to std::string matters: comparing two const char* would compare
        // addresses, not texts.
        EXPECT_EQ(kept, std::string(c.range) != "") << c.find << " " << c.end;
        if (kept) {
            EXPECT_EQ(RangeAddress(range), c.range) << c.find << " " << c.end;
        }
    }
}

TEST(SheetGridTest, TheListsNameEveryColumnAndRowBetweenTwoCells) {
    ReaderForm form;
    GetSheetColsAndRowsNames(form, "Y9", "AB12");
    EXPECT_EQ(form.columnNames(), (std::vector<std::string>{"Y", "Z", "AA", "AB"}));
    EXPECT_EQ(form.rowNumbers(), (std::vector<std::string>{"9", "10", "11", "12"}));
    // The second cell must not lie left of the first or above it; either one alone raises error 9.
    EXPECT_EQ(errorNumberOf([&] { GetSheetColsAndRowsNames(form, "C3", "B9"); }), 9);
    EXPECT_EQ(errorNumberOf([&] { GetSheetColsAndRowsNames(form, "C3", "D2"); }), 9);
}

TEST(SheetGridTest, SmallMembers) {
    struct Number {
        Value value;
        const char* digits;
    };
    // The leading number is kept and what follows is dropped, such as the unit in "12.5 kg" or the
    // d in "12d". An exponent and enclosing brackets stay, and Null gives an empty text.
    for (const Number& n : {Number{Value(" 12.5 kg"), "12.5"}, Number{Value("1e3"), "1e3"}, Number{Value("(5)"), "(5)"},
                            Number{Value("3 A"), "3"}, Number{Value::Null(), ""}, Number{Value("12d"), "12"},
                            Number{Value(Double(-2.5)), "-2.5"}})
        EXPECT_EQ(StripNumber(n.value), n.digits) << n.digits;

    struct Path {
        const char* path;
        const char* name;
    };
    // Both kinds of slash end a folder name, but a colon does not, so "run:2.xlsx" stays whole.
    for (const Path& p : {Path{"C:\\Data\\Line 3.xls", "Line 3.xls"}, Path{"book.ods", "book.ods"},
                          Path{"/home/qa/run:2.xlsx", "run:2.xlsx"}, Path{"../data/b.xlsx", "b.xlsx"}})
        EXPECT_EQ(FileNameOnlyFromPathAndFileName(p.path), p.name) << p.path;
}

}  // namespace
}  // namespace vg::tapline
