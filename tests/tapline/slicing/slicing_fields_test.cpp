// The fields a sliced statement reads from its table, and which of them a table's field list
// lacks, without a database.
#include "tapline/slicing/slicing_fields.h"

#include <gtest/gtest.h>

#include <functional>

#include "tapline/slicing/collation.h"
#include "tapline/slicing/slicing_sql.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

// The field list of the orders table as it is read: its date field is followed by its two pseudo
// fields.
const std::vector<std::string> kOrdersFields = {"Region", "Qty", "OrderDate", "_ByDaysOfWeek_OrderDate",
                                                "_ByMonthsOfYear_OrderDate"};

struct Case {
    const char* what;
    // Applied to a fresh copy of the orders settings, so a row states just its difference from a
    // count by month on OrderDate.
    std::function<void(SlicingSettings&)> change;
    std::vector<std::string> read;  // the fields the statement reads
    const char* lacking;            // the first the orders table lacks, or nullptr
};

// Starts anew for each row, so no change carries over to the next one.
SlicingSettings changed(const Case& c) {
    SlicingSettings s = testing::OrdersSettings(db::Dialect::SQLite);
    c.change(s);
    return s;
}

TEST(SlicingFields, TheStatementReadsItsFieldsAndTheTableMustListThem) {
    // Builds the text that an "expr2vars" calculation keeps in strCalcField. Both fields are
    // filled in even for one column, so the one-column row shows that the second field, Qty, is
    // then not read.
    const auto percentage = [](bool oneColumn, const char* first, const char* second) {
        Expr2VarsSettings e;
        e.oneColumn = oneColumn;
        e.fields[0] = "Region";
        e.fields[1] = "Qty";
        e.functions[0] = first;
        e.functions[1] = second;
        return WriteExprSettings(e);
    };
    // The expected fields stand in the order they are reported: labels, data, date range,
    // drill-downs. The comparison is by order as well as by content.
    const Case cases[] = {
        {"a count by month", [](SlicingSettings&) {}, {"OrderDate"}, nullptr},
        {"a count reads no data field", [](SlicingSettings& s) { s.strCalcField = "Gone"; }, {"OrderDate"}, nullptr},
        {"a total",
         [](SlicingSettings& s) {
             s.strCalcType = "Sum";
             s.strCalcField = "Qty";
         },
         {"OrderDate", "Qty"},
         nullptr},
        {"labels by weekday group the date field",
         [](SlicingSettings& s) {
             s.strLabelsField = "_ByDaysOfWeek_OrderDate";
             // The base settings group by month. Only with the frequency cleared is the pseudo
             // field traced back to OrderDate; the next row keeps the month and gets the pseudo
             // field itself.
             s.strLabelsFreq.clear();
         },
         {"OrderDate"},
         nullptr},
        {"a pseudo field by month is read as it stands",
         [](SlicingSettings& s) { s.strLabelsField = "_ByMonthsOfYear_OrderDate"; },
         {"_ByMonthsOfYear_OrderDate"},
         "_ByMonthsOfYear_OrderDate"},
        {"a sub-select as the data field",
         [](SlicingSettings& s) {
             s.strCalcType = "Avg";
             // The whole expression is treated as one field name, and since no listed field is
             // called that, it is reported as lacking.
             s.strCalcField = "(select max(Qty) from Orders)";
         },
         {"OrderDate", "(select max(Qty) from Orders)"},
         "(select max(Qty) from Orders)"},
        {"a name in the quotes it was stored in",
         [](SlicingSettings& s) {
             s.strCalcType = "Max";
             // The quotes stay in the name that is reported as read but are ignored when it is
             // looked up, so "Qty" in quotes matches the listed Qty.
             s.strCalcField = "\"Qty\"";
         },
         {"OrderDate", "\"Qty\""},
         nullptr},
        {"a name in another letter case",
         [](SlicingSettings& s) { s.strLabelsField = "orderdate"; },
         {"orderdate"},
         nullptr},
        {"a one-column percentage counted",
         [&](SlicingSettings& s) {
             s.strCalcType = "expr2vars";
             s.strCalcField = percentage(true, "count", "count");
         },
         {"OrderDate", "Region"},
         nullptr},
        {"a two-column percentage of totals",
         [&](SlicingSettings& s) {
             s.strCalcType = "expr2vars";
             s.strCalcField = percentage(false, "sum", "sum");
         },
         {"OrderDate", "Region", "Qty"},
         nullptr},
        {"a date range up to the current day restricts no records",
         [](SlicingSettings& s) {
             s.strDateRangeField = "ShipDate";
             // With no start and an end at the current day the range adds no condition, so
             // ShipDate is neither read nor reported, although the table lacks it.
             s.strDateRangeTo = "(current)";
         },
         {"OrderDate"},
         nullptr},
        {"a date range from a day",
         [](SlicingSettings& s) {
             s.strDateRangeField = "ShipDate";
             // A start day alone is enough to put ShipDate into the statement, and then its
             // absence counts.
             s.strDateRangeFrom = "20010101";
         },
         {"OrderDate", "ShipDate"},
         "ShipDate"},
        {"drill-downs by entry and by month",
         [](SlicingSettings& s) {
             // OrderDate is expected twice, once for the labels and once for the weekday
             // condition, because repeated fields are not merged. Area is then the first name the
             // table lacks.
             s.vstrWhereClauses = {{"_ByDaysOfWeek_OrderDate", "=", "2\x7f", ""}, {"Area", "=", "200101", "m"}};
         },
         {"OrderDate", "OrderDate", "Area"},
         "Area"},
    };
    for (const Case& c : cases) {
        const SlicingSettings s = changed(c);
        EXPECT_EQ(FieldsTheSlicingReads(s), c.read) << c.what;
        const auto lacking = FieldTheTableLacks(s, kOrdersFields);
        // A null lacking means that every field is found. Both sides turn that into "(none)",
        // since a string must not be built from a null pointer.
        EXPECT_EQ(lacking.value_or("(none)"), c.lacking ? c.lacking : "(none)") << c.what;
    }
}

// PostgreSQL and office data sources read a quoted name in its own letter case.
TEST(SlicingFields, NamesCompareInTheirLetterCaseWhereTheSourceDoes) {
    for (const db::Dialect dialect : {db::Dialect::SQLite, db::Dialect::MariaDB, db::Dialect::Odbc, db::Dialect::Access,
                                      db::Dialect::PostgreSQL, db::Dialect::OfficeBase}) {
        SlicingSettings s = testing::OrdersSettings(dialect);
        // Differs from the listed OrderDate in letter case alone, so the result depends on nothing
        // but how the dialect compares names.
        s.strLabelsField = "orderdate";
        // For these two dialects orderdate is reported as lacking; for the other four it matches
        // OrderDate and nothing is reported.
        const bool exact = dialect == db::Dialect::PostgreSQL || dialect == db::Dialect::OfficeBase;
        EXPECT_EQ(FieldTheTableLacks(s, kOrdersFields).has_value(), exact) << static_cast<int>(dialect);
    }
}

}  // namespace
}  // namespace vg::tapline
