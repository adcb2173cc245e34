// The statement of a sliced link and its expressions in each dialect: the texts the data
// wizard has always written for Jet, HSQL and the server dialect, the date functions of the
// databases of this system, and the calculations it refuses.
#include "tapline/slicing/slicing_sql.h"

#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "tapline/slicing/slicing_services.h"
#include "tests/support/basic_error_testing.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

using testing::OrdersSettings;

// Compares the SQL text that SliceSql builds from a SlicingSettings with the exact text expected,
// down to double spaces, trailing spaces and CR LF line ends. A test takes the settings of a
// dialect from OrdersSettings, changes the fields it is about and either calls MakeSQL for the
// whole statement or asks for a single index or label expression. Two things live outside the
// settings: slicingServices(), a global through which the percentage calculation gets its columns,
// and boxes, where the messages shown during a test are collected. Problems come back in two ways,
// as a raised BasicError or as a message with an empty text.
class SliceStatement : public testing::TaplineTest {
protected:
    void TearDown() override {
        // The percentage test stores lambdas here that capture its local queries by reference.
        // They would dangle in the next test if the services were not emptied.
        slicingServices() = {};
        TaplineTest::TearDown();
    }
};

TEST_F(SliceStatement, JetCountsByMonthWithAnEmptyWhereLine) {
    SlicingSettings s = OrdersSettings(db::Dialect::Access);
    // The line between From and Group By stays in the statement when there are no conditions, just
    // empty. The month key is a number that sorts by time: March 2009 gives 2009*100+3 = 200903.
    // The label is the constant 'date', so it needs no place in Group By.
    EXPECT_EQ(SliceSql(s).MakeSQL(),
              "Select Year([OrderDate])*100+Month([OrderDate]) as IndexField, 'date' as LabelsField, Count(*)  as "
              "DataField\r\n"
              "From [Orders]\r\n"
              "\r\n"
              "Group By Year([OrderDate])*100+Month([OrderDate])\r\n"
              "Order by Year([OrderDate])*100+Month([OrderDate]) ");
    // The setting is read while the statement is made, so the same settings object now gives
    // another text. The statement already ends in a space, and the semicolon follows it.
    SaveSetting("Tapline", "Defaults", "UseFinalSemiColon", "-1");
    const std::string withSemicolon = SliceSql(s).MakeSQL();
    EXPECT_EQ(withSemicolon.substr(withSemicolon.size() - 2), " ;");
}

TEST_F(SliceStatement, CategoriesAreOrderedByTheirValueDescending) {
    SlicingSettings s = OrdersSettings(db::Dialect::Odbc);
    s.strLabelsField = "Region";
    s.strLabelsFreq = "";
    s.strCalcType = "Sum";
    s.strCalcField = "Qty";
    // With aliases the grouping names IndexField and the order uses the column's position:
    // DataField is the third column, hence 3. Index and label are both Region here, so one
    // grouping term covers them.
    s.blnGroupByAndOrderByMustUseAliases = true;
    EXPECT_EQ(SliceSql(s).MakeSQL(),
              "Select Region as IndexField, Region as LabelsField, Sum(Qty)  as DataField\r\n"
              "From Orders\r\n"
              "\r\n"
              "Group By IndexField\r\n"
              "Order by 3 DESC ");
    // Without aliases the expressions themselves are repeated in Group By and Order by. The new
    // table name has a space and gets brackets, while the plain names Orders and Region stay bare
    // in this dialect.
    s.blnGroupByAndOrderByMustUseAliases = false;
    s.strTable = "Order Lines";
    EXPECT_EQ(SliceSql(s).MakeSQL(),
              "Select Region as IndexField, Region as LabelsField, Sum(Qty)  as DataField\r\n"
              "From [Order Lines]\r\n"
              "\r\n"
              "Group By Region\r\n"
              "Order by Sum(Qty) DESC ");
}

TEST_F(SliceStatement, EveryRecordIsAPointWithoutGrouping) {
    SlicingSettings s = OrdersSettings(db::Dialect::PostgreSQL);
    // With the frequency "a" a row is a point of its own, so there is no Group By, and a count of
    // one record is written as the constant 1.
    s.strLabelsFreq = "a";
    EXPECT_EQ(SliceSql(s).MakeSQL(),
              "Select \"OrderDate\" as IndexField, \"OrderDate\" as LabelsField, 1  as DataField\r\n"
              "From \"Orders\"\r\n"
              "\r\n"
              "Order by \"OrderDate\" ");
    // The average of a single record is its value, so the column stands without the function. The
    // 1 in the last line is now the position of IndexField, not a count.
    s.strCalcType = "avg";
    s.strCalcField = "Qty";
    s.blnGroupByAndOrderByMustUseAliases = true;
    EXPECT_EQ(SliceSql(s).MakeSQL(),
              "Select \"OrderDate\" as IndexField, \"OrderDate\" as LabelsField, \"Qty\"  as DataField\r\n"
              "From \"Orders\"\r\n"
              "\r\n"
              "Order by 1 ");
}

// The week key counts weeks from Sunday 2001-01-21, less one day, so that a week runs from Monday
// to Sunday. Monday 2001-01-22 gives (1-1)/7 = 0, Sunday 2001-01-28 gives 6/7, rounded down to 0,
// and Monday 2001-01-29 gives 7/7 = 1. Rounding must go down and not towards zero: 2001-01-21
// itself gives -1/7, which belongs to week -1.
TEST_F(SliceStatement, DateGroupingsInEachDialect) {
    struct Case {
        db::Dialect dialect;
        const char* frequency;
        const char* index;
    };
    // The argument order of DATEDIFF differs: MariaDB takes the later date first, the others last.
    // SQLite gets the same week numbers another way, by moving the date forward to its Sunday:
    // 2001-01-22 becomes 2001-01-28, 7/7 = 1, less 1 is 0. A day key such as 20090315 is
    // year*10000+month*100+day.
    for (const Case& c : {
             Case{db::Dialect::Access, "w", "Int((Int([OrderDate]-CDate(#2001-01-21#))-1)/7.000)"},
             Case{db::Dialect::Access, "d", "Year([OrderDate])*10000+Month([OrderDate])*100+Day([OrderDate])"},
             Case{db::Dialect::OfficeBase, "m", "Year(\"OrderDate\")*100+Month(\"OrderDate\")"},
             Case{db::Dialect::OfficeBase, "w",
                  "FLOOR( ( DATEDIFF( 'dd', '2001-01-21', \"OrderDate\" ) - 1 ) / 7.000 )"},
             Case{db::Dialect::Odbc, "w",
                  "FLOOR( CONVERT(float, DATEDIFF(day,CONVERT(datetime,'2001-01-21'),OrderDate)-1 ) /7.000 )"},
             Case{db::Dialect::Odbc, "d", "Year(OrderDate)*10000+Month(OrderDate)*100+Day(OrderDate)"},
             Case{db::Dialect::PostgreSQL, "m",
                  "CAST(EXTRACT(YEAR FROM \"OrderDate\")*100+EXTRACT(MONTH FROM \"OrderDate\") AS integer)"},
             Case{db::Dialect::PostgreSQL, "w",
                  "CAST(FLOOR( CAST(CAST(\"OrderDate\" AS date)-DATE '2001-01-21'-1 AS float) /7.000 ) AS integer)"},
             Case{db::Dialect::MariaDB, "m", "Year(`OrderDate`)*100+Month(`OrderDate`)"},
             Case{db::Dialect::MariaDB, "w", "FLOOR( ( DATEDIFF(`OrderDate`,'2001-01-21')-1 ) /7.000 )"},
             Case{db::Dialect::SQLite, "d", "CAST(strftime('%Y%m%d',[OrderDate]) AS INTEGER)"},
             Case{db::Dialect::SQLite, "w",
                  "CAST( ( julianday(date([OrderDate],'weekday 0'))-julianday('2001-01-21') ) /7 AS INTEGER)-1"},
         }) {
        SlicingSettings s = OrdersSettings(c.dialect);
        s.strLabelsFreq = c.frequency;
        SliceSql sql(s);
        EXPECT_EQ(sql.AggregateFunctionForIndex("OrderDate", c.frequency), c.index);
        // Conditions compare the keys: the index, whatever the labels.
        EXPECT_EQ(sql.AggregateFunctionForLabels("OrderDate", c.frequency, true), c.index);
        // The whole statement must carry the same index expression as the single call above,
        // because conditions built from one are compared with keys made by the other.
        const std::string statement = sql.MakeSQL();
        EXPECT_NE(statement.find(std::string("Select ") + c.index + " as IndexField, "), std::string::npos)
            << statement;
        // An office data source labels its periods by their keys.
        const std::string labels = c.dialect == db::Dialect::OfficeBase ? c.index : "'date'";
        EXPECT_NE(statement.find(labels + " as LabelsField"), std::string::npos) << statement;
    }
    // The office cases pass without a message because MakeSQL puts the key in the label column
    // there. Asking for real period labels in that dialect does show one, as the next test
    // expects.
    EXPECT_TRUE(boxes.empty());
}

// The last argument is false here, which asks for readable labels instead of the keys.
TEST_F(SliceStatement, PeriodLabelsAsTheServerDialectWritesThem) {
    const SlicingSettings sqlSettings = OrdersSettings(db::Dialect::Odbc);
    SliceSql sql(sqlSettings);
    // For 15 March 2009 this gives the first three letters of the month name and the year, "Mar
    // 2009" on an English server.
    EXPECT_EQ(sql.AggregateFunctionForLabels("OrderDate", "m", false),
              "left(datename(month,OrderDate),3)+' '+ cast(datepart(year,OrderDate) AS varchar(12)) ");
    // A week is labelled by the Sunday that ends it: the week number times 7, plus 7, is added to
    // 2001-01-21. Wednesday 2001-01-24 has week number 0, so 7 days are added and the label is
    // built from 2001-01-28. The divisor is written 7 here but 7.000 in the index; the conversion
    // to float already keeps the fraction for FLOOR.
    const std::string sunday =
        "DATEADD(day,  FLOOR( CONVERT(float, DATEDIFF(day,CONVERT(datetime,'2001-01-21'),OrderDate)-1 ) /7 )*7+7  , "
        "CONVERT(datetime,'2001-01-21') )";
    EXPECT_EQ(sql.AggregateFunctionForLabels("OrderDate", "w", false),
              "right('0'+cast(datepart(day," + sunday + ") AS varchar(12)),2)+' '+ left(datename(month," + sunday +
                  "),3)+' '+ cast(datepart(year," + sunday + ") AS varchar(12)) ");
    const SlicingSettings jetSettings = OrdersSettings(db::Dialect::Access);
    SliceSql jet(jetSettings);
    EXPECT_EQ(jet.AggregateFunctionForLabels("OrderDate", "d", false), "Format([OrderDate], 'ddd dd mmm yyyy')");
    // The same arithmetic in Jet's functions, where Int rounds down and also strips the time of
    // day from the order date.
    EXPECT_EQ(
        jet.AggregateFunctionForLabels("OrderDate", "w", false),
        "Format(CDate(Int((Int([OrderDate])-Int(CDate(#2001-01-21#))-1)/7)*7+7+CDate(#2001-01-21#)),'dd mmm yyyy')");

    const SlicingSettings baseSettings = OrdersSettings(db::Dialect::OfficeBase);
    SliceSql base(baseSettings);
    // The returned text is not looked at; what counts is that a single message tells the user and
    // no error is raised.
    base.AggregateFunctionForLabels("OrderDate", "m", false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "cannot make aggregated date labels for OpenOffice");
    EXPECT_EQ(boxes[0].buttons, 64);
}

// The prefix of the field name selects the grouping and the rest is the real column, so the
// frequency stays empty. Such keys merge the years: all March orders share Month(OrderDate) = 3,
// whatever their year.
TEST_F(SliceStatement, PseudoFieldsGroupByDayOfWeekOrMonthOfYear) {
    struct Case {
        db::Dialect dialect;
        const char* field;
        const char* index;
        const char* labels;
    };
    for (const Case& c : {
             Case{db::Dialect::Access, "_ByDaysOfWeek_OrderDate", "WeekDay([OrderDate],1)", "WeekDay([OrderDate],1)"},
             Case{db::Dialect::OfficeBase, "_ByDaysOfWeek_OrderDate", "DAYNAME(\"OrderDate\")",
                  "DAYNAME(\"OrderDate\")"},
             Case{db::Dialect::Odbc, "_ByDaysOfWeek_OrderDate", "DatePart(dw,OrderDate)", "DateName(dw,OrderDate)"},
             Case{db::Dialect::Odbc, "_ByMonthsOfYear_OrderDate", "Month(OrderDate)", "DateName(month,OrderDate)"},
             Case{db::Dialect::OfficeBase, "_ByMonthsOfYear_OrderDate", "Month(\"OrderDate\")",
                  "MONTHNAME(\"OrderDate\")"},
             Case{db::Dialect::MariaDB, "_ByDaysOfWeek_OrderDate", "DAYOFWEEK(`OrderDate`)", "DAYNAME(`OrderDate`)"},
         }) {
        SlicingSettings s = OrdersSettings(c.dialect);
        s.strLabelsField = c.field;
        s.strLabelsFreq = "";
        const std::string statement = SliceSql(s).MakeSQL();
        // When the label is another expression than the index, it must be in Group By as well,
        // since SQL wants selected columns that are not aggregated to be grouped. The line end in
        // the searched text makes a surplus second term fail the test.
        const std::string groupBy = std::string(c.index) == c.labels
                                        ? std::string("Group By ") + c.index + "\r\n"
                                        : std::string("Group By ") + c.index + ", " + c.labels + "\r\n";
        EXPECT_NE(statement.find(groupBy), std::string::npos) << statement;
        EXPECT_NE(statement.find(std::string("Select ") + c.index + " as IndexField, " + c.labels + " as LabelsField"),
                  std::string::npos)
            << statement;
    }
}

TEST_F(SliceStatement, OnlyKnownAggregatesReachTheStatement) {
    // The comparison with the known names ignores case, so a type stored as "AVG" or "min" is
    // accepted.
    for (const char* known : {"Sum", "AVG", "min", "Max", "Count"}) {
        SlicingSettings s = OrdersSettings(db::Dialect::PostgreSQL);
        s.strCalcType = known;
        s.strCalcField = "Qty";
        EXPECT_NO_THROW(SliceSql(s).MakeSQL()) << known;
    }
    // "Expr2Vars" is refused in this spelling, although the lower-case "expr2vars" selects the
    // percentage calculation further down. The refusal is error 5 with the rejected type quoted in
    // its text, and no statement is returned.
    for (const char* refused : {"StDev", "Sum(1)); DROP TABLE Orders; --", "", "Expr2Vars"}) {
        SlicingSettings s = OrdersSettings(db::Dialect::PostgreSQL);
        s.strCalcType = refused;
        s.strCalcField = "Qty";
        const BasicError e = vg::testing::raisedError([&] { SliceSql(s).MakeSQL(); });
        EXPECT_EQ(e.number(), 5) << refused;
        EXPECT_NE(e.description().find(std::string("\"") + refused + "\""), std::string::npos) << e.description();
    }
}

// The closing quote of the dialect is doubled inside the name: Or"ders becomes "Or""ders" for
// PostgreSQL. With brackets that is the "]" alone, so Net-Sales]x becomes [Net-Sales]]x].
TEST_F(SliceStatement, NamesAreQuotedSoThatNoneCanEndItsQuotesEarly) {
    struct Case {
        db::Dialect dialect;
        const char* table;
        const char* quoted;
    };
    for (const Case& c :
         {Case{db::Dialect::PostgreSQL, "Or\"ders", "\"Or\"\"ders\""},
          Case{db::Dialect::MariaDB, "Or`ders", "`Or``ders`"}, Case{db::Dialect::SQLite, "orders", "[orders]"},
          Case{db::Dialect::Odbc, "Net-Sales]x", "[Net-Sales]]x]"}, Case{db::Dialect::Access, "Orders", "[Orders]"},
          // A name a chart file keeps in its quotes is quoted once.
          Case{db::Dialect::Access, "[Order Lines]", "[Order Lines]"},
          Case{db::Dialect::OfficeBase, "\"Order Lines\"", "\"Order Lines\""},
          // A "(" makes no table name an expression.
          Case{db::Dialect::Odbc, "Orders (old)", "[Orders (old)]"},
          Case{db::Dialect::PostgreSQL, "x(1)); DROP", "\"x(1)); DROP\""},
          Case{db::Dialect::MariaDB, "t(1)", "`t(1)`"}}) {
        SlicingSettings s = OrdersSettings(c.dialect);
        s.strTable = c.table;
        // Searching from line end to line end compares the entire From line, so text that slipped
        // out behind the quoted name would be noticed.
        EXPECT_NE(SliceSql(s).MakeSQL().find(std::string("\r\nFrom ") + c.quoted + "\r\n"), std::string::npos)
            << c.table;
    }
}

// A field from a chart file is a name: a "(" in it quotes it as one, so that no stored field can
// bring a sub-select into the statement.
TEST_F(SliceStatement, AFieldWithABracketIsQuotedAsAName) {
    struct Case {
        db::Dialect dialect;
        const char* quoted;
    };
    const char* hostile = "(select sum(x) from t)";
    for (const Case& c :
         {Case{db::Dialect::PostgreSQL, "\"(select sum(x) from t)\""},
          Case{db::Dialect::SQLite, "[(select sum(x) from t)]"}, Case{db::Dialect::MariaDB, "`(select sum(x) from t)`"},
          Case{db::Dialect::Odbc, "[(select sum(x) from t)]"}, Case{db::Dialect::Access, "[(select sum(x) from t)]"}}) {
        SlicingSettings s = OrdersSettings(c.dialect);
        s.strCalcType = "Sum";
        s.strCalcField = hostile;
        const std::string sql = SliceSql(s).MakeSQL();
        EXPECT_NE(sql.find(std::string("Sum(") + c.quoted + ")"), std::string::npos) << sql;
        // Finding the quoted form once would not rule out a bare copy elsewhere in the statement,
        // so its absence is checked too.
        EXPECT_EQ(sql.find(std::string("Sum(") + hostile + ")"), std::string::npos) << sql;
    }
}

TEST_F(SliceStatement, PercentagesTakeTheirColumnsFromThePercentageWindow) {
    // With two columns, numerator and denominator arrive separately as DataField and DataField2.
    // Records are not grouped here, so the count of Defects becomes 1 and the sum of Made becomes
    // the column itself.
    Expr2VarsQuery twoColumns;
    twoColumns.oneColumn = false;
    twoColumns.fields[0] = "Defects";
    twoColumns.fields[1] = "Made";
    twoColumns.functions[0] = "count";
    twoColumns.functions[1] = "sum";
    // The lambda refers to the local query and returns a copy of it, so the query has to outlive
    // the MakeSQL calls that use it.
    slicingServices().expressionsQuery = [&](const SlicingSettings&) { return twoColumns; };
    SlicingSettings s = OrdersSettings(db::Dialect::Odbc);
    s.strCalcType = "expr2vars";
    s.strLabelsFreq = "a";
    EXPECT_EQ(SliceSql(s).MakeSQL(),
              "Select OrderDate as IndexField, OrderDate as LabelsField, 1  as DataField, Made as DataField2\r\n"
              "From Orders\r\n\r\nOrder by OrderDate ");

    // With one column the rows are split further by the selected clause, here Region, under the
    // alias ForAggregate. A month with orders from two regions gives two rows with the same
    // IndexField. Since aliases are on, Group By names ForAggregate and not the clause.
    Expr2VarsQuery oneColumn;
    oneColumn.fields[0] = oneColumn.fields[1] = "Made";
    oneColumn.functions[0] = oneColumn.functions[1] = "sum";
    oneColumn.selectClause = oneColumn.groupByClause = "Region";
    slicingServices().expressionsQuery = [&](const SlicingSettings&) { return oneColumn; };
    s.strLabelsFreq = "m";
    s.blnGroupByAndOrderByMustUseAliases = true;
    EXPECT_EQ(SliceSql(s).MakeSQL(),
              "Select Year(OrderDate)*100+Month(OrderDate) as IndexField, 'date' as LabelsField, sum(Made)  as "
              "DataField, Region as ForAggregate\r\n"
              "From Orders\r\n\r\nGroup By IndexField, ForAggregate\r\nOrder by 1 ");

    // The settings still ask for the percentage calculation, so a missing service must end in
    // error 429 and not in a statement without its columns.
    slicingServices().expressionsQuery = {};
    EXPECT_EQ(vg::testing::errorNumberOf([&] { SliceSql(s).MakeSQL(); }), 429);
}

// An unknown frequency gives an empty expression and a message, not an error, so a caller sees the
// failure in the empty text. Both calls show the message, hence two boxes.
TEST_F(SliceStatement, AnUnknownFrequencyAsksForTheAttributeType) {
    const SlicingSettings sqlSettings = OrdersSettings(db::Dialect::Access);
    SliceSql sql(sqlSettings);
    EXPECT_EQ(sql.AggregateFunctionForIndex("OrderDate", "q"), "");
    EXPECT_EQ(sql.AggregateFunctionForLabels("OrderDate", "q", false), "");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].prompt, "Please select the attribute type.");
    EXPECT_EQ(boxes[0].buttons, 0);
}

// The Access and Excel flags both lead to Jet, and the office flag to its own dialect. With no
// flag set, the driver named in the connection string decides. A string that names none of the
// known drivers, such as a bare DSN, falls back to Odbc.
TEST_F(SliceStatement, TheDialectFollowsTheSourceAndItsDriver) {
    struct Case {
        bool access, excel, base;
        const char* connection;
        db::Dialect dialect;
    };
    for (const Case& c : {
             Case{true, false, false, "", db::Dialect::Access},
             Case{false, true, false, "", db::Dialect::Access},
             Case{false, false, true, "OpenOfficeSELVOKelmorOwnConnection;Data Source=qa", db::Dialect::OfficeBase},
             Case{false, false, false, "Driver={PostgreSQL Unicode};Server=db;Database=qa", db::Dialect::PostgreSQL},
             Case{false, false, false, "Driver={MariaDB Unicode};Server=db;Database=qa", db::Dialect::MariaDB},
             Case{false, false, false, "Driver=SQLite3;Database=/d/qa.db", db::Dialect::SQLite},
             Case{false, false, false, "Provider=SQLOLEDB;Data Source=plant", db::Dialect::Odbc},
             Case{false, false, false, "DSN=plant", db::Dialect::Odbc},
         }) {
        SlicingSettings s;
        s.blnDBIsAccess = c.access;
        s.blnDBisExcel = c.excel;
        s.blnDBIsOpenOfficeBase = c.base;
        s.strConnectionString = c.connection;
        EXPECT_EQ(ChooseSliceDialect(s), c.dialect) << c.connection;
    }
}

}  // namespace
}  // namespace vg::tapline
