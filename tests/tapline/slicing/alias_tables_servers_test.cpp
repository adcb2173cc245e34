// The alias tables, the shaping of sliced blocks and the percentage collation on SQLite,
// PostgreSQL and MariaDB: a table of orders, its alias table and lookup tables of region names,
// read through the slicing object and fetched as the program fetches a sliced link.
#include <gtest/gtest.h>

#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/readers/block_reader.h"
#include "tapline/slicing/alias_tables.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/collation.h"
#include "tapline/slicing/slicing_string.h"
#include "tapline/slicing/source_schema.h"
#include "tests/support/scratch_databases.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/readers/fake_workbooks.h"

namespace vg::tapline {
namespace {

using test::DatabaseKind;

std::string text(const Value& v) { return v.isNull() ? "(null)" : v.isEmpty() ? "" : v.toText(); }

class AliasesOnServers : public testing::TaplineTest, public ::testing::WithParamInterface<DatabaseKind> {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        db::InstallQtDatabaseBackend();
        InstallSlicing();
        db_ = std::make_unique<test::ScratchDatabase>(GetParam());
        std::vector<std::string> fixture = {
            "CREATE TABLE \"Orders\" (\"OrderDate\" DATE, \"Region\" VARCHAR(20), \"Qty\" INTEGER)",
            "CREATE TABLE \"VarigramAliases_Orders\" (\"OriginalName\" VARCHAR(40), \"DisplayName\" VARCHAR(40), "
            "\"AbbreviatedName\" VARCHAR(40), \"LookupTable\" VARCHAR(40), \"EntriesSelfExplanatory\" INTEGER)",
            "INSERT INTO \"VarigramAliases_Orders\" VALUES ('OrderDate', 'Order Date', NULL, NULL, 0)",
            "INSERT INTO \"VarigramAliases_Orders\" VALUES ('Region', 'Sales Region', 'SR', 'Region Names', 1)",
            "INSERT INTO \"VarigramAliases_Orders\" VALUES ('Qty', '', '', NULL, 0)",
            // The name of a lookup table is a name even where it reads as SQL.
            "CREATE TABLE \"Region Names\" (\"OriginalName\" VARCHAR(20), \"DisplayName\" VARCHAR(40), "
            "\"AbbreviatedName\" VARCHAR(20))",
            "INSERT INTO \"Region Names\" VALUES ('N', 'North', 'No')",
            "INSERT INTO \"Region Names\" VALUES ('S', 'South', NULL)",
            "INSERT INTO \"Region Names\" VALUES ('W', 'West', 'We')",
            "CREATE TABLE \"Clashing Names\" (\"OriginalName\" VARCHAR(20), \"DisplayName\" VARCHAR(40), "
            "\"AbbreviatedName\" VARCHAR(20))",
            "INSERT INTO \"Clashing Names\" VALUES ('N', 'North', 'N1')",
            "INSERT INTO \"Clashing Names\" VALUES ('S', 'NORTH', 'S1')",
            "CREATE VIEW \"NorthOrders\" AS SELECT * FROM \"Orders\" WHERE \"Region\" = 'N'",
        };
        // Five orders in January 2009, three in February, none in March and four in April.
        const std::pair<const char*, int> months[] = {{"2009-01-", 5}, {"2009-02-", 3}, {"2009-04-", 4}};
        for (const auto& [month, count] : months)
            for (int k = 1; k <= count; ++k)
                fixture.push_back(std::string("INSERT INTO \"Orders\" VALUES ('") + month + "1" + std::to_string(k) +
                                  "', '" + (k % 2 ? "N" : "S") + "', " + std::to_string(k) + ")");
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
        s.vstrAllFieldsForTable = {"OrderDate", "Region", "Qty"};
        s.vstrAllFieldsType = {"date", "other", "number"};
        s.strFieldAbbreviations = {"OrdDat", "Reg", "Qty"};
        s.blnUseAliasesForFields = true;
        return s;
    }

    // The sliced link fetched as the program fetches it.
    Value fetch(const SlicingSettings& s, Integer offset = 0) {
        SaveSlicingFromForm(s, link);
        clsSlice slice(link);
        EXPECT_TRUE(slice.LoadSlicingIntoForm());
        slice.settings().vstrAllFieldsForTable = s.vstrAllFieldsForTable;
        slice.settings().vstrAllFieldsType = s.vstrAllFieldsType;
        slice.ApplySlicingToAttachment();
        // The offset counts from the start index: no re-basing on the source's first record.
        link.ExDatalngUpdateOptions = 0;
        link.ExDataDateOfExternalDataFileWhenChecked = Value();
        return ReadBlock(link, "", offset);
    }

    // Label and value of each record.
    static std::vector<std::pair<std::string, std::string>> points(const Value& block) {
        std::vector<std::pair<std::string, std::string>> out;
        if (!block.isArray() || block.array().dimensions() != 2) return out;
        const ValueArray& a = block.array();
        for (Long r = a.lower(2); r <= a.upper(2); ++r) out.emplace_back(text(a.at(1, r)), text(a.at(2, r)));
        return out;
    }

    std::unique_ptr<test::ScratchDatabase> db_;
    clsData link;
};

TEST_P(AliasesOnServers, FieldNamesComeFromTheAliasTable) {
    const SlicingSettings s = settings("OrderDate", "m");
    struct Case {
        const char* field;
        bool abbreviated, check;
        const char* shown;
    } cases[] = {
        {"OrderDate", false, false, "Order Date"},
        // No short alias: the display name comes before the field's own short form.
        {"OrderDate", true, false, "Order Date"},
        {"Region", true, false, "SR"},
        // Entries that explain themselves need no field name beside them.
        {"Region", false, true, ""},
        {"OrderDate", false, true, "Order Date"},
        // Empty aliases leave the name, or its short form.
        {"Qty", false, false, "Qty"},
        {"Price", false, false, "Price"},
        {"_ByDaysOfWeek_OrderDate", false, false, "Order Date (Week Days)"},
        {"_ByMonthsOfYear_OrderDate", true, false, "Order Date-ms"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadFieldAlias(s, c.field, c.abbreviated, c.check), c.shown) << c.field;
    EXPECT_TRUE(boxes.empty());

    SlicingSettings off = s;
    off.blnUseAliasesForFields = false;
    EXPECT_EQ(ReadFieldAlias(off, "OrderDate", true, false), "OrdDat");
    EXPECT_FALSE(ReadEntryAliases(off, {"N"}, "Region", false));

    // A table without an alias table: one report, and the name stands.
    SlicingSettings other = s;
    other.strTable = "Products";
    EXPECT_EQ(ReadFieldAlias(other, "OrderDate", false, false), "OrderDate");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error connecting to data");
    EXPECT_EQ(boxes[0].prompt.rfind("ReadEntriesForField:\r\n", 0), 0u) << boxes[0].prompt;
}

TEST_P(AliasesOnServers, EntriesTranslateBothWaysAndClashingNamesAreRefused) {
    SlicingSettings s = settings("Region", "");
    EXPECT_EQ(ReadEntryAliases(s, {"N", "S", "X"}, "Region", false), (EntryList{"North", "South", "X"}));
    // A missing short name is the entry itself.
    EXPECT_EQ(ReadEntryAliases(s, {"N", "S"}, "Region", true), (EntryList{"No", "S"}));
    EXPECT_EQ(ReadEntriesFromAliases(s, {"South", "Nowhere"}, "Region", false), (EntryList{"S", "Nowhere"}));
    EXPECT_FALSE(ReadEntryAliases(s, {"1"}, "OrderDate", false));
    EXPECT_EQ(ReadAllEntryAliases(s, "Region", false), (EntryList{"North", "South", "West"}));

    EntryList names;
    EXPECT_FALSE(AreEntriesByArrayStillUniqueWithAliases(s, {"N", "S"}, "Clashing Names", &names, 0));
    EXPECT_EQ(names, (EntryList{"North", "NORTH"}));
    // Both kinds are tried: the short names differ but the display names come first and clash.
    EXPECT_FALSE(AreEntriesByArrayStillUniqueWithAliases(s, {"N", "S"}, "Clashing Names", nullptr, -1));
    EXPECT_TRUE(AreEntriesByArrayStillUniqueWithAliases(s, {"N", "S"}, "Clashing Names", nullptr, 1));
    db_->execute(
        {"UPDATE \"VarigramAliases_Orders\" SET \"LookupTable\" = 'Clashing Names' WHERE "
         "\"OriginalName\" = 'Region'"});
    EXPECT_FALSE(ReadEntryAliases(s, {"N", "S"}, "Region", false));
    EXPECT_TRUE(boxes.empty());

    // Day and month names of the pseudo fields, and back.
    EXPECT_EQ(ReadEntryAliases(s, {"1", "7"}, "_ByDaysOfWeek_OrderDate", false), (EntryList{"Sunday", "Saturday"}));
    EXPECT_EQ(ReadEntriesFromAliases(s, {"MARCH", "3"}, "_ByMonthsOfYear_OrderDate", false), (EntryList{"3", "3"}));
    EXPECT_FALSE(ReadEntriesFromAliases(s, {"3"}, "_ByMonthsOfYear_OrderDate", false));
    EXPECT_EQ(AbbreviateName("OrderDate", 2), "OrDat");
}

TEST_P(AliasesOnServers, AMonthWithoutOrdersComesBackWithZero) {
    SlicingSettings s = settings("OrderDate", "m");
    s.blnUseAliasesForFields = false;
    const Value block = fetch(s);
    EXPECT_FALSE(link.cancelled());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Jan 2009", "5"}, {"Feb 2009", "3"}, {"Mar 2009", "0"}, {"Apr 2009", "4"}};
    EXPECT_EQ(points(block), expected) << link.ExDataSQL;
    EXPECT_EQ(text(block.array().at(0, 2)), "200903");
    // The table has one date field: the period alone names it.
    EXPECT_EQ(link.strSubTitle, "Number Counted : Monthly");

    // January to March: three records, the last one added.
    s.strDateRangeField = "OrderDate";
    s.strDateRangeFrom = "20090101";
    s.strDateRangeTo = "20090331";
    EXPECT_EQ(points(fetch(s, 1)),
              (std::vector<std::pair<std::string, std::string>>{{"Feb 2009", "3"}, {"Mar 2009", "0"}}));
    EXPECT_FALSE(link.cancelled());
    EXPECT_FALSE(link.noMoreDataToGet());
    // An offset as large as the records leaves nothing to deliver, and that is no failure.
    EXPECT_EQ(points(fetch(s, 3)).size(), 0u);
    EXPECT_FALSE(link.cancelled());
    EXPECT_TRUE(link.noMoreDataToGet());
    // A range on a month without orders still gives its period.
    s.strDateRangeFrom = "20090315";
    s.strDateRangeTo = "20090430";
    EXPECT_EQ(points(fetch(s)), (std::vector<std::pair<std::string, std::string>>{{"Apr 2009", "4"}}));
}

TEST_P(AliasesOnServers, RegionsShowTheirNamesAndEveryNamedRegion) {
    const Value block = fetch(settings("Region", ""));
    auto got = points(block);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"North", "7"}, {"South", "5"}, {"West", "0"}}))
        << link.ExDataSQL;
    EXPECT_TRUE(boxes.empty());
}

TEST_P(AliasesOnServers, APercentageOfOneRegionPerMonth) {
    SlicingSettings s = settings("OrderDate", "m");
    s.blnUseAliasesForFields = false;
    Expr2VarsSettings e;
    e.fields[0] = "Region";
    e.entries[0] = "N";
    e.entries[1] = "N";
    e.criteria[0] = "=";
    e.criteria[1] = "<>";
    e.functions[0] = e.functions[1] = "count";
    e.formula = 1;
    s.strCalcType = "expr2vars";
    s.strCalcField = WriteExprSettings(e);
    // January: 3 of 5 orders in N; February 2 of 3; April 2 of 4; March added with no value.
    const Value block = fetch(s);
    ASSERT_FALSE(link.cancelled()) << link.ExDataSQL;
    EXPECT_EQ(
        points(block),
        (std::vector<std::pair<std::string, std::string>>{
            {"Jan 2009", "60"}, {"Feb 2009", text(Value(CStr(200.0 / 3)))}, {"Mar 2009", ""}, {"Apr 2009", "50"}}));
    EXPECT_EQ(link.strSubTitle, "% N of Region by Number Counted : Monthly");

    // A collation that cannot be made delivers no block.
    e.criteria[1] = "like";
    s.strCalcField = WriteExprSettings(e);
    EXPECT_EQ(points(fetch(s)).size(), 0u);
    EXPECT_TRUE(link.cancelled());
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().prompt, "CollateData: Criterion 'like' is not supported in this version.");
}

TEST_P(AliasesOnServers, TheSourceListsItsTablesFieldsAndEntries) {
    SlicingSettings s = settings("Region", "");
    const std::string tables = ReadTablesAndViews(s, false);
    EXPECT_EQ(s.Bug, 0);
    for (const char* table : {"Orders\r\n", "VarigramAliases_Orders\r\n", "Region Names\r\n"})
        EXPECT_NE(tables.find(table), std::string::npos) << table << " in " << tables;
    EXPECT_EQ(tables.find("NorthOrders"), std::string::npos);
    EXPECT_NE(ReadTablesAndViews(s, true).find("NorthOrders\r\n"), std::string::npos);

    // A workbook's worksheets come first, each followed by "$"; when they cannot be read, the
    // tables are still listed.
    auto workbooks = std::make_shared<testing::FakeWorkbooks>();
    InstallWorkbookSource(workbooks);
    SlicingSettings book = s;
    book.blnDBisExcel = true;
    book.strExDataFileName = "/data/book.xlsx";
    const std::string withSheets = ReadTablesAndViews(book, false);
    EXPECT_EQ(withSheets, "Data$\r\nSheet2$\r\n" + tables);
    workbooks->failure = "no office";
    EXPECT_EQ(ReadTablesAndViews(book, false), tables);
    InstallWorkbookSource(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt.rfind("I am unable to read the worksheets in the Excel file.", 0), 0u);
    EXPECT_NE(boxes[0].prompt.find("File: /data/book.xlsx"), std::string::npos);
    boxes.clear();

    EXPECT_EQ(ReadFieldsAndType(s, "Orders"),
              "OrderDate\tdate\r\n_ByDaysOfWeek_OrderDate\tnumber\r\n_ByMonthsOfYear_OrderDate\tnumber\r\n"
              "Region\tother\r\nQty\tnumber\r\n");
    ReadFieldsIntoSettings(s, "Region Names");
    EXPECT_EQ(s.vstrAllFieldsForTable, (std::vector<std::string>{"OriginalName", "DisplayName", "AbbreviatedName"}));
    EXPECT_EQ(s.strFieldAbbreviations.size(), 3u);
    EXPECT_TRUE(boxes.empty());

    // A table that is not there: told once, in the source's words, which name it; the fields
    // read for the dialog's lists say no more.
    for (const bool intoSettings : {false, true}) {
        const std::vector<std::string> before = s.vstrAllFieldsForTable;
        if (intoSettings)
            ReadFieldsIntoSettings(s, "Nowhere");
        else
            EXPECT_EQ(ReadFieldsAndType(s, "Nowhere"), "");
        EXPECT_NE(s.Bug, 0);
        ASSERT_EQ(boxes.size(), 1u) << intoSettings;
        EXPECT_NE(LCase(boxes[0].prompt).find("nowhere"), std::string::npos) << boxes[0].prompt;
        EXPECT_EQ(s.vstrAllFieldsForTable, before);
        boxes.clear();
    }

    const auto entries = [](const Value& rows) {
        std::vector<std::string> out;
        const ValueArray& a = rows.array();
        for (Long r = a.lower(2); r <= a.upper(2); ++r) out.push_back(text(a.at(0, r)));
        return out;
    };
    for (const bool distinct : {true, false}) {
        s.blnSelectDisctinctTRUE_GroupByFALSE = distinct;
        EXPECT_EQ(entries(ReadEntriesForField(s, "Orders", "Region", -1, "", false)),
                  (std::vector<std::string>{"N", "S"}));
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(entries(ReadEntriesForField(s, "Orders", "Region", 1, "", false)), (std::vector<std::string>{"N"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt.rfind("After reading 1 values", 0), 0u);
    ReadEntriesForField(s, "Orders", "Region", -1, "WHERE \"Qty\" > 100", false);
    EXPECT_EQ(s.Bug, 3021);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_P(AliasesOnServers, TheDuplicatesCheckSwitchesClashingAliasesOff) {
    SlicingSettings s = settings("Region", "");
    CheckAliasesForDuplicates(s);
    EXPECT_TRUE(s.blnUseAliasesForFields);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 64);
    boxes.clear();
    db_->execute(
        {"UPDATE \"VarigramAliases_Orders\" SET \"LookupTable\" = 'Clashing Names' WHERE "
         "\"OriginalName\" = 'Region'"});
    CheckAliasesForDuplicates(s);
    EXPECT_FALSE(s.blnUseAliasesForFields);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt,
              "The replacement display or abbreviated names for the field Clashing Names produce conflicting "
              "duplicated names.");
}

INSTANTIATE_TEST_SUITE_P(Databases, AliasesOnServers, ::testing::ValuesIn(test::AllDatabaseKinds()),
                         [](const auto& c) { return test::KindName(c.param); });

}  // namespace
}  // namespace vg::tapline
