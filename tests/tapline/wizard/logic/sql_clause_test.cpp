// The clause the data wizard writes for a database link: the quoting each kind of source
// reads, the chosen fields in the order the block reader maps back, the default sort and the
// terminator.
#include "tapline/wizard/logic/sql_clause.h"

#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

class SqlClauseTest : public testing::TaplineTest {};

TEST_F(SqlClauseTest, EachSourceGetsTheQuotingItsDatabaseReads) {
    const std::pair<const char*, SqlNameQuoting> cases[] = {
        {"Driver={SQLite3 ODBC Driver};Database=/tmp/plant.db;", SqlNameQuoting::Brackets},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/plant.mdb", SqlNameQuoting::Brackets},
        {"Driver={PostgreSQL Unicode};Servername=/run;Database=plant;Uid=u", SqlNameQuoting::DoubleQuotes},
        {"Driver={MariaDB Unicode};Socket=/run/m.sock;Database=plant;Uid=u", SqlNameQuoting::Backticks},
        {"DSN=Plant;OpenOfficeSELVOKelmorOwnConnection;", SqlNameQuoting::DoubleQuotes},
        {"DSN=Plant", SqlNameQuoting::Brackets},
        {"Provider=SQLOLEDB.1;Data Source=plant", SqlNameQuoting::Brackets},  // no driver here: as written
        {"", SqlNameQuoting::Brackets},
    };
    for (const auto& [connection, quoting] : cases)
        EXPECT_EQ(static_cast<int>(QuotingForConnection(connection)), static_cast<int>(quoting)) << connection;
}

TEST_F(SqlClauseTest, NamesAreQuotedWholeAndExpressionsStayAsTheyAre) {
    struct Case {
        const char* name;
        SqlNameQuoting quoting;
        const char* quoted;
    };
    const Case cases[] = {
        {"X1", SqlNameQuoting::Brackets, "[X1]"},        {"Net-Sales", SqlNameQuoting::Brackets, "[Net-Sales]"},
        {"a]b", SqlNameQuoting::Brackets, "[a]]b]"},     {"Sum(X)", SqlNameQuoting::Brackets, "Sum(X)"},
        {"Sum(X)", SqlNameQuoting::Backticks, "Sum(X)"}, {"My \"T\"", SqlNameQuoting::DoubleQuotes, "\"My \"\"T\"\"\""},
        {"a`b", SqlNameQuoting::Backticks, "`a``b`"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteSqlName(c.name, c.quoting), c.quoted) << c.name;
}

TEST_F(SqlClauseTest, TheChosenFieldsFollowTheBlockReadersOrder) {
    clsData link;
    link.ExDataIndexField = "ID";
    link.ExDataLabelField = "Date";
    link.ExDataChartFields[0] = "X1";
    link.ExDataChartFields[1] = "X2";
    link.ExDataChartFields[2] = "X3";  // beyond the chart type's fields
    link.ExDataQuestionFields[1] = "Q2";
    link.ExDataCommentsFields[0] = "C1";
    link.ExDataLogFields[0] = "L1";
    link.ExDataSymbolField = "S";
    link.CType = -3;
    EXPECT_EQ(ChosenSelectFields(link, 1), (std::vector<std::string>{"ID", "Date", "X1", "X2", "Q2", "C1", "L1", "S"}));
    link.CType = -4;
    EXPECT_EQ(ChosenSelectFields(link, 1), (std::vector<std::string>{"ID", "Date", "X1", "X2", "Q2", "C1", "S"}))
        << "log numbers only for a sub-group chart";
    EXPECT_EQ(SelectClause("T", {"ID", "Date", "X1", "X2"}, SqlNameQuoting::Brackets),
              "Select  [T].[ID], [T].[Date], [T].[X1], [T].[X2] from [T]");
    EXPECT_EQ(SelectClause("T", {"A", "Sum(X)"}, SqlNameQuoting::DoubleQuotes),
              "Select  \"T\".\"A\", \"T\".Sum(X) from \"T\"");
}

TEST_F(SqlClauseTest, TheDefaultAfterPartSortsInTheSelectPartsQuoting) {
    clsData link;
    link.ExDataTable = "T";
    link.ExDataIndexField = "ID";
    link.ExDataLabelField = "Date";
    struct Case {
        Integer sort;
        SqlNameQuoting quoting;
        const char* after;
    };
    const Case cases[] = {
        {0, SqlNameQuoting::Brackets, "ORDER BY [T].[ID]"},
        {1, SqlNameQuoting::Brackets, "ORDER BY [T].[Date]"},
        {-1, SqlNameQuoting::Brackets, ""},
        // An office data source reads no brackets: its sort is quoted as its select part is.
        {0, SqlNameQuoting::DoubleQuotes, "ORDER BY \"T\".\"ID\""},
        {1, SqlNameQuoting::Backticks, "ORDER BY `T`.`Date`"},
    };
    for (const Case& c : cases) {
        link.ExDataSortByFieldNumber = c.sort;
        EXPECT_EQ(DefaultSqlAfterPart(link, c.quoting), c.after) << c.sort;
    }
    link.ExDataSortByFieldNumber = 0;
    link.ExDataIndexField.clear();
    EXPECT_EQ(DefaultSqlAfterPart(link, SqlNameQuoting::Brackets), "") << "no index to sort by";
}

TEST_F(SqlClauseTest, TheClauseEndsInTwoBlanksOrTheTerminatorTheSettingAsksFor) {
    EXPECT_EQ(LinkSqlClause("Select  [T].[A] from [T]", ""), "Select  [T].[A] from [T]  ");
    SaveSetting(kTaplineName, "Defaults", "UseFinalSemiColon", "1");
    EXPECT_EQ(LinkSqlClause("Select  [T].[A] from [T]", "ORDER BY [T].[A]"),
              "Select  [T].[A] from [T] ORDER BY [T].[A] ;");
}

TEST_F(SqlClauseTest, AfterPartsCompareWithoutCaseAndSurroundingBlanks) {
    EXPECT_TRUE(SameSqlAfterPart(" order by [T].[ID] ", "ORDER BY [T].[ID]"));
    EXPECT_FALSE(SameSqlAfterPart("ORDER BY [T].[ID]", "ORDER BY [T].[Date]"));
    EXPECT_EQ(ReplaceAfterPartQuestion("where A > 1", "ORDER BY [T].[ID]"),
              "Do you want the old part of the SQL clause:\r\n\r\nwhere A > 1\r\n\r\nreplacing by the new one:\r\n\r\n"
              "ORDER BY [T].[ID]");
}

}  // namespace
}  // namespace vg::tapline
