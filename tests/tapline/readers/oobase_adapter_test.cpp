// The office data-source adapter without an office: its marker, its connection-string values and
// timestamps, and its result set (Find, GetRows, Fields) over rows held by a stand-in office,
// read through the same readers as a database.
#include "tapline/readers/oobase_adapter.h"

#include <gtest/gtest.h>

#include "runtime/dates.h"
#include "runtime/errors.h"
#include "tapline/readers/database_readers.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

// Rows of texts, one type code per column, behind the office's cursor.
struct Table {
    // The three lists belong together by position: types and the cells of each row follow the
    // order of columns. A row or type list that is too short makes at() throw when the missing
    // entry is read.
    std::vector<std::string> columns;
    std::vector<Long> types;
    std::vector<std::vector<std::string>> rows;
};

// A cursor over a Table, with rows and columns counted from 1 as the adapter expects. All moves
// end in absolute(), so the limits of the cursor are kept in one place.
class StandInResult : public BaseResultSet {
public:
    explicit StandInResult(Table t) : t_(std::move(t)) {}
    Long columnCount() override { return static_cast<Long>(t_.columns.size()); }
    std::string columnName(Long c) override { return t_.columns.at(static_cast<std::size_t>(c - 1)); }
    Long columnType(Long c) override { return t_.types.at(static_cast<std::size_t>(c - 1)); }
    Long findColumn(const std::string& name) override {
        for (std::size_t i = 0; i < t_.columns.size(); ++i)
            if (t_.columns[i] == name) return static_cast<Long>(i + 1);
        // raiseError does not come back, which is why no value is returned after it.
        raiseError(440, "no column " + name);
    }
    bool next() override { return absolute(row_ + 1); }
    bool previous() override { return absolute(row_ - 1); }
    bool first() override { return absolute(1); }
    bool last() override { return absolute(count()); }
    bool relative(Long n) override { return absolute(row_ + n); }
    bool absolute(Long r) override {
        // The cursor may stand one place off either end: 0 is before the first row and count() + 1
        // after the last. With three rows, moving 5 on from row 2 asks for 7 and stops at 4, and
        // the false result says that no row is there.
        row_ = std::clamp<Long>(r, 0, count() + 1);
        return row_ >= 1 && row_ <= count();
    }
    Long getRow() override { return row_ >= 1 && row_ <= count() ? row_ : 0; }
    bool isBeforeFirst() override { return row_ == 0 && count() > 0; }
    // An empty result counts as after the last row from the beginning, although row_ is still 0,
    // and isBeforeFirst() is then false. A loop that runs until the end therefore stops at once.
    bool isAfterLast() override { return row_ > count() || count() == 0; }
    double getDouble(Long c) override {
        const std::string& s = cell(c);
        // An empty text stands for a null cell and reads as 0, since std::stod would throw on it.
        return s.empty() ? 0 : std::stod(s);
    }
    std::string getString(Long c) override { return cell(c); }
    Long getFetchSize() override { return fetch_; }
    void setFetchSize(Long n) override { fetch_ = n; }
    void close() override {}

private:
    Long count() const { return static_cast<Long>(t_.rows.size()); }
    const std::string& cell(Long c) const {
        // The cursor must be on a row. At 0 the subtraction wraps to a huge index and at() throws
        // instead of reading outside the rows.
        return t_.rows.at(static_cast<std::size_t>(row_ - 1)).at(static_cast<std::size_t>(c - 1));
    }
    Table t_;
    Long row_ = 0;
    Long fetch_ = 1;
};

class StandInSource : public BaseDataSource {
public:
    std::vector<BaseTable> tables() override { return listed; }
    std::vector<std::string> queries() override { return {"Recent"}; }
    std::unique_ptr<BaseResultSet> executeQuery(const std::string& sql, bool) override {
        // The SQL is only recorded, not interpreted: any statement returns the whole table, with a
        // cursor of its own before the first row.
        statements.push_back(sql);
        return std::make_unique<StandInResult>(table);
    }
    std::vector<BaseTable> listed;
    Table table;
    std::vector<std::string> statements;
};

// Each connect() copies the listed tables and the table into a new source. A test that changes
// them must do so before it connects, because an open connection keeps its copies.
class StandInOffice : public BaseOffice {
public:
    std::unique_ptr<BaseDataSource> connect(const std::string& dataSource, const std::string& user,
                                            const std::string& password) override {
        asked = {dataSource, user, password};
        auto s = std::make_unique<StandInSource>();
        s->listed = listed;
        s->table = table;
        return s;
    }
    std::vector<std::string> asked;
    std::vector<BaseTable> listed;
    Table table;
};

constexpr const char* kBase = "OpenOfficeSELVOKelmorOwnConnection;Data Source=Plant;User=ann;Password=p;";

class OOBaseAdapterTest : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        office_ = std::make_shared<StandInOffice>();
        // The rows are chosen for the tests below: two names that differ only in letter case, a
        // timestamp with a fraction and one without, and an empty date.
        office_->table = {{"ID", "OriginalName", "Made"},
                          {4, 12, 93},
                          {{"1", "Smith", "2024-01-05 10:00:00.000000000"},
                           {"2", "O'Brien", "2024-01-06 00:00:00"},
                           {"3", "o'brien", ""}}};
        // The installed office is shared by the whole program, so the one it replaces is kept and
        // put back in TearDown.
        previous_ = installBaseOffice(office_);
        link.ExDataFileType = kSourceConnectionString;
        link.ExDataOtherBeforeFileName = kBase;
        form.clsD = &link;
    }
    void TearDown() override {
        installBaseOffice(previous_);
        TaplineTest::TearDown();
    }
    // Opening the connection again at each call makes a later result see the rows as they are in
    // office_ by then.
    clsOOBaseResultSet openResult() {
        connection.Open(kBase);
        clsOOBaseResultSet rs;
        rs.Open("SELECT * FROM \"Names\"", connection, db::adOpenStatic, db::adLockReadOnly, db::adCmdText);
        return rs;
    }

    std::shared_ptr<StandInOffice> office_;
    std::shared_ptr<BaseOffice> previous_;
    clsOOBaseConnection connection;
    clsData link;
    ReaderForm form;
};

TEST(OOBaseStringsTest, TheMarkerAndTheValuesOfTheString) {
    EXPECT_TRUE(IsOOBaseConnectionString("openofficeselvokelmorownconnection;Data Source=x"));
    // The marker by itself, with nothing after it, does not count as an office connection string.
    EXPECT_FALSE(IsOOBaseConnectionString("OpenOfficeSELVOKelmorOwnConnection"));
    EXPECT_FALSE(IsOOBaseConnectionString("Driver={PostgreSQL Unicode};Database=x"));

    std::string s = "X;Extended Properties=\"Data Source=inner;\";data source=Outer;User=u";
    const std::size_t length = s.size();
    EXPECT_EQ(ReadConnectionStringValue("Data Source", s), "Outer");
    EXPECT_EQ(s.size(), length);
    // The part that was read, "data source=Outer;", is 18 characters long and is overwritten with
    // as many zero characters, so the length and the positions behind it stay the same. The Data
    // Source inside the quoted value is passed over and left alone.
    EXPECT_EQ(s, std::string("X;Extended Properties=\"Data Source=inner;\";") + std::string(18, '\0') + "User=u");
    EXPECT_EQ(ReadConnectionStringValue("User", s), "u");
    EXPECT_EQ(ReadConnectionStringValue("Password", s), "");

    // Six hours are a quarter of a day, hence 0.25, and the fraction of a second is dropped.
    EXPECT_EQ(TimestampTextToDate("2024-01-05 06:00:00.123"), DateSerial(2024, 1, 5) + 0.25);
    EXPECT_EQ(TimestampTextToDate("2024-01-05"), DateSerial(2024, 1, 5));
    EXPECT_THROW(TimestampTextToDate("soon"), BasicError);
}

TEST_F(OOBaseAdapterTest, FindsAnEqualValueFromTheCurrentRowOn) {
    clsOOBaseResultSet rs = openResult();
    EXPECT_EQ(office_->asked, (std::vector<std::string>{"Plant", "ann", "p"}));
    // The doubled quote inside the criterion stands for a single one in the value.
    rs.Find("OriginalName='O''Brien'");
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    // Find also looks at the current row, so without this step it would stop at row 2 again.
    rs.MoveNext();
    rs.Find("OriginalName='O''Brien'");  // letter case ignored, from the current row on
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    rs.MoveFirst();
    rs.Find("[Made] = '2024-01-06'");  // the last column, a date
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.Find("ID = 7");
    EXPECT_TRUE(rs.IsEOF());
    rs.MoveFirst();
    rs.Find("ID > 1");
    // A comparison other than equality leaves the cursor where it was and shows a message.
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().prompt, "Find can only look for equalities.");
}

TEST_F(OOBaseAdapterTest, FieldsAreEmptyOffTheRowsAndReadByKind) {
    clsOOBaseResultSet rs = openResult();
    EXPECT_EQ(rs.FieldCount(), 3);
    EXPECT_TRUE(rs.FieldValue("OriginalName").isEmpty());  // before the first row
    rs.MoveNext();
    // Fields are numbered from 0 here, while the office numbers its columns from 1. A numeric
    // column reads as a double.
    EXPECT_EQ(rs.FieldValue(Long{0}), Value(1.0));
    EXPECT_EQ(rs.FieldValue("Made"), Value::FromDate(DateSerial(2024, 1, 5) + TimeSerial(10, 0, 0)));
    rs.MoveLast();
    EXPECT_EQ(rs.FieldValue("Made"), Value(""));  // a null date reads as an empty text
}

TEST_F(OOBaseAdapterTest, GetRowsReturnsExactlyTheRowsRead) {
    office_->table.rows.clear();
    // IDs 0 to 6000 make 6001 records, so the last index must be 6000. A larger bound would mean
    // that unfilled records were returned too.
    for (int i = 0; i < 6001; ++i) office_->table.rows.push_back({std::to_string(i), "n", ""});
    clsOOBaseResultSet rs = openResult();
    const Value all = rs.GetRows();
    EXPECT_EQ(all.array().upper(1), 2);
    EXPECT_EQ(all.array().upper(2), 6000);
    EXPECT_EQ(all.array().at(0, 6000), Value(6000.0));
    office_->table.rows.clear();
    clsOOBaseResultSet none = openResult();
    EXPECT_EQ(none.GetRows().array().count(), 0);
}

TEST_F(OOBaseAdapterTest, RefusesWhatItCannotOpen) {
    clsOOBaseResultSet rs;
    connection.Open(kBase);
    // Each of the three calls differs from an accepted one in a single argument: the command type,
    // the cursor type, then the lock type. None of them opens the result, so FieldCount() throws
    // afterwards.
    rs.Open("Names", connection, db::adOpenStatic, db::adLockReadOnly, db::adCmdTable);
    rs.Open("x", connection, 2, db::adLockReadOnly, db::adCmdText);
    rs.Open("x", connection, db::adOpenStatic, 3, db::adCmdText);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].prompt, "only SQL strings supported yet");
    EXPECT_EQ(boxes[1].prompt, "Only forward only and static cursors are allowed");
    EXPECT_EQ(boxes[2].prompt, "Only read only allowed");
    EXPECT_THROW(rs.FieldCount(), BasicError);
    EXPECT_THROW(connection.OpenSchema(db::adSchemaTables, {}), BasicError);

    installBaseOffice(nullptr);
    clsOOBaseConnection unreachable;
    try {
        unreachable.Open(kBase);
        FAIL() << "opened";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), errnum::kCannotCreateObject);
        EXPECT_NE(e.description().find("office suite"), std::string::npos);
    }
}

TEST_F(OOBaseAdapterTest, TheReadersReadAnOfficeSourceAsADatabase) {
    // The table without fields is left out of the text.
    office_->listed = {{"Names", {"ID", "OriginalName"}}, {"Empty", {}}};
    EXPECT_EQ(ReadTablesAndFieldsDatabase(form, "", "", false), "Names\r\n!ID\r\n!OriginalName\r\n");
    office_->listed.clear();
    EXPECT_EQ(ReadTablesAndFieldsDatabase(form, "", "", false), "");
    EXPECT_EQ(form.Bug, 0);
    EXPECT_TRUE(boxes.empty());  // the adapter's list as it is, even empty

    // The start criterion finds row 2 and the end is row 3, so two records remain and the upper
    // bound is 1.
    std::string end = "3";
    const Value records =
        ReadFieldsDatabase(form, "", "SELECT * FROM \"Names\"", "OriginalName='O''Brien'", 0, end, -1, false);
    EXPECT_EQ(form.Bug, 0);
    ASSERT_EQ(records.array().upper(2), 1);
    // Field 1 of the block and column name 2 are the same column, as the block counts from 0 and
    // the names from 1.
    EXPECT_EQ(records.array().at(1, 0), Value("O'Brien"));
    EXPECT_EQ(form.strColumnNames(2), "OriginalName");
}

}  // namespace
}  // namespace vg::tapline
