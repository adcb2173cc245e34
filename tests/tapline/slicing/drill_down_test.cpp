// Drill-down conditions and the date range: what AddWhere stores, the SQL of each condition and
// of the whole WHERE clause in each dialect, and each condition in words.
#include "tapline/slicing/drill_down.h"

#include <gtest/gtest.h>

#include <deque>

#include "runtime/errors.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_sql.h"
#include "tests/support/basic_error_testing.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

using testing::OrdersSettings;
using testing::Values;

// Checks drill-down conditions from the label a user picks to the SQL and the words made of it.
// AddWhere turns labels and aliases into stored keys and entries; WhereSQL, MakeWhereClause and
// WhereDescription then read the stored list. Tests of the SQL fill that list directly, so they do
// not depend on AddWhere. Dialogs, aliases and abbreviations go through the callbacks of
// slicingServices(), which tests replace with stubs and TearDown resets.
class DrillDown : public testing::TaplineTest {
protected:
    // The services outlive a test, and some stubs capture its local variables by reference. Left
    // installed, they would be called in a later test after those variables are gone.
    void TearDown() override {
        slicingServices() = {};
        TaplineTest::TearDown();
    }
    // Makes the condition the only one in the list, so index 0 is the one under test. Being
    // static, it can also be called from a lambda that captures nothing.
    static std::string sqlOf(db::Dialect dialect, DrillDownCondition c) {
        SlicingSettings s = OrdersSettings(dialect);
        s.vstrWhereClauses = {std::move(c)};
        return WhereSQL(s, 0);
    }
};

// Week keys count from week 0, Monday 22 to Sunday 28 January 2001. For the 28th the day
// difference to the 21st is 7, and (7-1)/7 rounds down to 0; for the 21st it is (0-1)/7, which
// FLOOR takes to -1, where cutting off the decimals would wrongly give 0.
TEST_F(DrillDown, ConditionsInSql) {
    struct Case {
        db::Dialect dialect;
        DrillDownCondition condition;
        const char* sql;
    };
    const db::Dialect jet = db::Dialect::Access, server = db::Dialect::Odbc;
    // In a range code the leading e includes the lower bound, the trailing e the upper one, and n
    // selects what lies outside. So "er*e" with 3 and 9 is 3<=Qty AND Qty<=9, while "ner*e" is
    // Qty<=3 OR Qty>=9. A blank bound drops its half of the test, and two blank bounds leave no
    // condition at all.
    for (const Case& c : {
             // A comparison with Null is not true in SQL, so "<>" on text has to add "Is Null"
             // explicitly or records without a region would vanish from "not North". When
             // "(null)", in either letter case, is among the excluded values, the addition turns
             // into "Is Not Null" joined by AND.
             Case{jet, {"Region", "=", Values({"North", "South"}), ""}, "([Region]='North' OR [Region]='South')"},
             Case{jet,
                  {"Region", "<>", Values({"North", "South"}), ""},
                  "(([Region]<>'North' AND [Region]<>'South') OR ([Region] Is Null))"},
             Case{jet, {"Region", "=", Values({"North", "(null)"}), ""}, "([Region]='North' OR ([Region] Is Null))"},
             Case{jet,
                  {"Region", "<>", Values({"North", "(NULL)"}), ""},
                  "([Region]<>'North' AND ([Region] Is Not Null))"},
             Case{jet, {"Region", "=", Values({"(null)"}), ""}, "([Region] Is Null)"},
             Case{server, {"Qty", "=", "5", ""}, "Qty=5"},
             Case{server, {"Qty", "er*", Values({"3", ""}), ""}, "3<=Qty"},
             Case{server, {"Qty", "r*e", Values({"", "9"}), ""}, "Qty<=9"},
             Case{server, {"Qty", "er*e", Values({"3", "9"}), ""}, "( 3<=Qty AND Qty<=9 )"},
             Case{server, {"Qty", "r*", Values({"3", "9"}), ""}, "( 3<Qty AND Qty<9 )"},
             Case{server, {"Qty", "nr*", Values({"3", "9"}), ""}, "( Qty<3 OR Qty>9 )"},
             Case{server, {"Qty", "ner*e", Values({"3", "9"}), ""}, "( Qty<=3 OR Qty>=9 )"},
             Case{server, {"Qty", "r*", Values({"", ""}), ""}, ""},
             Case{jet, {"Region", "contains", "ab", ""}, "InStr(1,[Region],'ab',1)<>0"},
             Case{server, {"Region", "contains", "ab", ""}, "charindex('ab',Region)<>0"},
             Case{db::Dialect::OfficeBase, {"Region", "contains", "ab", ""}, "charindex('ab',\"Region\")<>0"},
             Case{
                 db::Dialect::PostgreSQL, {"Region", "contains", "ab", ""}, "strpos(lower(\"Region\"),lower('ab'))<>0"},
             Case{db::Dialect::MariaDB, {"Region", "contains", "ab", ""}, "LOCATE('ab',`Region`)<>0"},
             Case{jet, {"OrderDate", "=", "200903", "m"}, "Year([OrderDate])*100+Month([OrderDate])=200903"},
             Case{server,
                  {"OrderDate", "=", "0", "w"},
                  "FLOOR( CONVERT(float, DATEDIFF(day,CONVERT(datetime,'2001-01-21'),OrderDate)-1 ) /7.000 )=0"},
             // A period label stored instead of its key is compared with the labels.
             Case{jet, {"OrderDate", "=", "Mar 2009", "m"}, "Format([OrderDate], 'mmm yyyy')='Mar 2009'"},
             // A date chosen from every record's own date is a plain date.
             Case{jet, {"OrderDate", "=", "2009-03-02", "a"}, "[OrderDate]=#2009-03-02#"},
             Case{server, {"OrderDate", "=", "2009-03-02", "a"}, "OrderDate='2009-03-02'"},
             Case{server, {"Qty", ">=", "4", ""}, "Qty >= 4"},
         }) {
        EXPECT_EQ(sqlOf(c.dialect, c.condition), c.sql) << c.condition.field << " " << c.condition.comparison;
    }
}

TEST_F(DrillDown, ValuesEnterTheSqlOnlyAsLiterals) {
    struct Case {
        db::Dialect dialect;
        DrillDownCondition condition;
        const char* sql;
    };
    // A quote inside a value is doubled, so the whole value stays one literal. MariaDB also reads
    // a backslash as an escape, so there it is doubled too; otherwise a backslash before a quote
    // would change where the literal ends.
    for (const Case& c : {
             Case{db::Dialect::Access, {"Region", "=", "O'Brien' OR 1=1 --", ""}, "[Region]='O''Brien'' OR 1=1 --'"},
             Case{db::Dialect::MariaDB, {"Region", "=", "a\\' OR 1=1 #", ""}, "`Region`='a\\\\'' OR 1=1 #'"},
             Case{db::Dialect::PostgreSQL,
                  {"Region", "contains", "x')<>0 OR ('", ""},
                  "strpos(lower(\"Region\"),lower('x'')<>0 OR ('''))<>0"},
             // Without quotes a value keeps only its number characters.
             Case{db::Dialect::Odbc, {"Qty", "=", "5 OR 1=1", ""}, "Qty=5"},
             Case{db::Dialect::Odbc, {"Price", "=", "$1250.50", ""}, "Price=1250.50"},
         }) {
        EXPECT_EQ(sqlOf(c.dialect, c.condition), c.sql) << c.condition.values;
    }
    // A period that is no key is compared, quoted, with the labels.
    const std::string period = sqlOf(db::Dialect::Odbc, {"OrderDate", "=", "0' OR '1'='1", "w"});
    // Only the last 19 characters are compared, the length of the expected tail, which leaves the
    // label expression in front of it open to change.
    EXPECT_EQ(period.substr(period.size() - 19), "='0'' OR ''1''=''1'") << period;
    // A comparison cannot be quoted like a value, so one that is not known must raise error 5 and
    // name the text it was given.
    const BasicError e = vg::testing::raisedError([] { sqlOf(db::Dialect::Odbc, {"Qty", "=0 OR Qty", "5", ""}); });
    EXPECT_EQ(e.number(), 5);
    EXPECT_NE(e.description().find("=0 OR Qty"), std::string::npos);
}

// The upper bound is the day after the last one, compared with "<", so a record at any time of day
// on the last day still counts. For 20090331 that is 2009-04-01, and 20081231 carries over into
// the next year.
TEST_F(DrillDown, TheDateRangeEndsBeforeTheDayAfterItsLastDay) {
    struct Case {
        db::Dialect dialect;
        const char* from;
        const char* to;
        const char* sql;
    };
    // A blank start or end, or an end of "(current)", sets no bound on its side. With neither
    // bound the clause is empty, not a pair of empty brackets.
    for (const Case& c : {
             Case{db::Dialect::Access, "20090301", "20090331",
                  "( #2009-03-01#<=[OrderDate] AND [OrderDate]<#2009-04-01# )"},
             Case{db::Dialect::Odbc, "20090301", "20090331", "( '2009-03-01'<=OrderDate AND OrderDate<'2009-04-01' )"},
             Case{db::Dialect::Odbc, "20090301", "(current)", "( '2009-03-01'<=OrderDate )"},
             Case{db::Dialect::PostgreSQL, "", "20081231", "( \"OrderDate\"<'2009-01-01' )"},
             Case{db::Dialect::Odbc, "", "(current)", ""},
             Case{db::Dialect::Odbc, "", "", ""},
         }) {
        SlicingSettings s = OrdersSettings(c.dialect);
        s.strDateRangeField = "OrderDate";
        s.strDateRangeFrom = c.from;
        s.strDateRangeTo = c.to;
        EXPECT_EQ(DateRangeWhereClause(s), c.sql) << c.from << " to " << c.to;
    }
    // The last two have the right length of eight characters, so length alone is not enough: 30
    // February is no date, and a quote is no digit.
    for (const char* bad : {"2009-03-01", "20090230", "2009030'"}) {
        SlicingSettings s = OrdersSettings(db::Dialect::Odbc);
        s.strDateRangeField = "OrderDate";
        s.strDateRangeFrom = bad;
        EXPECT_THROW(DateRangeWhereClause(s), BasicError) << bad;
    }
}

TEST_F(DrillDown, TheWhereClauseJoinsTheConditionsAndTheDateRange) {
    SlicingSettings s = OrdersSettings(db::Dialect::Odbc);
    // Without conditions and without a range even the word "Where" is left out, since it would
    // make the statement invalid on its own.
    EXPECT_EQ(MakeWhereClause(s), "");
    s.strDateRangeField = "OrderDate";
    s.strDateRangeFrom = "20090301";
    s.strDateRangeTo = "(current)";
    EXPECT_EQ(MakeWhereClause(s), "Where ( '2009-03-01'<=OrderDate )");
    s.vstrWhereClauses = {{"Qty", "=", "5", ""}, {"Region", "contains", "ab", ""}};
    // The conditions keep their stored order and the date range comes last. AND stands between
    // parts only, so the range alone, as above, has none.
    EXPECT_EQ(MakeWhereClause(s), "Where Qty=5  AND\r\ncharindex('ab',Region)<>0  AND\r\n( '2009-03-01'<=OrderDate )");
    EXPECT_NE(SliceSql(s).MakeSQL().find("From Orders\r\nWhere Qty=5  AND\r\n"), std::string::npos);
}

// A month's key is year*100+month, so Mar 2009 is 200903, and a day's key is its date as yyyymmdd.
// A week's label is its closing Sunday: 28 Jan 2001 belongs to week 0, the Monday after it already
// to week 1.
TEST_F(DrillDown, PeriodLabelsAreStoredAsTheirKeys) {
    struct Case {
        const char* label;
        const char* frequency;
        const char* key;
    };
    for (const Case& c :
         {Case{"Mar 2009", "m", "200903"}, Case{"28 Jan 2001", "w", "0"}, Case{"21 Jan 2001", "w", "-1"},
          Case{"29 Jan 2001", "w", "1"}, Case{"Sun 28 Jan 2001", "d", "20010128"}}) {
        SlicingSettings s = OrdersSettings(db::Dialect::Access);
        // Position -1 appends to the list; a position from 0 up replaces the condition stored
        // there.
        EXPECT_TRUE(AddWhere(s, "OrderDate", c.label, "=", c.frequency, -1));
        ASSERT_EQ(s.vstrWhereClauses.size(), 1u);
        EXPECT_EQ(s.vstrWhereClauses[0].values, c.key) << c.label;
        EXPECT_EQ(s.vstrWhereClauses[0].frequency, c.frequency);
    }
}

TEST_F(DrillDown, AnUnknownMonthIsAskedForAndCancellingDropsTheCondition) {
    // A month outside 1 to 12 and a reply that is no number are both refused, so the question is
    // put three times before 3 is accepted.
    std::deque<std::string> replies = {"13", "x", "3"};
    std::vector<std::string> prompts;
    slicingServices().askText = [&](const std::string& prompt, const std::string& title) {
        prompts.push_back(prompt);
        EXPECT_EQ(title, "Month Number");
        // The reply is copied before pop_front, which destroys the element that front() refers to.
        const std::string reply = replies.front();
        replies.pop_front();
        return reply;
    };
    SlicingSettings s = OrdersSettings(db::Dialect::Access);
    ASSERT_TRUE(AddWhere(s, "OrderDate", "Mar 2009", "=", "m", -1));  // a name the list holds
    EXPECT_TRUE(prompts.empty());
    ASSERT_TRUE(AddWhere(s, "OrderDate", "Mrz 2009", "=", "m", 0));
    ASSERT_EQ(prompts.size(), 3u);
    // The prompt quotes only the month's name, as the year of the label was understood.
    EXPECT_EQ(prompts[0],
              "Probably due to a programming mistake, I am unable to recognise the required month. Please enter the "
              "month number (1=January, 12=December) for the month 'Mrz'");
    // Storing at position 0 has replaced the condition of the first call, so there is still only
    // one.
    ASSERT_EQ(s.vstrWhereClauses.size(), 1u);
    EXPECT_EQ(s.vstrWhereClauses[0].values, "200903");

    // With no box to answer, or the box cancelled, the condition is not stored.
    slicingServices().askText = {};
    EXPECT_FALSE(AddWhere(s, "OrderDate", "Mrz 2010", "=", "m", -1));
    EXPECT_FALSE(AddWhere(s, "OrderDate", "Mrz 2010", "=", "m", 0));
    // A refused call neither appends nor overwrites. The year 2010 in both attempts makes this
    // visible: a stored one would have a key beginning with 2010.
    ASSERT_EQ(s.vstrWhereClauses.size(), 1u);
    EXPECT_EQ(s.vstrWhereClauses[0].values, "200903");
}

TEST_F(DrillDown, AliasesShownAreStoredAsTheEntriesBehindThem) {
    slicingServices().readFieldEntriesFromAliases = [](const SlicingSettings&, const EntryList& aliases,
                                                       const std::string& field, bool) -> std::optional<EntryList> {
        // Fails if the range on Qty is looked up as well, because the stub expects to be asked
        // about Region only.
        EXPECT_EQ(field, "Region");
        EntryList entries;
        // A name without an alias comes back as it is, so "S" stays "S".
        for (const std::string& a : aliases) entries.push_back(a == "Northern Plant" ? "N" : a);
        return entries;
    };
    SlicingSettings s = OrdersSettings(db::Dialect::Access);
    AddWhere(s, "Region", Values({"Northern Plant", "S"}), "=", "", -1);
    AddWhere(s, "Qty", Values({"3", "9"}), "er*e", "", -1);  // ranges are values, not entries
    EXPECT_EQ(s.vstrWhereClauses[0].values, Values({"N", "S"}));
    EXPECT_EQ(s.vstrWhereClauses[1].values, Values({"3", "9"}));
    EXPECT_THROW(AddWhere(s, "Region", "North\tSouth", "=", "", -1), BasicError);
    EXPECT_THROW(AddWhere(s, "Region\r\n", "North", "=", "", -1), BasicError);
    // A tab in a value or a line break in a field name raises before anything is stored, so the
    // two earlier conditions are all there is.
    EXPECT_EQ(s.vstrWhereClauses.size(), 2u);
}

// Conditions are numbered from 0 but their values from 1. Empty text counts as one empty value,
// not as none. Asking for a value past the last gives "", whereas a condition past the end of the
// list raises.
TEST_F(DrillDown, ValuesAreCountedBySeparators) {
    SlicingSettings s = OrdersSettings(db::Dialect::Access);
    s.vstrWhereClauses = {{"Region", "=", std::string("North") + kValueSeparator + "South", ""},
                          {"Region", "=", "", ""}};
    EXPECT_EQ(WhereClauseNumberOfValues(s, 0), 2);
    EXPECT_EQ(WhereClauseValue(s, 0, 2), "South");
    EXPECT_EQ(WhereClauseValue(s, 0, 3), "");
    EXPECT_EQ(WhereClauseNumberOfValues(s, 1), 1);
    EXPECT_EQ(WhereClauseValue(s, 1, 1), "");
    EXPECT_EQ(WhereClauseValue(s, 1, 3), "");
    EXPECT_THROW(WhereClauseNumberOfValues(s, 2), BasicError);
}

TEST_F(DrillDown, ConditionsInWords) {
    // Only an abbreviated Region gets an alias, so the expected words show whether the abbreviated
    // flag was passed on.
    slicingServices().replaceFieldNameWithAlias = [](const SlicingSettings&, const std::string& field, bool abbreviated,
                                                     bool) {
        return abbreviated && field == "Region" ? std::string("Rgn") : field;
    };
    struct Case {
        DrillDownCondition condition;
        bool abbreviated;
        const char* words;
    };
    // "<>" is spoken as "not" for text but stays a sign for numbers, and a number is shown without
    // needless decimals, 9.0 as 9. Stored period keys turn back into labels: week 0 is named by
    // its last day, 28 January 2001. The abbreviated form joins words with underscores.
    for (const Case& c : {
             Case{{"Region", "<>", Values({"North"}), ""}, false, "Region not North"},
             Case{{"Region", "<>", Values({"North"}), ""}, true, "Rgn_not_North"},
             Case{{"Region", "=", Values({"North", "South", "(null)"}), ""}, false, "Region=North, South, (NULL)"},
             Case{{"Region", "=", Values({"North", "South"}), ""}, true, "Rgn=North_South"},
             Case{{"Qty", "er*e", Values({"3", "9.0"}), ""}, false, "3<=Qty<=9"},
             Case{{"Qty", "nr*", Values({"3", "9"}), ""}, false, "Qty<3 or >9"},
             Case{{"Qty", "<>", Values({"5"}), ""}, false, "Qty<>5"},
             Case{{"Region", "contains", "ab", ""}, false, "Region contains 'ab'"},
             Case{{"Region", "contains", "ab", ""}, true, "Rgn_c_ab"},
             Case{{"OrderDate", "=", "0", "w"}, false, "OrderDate=w/e 28 Jan 2001"},
             Case{{"OrderDate", "=", "200903", "m"}, true, "OrderDate=Mar 2009"},
             Case{{"OrderDate", "=", "2009-03-02", "a"}, false, "OrderDate=2009-03-02"},
         }) {
        SlicingSettings s = OrdersSettings(db::Dialect::Access);
        s.vstrWhereClauses = {c.condition};
        EXPECT_EQ(WhereDescription(s, 0, c.abbreviated), c.words);
    }
}

}  // namespace
}  // namespace vg::tapline

namespace vg::tapline {
namespace {

TEST_F(DrillDown, FieldsAreAbbreviatedAtTheShortestLengthThatTellsThemApart) {
    // Cutting at exactly the given length makes the length that was chosen visible in the result.
    slicingServices().abbreviateName = [](const std::string& name, Integer length) {
        return name.substr(0, static_cast<std::size_t>(length));
    };
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> abbreviations;
    };
    // "OrderDate" and "OrderNo" both give "Order" at 5 and part at 6, and that length then holds
    // for the whole list. "Qty" and "Region" already differ in their first letter yet are cut at
    // 3, so shorter lengths are not used. Names that differ only in letter case count as alike.
    for (const Case& c : {
             Case{{"OrderDate", "OrderNo", "Region"}, {"OrderD", "OrderN", "Region"}},
             Case{{"Qty", "Region"}, {"Qty", "Reg"}},
             Case{{"Abc", "ABC"}, {"Abc", "ABC"}},  // alike at every length: the full names
             Case{{"ab", "cd"}, {"ab", "cd"}},
         }) {
        SlicingSettings s;
        s.vstrAllFieldsForTable = c.names;
        MakeFieldAbbreviations(s);
        EXPECT_EQ(s.strFieldAbbreviations, c.abbreviations) << c.names[0];
    }
}

}  // namespace
}  // namespace vg::tapline
