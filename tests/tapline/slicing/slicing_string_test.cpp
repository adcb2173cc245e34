// The slicing string of chart files: the text written for a set of settings, and its reading
// back, with the defaults of old and empty texts and the texts the format can not keep.
#include "tapline/slicing/slicing_string.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "tapline/attachment/cls_data.h"
#include "tests/support/basic_error_testing.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

// Checks the tab-separated text that keeps slicing settings on a data link, by writing settings,
// reading texts and doing both in turn. Items are found by position: a version word first, then
// the table, the labels and the calculation, then the conditions, whose number shifts what
// follows, and last the date range and the flags. Most reading goes through loaded(), which puts
// the text on the shared Access link and fills new settings from it. Tests that need their own
// link facts or preset fields call the reader directly. Messages to the user are collected in
// boxes.
class SlicingString : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        // The type of the link decides the dialect of the loaded settings, which is Access for
        // this one.
        access.ExDataFileType = kSourceAccess;
        access.ExDataFileName = "/d/orders.mdb";
    }
    // The settings loaded from the text on the Access link.
    SlicingSettings loaded(const std::string& text) {
        // The text stays on the link after the call, while the settings start from their defaults
        // each time, so nothing carries over from an earlier load.
        access.ExDataStrAdvancedDetails2 = text;
        SlicingSettings s;
        EXPECT_TRUE(LoadSlicingIntoForm(s, access));
        return s;
    }
    clsData access;
};

// The eighth item is the highest index of the conditions, not their number: -1 means none, 1 means
// two. The -1 and 0 among the last items are the Basic values of True and False. The empty
// eleventh item stands for the default month names.
constexpr const char* kOrdersByMonth =
    "slice1\tlabelsdates;\tOrders\tOrderDate\tm\tcount\t\t-1\tmf\texpressions\t\t\t\t(current)\t0\t-1\t1\t0\t-1\t-1\t";

TEST_F(SlicingString, AnAccessTableCountedByMonthIsWrittenAsTwentyItems) {
    SlicingSettings s = loaded("");
    EXPECT_EQ(s.dialect, db::Dialect::Access);
    s.strTable = "Orders";
    s.strLabelsField = "OrderDate";
    s.strLabelsFreq = "m";
    s.strCalcType = "count";
    EXPECT_EQ(WriteSlicingString(s), kOrdersByMonth);

    // A date range field changes the version word to slice2; without one the text stays slice1.
    s.strDateRangeField = "OrderDate";
    EXPECT_EQ(WriteSlicingString(s).substr(0, 7), "slice2\t");

    // Reading the text and writing it again must give the same text, or a chart would change by
    // being opened and saved.
    const SlicingSettings back = loaded(kOrdersByMonth);
    EXPECT_EQ(back.strTable, "Orders");
    EXPECT_EQ(back.strLabelsField, "OrderDate");
    EXPECT_EQ(back.strLabelsFreq, "m");
    EXPECT_EQ(back.strCalcType, "count");
    EXPECT_EQ(back.strCalcField, "");
    EXPECT_TRUE(back.vstrWhereClauses.empty());
    EXPECT_EQ(back.strLabelsDailyFreq, "mf");
    EXPECT_FALSE(back.blnGroupByAndOrderByMustUseAliases);
    EXPECT_EQ(back.strMonthNamesWhenCreated, kDefaultMonthNames);
    EXPECT_EQ(back.strDateRangeField, "");
    EXPECT_EQ(back.strDateRangeFrom, "");
    EXPECT_EQ(back.strDateRangeTo, "(current)");
    EXPECT_FALSE(back.blnDateRangeTo_IncludeCurrentPeriod);
    EXPECT_TRUE(back.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE);
    EXPECT_EQ(back.intDateRangeTo_DaysNeededForCompleteData, 1);
    EXPECT_FALSE(back.blnUseAliasesForFields);
    EXPECT_TRUE(back.blnReadFieldTypeFromDB);
    EXPECT_TRUE(back.blnSelectDisctinctTRUE_GroupByFALSE);
    EXPECT_EQ(WriteSlicingString(back), kOrdersByMonth);
}

TEST_F(SlicingString, EveryItemIsReadBackIntoItsField) {
    // The version word counts by its first six letters in any case, so SLICE2xyz is slice2. The 1
    // in the eighth place announces two conditions of four items: field, comparison, values and
    // frequency. The second one has "m" as its comparison, which is kept as it stands. The item
    // after the twentieth fixed position, "extra", has no field and is ignored.
    const SlicingSettings s = loaded(
        "SLICE2xyz\tlabelsdates;\tOrders\tOrderDate\tw\tSum\tQty\t1\tRegion\t=\tNorth\x7f\t\tOrderDate\tm\t200903\tm\t"
        "su\taliases\tjanfebmaraprmayjunjulaugsepoctnovdec\tShipDate\t20090301\t20090331\t-1\t0\t7\t-1\t0\t0\textra\t");
    EXPECT_EQ(s.strTable, "Orders");
    EXPECT_EQ(s.strLabelsField, "OrderDate");
    EXPECT_EQ(s.strLabelsFreq, "w");
    EXPECT_EQ(s.strCalcType, "Sum");
    EXPECT_EQ(s.strCalcField, "Qty");
    ASSERT_EQ(s.vstrWhereClauses.size(), 2u);
    EXPECT_EQ(s.vstrWhereClauses[0].field, "Region");
    EXPECT_EQ(s.vstrWhereClauses[0].values, "North\x7f");
    EXPECT_EQ(s.vstrWhereClauses[0].frequency, "");
    EXPECT_EQ(s.vstrWhereClauses[1].field, "OrderDate");
    EXPECT_EQ(s.vstrWhereClauses[1].values, "200903");
    EXPECT_EQ(s.vstrWhereClauses[1].frequency, "m");
    EXPECT_EQ(s.strLabelsDailyFreq, "su");
    EXPECT_TRUE(s.blnGroupByAndOrderByMustUseAliases);
    EXPECT_EQ(s.strMonthNamesWhenCreated, "janfebmaraprmayjunjulaugsepoctnovdec");
    EXPECT_EQ(s.strDateRangeField, "ShipDate");
    EXPECT_EQ(s.strDateRangeFrom, "20090301");
    EXPECT_EQ(s.strDateRangeTo, "20090331");
    // These flags and the number are set against their defaults, so a field that was never read
    // would show.
    EXPECT_TRUE(s.blnDateRangeTo_IncludeCurrentPeriod);
    EXPECT_FALSE(s.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE);
    EXPECT_EQ(s.intDateRangeTo_DaysNeededForCompleteData, 7);
    EXPECT_TRUE(s.blnUseAliasesForFields);
    EXPECT_FALSE(s.blnReadFieldTypeFromDB);
    EXPECT_FALSE(s.blnSelectDisctinctTRUE_GroupByFALSE);
    EXPECT_TRUE(boxes.empty());

    // Written again, the text is the same but for the version word, the dropped extra item and
    // the month names in another case, which are the default.
    EXPECT_EQ(
        WriteSlicingString(s),
        "slice2\tlabelsdates;\tOrders\tOrderDate\tw\tSum\tQty\t1\tRegion\t=\tNorth\x7f\t\tOrderDate\tm\t200903\tm\t"
        "su\taliases\t\tShipDate\t20090301\t20090331\t-1\t0\t7\t-1\t0\t0\t");
}

TEST_F(SlicingString, ThreeConditionsSurviveASaveAndALoad) {
    SlicingSettings s = testing::OrdersSettings(db::Dialect::Access);
    // The conditions differ in comparison, in the number of values and in frequency, so that a
    // mix-up between neighbouring items would be seen.
    s.vstrWhereClauses = {{"Region", "<>", testing::Values({"North", "(null)"}), ""},
                          {"Qty", "er*e", testing::Values({"3", "9"}), ""},
                          {"OrderDate", "=", "0", "w"}};
    const std::string text = WriteSlicingString(s);
    // Three conditions are announced by a 2, their highest index.
    EXPECT_NE(text.find("\t2\tRegion\t<>\t"), std::string::npos) << text;
    const SlicingSettings back = loaded(text);
    // The size is asserted, not just expected, because the loop below indexes all three elements.
    ASSERT_EQ(back.vstrWhereClauses.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.vstrWhereClauses[i].field, s.vstrWhereClauses[i].field);
        EXPECT_EQ(back.vstrWhereClauses[i].comparison, s.vstrWhereClauses[i].comparison);
        EXPECT_EQ(back.vstrWhereClauses[i].values, s.vstrWhereClauses[i].values);
        EXPECT_EQ(back.vstrWhereClauses[i].frequency, s.vstrWhereClauses[i].frequency);
    }
}

TEST_F(SlicingString, EmptyAndOldTextsLoadTheDefaults) {
    struct Case {
        const char* text;
        bool dataIn;
        const char* daySet;
        bool aliases;
        const char* rangeTo;
    };
    // The two server links differ in their connection strings alone. That is enough to change the
    // alias default: a new PostgreSQL link groups by aliases, this one does not.
    clsData server;
    server.ExDataFileType = kSourceConnectionString;
    server.ExDataOtherBeforeFileName = "Provider=SQLOLEDB;Data Source=plant;Initial Catalog=qa";
    clsData postgres;
    postgres.ExDataFileType = kSourceConnectionString;
    postgres.ExDataOtherBeforeFileName = "Driver={PostgreSQL Unicode};Server=db;Database=qa";
    for (clsData* link : {&access, &server, &postgres}) {
        // An empty text gives a range up to "(current)", but a text that ends before the range
        // items gives an empty end. A link that already has its data does not get the alias
        // default, not even for PostgreSQL. The last two texts differ by one tab: a missing day
        // set means "7d", one that is present but empty means "mf".
        for (const Case& c : {
                 Case{"", false, "mf", link == &postgres, "(current)"},
                 Case{"", true, "mf", false, "(current)"},
                 // Written before day sets: the days of the whole week.
                 Case{"slice1\t\tOrders\tRegion\t\tcount\t\t-1\t", false, "7d", link == &postgres, ""},
                 Case{"slice1\t\tOrders\tRegion\t\tcount\t\t-1\t\t", false, "mf", link == &postgres, ""},
             }) {
            link->ExDataStrAdvancedDetails2 = c.text;
            // The links are used again for all cases, so this is set each time, or the second case
            // would leave its value to the third.
            link->IsDataIn = c.dataIn;
            SlicingSettings s;
            ASSERT_TRUE(LoadSlicingIntoForm(s, *link));
            const std::string what = link->ExDataOtherBeforeFileName + " [" + c.text + "]";
            EXPECT_EQ(s.strLabelsDailyFreq, c.daySet) << what;
            // Jet and the server dialect group by the expressions themselves.
            EXPECT_EQ(s.blnGroupByAndOrderByMustUseAliases, c.aliases) << what;
            EXPECT_EQ(s.strDateRangeTo, c.rangeTo) << what;
            EXPECT_TRUE(s.vstrWhereClauses.empty()) << what;
            EXPECT_EQ(s.strMonthNamesWhenCreated, kDefaultMonthNames);
            EXPECT_FALSE(s.blnDateRangeTo_IncludeCurrentPeriod);
            EXPECT_TRUE(s.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE);
            EXPECT_EQ(s.intDateRangeTo_DaysNeededForCompleteData, 1);
            EXPECT_FALSE(s.blnUseAliasesForFields);
            EXPECT_TRUE(s.blnReadFieldTypeFromDB);
            EXPECT_TRUE(s.blnSelectDisctinctTRUE_GroupByFALSE);
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SlicingString, AnOldChartStillBeingAddedToKeepsARangeUpToToday) {
    struct Case {
        const char* lastIndex;
        Integer currentYear;
        const char* field;
        const char* to;
    };
    // The year comes from the last index: 200903 read in 2009 is still the current year, so the
    // labels field becomes the range field and the range ends at "(current)". In 2010, or with an
    // index that is no number, both stay empty.
    for (const Case& c :
         {Case{"200903", 2009, "OrderDate", "(current)"}, Case{"200903", 2010, "", ""}, Case{"oops", 2009, "", ""}}) {
        SlicingSettings s;
        // The current year is handed in and not taken from the clock, so the result does not
        // depend on the day the test runs.
        SlicingLinkFacts facts{true, c.lastIndex, c.currentYear};
        ASSERT_TRUE(ReadSlicingString(s, "slice1\t\tOrders\tOrderDate\tm\tcount\t\t-1\t", facts));
        EXPECT_EQ(s.strDateRangeField, c.field) << c.lastIndex << " in " << c.currentYear;
        EXPECT_EQ(s.strDateRangeTo, c.to) << c.lastIndex << " in " << c.currentYear;
    }
}

TEST_F(SlicingString, ALaterVersionIsToldAndNothingIsRead) {
    // The word must stand at the very start: a leading space makes even slice1 unknown, and it is
    // treated like a later version.
    for (const char* text : {"slice3\tx\tOther\t", " slice1\t\tOther\t"}) {
        boxes.clear();
        access.ExDataStrAdvancedDetails2 = text;
        SlicingSettings s;
        // The version is checked before any field is assigned, so settings filled earlier survive
        // a refused text.
        s.strTable = "Kept";
        EXPECT_FALSE(LoadSlicingIntoForm(s, access)) << text;
        EXPECT_EQ(s.strTable, "Kept");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt, kLaterVersionMessage);
        EXPECT_EQ(boxes[0].buttons, 48);
    }
}

TEST_F(SlicingString, ItemsThatAreNoNumbersLeaveTheirFieldsAsTheyWere) {
    SlicingSettings s;
    // Both presets differ from the defaults, 1 and False, so the checks below can tell a field
    // left alone from one reset to its default.
    s.intDateRangeTo_DaysNeededForCompleteData = 5;
    s.blnUseAliasesForFields = true;
    ASSERT_TRUE(ReadSlicingString(s, "slice2\t\tT\tF\t\tcount\t\tx\tmf\t\t\t\t\t\tyes\t\tseven\tmaybe\t\t\t", {}));
    EXPECT_TRUE(s.vstrWhereClauses.empty());  // a count that is no number: no condition
    EXPECT_FALSE(s.blnDateRangeTo_IncludeCurrentPeriod);
    EXPECT_EQ(s.intDateRangeTo_DaysNeededForCompleteData, 5);
    EXPECT_TRUE(s.blnUseAliasesForFields);
}

// A tab inside a name would split it into two items and shift the rest: with "Orders\tOld" the
// reader would take "Old" for the labels field. The error names the item at fault.
TEST_F(SlicingString, ATextWithATabOrALineBreakIsRefusedAndTheLinkKeepsItsText) {
    access.ExDataStrAdvancedDetails2 = kOrdersByMonth;
    for (const char* table : {"Orders\tOld", "Orders\r\n", "Or\nders"}) {
        SlicingSettings s = testing::OrdersSettings(db::Dialect::Access);
        s.strTable = table;
        const BasicError e = vg::testing::raisedError([&] { SaveSlicingFromForm(s, access); });
        EXPECT_EQ(e.number(), 5) << table;
        EXPECT_NE(e.description().find("The table name"), std::string::npos) << e.description();
        // The text is checked before it is put on the link, so a failed save leaves the last good
        // text in place.
        EXPECT_EQ(access.ExDataStrAdvancedDetails2, kOrdersByMonth);
    }
}

}  // namespace
}  // namespace vg::tapline
