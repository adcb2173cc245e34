// The sliced statement run on SQLite, PostgreSQL and MariaDB: one fixture of orders, grouped by
// month, week and day, by weekday and by region, with drill-downs and a date range, gives on
// each database the counts and totals worked out here from the fixture itself.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "runtime/dates.h"
#include "shared/database/logic/connection.h"
#include "shared/database/logic/connection_targets.h"
#include "shared/database/logic/recordset.h"
#include "shared/database/logic/sql_text.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/readers/block_reader.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_string.h"
#include "tests/support/scratch_databases.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

using test::DatabaseKind;

struct Order {
    Date day;
    std::string region;
    Long qty;
};

// Orders from Monday 18 December 2000 to Sunday 11 March 2001: across a year's end, the week
// base and the weeks on either side of it, one to three orders a day.
std::vector<Order> fixtureOrders() {
    static const char* const regions[] = {"North", "South", "O'Brien"};
    std::vector<Order> orders;
    const Date first = DateSerial(2000, 12, 18), last = DateSerial(2001, 3, 11);
    int n = 0;
    for (Date d = first; d <= last; d = DateAddDays(d, 1))
        for (int k = 0; k <= n % 3; ++k, ++n) orders.push_back({d, regions[n % 3], n % 7 + 1});
    return orders;
}

std::string dayText(Date d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", Year(d), Month(d), Day(d));
    return text;
}

// A number read back as the key text the chart keeps ("200101", "-1").
std::string keyText(const Value& v) {
    if (v.isNull()) return "(null)";
    return std::to_string(static_cast<long long>(v.toDouble()));
}

class SlicingOnServers : public testing::TaplineTest, public ::testing::WithParamInterface<DatabaseKind> {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        db::InstallQtDatabaseBackend();
        db_ = std::make_unique<test::ScratchDatabase>(GetParam());
        std::vector<std::string> fixture = {
            "CREATE TABLE \"Orders\" (\"OrderDate\" DATE, \"Region\" VARCHAR(20), \"Qty\" INTEGER)"};
        for (const Order& o : orders) {
            std::string region = o.region;
            if (region == "O'Brien") region = "O''Brien";
            fixture.push_back("INSERT INTO \"Orders\" VALUES ('" + dayText(o.day) + "', '" + region + "', " +
                              std::to_string(o.qty) + ")");
        }
        db_->execute(fixture);
        link.ExDataFileType = kSourceConnectionString;
        link.ExDataOtherBeforeFileName = db_->connectionString();
    }
    void TearDown() override {
        db_.reset();
        TaplineTest::TearDown();
    }

    SlicingSettings settings(const std::string& labels, const std::string& frequency) {
        link.ExDataStrAdvancedDetails2.clear();
        SlicingSettings s;
        EXPECT_TRUE(LoadSlicingIntoForm(s, link));
        s.strTable = "Orders";
        s.strLabelsField = labels;
        s.strLabelsFreq = frequency;
        s.strCalcType = "count";
        return s;
    }

    // The sliced link read as the block reader reads it: index key to data value, in the order
    // the server gives them.
    std::vector<std::pair<std::string, std::string>> read(const SlicingSettings& s) {
        std::vector<std::pair<std::string, std::string>> points;
        for (const auto& [index, data] : readValues(s)) {
            const std::string key =
                s.strLabelsFreq.empty() && !index.isNull() && !IsNumericValue(index) ? index.toText() : keyText(index);
            points.emplace_back(key, keyText(data));
        }
        return points;
    }

    // The values of IndexField and DataField of each record, as they come from the server.
    std::vector<std::pair<Value, Value>> readValues(const SlicingSettings& s) {
        SaveSlicingFromForm(s, link);
        clsSlice slice(link);
        EXPECT_TRUE(slice.LoadSlicingIntoForm());
        // The field kinds are read from the table, not stored: they stay from the dialog.
        slice.settings().vstrAllFieldsForTable = s.vstrAllFieldsForTable;
        slice.settings().vstrAllFieldsType = s.vstrAllFieldsType;
        slice.ApplySlicingToAttachment();
        db::Connection connection;
        connection.Open(link.GetADOOpenString());
        db::Recordset rs;
        rs.Open(link.ExDataSQL, connection, db::adOpenStatic, db::adLockReadOnly, db::adCmdText);
        std::vector<std::pair<Value, Value>> records;
        for (; !rs.IsEOF(); rs.MoveNext())
            records.emplace_back(rs.FieldValue(std::string("IndexField")), rs.FieldValue(std::string("DataField")));
        return records;
    }

    static bool IsNumericValue(const Value& v) {
        try {
            v.toDouble();
            return true;
        } catch (...) {
            return false;
        }
    }

    // The counts (or totals) per key, in the order of their keys.
    template <typename Key>
    std::vector<std::pair<std::string, std::string>> expected(Key keyOf, bool total = false) {
        std::map<long long, long long> sums;
        for (const Order& o : orders) sums[keyOf(o)] += total ? o.qty : 1;
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [key, sum] : sums) out.emplace_back(std::to_string(key), std::to_string(sum));
        return out;
    }

    static long long dateKey(const char* frequency, Date d) {
        return std::stoll(DateLabelKey(frequency, Year(d), Month(d), Day(d)));
    }

    const std::vector<Order> orders = fixtureOrders();
    std::unique_ptr<test::ScratchDatabase> db_;
    clsData link;
};

TEST_P(SlicingOnServers, TheDialectIsTheDatabasesOwn) {
    const db::Dialect dialect = settings("OrderDate", "m").dialect;
    const db::Dialect expected = GetParam() == DatabaseKind::SQLite       ? db::Dialect::SQLite
                                 : GetParam() == DatabaseKind::PostgreSQL ? db::Dialect::PostgreSQL
                                                                          : db::Dialect::MariaDB;
    EXPECT_EQ(dialect, expected);
}

TEST_P(SlicingOnServers, CountsPerMonthWeekAndDay) {
    for (const char* frequency : {"m", "w", "d"}) {
        for (const bool aliases : {false, true}) {
            SlicingSettings s = settings("OrderDate", frequency);
            s.blnGroupByAndOrderByMustUseAliases = aliases;
            EXPECT_EQ(read(s), expected([&](const Order& o) { return dateKey(frequency, o.day); }))
                << frequency << (aliases ? " by aliases" : " by expressions") << "\n"
                << link.ExDataSQL;
        }
    }
    // The base Sunday ends week -1; the Monday after starts week 0.
    SlicingSettings s = settings("OrderDate", "w");
    const auto weeks = read(s);
    ASSERT_FALSE(weeks.empty());
    EXPECT_EQ(weeks.front().first, "-5");
    EXPECT_EQ(weeks.back().first, "6");
}

TEST_P(SlicingOnServers, TotalsPerWeekdayAndRegion) {
    // Categories come largest first; ties in any order.
    const auto sorted = [](std::vector<std::pair<std::string, std::string>> points) {
        std::sort(points.begin(), points.end());
        return points;
    };
    SlicingSettings s = settings("_ByDaysOfWeek_OrderDate", "");
    EXPECT_EQ(sorted(read(s)), expected([](const Order& o) { return static_cast<long long>(Weekday(o.day)); }))
        << link.ExDataSQL;
    s = settings("_ByMonthsOfYear_OrderDate", "");
    s.strCalcType = "Sum";
    s.strCalcField = "Qty";
    s.blnGroupByAndOrderByMustUseAliases = true;
    // Ordered by the totals, largest first.
    auto byMonth = expected([](const Order& o) { return static_cast<long long>(Month(o.day)); }, true);
    std::sort(byMonth.begin(), byMonth.end(),
              [](const auto& a, const auto& b) { return std::stoll(a.second) > std::stoll(b.second); });
    EXPECT_EQ(read(s), byMonth) << link.ExDataSQL;

    s = settings("Region", "");
    s.strCalcType = "max";
    s.strCalcField = "Qty";
    const auto regions = read(s);
    ASSERT_EQ(regions.size(), 3u) << link.ExDataSQL;
    for (const auto& [region, max] : regions) EXPECT_EQ(max, "7") << region;
}

// Averages come at the full precision of a double on every server: MariaDB rounds the average
// of an integer column to four decimals unless its session is told otherwise.
TEST_P(SlicingOnServers, MonthlyAveragesComeAtFullPrecision) {
    std::map<long long, std::pair<double, int>> sums;  // month key: total and count
    for (const Order& o : orders) {
        auto& [total, count] = sums[dateKey("m", o.day)];
        total += double(o.qty);
        ++count;
    }
    SlicingSettings s = settings("OrderDate", "m");
    s.strCalcType = "Avg";
    s.strCalcField = "Qty";
    const auto months = readValues(s);
    ASSERT_EQ(months.size(), sums.size()) << link.ExDataSQL;
    for (const auto& [index, average] : months) {
        const auto& [total, count] = sums.at(static_cast<long long>(index.toDouble()));
        EXPECT_NEAR(average.toDouble(), total / count, 1e-12) << keyText(index) << "\n" << link.ExDataSQL;
    }
}

// The driver layer of the test: the Qt SQL drivers, with each login and statement counted.
class CountingBackend : public db::Backend {
public:
    explicit CountingBackend(std::shared_ptr<db::Backend> real) : real_(std::move(real)) {}
    std::unique_ptr<db::Session> open(const db::DriverTarget& target) override {
        ++logins;
        return std::make_unique<Counted>(real_->open(target), statements);
    }
    int logins = 0;
    std::vector<std::string> statements;

private:
    class Counted : public db::Session {
    public:
        Counted(std::unique_ptr<db::Session> real, std::vector<std::string>& log) : real_(std::move(real)), log_(log) {}
        std::unique_ptr<db::RowSource> query(const std::string& sql, const std::vector<Value>& parameters) override {
            log_.push_back(sql);
            return real_->query(sql, parameters);
        }
        std::vector<std::string> driverTables(db::TableKind kind) override { return real_->driverTables(kind); }

    private:
        std::unique_ptr<db::Session> real_;
        std::vector<std::string>& log_;
    };
    std::shared_ptr<db::Backend> real_;
};

// The link pointed at the sliced statement of the settings, as the slicing object leaves it,
// and fetched as the program fetches it, with the statements the source was sent.
class SlicedFetchOnServers : public SlicingOnServers {
protected:
    void SetUp() override {
        SlicingOnServers::SetUp();
        InstallSlicing();
        attachmentServices().readBlock = ReadBlock;
    }
    void TearDown() override {
        attachmentServices().readBlock = {};
        SlicingOnServers::TearDown();
    }

    void slice(const SlicingSettings& s) {
        SaveSlicingFromForm(s, link);
        clsSlice slice(link);
        ASSERT_TRUE(slice.LoadSlicingIntoForm());
        slice.ApplySlicingToAttachment();
    }

    Value fetch() {
        const std::shared_ptr<db::Backend> real = db::installBackend(nullptr);
        counting = std::make_shared<CountingBackend>(real);
        db::installBackend(counting);
        const Value block = link.GetArray("", 0);
        db::installBackend(real);
        return block;
    }

    std::shared_ptr<CountingBackend> counting;
};

// A fetch of a sliced link, with the titles it makes, logs in once and sends the source the
// session's set-up, the table's columns (for the check of the fields and the labels title) and
// the sliced statement, nothing more.
TEST_P(SlicedFetchOnServers, AFetchLogsInOnceAndSendsTheColumnListAndTheSlicedStatementOnly) {
    slice(settings("OrderDate", "w"));
    const Value block = fetch();
    ASSERT_TRUE(block.isArray()) << ::testing::PrintToString(counting->statements);
    EXPECT_EQ(block.array().upper(2) - block.array().lower(2) + 1, 12) << "the weeks -5 to 6";
    EXPECT_EQ(link.strSubTitle, "Number Counted : Weekly");
    EXPECT_EQ(counting->logins, 1) << ::testing::PrintToString(counting->statements);

    std::vector<std::string> sent = counting->statements;
    const auto setUp = db::SessionSetUpStatement(db::TranslateConnectionString(db_->connectionString()).dialect);
    if (setUp) {
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), *setUp);
        sent.erase(sent.begin());
    }
    ASSERT_EQ(sent.size(), 2u) << ::testing::PrintToString(counting->statements);
    EXPECT_NE(sent[0].find("Orders"), std::string::npos) << "the table's columns: " << sent[0];
    EXPECT_EQ(sent[0].find("1 = 0"), std::string::npos) << sent[0];
    EXPECT_EQ(sent[1], link.ExDataSQL);
}

// A field the table does not have is refused before the sliced statement is sent: a sub-select
// or an expression, which the statement would quote as one name, a date range or a drill-down on
// a field of another table. The fetch delivers nothing, so that the chart keeps what it holds.
TEST_P(SlicedFetchOnServers, AFieldTheTableDoesNotHaveIsRefusedBeforeTheStatementIsSent) {
    struct Case {
        const char* what;
        std::function<void(SlicingSettings&)> change;
        const char* field;
    };
    const char* subSelect = "(select sum(\"Qty\") from \"Orders\")";
    const Case cases[] = {
        {"a sub-select as the data field",
         [&](SlicingSettings& s) {
             s.strCalcType = "Sum";
             s.strCalcField = subSelect;
         },
         subSelect},
        {"an expression as labels",
         [](SlicingSettings& s) {
             s.strLabelsField = "upper(\"Region\")";
             s.strLabelsFreq.clear();
         },
         "upper(\"Region\")"},
        {"a missing date field",
         [](SlicingSettings& s) {
             s.strDateRangeField = "ShipDate";
             s.strDateRangeFrom = "20010101";
             s.strDateRangeTo = "20010131";
         },
         "ShipDate"},
        {"a missing drill-down field",
         [](SlicingSettings& s) { ASSERT_TRUE(AddWhere(s, "Area", testing::Values({"North"}), "=", "", -1)); }, "Area"},
    };
    for (const Case& c : cases) {
        SlicingSettings s = settings("OrderDate", "m");
        c.change(s);
        slice(s);
        boxes.clear();
        const Value block = fetch();
        EXPECT_FALSE(block.isArray() && block.array().dimensions() == 2) << c.what;
        EXPECT_FALSE(link.cancelled()) << c.what << ": nothing to deliver is no failure";
        EXPECT_TRUE(link.refused()) << c.what << ": but a refusal";
        std::vector<std::string> told;
        for (const Box& box : boxes) told.push_back(box.prompt);
        EXPECT_EQ(told, std::vector<std::string>{"The slicing settings name the field \"" + std::string(c.field) +
                                                 "\", which the table \"Orders\" does not have; the chart keeps "
                                                 "the data it holds."})
            << c.what;
        for (const std::string& statement : counting->statements)
            EXPECT_NE(statement, link.ExDataSQL) << c.what << ": the sliced statement was sent";
    }
}

// A table the source does not have fails the fetch, after saying so, without the statement.
TEST_P(SlicedFetchOnServers, ATableTheSourceDoesNotHaveFailsTheFetch) {
    SlicingSettings s = settings("OrderDate", "m");
    s.strTable = "Shipments";
    slice(s);
    boxes.clear();
    const Value block = fetch();
    EXPECT_FALSE(block.isArray() && block.array().dimensions() == 2);
    EXPECT_TRUE(link.cancelled());
    EXPECT_FALSE(link.refused()) << "a failure, not a refusal";
    // Once, in the source's words.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes.front().prompt.find("Shipments"), std::string::npos) << boxes.front().prompt;
    for (const std::string& statement : counting->statements) EXPECT_NE(statement, link.ExDataSQL);
}

TEST_P(SlicingOnServers, DrillDownsAndTheDateRangeRestrictTheRecords) {
    const auto count = [this](const SlicingSettings& s) {
        long long n = 0;
        for (const auto& point : read(s)) n += std::stoll(point.second);
        return n;
    };
    const auto ordersWhere = [this](auto keep) {
        long long n = 0;
        for (const Order& o : orders) n += keep(o) ? 1 : 0;
        return n;
    };
    const Date jan1 = DateSerial(2001, 1, 1), jan31 = DateSerial(2001, 1, 31);

    SlicingSettings s = settings("OrderDate", "w");
    ASSERT_TRUE(AddWhere(s, "Region", testing::Values({"O'Brien", "North"}), "=", "", -1));
    EXPECT_EQ(count(s), ordersWhere([](const Order& o) { return o.region != "South"; })) << link.ExDataSQL;

    s = settings("OrderDate", "d");
    ASSERT_TRUE(AddWhere(s, "Region", testing::Values({"North"}), "<>", "", -1));
    ASSERT_TRUE(AddWhere(s, "Qty", testing::Values({"2", "5"}), "er*", "", -1));
    s.vstrAllFieldsForTable = {"OrderDate", "Region", "Qty"};
    s.vstrAllFieldsType = {"date", "text", "number"};
    EXPECT_EQ(count(s), ordersWhere([](const Order& o) { return o.region != "North" && o.qty >= 2 && o.qty < 5; }))
        << link.ExDataSQL;

    s = settings("Region", "");
    ASSERT_TRUE(AddWhere(s, "Region", "bri", "contains", "", -1));
    EXPECT_EQ(count(s), ordersWhere([](const Order& o) { return o.region == "O'Brien"; })) << link.ExDataSQL;

    s = settings("OrderDate", "m");
    s.strDateRangeField = "OrderDate";
    s.strDateRangeFrom = "20010101";
    s.strDateRangeTo = "20010131";
    EXPECT_EQ(count(s), ordersWhere([&](const Order& o) { return o.day >= jan1 && o.day <= jan31; })) << link.ExDataSQL;

    // A drill-down on a point: its label becomes the period's key.
    for (const auto& point : std::vector<std::pair<std::string, std::string>>{
             {"Jan 2001", "m"}, {"28 Jan 2001", "w"}, {"Sun 28 Jan 2001", "d"}}) {
        const std::string& label = point.first;
        const std::string& frequency = point.second;
        s = settings("Region", "");
        ASSERT_TRUE(AddWhere(s, "OrderDate", label, "=", frequency, -1));
        const Date d = DateSerial(2001, 1, 28);
        EXPECT_EQ(count(s), ordersWhere([&](const Order& o) {
                      return dateKey(frequency.c_str(), o.day) == dateKey(frequency.c_str(), d);
                  }))
            << label << "\n"
            << link.ExDataSQL;
        // A label stored as it is shown is compared with the period's labels.
        s.vstrWhereClauses[0].values = label;
        EXPECT_EQ(count(s), ordersWhere([&](const Order& o) {
                      return dateKey(frequency.c_str(), o.day) == dateKey(frequency.c_str(), d);
                  }))
            << label << " as a label\n"
            << link.ExDataSQL;
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, SlicingOnServers, ::testing::ValuesIn(test::AllDatabaseKinds()),
                         [](const auto& c) { return test::KindName(c.param); });
INSTANTIATE_TEST_SUITE_P(Databases, SlicedFetchOnServers, ::testing::ValuesIn(test::AllDatabaseKinds()),
                         [](const auto& c) { return test::KindName(c.param); });

}  // namespace
}  // namespace vg::tapline
