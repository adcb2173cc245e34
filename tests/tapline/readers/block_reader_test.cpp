// The block reader (GetArray) on a database link over SQLite and on workbook links over a
// workbook source of the test's own: the block's columns, where the read starts and ends, blank
// records, the columns of a user's statement, the filter, the file-date check and the two flags.
#include "tapline/readers/block_reader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/advanced_info.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/readers/workbook_source.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/scratch_databases.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/readers/block_text.h"
#include "tests/tapline/readers/fake_workbooks.h"

namespace vg::tapline {
namespace {

using testing::blockText;
using testing::FakeWorkbooks;

// What a fetch gave: the block as text and the two flags.
struct Fetch {
    std::string block;
    bool cancel;
    bool noMoreData;
    // All three members are compared, so an expectation on a whole Fetch also checks both flags.
    bool operator==(const Fetch&) const = default;
};

// The test library uses this to print a Fetch when an expectation fails.
std::ostream& operator<<(std::ostream& out, const Fetch& f) {
    return out << "{" << f.block << ", Cancel " << f.cancel << ", NoMoreDataToGet " << f.noMoreData << "}";
}

class BlockReaderTest : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        db::InstallQtDatabaseBackend();
        // The services are shared by the whole process, so the reader found here is kept and put
        // back in TearDown for the tests that follow.
        previousReader_ = attachmentServices().readBlock;
        attachmentServices().readBlock = ReadBlock;
    }
    void TearDown() override {
        attachmentServices().readBlock = previousReader_;
        TaplineTest::TearDown();
    }

    static Fetch fetch(clsData& link, const std::string& base, Integer offset) {
        // The block is fetched in a statement of its own, before the flags are read, because the
        // flags describe the latest fetch. The link is passed by reference, so what a fetch stores
        // in it is there for the next one.
        const Value block = link.GetArray(base, offset);
        return {blockText(block), link.cancelled(), link.noMoreDataToGet()};
    }

private:
    std::function<Value(clsData&, const std::string&, Integer)> previousReader_;
};

// ---- Database links ---------------------------------------------------------------------------

class DatabaseBlockTest : public BlockReaderTest {
protected:
    void SetUp() override {
        BlockReaderTest::SetUp();
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::SQLite);
        // Records 3 and 4 have no Val. They form the blank tail on which the tests of trailing
        // records depend.
        db_->execute(
            {"CREATE TABLE T (ID INTEGER, Val INTEGER)", "INSERT INTO T VALUES (1, 5), (2, 7), (3, NULL), (4, NULL)"});
    }
    void TearDown() override {
        db_.reset();
        BlockReaderTest::TearDown();
    }

    // A link to T by ID with Val as its data, read by the statement given.
    clsData link(const std::string& sql = "SELECT ID, Val FROM T ORDER BY ID", const std::string& index = "ID") {
        // Each call builds a new link, so flags, dates or start indexes left by one fetch cannot
        // reach the next case.
        clsData d;
        d.ExDataFileType = kSourceConnectionString;
        d.ExDataOtherBeforeFileName = db_->connectionString();
        d.ExDataSQL = sql;
        d.ExDataIndexField = index;
        d.ExDataChartFields.at(0) = "Val";
        return d;
    }

    std::unique_ptr<test::ScratchDatabase> db_;
};

TEST_F(DatabaseBlockTest, ABlockRunsFromTheBaseToTheLastRecordWithData) {
    struct Case {
        const char* base;
        Integer offset;
        Fetch expected;
    };
    // The offset is added to the base: "2" with 0 begins at record 2, and with 1 just after it. In
    // the block text, commas part the values and " | " parts the columns, index first. Finding
    // nothing sets the no-more-data flag but not the cancel flag, since nothing failed.
    for (const Case& c : {
             Case{"", 0, {"1,2 | 5,7", false, false}}, Case{"2", 0, {"2 | 7", false, false}},
             Case{"2", 1, {"empty list", false, true}},  // only blank records after 2
             Case{"9", 0, {"empty list", false, true}},  // no record from 9 on
         }) {
        clsData d = link();
        EXPECT_EQ(fetch(d, c.base, c.offset), c.expected) << c.base << "+" << c.offset;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DatabaseBlockTest, WithoutAnIndexFieldANumericBaseCountsRecordsFromOne) {
    struct Case {
        const char* base;
        Integer offset;
        const char* block;
    };
    // Without an index the base is a record's position: "1" with offset 1 begins at the second
    // record, giving "7". A base that is no number, "x", gives the same block with that offset.
    // The block has just the data column.
    for (const Case& c : {Case{"1", 0, "5,7"}, Case{"2", 0, "7"}, Case{"1", 1, "7"}, Case{"x", 1, "7"}}) {
        clsData d = link("SELECT Val FROM T ORDER BY ID", "");
        EXPECT_EQ(fetch(d, c.base, c.offset).block, c.block) << c.base << "+" << c.offset;
    }
    // A record number past 32767 is counted in full: no record is there, and nothing failed.
    clsData far = link("SELECT Val FROM T ORDER BY ID", "");
    EXPECT_EQ(fetch(far, "40000", 1), (Fetch{"empty list", false, true}));
}

TEST_F(DatabaseBlockTest, BlankRecordsAreZeroOrKeptUpToAnEndIndex) {
    clsData zeros = link();
    // The flag has to be set before WriteAdvancedInfoString, which can write only what the link
    // holds at that moment.
    zeros.ExDataNEWBlanksAreZero = true;
    WriteAdvancedInfoString(zeros);
    // Blanks turned into zeros count as data, so records 3 and 4 are no longer cut off as a blank
    // tail.
    EXPECT_EQ(fetch(zeros, "", 0), (Fetch{"1,2,3,4 | 5,7,0,0", false, false}));

    clsData toEnd = link();
    // Record 3 lies within the end index and stays as null although it is blank; record 4 is past
    // the end and is left out.
    toEnd.ExDataEndIndex = "3";
    EXPECT_EQ(fetch(toEnd, "", 0), (Fetch{"1,2,3 | 5,7,null", false, false}));
}

TEST_F(DatabaseBlockTest, TrailingBlankRecordsStayWhenTheSettingSaysSo) {
    // This setting is what normally drops blank records at the end. With "0" they come back as
    // null, not as zero.
    SaveSetting("Varigram", "Database", "IgnoreBlanksAtEnd", "0");
    clsData d = link();
    EXPECT_EQ(fetch(d, "", 0), (Fetch{"1,2,3,4 | 5,7,null,null", false, false}));
}

TEST_F(DatabaseBlockTest, ADataFieldPastTheTwentiethEndsTheFetchWithAnError) {
    clsData d = link();
    // Twenty data fields are the most a link can have, and this count takes the reader past them.
    // The error leaves GetArray itself, so no Fetch is returned and the flags are read from the
    // link afterwards; both must be set even on this way out.
    d.ParetoNumber = 20;
    EXPECT_EQ(vg::testing::errorNumberOf([&] { d.GetArray("", 0); }), errnum::kSubscriptOutOfRange);
    EXPECT_TRUE(d.cancelled());
    EXPECT_TRUE(d.noMoreDataToGet());
}

TEST_F(DatabaseBlockTest, ReBasingFromTheFirstRecordStartsAgainWhenItChanged) {
    struct Case {
        const char* startIndex;  // the first index when the link was made
        const char* block;
        const char* startIndexAfter;
    };
    // The table's first index is 1. A link made when it was 0 sees a change, so it ignores base
    // and offset, reads from the first record and stores 1 as its new start. A link that already
    // holds 1 reads on from record 2 and keeps its start.
    for (const Case& c : {Case{"0", "1,2 | 5,7", "1"}, Case{"1", "2 | 7", "1"}}) {
        clsData d = link();
        d.ExDatablnUpdateFROM1stInExternalData = true;
        d.ExDatalngUpdateOptions = UExDO_IgnoreStartIndex;
        d.ExDataStartIndex = c.startIndex;
        EXPECT_EQ(fetch(d, "2", 1).block, c.block) << c.startIndex;
        EXPECT_EQ(d.ExDataStartIndex, c.startIndexAfter);
    }
}

TEST_F(DatabaseBlockTest, TheColumnsOfAUsersStatementAreMatchedByName) {
    struct Case {
        const char* sql;
        const char* dataField;
        Fetch expected;
    };
    // Case and column order in the statement do not matter: with Val selected before ID, the index
    // still comes first in the block. A field that the statement lacks cancels the fetch instead
    // of giving an empty column.
    for (const Case& c : {
             Case{"SELECT id, VAL FROM T ORDER BY ID", "Val", {"1,2 | 5,7", false, false}},
             Case{"SELECT Val, ID FROM T ORDER BY ID", "Val", {"1,2 | 5,7", false, false}},
             Case{"SELECT ID, Val FROM T ORDER BY ID", "Missing", {"empty list", true, true}},
         }) {
        clsData d = link(c.sql);
        d.ExDatablnTrueUserSQLDoNotChange = true;
        WriteAdvancedInfoString(d);
        d.ExDataChartFields.at(0) = c.dataField;
        EXPECT_EQ(fetch(d, "", 0), c.expected) << c.sql;
    }
    // The boxes of all three cases gather in one list, so a single box means the two good
    // statements showed none. The field appears in lower case in the message.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "Unable to find field missing");
    EXPECT_EQ(boxes[0].buttons, 48);
    EXPECT_EQ(boxes[0].title, "");
}

TEST_F(DatabaseBlockTest, AFailedReadIsACancelledFetch) {
    clsData d = link("SELECT ID, Val FROM Nowhere");
    // Cancel is what tells a failed read from one that found no records, since both give an empty
    // list and set the no-more-data flag.
    EXPECT_EQ(fetch(d, "", 0), (Fetch{"empty list", true, true}));
    EXPECT_FALSE(boxes.empty());
}

// ---- Workbook links ---------------------------------------------------------------------------

class WorkbookBlockTest : public BlockReaderTest {
protected:
    void SetUp() override {
        BlockReaderTest::SetUp();
        InstallWorkbookSource(source);
        // Rows 1 to 5: a heading, three records and a blank one; column C says where each came from.
        source->read = {"ID\tVal\tLine\n1\t5\tnorth\n2\t7\tsouth\n3\t8\tNorth\n4\t\t\n", "A1:C5", {}, {}};
        // The records come from the fake source, but the file itself must exist because the reader
        // looks up its date. An empty one is enough.
        file = folder.filePath(QStringLiteral("book.xlsx"));
        QFile touched(file);
        ASSERT_TRUE(touched.open(QIODevice::WriteOnly));
    }
    void TearDown() override {
        // The source is shared beyond this fixture, so it is withdrawn here before the base
        // fixture is taken down.
        InstallWorkbookSource(nullptr);
        BlockReaderTest::TearDown();
    }

    clsData link() const {
        clsData d;
        d.ExDataFileType = kSourceExcel;
        d.ExDataFileName = file.toStdString();
        d.ExDataTable = "Data";
        // Fields of a workbook link are named by column letter; B is the Val column.
        d.ExDataChartFields.at(0) = "B";
        return d;
    }

    std::shared_ptr<FakeWorkbooks> source = std::make_shared<FakeWorkbooks>();
    QTemporaryDir folder;
    QString file;
};

TEST_F(WorkbookBlockTest, ColumnZeroHoldsTheRowNumbersEvenWithoutAnIndexField) {
    clsData d = link();
    // The base is a sheet row, so "2" skips the heading in row 1. Column zero shows rows 2, 3 and
    // 4, not the IDs 1, 2 and 3 stored in column A, and the blank row 5 is dropped from the end.
    EXPECT_EQ(fetch(d, "2", 0), (Fetch{"2,3,4 | 5,7,8", false, false}));
    EXPECT_EQ(source->lastSheet, "Data");
}

TEST_F(WorkbookBlockTest, LogNumbersHaveColumnsOnlyOnASubGroupChart) {
    // Both links name column C as a log field. Only chart type -3 adds it to the block; with -1
    // the field is ignored and the block is the same as without it.
    for (const Integer chartType : {Integer(-1), Integer(-3)}) {
        clsData d = link();
        d.CType = chartType;
        d.SubGroupSampeSize = 1;
        d.ExDataLogFields.at(0) = "C";
        EXPECT_EQ(fetch(d, "2", 0).block, chartType == -3 ? "2,3,4 | 5,7,8 | north,south,North" : "2,3,4 | 5,7,8")
            << chartType;
    }
}

TEST_F(WorkbookBlockTest, TheFilterKeepsTheRecordsWhoseFilterCellMatches) {
    struct Case {
        const char* text;
        const char* flags;  // exact match, ignore case
        Fetch expected;
    };
    // "or" occurs in "north" and "North" but not in "south", so a part match keeps rows 2 and 4,
    // while an exact match finds no cell. Kept records hold their own row numbers, leaving a gap
    // at 3, and the filter column is added as the last column of the block.
    for (const Case& c : {
             Case{"north", "0\t0\t", {"2 | 5 | north", false, false}},
             Case{"north", "0\t1\t", {"2,4 | 5,8 | north,North", false, false}},
             Case{"or", "0\t0\t", {"2,4 | 5,8 | north,North", false, false}},
             Case{"or", "1\t1\t", {"empty list", false, true}},
             Case{"east", "0\t0\t", {"empty list", false, true}},
         }) {
        clsData d = link();
        // The parts are joined by tabs in a fixed order: column, text, exact match, ignore case.
        // The first case becomes "C\tnorth\t0\t0\t".
        d.ExDatastrFilterInformation = std::string("C\t") + c.text + "\t" + c.flags;
        WriteAdvancedInfoString(d);
        EXPECT_EQ(fetch(d, "2", 0), c.expected) << c.text << " " << c.flags;
    }
}

TEST_F(WorkbookBlockTest, AnUnchangedFileIsNotReadAgainAndAFailedReadKeepsNoDate) {
    clsData d = link();
    EXPECT_EQ(fetch(d, "2", 0).block, "2,3,4 | 5,7,8");
    const Value stored = d.ExDataDateOfExternalDataFileWhenChecked;
    EXPECT_FALSE(stored.isEmpty());
    // The date stored by the first fetch equals the file's date, so the second ends before the
    // source is asked and reads stays at 1. The result looks like having no more data, not like a
    // failure.
    EXPECT_EQ(fetch(d, "2", 0), (Fetch{"empty list", false, true}));
    EXPECT_EQ(source->reads, 1);
    EXPECT_EQ(d.ExDataDateOfExternalDataFileWhenChecked.toText(), stored.toText());

    // A read that fails leaves the file to be read next time.
    clsData failing = link();
    source->failure = "LibreOffice could not read";
    EXPECT_EQ(fetch(failing, "2", 0), (Fetch{"empty list", true, true}));
    // Had the failed fetch stored the date, the fetch below would take the unchanged file as
    // already read and return an empty list instead of the three records.
    EXPECT_TRUE(failing.ExDataDateOfExternalDataFileWhenChecked.isEmpty());
    source->failure.clear();
    EXPECT_EQ(fetch(failing, "2", 0).block, "2,3,4 | 5,7,8");
}

}  // namespace
}  // namespace vg::tapline
