// The clause the data wizard writes for a database link: the quoting each kind of source
// reads, the chosen fields in the order the block reader maps back, the default sort and the
// terminator.
#include "tapline/wizard/logic/sql_clause.h"

#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"
#include "shared/datalink/link_strings.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

class SqlClauseTest : public testing::TaplineTest {};

// Goes the whole way from connection string to quoted name. PostgreSQL gets double quotes and
// MariaDB backticks; a connection that names neither falls back to square brackets, as "DSN=Plant"
// does, until a further key after the same DSN turns them into double quotes.
TEST_F(SqlClauseTest, EachSourceGetsTheQuotingItsDatabaseReads) {
    const std::pair<const char*, const char*> cases[] = {
        {"Driver={SQLite3 ODBC Driver};Database=/tmp/plant.db;", "[T]"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/plant.mdb", "[T]"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/q.xls;Extended Properties=\"Excel 8.0\"", "[T]"},
        {"Driver={PostgreSQL Unicode};Servername=/run;Database=plant;Uid=u", "\"T\""},
        {"Driver={MariaDB Unicode};Socket=/run/m.sock;Database=plant;Uid=u", "`T`"},
        {"DSN=Plant;OpenOfficeSELVOKelmorOwnConnection;", "\"T\""},
        {"DSN=Plant", "[T]"},
        {"Provider=SQLOLEDB.1;Data Source=plant", "[T]"},  // no driver here: the server dialect
        {"", "[T]"},
    };
    for (const auto& [connection, quoted] : cases)
        EXPECT_EQ(QuoteSqlName("T", datalink::DialectOfConnection(connection)), quoted) << connection;
}

// A closing quote inside a name is doubled, or the name would end there: a]b becomes [a]]b] and
// a`b becomes `a``b`. A text with parentheses such as Sum(X) is taken as an expression and left
// alone in either dialect tried, while the hyphen in Net-Sales does not make it one.
TEST_F(SqlClauseTest, NamesAreQuotedWholeAndExpressionsStayAsTheyAre) {
    struct Case {
        const char* name;
        db::Dialect dialect;
        const char* quoted;
    };
    const Case cases[] = {
        {"X1", db::Dialect::Access, "[X1]"},        {"Net-Sales", db::Dialect::Odbc, "[Net-Sales]"},
        {"a]b", db::Dialect::SQLite, "[a]]b]"},     {"Sum(X)", db::Dialect::Access, "Sum(X)"},
        {"Sum(X)", db::Dialect::MariaDB, "Sum(X)"}, {"My \"T\"", db::Dialect::OfficeBase, "\"My \"\"T\"\"\""},
        {"a`b", db::Dialect::MariaDB, "`a``b`"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteSqlName(c.name, c.dialect), c.quoted) << c.name;
}

// The order is index, label, data, question marks, comments, log numbers, symbol. Whoever reads
// the block finds a field by its place, so a change of order here must be made there too.
TEST_F(SqlClauseTest, TheChosenFieldsFollowTheBlockReadersOrder) {
    clsData link;
    link.ExDataIndexField = "ID";
    link.ExDataLabelField = "Date";
    link.ExDataChartFields[0] = "X1";
    link.ExDataChartFields[1] = "X2";
    link.ExDataChartFields[2] = "X3";  // beyond the chart type's fields
    // The first question field is left empty on purpose: an empty entry is passed over and leaves
    // no gap in the list.
    link.ExDataQuestionFields[1] = "Q2";
    link.ExDataCommentsFields[0] = "C1";
    link.ExDataLogFields[0] = "L1";
    link.ExDataSymbolField = "S";
    link.CType = -3;
    // The 1 is the highest index of a data field to take, so X1 and X2 go in and X3 at index 2
    // stays out.
    EXPECT_EQ(ChosenSelectFields(link, 1), (std::vector<std::string>{"ID", "Date", "X1", "X2", "Q2", "C1", "L1", "S"}));
    link.CType = -4;
    EXPECT_EQ(ChosenSelectFields(link, 1), (std::vector<std::string>{"ID", "Date", "X1", "X2", "Q2", "C1", "S"}))
        << "log numbers only for a sub-group chart";
    // The two blanks after "Select" belong to the expected text, and every field carries its
    // table's name.
    EXPECT_EQ(SelectClause("T", {"ID", "Date", "X1", "X2"}, db::Dialect::Access),
              "Select  [T].[ID], [T].[Date], [T].[X1], [T].[X2] from [T]");
    EXPECT_EQ(SelectClause("T", {"A", "Sum(X)"}, db::Dialect::PostgreSQL),
              "Select  \"T\".\"A\", \"T\".Sum(X) from \"T\"");
}

// Sort number 0 stands for the index field, 1 for the label field and -1 for no sort. The dialect
// changes the quoting and not the choice.
TEST_F(SqlClauseTest, TheDefaultAfterPartSortsInTheSelectPartsQuoting) {
    clsData link;
    link.ExDataTable = "T";
    link.ExDataIndexField = "ID";
    link.ExDataLabelField = "Date";
    struct Case {
        Integer sort;
        db::Dialect dialect;
        const char* after;
    };
    const Case cases[] = {
        {0, db::Dialect::Access, "ORDER BY [T].[ID]"},
        {1, db::Dialect::Access, "ORDER BY [T].[Date]"},
        {-1, db::Dialect::Access, ""},
        // An office data source reads no brackets: its sort is quoted as its select part is.
        {0, db::Dialect::OfficeBase, "ORDER BY \"T\".\"ID\""},
        {1, db::Dialect::MariaDB, "ORDER BY `T`.`Date`"},
    };
    for (const Case& c : cases) {
        link.ExDataSortByFieldNumber = c.sort;
        EXPECT_EQ(DefaultSqlAfterPart(link, c.dialect), c.after) << c.sort;
    }
    // Sort number 0 asks for the index field; with none chosen there is nothing to name, so the
    // part stays empty instead of ordering by an empty name.
    link.ExDataSortByFieldNumber = 0;
    link.ExDataIndexField.clear();
    EXPECT_EQ(DefaultSqlAfterPart(link, db::Dialect::Access), "") << "no index to sort by";
}

// The parts are joined as clause, blank, after-part, blank. With an empty after-part the two
// blanks meet at the end; with the setting at 1 the semicolon follows the last blank. The case
// without the setting has to run before SaveSetting().
TEST_F(SqlClauseTest, TheClauseEndsInTwoBlanksOrTheTerminatorTheSettingAsksFor) {
    EXPECT_EQ(LinkSqlClause("Select  [T].[A] from [T]", ""), "Select  [T].[A] from [T]  ");
    SaveSetting(kTaplineName, "Defaults", "UseFinalSemiColon", "1");
    EXPECT_EQ(LinkSqlClause("Select  [T].[A] from [T]", "ORDER BY [T].[A]"),
              "Select  [T].[A] from [T] ORDER BY [T].[A] ;");
}

// The comparison decides whether a new after-part counts as a change, so a difference in case or
// outer blanks must not count as one. Another sort field does.
TEST_F(SqlClauseTest, AfterPartsCompareWithoutCaseAndSurroundingBlanks) {
    EXPECT_TRUE(SameSqlAfterPart(" order by [T].[ID] ", "ORDER BY [T].[ID]"));
    EXPECT_FALSE(SameSqlAfterPart("ORDER BY [T].[ID]", "ORDER BY [T].[Date]"));
    EXPECT_EQ(ReplaceAfterPartQuestion("where A > 1", "ORDER BY [T].[ID]"),
              "Do you want the old part of the SQL clause:\r\n\r\nwhere A > 1\r\n\r\nreplacing by the new one:\r\n\r\n"
              "ORDER BY [T].[ID]");
}

}  // namespace
}  // namespace vg::tapline
