// The percentage slicing without a database: the records of the query collated into points,
// their order, the description of the percentage, and the short forms of field names.
#include "tapline/slicing/collation.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "tapline/slicing/alias_tables.h"
#include "tapline/slicing/source_schema.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

// Checks how grouped query records become one percentage per index, and how that percentage is
// described, stored and selected. The fixture presets a one-column slicing of Region, where both
// conditions read the same entry column, and a test changes only the settings it needs. Blocks
// hold columns in the first dimension and records in the second; after collation the percentages
// are read back from column 2, where the data stood. Errors and warnings arrive in the box list of
// the base fixture. The last two tests need no fixture, as they call plain text functions.
struct Row {
    const char* index;  // nullptr: Null
    const char* entry;  // nullptr: Null
    const char* data;
};

// Column 0 is the index, 1 its label ("L" plus the index), 2 the data and 3 the entry. An
// upperColumn of 2 builds a block without the entry column, which the failure test relies on.
Value records(const std::vector<Row>& rows, Long upperColumn = 3) {
    ValueArray a(ValueType::vbVariant, 0, upperColumn, 0, static_cast<Long>(rows.size()) - 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Long k = static_cast<Long>(r);
        a.set(0, k, rows[r].index ? Value(std::string(rows[r].index)) : Value::Null());
        a.set(1, k, rows[r].index ? Value(std::string("L") + rows[r].index) : Value::Null());
        a.set(2, k, Value(std::string(rows[r].data)));
        if (upperColumn >= 3) a.set(3, k, rows[r].entry ? Value(std::string(rows[r].entry)) : Value::Null());
    }
    return Value(std::move(a));
}

// An Empty percentage is written as "", so a point without a result can stand in an expected list
// and is not confused with "0".
std::vector<std::string> percentages(const Value& block) {
    std::vector<std::string> out;
    const ValueArray& a = block.array();
    for (Long r = a.lower(2); r <= a.upper(2); ++r) out.push_back(a.at(2, r).isEmpty() ? "" : a.at(2, r).toText());
    return out;
}

class Collation : public testing::TaplineTest {
protected:
    // The presets read "AAA against everything else". The formula and oneColumn keep their
    // defaults, 1 and true, so a test that needs plain X/Y or two data columns has to set them
    // itself.
    Collation() {
        s = testing::OrdersSettings(db::Dialect::SQLite);
        s.strLabelsField = "Region";
        s.strLabelsFreq = "";
        e.fields[0] = "Region";
        e.entries[0] = e.entries[1] = "AAA";
        e.criteria[0] = "=";
        e.criteria[1] = "<>";
        e.functions[0] = "count";
    }
    // The block is taken by value because CollateRecords rewrites it; a test can then collate the
    // same const block again under other settings.
    std::vector<std::string> collate(Value block) {
        std::vector<std::string> names = {"IndexField", "LabelsField", "DataField", "ForAggregate"};
        CollateRecords(s, e, block, names);
        // The entry column has served its purpose once the records are collated, so its name must
        // go and three of the four remain.
        EXPECT_EQ(names.size(), 3u);
        return percentages(block);
    }
    SlicingSettings s;
    Expr2VarsSettings e;
};

TEST_F(Collation, OneEntryAgainstTheRest) {
    const Value block = records({{"1", "AAA", "10"}, {"1", "BBB", "30"}});
    struct Case {
        const char* first;
        const char* second;
        const char* secondEntry;
        Long formula;
        std::string percentage;
    } cases[] = {
        {"=", "<>", "AAA", 1, "25"},
        {"<>", "=", "AAA", 1, "75"},
        {"=", "=", "BBB", 0, CStr(100.0 / 3)},
        // Letter case tells entries apart.
        {"=", "=", "bbb", 0, ""},
    };
    // Formula 1 is X/(X+Y): 10/(10+30) gives 25, and with the criteria swapped 30/(30+10) gives
    // 75. Formula 0 is X/Y: 10/30 gives 33.3. With "bbb" no record supplies Y, so the point is
    // empty instead of a division by zero.
    for (const Case& c : cases) {
        e.criteria[0] = c.first;
        e.criteria[1] = c.second;
        e.entries[1] = c.secondEntry;
        e.formula = c.formula;
        EXPECT_EQ(collate(block), std::vector<std::string>{c.percentage}) << c.first << c.second << c.formula;
    }
    e.entries[1] = "BBB";
    e.formula = 0;
    EXPECT_EQ(collate(records({{"1", "AAA", "10"}, {"1", "BBB", "25"}})), std::vector<std::string>{"40"});
}

TEST_F(Collation, PointsSortLargestFirstAndEmptyLast) {
    e.oneColumn = false;
    e.formula = 0;
    // Two columns: X and Y stand in the record (the entry column holds Y here).
    const Value block = records({{"a", "100", "10"}, {"b", "0", "5"}, {"c", "100", "30"}, {"d", "100", "20"}});
    // With X in column 2 and Y in column 3, a is 10/100, c 30/100 and d 20/100. The zero Y of b
    // gives no percentage, and that point sorts behind all the numbers.
    EXPECT_EQ(collate(block), (std::vector<std::string>{"30", "20", "10", ""}));
    // Date labels keep the order of the query.
    s.strLabelsField = "OrderDate";
    s.strLabelsFreq = "m";
    EXPECT_EQ(collate(block), (std::vector<std::string>{"10", "", "30", "20"}));
}

TEST_F(Collation, NullIndexesAreLeftOutWithOneWarning) {
    s.strLabelsFreq = "a";
    const Value block = records({{nullptr, "AAA", "1"}, {"1", "AAA", "4"}, {nullptr, "AAA", "2"}, {"2", nullptr, "x"}});
    // Index 1 has no record for "<> AAA", which counts as 0 under formula 1: 4/(4+0) is 100. Index
    // 2 has only a Null entry with the data "x" and comes out empty without raising. The two Null
    // indexes share one box.
    EXPECT_EQ(collate(block), (std::vector<std::string>{"100", ""}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Null entries in data");
}

TEST_F(Collation, AFailureLeavesTheRecordsAndRaises) {
    struct Case {
        Long upperColumn;
        const char* criterion;
        Long formula;
        std::string message;
    } cases[] = {
        {2, "=", 1, "CollateData: Unexpected data columns"},
        {3, ">", 1, "CollateData: Criterion '>' is not supported in this version."},
        {3, "=", 7, "CollateData: unknown formula reference 7"},
    };
    for (const Case& c : cases) {
        // The boxes pile up over the loop, so they are cleared to let each case expect exactly
        // one.
        boxes.clear();
        e.criteria[0] = c.criterion;
        e.formula = c.formula;
        Value block = records({{"1", "AAA", "10"}}, c.upperColumn);
        const Value before = block;
        std::vector<std::string> names = {"IndexField", "LabelsField", "DataField", "ForAggregate"};
        EXPECT_THROW(CollateRecords(s, e, block, names), BasicError) << c.message;
        // A failure must not leave a half-collated block: the records equal the copy taken before
        // the call, and the fourth column name, which a success removes, is still there.
        EXPECT_TRUE(block.array() == before.array());
        EXPECT_EQ(names.size(), 4u);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt, c.message);
    }
}

TEST_F(Collation, Descriptions) {
    struct Case {
        bool oneColumn;
        const char* criterion;
        const char* function;
        Long formula;
        const char* normal;
        const char* abbreviated;
    } cases[] = {
        {true, "=", "count", 1, "% AAA of Region by Number Counted", "%AAA_of_Region-count"},
        {true, "<>", "sum", 1, "% Not AAA of Region by Sales", "%Not_AAA_of_Region-Sales"},
        {false, "=", "sum", 0, "% Sales of Target", "%Sales_of_Target"},
        {false, "=", "sum", 1, "% Sales of Sales and Target", "%Sales_of_Sales_and_Target"},
    };
    for (const Case& c : cases) {
        e.oneColumn = c.oneColumn;
        e.criteria[0] = c.criterion;
        e.functions[0] = e.functions[1] = c.function;
        e.formula = c.formula;
        // With one column, fields[0] holds the entries and fields[1] the values to aggregate, and
        // a count names no field at all. With two columns both fields are values, and the formula
        // decides between "X of Y" and "X of X and Y".
        if (c.oneColumn) {
            e.fields[0] = "Region";
            e.fields[1] = "Sales";
        } else {
            e.fields[0] = "Sales";
            e.fields[1] = "Target";
        }
        EXPECT_EQ(Expr2VarsDescription(s, e, false), c.normal);
        EXPECT_EQ(Expr2VarsDescription(s, e, true), c.abbreviated);
    }
}

TEST_F(Collation, SettingsReadBackAsWritten) {
    e.formula = 0;
    e.oneColumn = false;
    e.functions[1] = "sum";
    const Expr2VarsSettings back = ReadExprSettings(WriteExprSettings(e));
    EXPECT_EQ(back.oneColumn, false);
    EXPECT_EQ(back.formula, 0);
    EXPECT_EQ(back.entries[1], "AAA");
    EXPECT_EQ(back.criteria[1], "<>");
    EXPECT_EQ(back.functions[1], "sum");
    // Empty text is valid input and yields the defaults, one column and formula 1.
    const Expr2VarsSettings empty = ReadExprSettings("");
    EXPECT_TRUE(empty.oneColumn);
    EXPECT_EQ(empty.formula, 1);
    // With only the first field set, the select clause is that field alone, with no separator or
    // aggregate for the blank second one.
    EXPECT_EQ(Expr2VarsSelectClause(s, ReadExprSettings(WriteExprSettings(Expr2VarsSettings{true, {"Region"}}))),
              "[Region]");
}

// Each word is cut at the length, then extended until it ends in a consonant: at 2, "Date" gives
// "Da", then "Dat", while "Order" stops at "Or". "Aeiou" has no consonant and stays whole, as do
// digits. A run of capitals with the letters after it is one word.
TEST(AbbreviateName, WordsAreCutAfterTheirFirstConsonantAtTheLength) {
    struct Case {
        const char* name;
        Integer length;
        bool keepSeparators;
        const char* shortName;
    } cases[] = {
        {"OrderDate", 2, false, "OrDat"},     {"OrderDate", 3, false, "OrdDat"},
        {"Month No 12", 2, false, "MonNo12"}, {"Month No 12", 2, true, "Mon No 12"},
        {"ABCdef", 2, false, "AB"},           {"Area", 2, false, "Ar"},
        {"Aeiou", 2, false, "Aeiou"},         {"Qty2024x", 3, false, "Qty2024x"},
        {"_trail_", 3, true, "_trail_"},      {"--", 3, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AbbreviateName(c.name, c.length, c.keepSeparators), c.shortName) << c.name << " " << c.length;
}

// A type is not judged by a fragment of its name: "point" contains "int" but is no number, and
// "time" alone is no date although "timestamp" and "datetime" are. Letter case, lengths in
// brackets and trailing words do not matter.
TEST(FieldKinds, DeclaredTypesGiveTheKindOfAField) {
    struct Case {
        const char* declared;
        const char* kind;
    } cases[] = {
        {"INTEGER", "number"},
        {"int(11) unsigned", "number"},
        {"double precision", "number"},
        {"NUMERIC(10,2)", "number"},
        {"money", "currency"},
        {"DATE", "date"},
        {"timestamp without time zone", "date"},
        {"datetime", "date"},
        {"time", "other"},
        {"time without time zone", "other"},
        {"VARCHAR(20)", "other"},
        {"boolean", "other"},
        {"point", "other"},
        {"", "other"},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldKindOfDeclaredType(c.declared), c.kind) << c.declared;
}

}  // namespace
}  // namespace vg::tapline
