// The data wizard's database readers on the same fixture in SQLite, PostgreSQL and MariaDB: the
// table list, the ranges of records a read keeps, the failures it tells, and the cache of a
// multiple-chart run.
#include "tapline/readers/database_readers.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/attachment_services.h"
#include "tests/support/scratch_databases.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

using test::DatabaseKind;

// Every test runs once for each database kind. SetUp builds a scratch database of that kind and
// describes it in link, and the readers reach link through form.clsD. A read gives its outcome in
// three places: the returned block, form.Bug, and the column names left in form. Messages that
// hide themselves are collected in timed, while ordinary message boxes land in the base fixture's
// boxes, so a test can tell which way a failure was reported.
class DatabaseReadersTest : public testing::TaplineTest, public ::testing::WithParamInterface<DatabaseKind> {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        db::InstallQtDatabaseBackend();
        // The handler captures the fixture itself, so TearDown has to replace it before the
        // fixture goes away. Its checks run for each timed message of any test, which is why the
        // tests look only at the text.
        attachmentServices().showTimedMessage = [this](const std::string& message, const std::string& caption,
                                                       Long milliseconds) {
            timed.push_back(message);
            EXPECT_EQ(caption, "Error connecting to data");
            EXPECT_EQ(milliseconds, 65535);
        };
        db_ = std::make_unique<test::ScratchDatabase>(GetParam());
        std::vector<std::string> fixture = {
            "CREATE TABLE \"Orders\" (\"OrderDate\" DATE, \"Amount\" DOUBLE PRECISION)",
            "CREATE TABLE \"Lines\" (\"LineNo\" INTEGER)",
            "CREATE VIEW \"LineIds\" AS SELECT \"LineNo\" AS \"ID\", CASE WHEN \"LineNo\" = 7 THEN 'O''Brien' "
            "ELSE 'x' END AS \"Who\" FROM \"Lines\"",
            "INSERT INTO \"Orders\" VALUES ('2024-03-01', 12.5)",
        };
        // LineNo runs from 1 to 20, so in the ordered view a record's ID equals its position
        // counted from 1. The range cases below rely on this.
        for (int i = 1; i <= 20; ++i) fixture.push_back("INSERT INTO \"Lines\" VALUES (" + std::to_string(i) + ")");
        db_->execute(fixture);
        link.ExDataFileType = kSourceConnectionString;
        link.ExDataOtherBeforeFileName = db_->connectionString();
        form.clsD = &link;
    }
    void TearDown() override {
        attachmentServices().showTimedMessage = {};
        db_.reset();
        TaplineTest::TearDown();
    }

    // The records of the statement between the criteria, as the ID of each record kept.
    std::string idsRead(const std::string& start, Long offset, const std::string& end, Integer lines = -1) {
        // The reader takes the end criterion as a variable it could change, so a copy is passed
        // and then compared to show that the caller's text stays as it was.
        std::string endCriterion = end;
        const Value records = ReadFieldsDatabase(form, "", kIdStatement, start, offset, endCriterion, lines, false);
        EXPECT_EQ(endCriterion, end);
        std::string ids;
        const ValueArray& a = records.array();
        // The first index is the field and the second the record, both from 0, so at(0, r) is the
        // ID. A read without records gives a list that has no second dimension, and the dimension
        // test must come before upper(2).
        for (Long r = 0; a.dimensions() == 2 && r <= a.upper(2); ++r) ids += a.at(0, r).toText() + " ";
        return ids;
    }

    static constexpr const char* kIdStatement = "SELECT \"ID\", \"Who\" FROM \"LineIds\" ORDER BY \"ID\"";
    std::unique_ptr<test::ScratchDatabase> db_;
    clsData link;
    ReaderForm form;
    std::vector<std::string> timed;
};

TEST_P(DatabaseReadersTest, ListsTheBaseTablesWithTheirFields) {
    // A table name stands on its own line and its fields follow, each marked with "!". The view
    // LineIds does not appear, though it can be read by name further down.
    EXPECT_EQ(ReadTablesAndFieldsDatabase(form, "", "", false),
              "Lines\r\n!LineNo\r\nOrders\r\n!OrderDate\r\n!Amount\r\n");
    EXPECT_EQ(form.Bug, 0);
    EXPECT_EQ(ReadTablesAndFieldsDatabase(form, "", kIdStatement, false), "SQLOrProc\r\n!ID\r\n!Who\r\n");
    // A name that the source cannot run as a procedure is read as "select * from" it.
    EXPECT_EQ(ReadTablesAndFieldsDatabase(form, "", "LineIds", true), "SQLOrProc\r\n!ID\r\n!Who\r\n");
    EXPECT_EQ(form.Bug, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_P(DatabaseReadersTest, AFaultyStatementIsToldTwice) {
    EXPECT_EQ(ReadTablesAndFieldsDatabase(form, "", "SELECT * FROM \"Nowhere\"", false), "");
    EXPECT_EQ(form.Bug, kNothingUsable);
    // Two boxes come in a fixed order: first the database's own message, which names the missing
    // table, then the general one saying that nothing usable is left.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].prompt.find("Nowhere"), std::string::npos) << boxes[0].prompt;
    EXPECT_EQ(boxes[1].prompt, "No valid table or field names to read.");
    EXPECT_EQ(boxes[1].buttons, 48);
}

TEST_P(DatabaseReadersTest, KeepsTheRecordsBetweenTheStartAndTheEnd) {
    struct Range {
        const char* start;
        Long offset;
        const char* end;
        Integer lines;
        const char* ids;
        Long bug;
    };
    // The offset moves the start after it is found: ID 5 with offset 2 begins at 7. A bare number
    // as end counts from the first record of the result, not from the start, so 5 to "12" gives
    // eight records. A start or end criterion that matches nothing, or an end before the start,
    // gives no records at all. A limit of 10 lines from 18 yields just the three records that
    // remain.
    for (const Range& r : {
             Range{"[ID] = '5'", 0, "12", -1, "5 6 7 8 9 10 11 12 ", 0},
             Range{"[ID] = '5'", 0, "3", -1, "", errnum::kNoCurrentRecord},
             Range{"[ID] = '5'", 2, "", -1, "7 8 9 10 11 12 13 14 15 16 17 18 19 20 ", 0},
             Range{"[ID] = '5'", 40, "", -1, "", errnum::kNoCurrentRecord},
             Range{"[ID] = '99'", 0, "", -1, "", errnum::kNoCurrentRecord},
             Range{"[ID] = '3'", 0, "[ID] = '6'", -1, "3 4 5 6 ", 0},
             Range{"[ID] = '3'", 0, "[ID] = '99'", -1, "", errnum::kNoCurrentRecord},
             Range{"[Who] = 'O''Brien'", 0, "9", -1, "7 8 9 ", 0},
             Range{"", 0, "", 10, "1 2 3 4 5 6 7 8 9 10 ", 0},
             Range{"[ID] = '18'", 0, "", 10, "18 19 20 ", 0},
         }) {
        EXPECT_EQ(idsRead(r.start, r.offset, r.end, r.lines), r.ids) << r.start << " +" << r.offset << " to " << r.end;
        // The same form serves all cases, so a success after a failed case also shows that a read
        // resets Bug.
        EXPECT_EQ(form.Bug, r.bug) << r.start << " to " << r.end;
    }
    // The names come from the last case and are numbered from 1, unlike the fields of the block.
    ASSERT_EQ(form.UBOUNDmstrColumnNames(), 2);
    EXPECT_EQ(form.strColumnNames(1), "ID");
    EXPECT_EQ(form.strColumnNames(2), "Who");
    EXPECT_TRUE(timed.empty());
}

TEST_P(DatabaseReadersTest, AnEmptyResultHasNoRecordAndOneEmptyName) {
    std::string end;
    const Value records =
        ReadFieldsDatabase(form, "", "SELECT \"ID\" FROM \"LineIds\" WHERE \"ID\" > 99", "", 0, end, -1, false);
    EXPECT_EQ(form.Bug, errnum::kNoCurrentRecord);
    // An upper bound of -1 marks a list without elements, so callers must test for it before they
    // index.
    EXPECT_EQ(records.array().upper(), -1);
    ASSERT_EQ(form.UBOUNDmstrColumnNames(), 1);
    EXPECT_EQ(form.strColumnNames(1), "");
    EXPECT_THROW(form.strColumnNames(2), BasicError);
    EXPECT_TRUE(timed.empty());
}

TEST_P(DatabaseReadersTest, AFailedReadSaysWhyAndGivesNoRecords) {
    std::string end;
    Value records = ReadFieldsDatabase(form, "", "SELECT * FROM \"Nowhere\"", "", 0, end, -1, false);
    EXPECT_EQ(form.Bug, db::kCommandFailed);
    EXPECT_EQ(records.array().upper(), -1);
    ASSERT_EQ(timed.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the reader's name and the error number.
    EXPECT_EQ(timed[0].rfind("ReadFieldsDatabase:\r\n-2147217900: ", 0), 0u) << timed[0];
    EXPECT_NE(timed[0].find("(This message box will hide itself after 1 minute.)"), std::string::npos);

    // SQLite has no login, so a wrong password can be tried only on the server databases.
    if (GetParam() == DatabaseKind::SQLite) return;
    link.ExDataOtherBeforeFileName = db_->connectionStringWithPassword("wrong");
    records = ReadFieldsDatabase(form, "", kIdStatement, "", 0, end, -1, false);
    EXPECT_EQ(form.Bug, db::kConnectionFailed);
    ASSERT_EQ(timed.size(), 2u);
    EXPECT_NE(timed[1].find("Cannot connect to the "), std::string::npos) << timed[1];
}

TEST_P(DatabaseReadersTest, ALaterChartOfAMultipleChartRunTakesTheCache) {
    // The flag is set before the first read, so that this read stores its records and names for
    // the later one.
    link.blnMultiGettingInfoAfterInitial = true;
    EXPECT_EQ(idsRead("[ID] = '19'", 0, ""), "19 20 ");
    EXPECT_EQ(link.vMultiCurrentSheetInfo.toText(), "2\tID\tWho\t");
    // No source could be reached now, and other criteria do not apply: the cache answers.
    link.ExDataOtherBeforeFileName = "Provider=sqloledb;Data Source=nowhere;";
    // The names are cleared so that finding them again proves they were restored from the cache.
    form.setColumnNames({});
    // Start 1 with offset 3 would be record 4, beyond the end 2, so a real read with these
    // criteria would keep nothing.
    EXPECT_EQ(idsRead("[ID] = '1'", 3, "2", 1), "19 20 ");
    EXPECT_EQ(form.Bug, 0);
    ASSERT_EQ(form.UBOUNDmstrColumnNames(), 2);
    EXPECT_EQ(form.strColumnNames(2), "Who");
    EXPECT_TRUE(timed.empty());
}

INSTANTIATE_TEST_SUITE_P(Databases, DatabaseReadersTest, ::testing::ValuesIn(test::AllDatabaseKinds()),
                         [](const auto& c) { return test::KindName(c.param); });

TEST(ReaderFormTest, DataFieldsRunToTheChartTypesHighestIndex) {
    clsData link;
    ReaderForm form;
    form.clsD = &link;
    struct Case {
        Integer pareto, type, sampleSize, highest;
    };
    // A Pareto number of 8 decides alone, whatever the type. Without one, type -3 gives the sample
    // size less one (5 gives 4), types -4 and -5 give 1, and -6 and -1 give 0 even with a sample
    // size of 9.
    for (const Case& c : {Case{8, -3, 5, 8}, Case{0, -3, 5, 4}, Case{0, -4, 0, 1}, Case{0, -5, 0, 1}, Case{0, -6, 9, 0},
                          Case{0, -1, 9, 0}}) {
        link.ParetoNumber = c.pareto;
        link.CType = c.type;
        link.SubGroupSampeSize = c.sampleSize;
        EXPECT_EQ(form.DataMaxDataIndex(), c.highest) << c.pareto << " " << c.type;
    }
    EXPECT_THROW(form.strRowNumbers(1), BasicError);  // before a read sized the list
}

}  // namespace
}  // namespace vg::tapline
