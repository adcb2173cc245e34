// The drill-down: the point's value bound into the statement, the connection string of a link,
// the list of a source's tables and fields, and the new chart made from a point of a chart linked
// to SQLite and PostgreSQL through the data wizard component.
#include "varigram/externaldata/drill_down.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "shared/database/qt_database.h"
#include "shared/passwords/password_scrambling.h"
#include "tests/support/data_wizard_component.h"
#include "tests/support/scratch_databases.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

using Strings = std::vector<std::string>;

// Follows the drill-down from a piece of text to a finished chart. The text step comes first: one
// function writes the statement for the reader, the other turns each place of the replacement text
// into a parameter. The connection string of a link is checked next, and then DrillDown itself, on
// a chart kept in slot 0 and linked to a scratch table of sales. An accepted drill-down opens a
// new slot, and a refused one leaves slot 0 current and shows one message. The tests with a
// database run once for each of the two kinds.
TEST(DrillDownStatement, ThePointsValueIsBoundAtEveryPlaceOfTheReplacementText) {
    // The expected parameters are given as a number because each one is the same value: one copy
    // for each question mark in the bound statement.
    struct Case {
        const char* name;
        std::string sql, replacement, value;
        std::string text;   // as the user reads it
        std::string bound;  // as it runs
        size_t parameters;
        bool insideQuotes;
    };
    // In the second case %Day% matches both %DAY% and '%day%', giving two question marks and the
    // value 7 twice; the quotes around the second place go with it. In the third, the value
    // x%day%x holds the replacement text itself, and a second search over the result would replace
    // it again.
    const Case cases[] = {
        {"quoted place takes its quotes", "SELECT d, n FROM t WHERE d = '%day%'", "%day%", "Mon",
         "SELECT d, n FROM t WHERE d = 'Mon'", "SELECT d, n FROM t WHERE d = ?", 1, false},
        {"both cases, the rest keeps its case", "Select X FROM t WHERE a = %DAY% OR b = '%day%'", "%Day%", "7",
         "Select X FROM t WHERE a = 7 OR b = '7'", "Select X FROM t WHERE a = ? OR b = ?", 2, false},
        {"a value holding the text is put in once", "WHERE d = '%day%'", "%day%", "x%day%x", "WHERE d = 'x%day%x'",
         "WHERE d = ?", 1, false},
        {"no place leaves the statement", "SELECT d FROM t", "%day%", "Mon", "SELECT d FROM t", "SELECT d FROM t", 0,
         false},
        {"a quote in the value stays a value", "WHERE d = '%day%'", "%day%", "x' OR '1'='1", "WHERE d = 'x' OR '1'='1'",
         "WHERE d = ?", 1, false},
        {"doubled quotes inside a text", "WHERE a = 'it''s' AND d = '%day%'", "%day%", "Mon",
         "WHERE a = 'it''s' AND d = 'Mon'", "WHERE a = 'it''s' AND d = ?", 1, false},
        {"inside a longer quoted text", "WHERE d LIKE 'a%day%'", "%day%", "Mon", "WHERE d LIKE 'aMon'",
         "WHERE d LIKE 'a?'", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplaceDrillDownText(c.sql, c.replacement, c.value), c.text);
        const BoundDrillDown bound = BindDrillDownValue(c.sql, c.replacement, c.value);
        EXPECT_EQ(bound.sql, c.bound);
        // Strings(n, value) with round brackets builds n copies: 2 and "7" give {"7", "7"}, and 0
        // gives an empty list.
        EXPECT_EQ(bound.parameters, Strings(c.parameters, c.value));
        // A question mark within a longer quoted text, as in 'a?', is a plain character to the
        // database and takes no parameter. The flag reports this, and DrillDown refuses such a
        // statement.
        EXPECT_EQ(bound.insideQuotedText, c.insideQuotes);
    }
}

// BuildConnectionString reads the AccessConnString setting, so the tests start from an empty store
// in memory; a string stored by a user would change the expected results.
class ConnectionStringTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = installUserSettings(std::make_shared<MemoryUserSettings>()); }
    void TearDown() override { installUserSettings(previous_); }
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(ConnectionStringTest, EachKindOfLinkGetsItsString) {
    // For link type 1 the driver is chosen by the file's extension, with upper case accepted, and
    // the texts for before and after the file name are not used.
    EXPECT_EQ(BuildConnectionString("/d/a.MDB", 1, "ignored", "ignored"),
              "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};DBQ=/d/a.MDB;Persist Security Info=False");
    EXPECT_EQ(BuildConnectionString("/d/a.accdb", 1, "", ""),
              "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/a.accdb;Persist Security Info=False;");
    // For link type 4 the string is simply the text before, the file name and the text after,
    // joined in that order.
    EXPECT_EQ(BuildConnectionString("/d/b.db", 4, "Driver=SQLite;Database=", ";Mode=1"),
              "Driver=SQLite;Database=/d/b.db;Mode=1");
    // The stored text replaces only what stands before the file name; the closing part is still
    // added. It is saved after the checks above, which expect the built-in string.
    SaveSetting(kMainApplication, "Defaults", "AccessConnString", "Driver=Own;DBQ=");
    EXPECT_EQ(BuildConnectionString("/d/a.mdb", 1, "", ""), "Driver=Own;DBQ=/d/a.mdb;Persist Security Info=False");
    // A scrambled password is unscrambled for the driver; the rest keeps its place.
    const std::string scrambled = ScramblePassword("s3cret");
    EXPECT_EQ(BuildConnectionString("", 4, "Server=h;Password=" + scrambled + ";Uid=u", ""),
              "Server=h;Password=s3cret;Uid=u");
}

// A chart of daily sales linked to a database, with a drill-down into the records of one day.
class DrillDownTest : public testing::ExternalDataTest, public ::testing::WithParamInterface<test::DatabaseKind> {
protected:
    // The chart is stored in slot 0 only after its link and drill-down are complete, because the
    // tests reload it from there and compare against it.
    void SetUp() override {
        ExternalDataTest::SetUp();
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        wizard_ = std::make_unique<testing::DataWizardComponent>();
        resetChartSlots();
        db::InstallQtDatabaseBackend();
        db_ = std::make_unique<test::ScratchDatabase>(GetParam());
        // Mon has three records (3, 5 and 4), Tue and Wed one each. The number of points after a
        // drill-down therefore tells which day was selected.
        db_->execute({"CREATE TABLE sales (day VARCHAR(10), amount DOUBLE PRECISION)",
                      "INSERT INTO sales VALUES ('Mon', 3), ('Mon', 5), ('Tue', 8), ('Mon', 4), ('Wed', 1)"});
        WorkingChart& c = workingChart();
        SetNewChartDefaults(c);
        c.CType = -1;
        SetNumberOfDataForTest(c, 2);
        c.HAxL.at(0) = "Mon";
        // Written into the statement as text, this label would make the condition true for each
        // record. Bound as a parameter it is compared as a whole and matches no day.
        c.HAxL.at(1) = "x' OR '1'='1";
        // The comment differs from the label of the same point, so a test can tell which of the
        // two was used.
        c.Comments.at(1) = "Tue";
        c.Title.at(0) = "Sales";
        c.VAxis.at(0) = "Amount";
        c.ExDataFileType = 4;
        c.ExDataOtherBeforeFileName = db_->connectionString();
        c.ExDataSQL = "SELECT day, SUM(amount) FROM sales GROUP BY day";
        // The place is spelled %Day% and the replacement text %day%, so a drill-down works here
        // only if the search ignores case.
        c.strDrillDownSQL = "SELECT day, amount FROM sales WHERE day = '%Day%'";
        c.strDrillDownReplacement = "%day%";
        // Type 0 takes the point's label, type 1 its comment.
        c.lngDrillDownReplaceType = 0;
        c.intRefLineSegmentUntilHaxL.clear();
        StoreChartInSlot(0);
        // Message boxes are answered with OK, as no user is there to close them.
        windows.answerWith = [](const testing::RecordedBox&) { return kAnswerOk; };
    }
    void TearDown() override {
        db_.reset();
        wizard_.reset();
        resetChartSlots();
        installUserSettings(previous_);
        ExternalDataTest::TearDown();
    }
    // TNVal and GVMax hold the last index, so two points are stored as 1.
    static void SetNumberOfDataForTest(WorkingChart& c, Integer points) {
        c.TNVal = points - 1;
        c.GVMax = points - 1;
    }

    std::unique_ptr<testing::DataWizardComponent> wizard_;
    std::unique_ptr<test::ScratchDatabase> db_;
    std::shared_ptr<UserSettings> previous_;
};

TEST_P(DrillDownTest, ThePointsLabelMakesANewChartOfThatDaysRecords) {
    DrillDown(0);
    const WorkingChart& c = workingChart();
    // The source chart sits in slot 0, so any other number shows that it was not overwritten.
    ASSERT_NE(coreState().intCurrentChartSlot, 0) << "the new chart has a slot of its own";
    EXPECT_EQ(c.Title.at(0), "Drill Down for Mon from Sales");
    EXPECT_EQ(c.Title.at(1), "Drill Down for Mon from Sales (Ranges)");
    EXPECT_EQ(c.VAxis.at(0), "Amount");
    EXPECT_EQ(c.CType, -1);
    EXPECT_FALSE(c.blnVarigramFileNameSetByUser);
    EXPECT_EQ(c.strVarigramFileName.rfind("Chart", 0), 0u);
    // The fields are taken from the columns of the statement: the first becomes the label, the
    // second the data.
    EXPECT_EQ(c.ExDataLabelField, "day");
    EXPECT_EQ(c.ExDataChartFields.at(0), "amount");
    // The new chart keeps the statement with its question mark; the quotes that stood around the
    // place are gone and the value is not written into it.
    EXPECT_EQ(c.ExDataSQL, "SELECT day, amount FROM sales WHERE day = ?");
    EXPECT_TRUE(c.ExDataBlnUseAdvancedDLLHandling);
    // Last index 2 stands for the three records of Mon.
    ASSERT_EQ(c.TNVal, 2) << windows.prompts().size();
    EXPECT_FLOAT_EQ(c.XData.at(0), 3);
    EXPECT_FLOAT_EQ(c.XData.at(1), 5);
    EXPECT_FLOAT_EQ(c.XData.at(2), 4);
    EXPECT_EQ(c.HAxL.at(0), "Mon");
    // The source chart is kept as it was in its slot.
    EXPECT_EQ(ChartSlots()(0).Title(0), "Sales");
    EXPECT_EQ(ChartSlots()(0).ExDataSQL, "SELECT day, SUM(amount) FROM sales GROUP BY day");
}

TEST_P(DrillDownTest, ALabelWritingSQLIsOnlyAValueAndSelectsNothingMore) {
    DrillDown(1);
    const WorkingChart& c = workingChart();
    ASSERT_NE(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(c.Title.at(0), "Drill Down for x' OR '1'='1 from Sales");
    EXPECT_LE(c.TNVal, 1) << "no record has that day";
    // A flag of 0 in XDataI marks a blank point, so the chart may still have a point or two but
    // none with a value.
    for (Long i = 0; i <= c.TNVal; ++i) EXPECT_EQ(c.XDataI.at(i), 0) << "point " << i << " holds no value";
}

TEST_P(DrillDownTest, ThePointsCommentCanStandForIt) {
    // Point 1 now stands for "Tue", its comment, and that day has the single record with amount 8.
    workingChart().lngDrillDownReplaceType = 1;
    DrillDown(1);
    const WorkingChart& c = workingChart();
    EXPECT_EQ(c.Title.at(0), "Drill Down for Tue from Sales");
    EXPECT_EQ(c.HAxL.at(0), "Tue");
    EXPECT_FLOAT_EQ(c.XData.at(0), 8);
    EXPECT_EQ(c.ExDataLastIndex, "1") << "one record read";
}

// This applies to each TEST_P of the fixture, including those defined further down. The last
// argument makes the suffix of the test names, which must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Databases, DrillDownTest,
                         ::testing::Values(test::DatabaseKind::SQLite, test::DatabaseKind::PostgreSQL),
                         [](const auto& kind) { return test::KindName(kind.param); });

TEST_P(DrillDownTest, WhatIsRefusedChangesNothing) {
    // Each case changes one thing in a chart that would otherwise drill down. In the last, a
    // percent sign follows the replacement text inside the quotes, so the place is not the whole
    // quoted text.
    struct Case {
        const char* name;
        std::function<void(WorkingChart&)> change;
        std::string message;
    } const cases[] = {
        {"no replacement text", [](WorkingChart& c) { c.strDrillDownReplacement.clear(); },
         "No Drill Down settings have been created."},
        {"no statement", [](WorkingChart& c) { c.strDrillDownSQL.clear(); },
         "No Drill Down settings have been created."},
        {"a workbook link", [](WorkingChart& c) { c.ExDataFileType = 2; },
         "The Drill Down can only be used with an existing database link."},
        {"an unknown kind", [](WorkingChart& c) { c.lngDrillDownReplaceType = 5; }, "Unknown replacement type: 5"},
        {"a place inside a quoted text",
         [](WorkingChart& c) { c.strDrillDownSQL = "SELECT day FROM sales WHERE day LIKE '%day%%'"; },
         "The replacement text \"%day%\" stands inside a quoted text"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Loading from slot 0 undoes the change of the case before; without it the changes would
        // add up and an earlier refusal could hide a later one.
        LoadChartFromSlot(0);
        k.change(workingChart());
        const WorkingChart before = workingChart();
        windows.boxes.clear();
        DrillDown(0);
        EXPECT_EQ(coreState().intCurrentChartSlot, 0);
        EXPECT_EQ(workingChart().Title.at(0), "Sales");
        ASSERT_EQ(windows.boxes.size(), 1u);
        EXPECT_EQ(windows.boxes[0].prompt.rfind(k.message, 0), 0u) << windows.boxes[0].prompt;
        // Only the source's slot is in use: no slot was taken before the refusal.
        EXPECT_EQ(CountUsedChartSlots(), 1);
    }
}

TEST_P(DrillDownTest, TheTablesAndFieldsOrAStatementsColumnsAreListed) {
    const std::string connection = db_->connectionString();
    const std::string tables = ValidateTableAndFields("", 4, connection, "", "", false);
    // A table's name stands on its own line, followed by its fields, each with a leading
    // exclamation mark. The text is searched rather than compared because the database may list
    // other tables too.
    EXPECT_NE(tables.find("sales\r\n!day\r\n!amount\r\n"), std::string::npos) << tables;
    // For a statement, SQLOrProc stands in the place of a table name. The list at the end supplies
    // the value for the question mark.
    EXPECT_EQ(ValidateTableAndFields("", 4, connection, "", "SELECT amount FROM sales WHERE day = ?", false, {"Mon"}),
              "SQLOrProc\r\n!amount\r\n");
    EXPECT_EQ(coreState().lngErrorCode, 0);
    // A statement the database refuses: its own words, then the empty list.
    windows.boxes.clear();
    EXPECT_EQ(ValidateTableAndFields("", 4, connection, "", "SELECT nothing FROM nowhere", false), "");
    // The failure is reported twice, by the empty result and by the shared error code, which was 0
    // after the successful calls.
    EXPECT_EQ(coreState().lngErrorCode, -1);
    ASSERT_EQ(windows.boxes.size(), 2u);
    EXPECT_EQ(windows.boxes[1].prompt, "No valid table or field names to read.");
}

}  // namespace
}  // namespace vg
