// SQL text by dialect: quoted names, the one-statement check, and the criteria and dates of a
// recordset's Find.
#include "shared/database/logic/sql_text.h"

#include <gtest/gtest.h>

#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "shared/database/logic/find_criteria.h"

namespace vg::db {
namespace {

// Within a quoted name the closing quote is doubled, so a]b becomes [a]]b] in Access and a`b
// becomes `a``b` in MariaDB.
TEST(SqlTextTest, NamesAreQuotedByTheDialectsOwnRules) {
    EXPECT_EQ(QuoteIdentifier(Dialect::PostgreSQL, "Net \"Sales\""), "\"Net \"\"Sales\"\"\"");
    EXPECT_EQ(QuoteIdentifier(Dialect::SQLite, "a"), "[a]");
    EXPECT_EQ(QuoteIdentifier(Dialect::MariaDB, "a`b"), "`a``b`");
    EXPECT_EQ(QuoteIdentifier(Dialect::Access, "a]b"), "[a]]b]");
    // The way back: the outer quotes go and each doubled closing quote becomes one again.
    EXPECT_EQ(UnquoteIdentifier("[a]]b]"), "a]b");
    EXPECT_EQ(UnquoteIdentifier("\"x\"\"y\""), "x\"y");
    // A name that comes in brackets is unquoted first and then quoted for the dialect; otherwise
    // the brackets would become part of the table's name.
    EXPECT_EQ(TableStatement(Dialect::MariaDB, "[Orders]"), "SELECT * FROM `Orders`");
    EXPECT_EQ(ProcedureStatement(Dialect::PostgreSQL, "p"), "SELECT * FROM \"p\"()");
    // SQLite has no stored procedures, so the call raises an error instead of writing a statement.
    EXPECT_THROW(ProcedureStatement(Dialect::SQLite, "p"), BasicError);
}

struct StatementCase {
    const char* sql;
    // Part of the case because the same text can be one statement in one dialect and two in
    // another, depending on what a backslash does before a quote.
    Dialect dialect;
    bool single;
};

class SingleStatementTest : public ::testing::TestWithParam<StatementCase> {};

// The SQL is only scanned here, never run, so the DROP and DELETE texts need no database.
TEST_P(SingleStatementTest, RefusesASecondStatement) {
    const StatementCase& c = GetParam();
    if (c.single)
        EXPECT_NO_THROW(RequireSingleStatement(c.sql, c.dialect)) << c.sql;
    else
        EXPECT_THROW(RequireSingleStatement(c.sql, c.dialect), BasicError) << c.sql;
}

// A semicolon counts only outside texts, quoted names and comments, and only if more than blanks,
// comments and semicolons follows. In MariaDB 'a\''; DELETE has an escaped quote and then a
// closing one, so the semicolon stands outside and the text is refused. In 'a\'; x' the text runs
// on to the last quote, so the semicolon is inside it.
INSTANTIATE_TEST_SUITE_P(Texts, SingleStatementTest,
                         ::testing::Values(StatementCase{"SELECT * FROM t", Dialect::SQLite, true},
                                           StatementCase{"SELECT * FROM t;", Dialect::Access, true},
                                           StatementCase{"SELECT * FROM t; -- done\n ; ", Dialect::PostgreSQL, true},
                                           StatementCase{"SELECT 'a;b', \"c;d\" FROM [e;f]", Dialect::Access, true},
                                           StatementCase{"SELECT 1 /* ; */ FROM t", Dialect::MariaDB, true},
                                           StatementCase{"SELECT $q$;DROP$q$", Dialect::PostgreSQL, true},
                                           StatementCase{"SELECT 1; DROP TABLE t", Dialect::SQLite, false},
                                           StatementCase{"SELECT 'it''s'; DELETE FROM t", Dialect::PostgreSQL, false},
                                           // A backslash ends no text in PostgreSQL's standard texts ...
                                           StatementCase{"SELECT 'a\\'; DELETE FROM t; --'", Dialect::PostgreSQL,
                                                         false},
                                           // ... but escapes the quote in MariaDB's and in PostgreSQL's E'' texts.
                                           StatementCase{"SELECT 'a\\''; DELETE FROM t", Dialect::MariaDB, false},
                                           StatementCase{"SELECT E'a\\''; DELETE FROM t", Dialect::PostgreSQL, false},
                                           StatementCase{"SELECT 'a\\'; x'", Dialect::MariaDB, true}));

TEST(FindCriteriaTest, ParsesTheFieldAndTheValueSought) {
    struct Case {
        const char* text;
        const char* field;
        const char* value;
        // The mark that enclosed the value, or 0 for a bare one. In 'a'b' the inner quote is not
        // doubled, so the value stays as written, with its outer quotes, and counts as bare.
        char quote;
    };
    for (const Case& c :
         {Case{"OriginalName='O''Brien'", "OriginalName", "O'Brien", '\''},
          Case{"[Line ]]No] = '5'", "Line ]No", "5", '\''}, Case{" ID = 12 ", "ID", "12", 0},
          Case{"\"Day\"=#2024-01-31#", "Day", "2024-01-31", '#'}, Case{"Name = 'a'b'", "Name", "'a'b'", 0}}) {
        const auto parsed = ParseFindCriterion(c.text);
        // ASSERT, since the lines below dereference the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->field, c.field) << c.text;
        EXPECT_EQ(parsed->value, c.value) << c.text;
        EXPECT_EQ(parsed->quote, c.quote) << c.text;
    }
    // Another operator, no operator, no field, and a bracket left open: each gives an empty
    // result, not an exception.
    for (const char* refused : {"ID > 5", "ID", "= 5", "[ID = 5"}) EXPECT_FALSE(ParseFindCriterion(refused)) << refused;
}

TEST(FindCriteriaTest, ReadsDatesYearFirstOrInTheUsersOrder) {
    NumberLocale dayFirst;
    dayFirst.dateOrder = DateOrder::DayMonthYear;
    // Named so that it lives to the end of the test; 31/01/2024 is read by the day-first order set
    // above.
    const ScopedUserLocale scope(dayFirst);
    EXPECT_EQ(ParseDateText("2024-01-31"), DateSerial(2024, 1, 31));
    // A date is a count of days with the time as a fraction: 6 of 24 hours is 0.25. The fraction
    // of a second is dropped.
    EXPECT_EQ(ParseDateText("2024-01-31 06:00:00.123456"), DateSerial(2024, 1, 31) + 0.25);
    EXPECT_EQ(ParseDateText("31/01/2024"), DateSerial(2024, 1, 31));
    EXPECT_EQ(ParseDateText("18:00:00"), 0.75);
    // A day or month out of range is refused rather than carried over, so 30 February does not
    // become 1 March.
    for (const char* no : {"", "2024-02-30", "2024-13-01", "hello", "12", "10:61:00"})
        EXPECT_FALSE(ParseDateText(no)) << no;
}

}  // namespace
}  // namespace vg::db
