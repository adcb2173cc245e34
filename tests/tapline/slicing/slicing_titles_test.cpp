// The titles of a sliced chart: main title with its conditions, the value-axis title in its two
// passes, and the labels title for each frequency and day set.
#include "tapline/slicing/slicing_titles.h"

#include <gtest/gtest.h>

#include "tapline/slicing/slicing_services.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

using testing::OrdersSettings;
using testing::Values;

class SliceTitles : public testing::TaplineTest {
protected:
    // The services are shared hooks that outlive a test, and two of the tests replace them with
    // lambdas. They are emptied here, before the base teardown, so that an alias set by one test
    // can't change the titles expected by the next.
    void TearDown() override {
        slicingServices() = {};
        TaplineTest::TearDown();
    }
};

TEST_F(SliceTitles, LabelsTitles) {
    struct Case {
        const char* frequency;
        const char* daySet;
        bool abbreviated, subTitle, onlyDateField;
        const char* title;
    };
    // The rows trace how the parts combine. Abbreviated, the title is the field, a dash and the
    // code, so a "d" with day set "we" gives "OrderDate-dwe". When the table has a single date
    // field its name is dropped ("Month", "-w"), but frequency "a" keeps it. An unknown day set
    // such as "xx" adds no words and leaves the blank after "Day".
    for (const Case& c : {
             Case{"m", "mf", false, false, false, "OrderDate by Month"},
             Case{"m", "mf", false, true, false, "OrderDate by Monthly"},
             Case{"m", "mf", true, false, false, "OrderDate-m"},
             Case{"m", "mf", false, false, true, "Month"},
             Case{"w", "mf", false, false, false, "OrderDate by Week Ending"},
             Case{"w", "mf", true, true, true, "-w"},
             Case{"d", "mf", false, false, false, "OrderDate by Day (Mon-Fri)"},
             Case{"d", "7d", false, true, false, "OrderDate by Daily (Mon-Sun)"},
             Case{"d", "we", true, false, false, "OrderDate-dwe"},
             Case{"d", "su", false, false, false, "OrderDate by Day (Sundays)"},
             Case{"d", "xx", false, false, false, "OrderDate by Day "},
             Case{"a", "mf", false, false, true, "OrderDate (All)"},
             Case{"a", "mf", true, false, false, "OrderDate-all"},
             Case{"", "mf", false, false, false, "OrderDate"},
         }) {
        SlicingSettings s = OrdersSettings(db::Dialect::Access);
        s.strLabelsFreq = c.frequency;
        s.strLabelsDailyFreq = c.daySet;
        // OrdersSettings gives one date field, OrderDate. A second one makes the field name
        // necessary in the title: "m" then reads "OrderDate by Month" instead of plain "Month".
        if (!c.onlyDateField) s.vstrAllFieldsType[3] = "date";  // Price as a second date field
        EXPECT_EQ(GetLabelsTitle(s, c.abbreviated, c.subTitle), c.title) << c.frequency << c.daySet;
    }
}

TEST_F(SliceTitles, TheMainTitleListsTheConditions) {
    SlicingSettings s = OrdersSettings(db::Dialect::Access);
    // The trailing dollar sign of a sheet name is dropped, and with no conditions yet no separator
    // follows the name.
    s.strTable = "Sheet1$";
    EXPECT_EQ(GetMainTitle(s, false, false, false), "Sheet1");
    s.strTable = "Orders";
    // The clauses differ in how they keep values. Region and Qty hold lists ended by the
    // separator, so Qty's "3" and "9" become the two inclusive bounds in "3<=Qty<=9". The date
    // clause holds a bare "200903", which its frequency "m" turns into "Mar 2009".
    s.vstrWhereClauses = {{"Region", "=", Values({"North"}), ""},
                          {"Qty", "er*e", Values({"3", "9"}), ""},
                          {"OrderDate", "=", "200903", "m"}};
    EXPECT_EQ(GetMainTitle(s, false, false, false), "Orders : Region=North : 3<=Qty<=9 : OrderDate=Mar 2009");
    EXPECT_EQ(GetMainTitle(s, true, false, false), "Orders_Region=North_3<=Qty<=9_OrderDate=Mar 2009");
    // The fixed part of a multiple make leaves out the condition that varies.
    EXPECT_EQ(GetMainTitle(s, false, true, true), "Orders : Region=North : 3<=Qty<=9");
    // With the last flag false the title is the varying part instead: the last condition, as field
    // and value parted by a tab.
    EXPECT_EQ(GetMainTitle(s, false, true, false), "OrderDate\tMar 2009");
    EXPECT_TRUE(boxes.empty());

    // The table's name is looked up under "(table)". Other names come back unchanged, so the
    // conditions keep their field names.
    slicingServices().replaceFieldNameWithAlias = [](const SlicingSettings&, const std::string& field, bool, bool) {
        return field == "(table)" ? std::string("Plant Orders") : field;
    };
    EXPECT_EQ(GetMainTitle(s, false, true, true), "Plant Orders : Region=North : 3<=Qty<=9");
}

TEST_F(SliceTitles, AMultipleMakeOnAnotherComparisonWarnsAndGoesOn) {
    SlicingSettings s = OrdersSettings(db::Dialect::Access);
    // This one clause breaks both assumptions, the "=" comparison and the single value, hence two
    // boxes. The title is still made, from the first value, "North".
    s.vstrWhereClauses = {{"Region", "<>", Values({"North", "South"}), ""}};
    EXPECT_EQ(GetMainTitle(s, false, true, false), "Region<>\tNorth");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(
        boxes[0].prompt,
        "The Multimake for slicing assumes that the comparison is '=', not '<>'.\r\nUnpredicable results may occur.");
    EXPECT_EQ(boxes[1].prompt, "The Multimake for slicing assumes only 1c value.\r\nUnpredicable results may occur.");
    EXPECT_EQ(boxes[0].buttons, 48);
    // Weeks are kept as a number, and 0 is the week ending 28 Jan 2001.
    s.vstrWhereClauses = {{"OrderDate", "=", "0", "w"}};
    EXPECT_EQ(GetMainTitle(s, false, true, false), "OrderDate\tw/e 28 Jan 2001");
}

TEST_F(SliceTitles, DataTitlesTakeTheShortWordsWhenNoAliasAbbreviatesTheLongOnes) {
    struct Case {
        const char* calc;
        const char* frequency;
        bool abbreviated;
        const char* title;
    };
    for (const Case& c :
         {Case{"Count", "m", false, "Number Counted"}, Case{"count", "m", true, "count"},
          Case{"sum", "m", false, "Total Qty"}, Case{"sum", "m", true, "sumQ"}, Case{"Avg", "m", false, "Average Qty"},
          Case{"Max", "m", false, "MaxQty"}, Case{"sum", "a", false, "Qty"}, Case{"avg", "a", true, "Q"}}) {
        SlicingSettings s = OrdersSettings(db::Dialect::Access);
        s.strCalcType = c.calc;
        s.strCalcField = "Qty";
        s.strLabelsFreq = c.frequency;
        // Matched to the table's fields by position: Qty is the second field, so its abbreviation
        // is "Q" and an abbreviated sum reads "sumQ".
        s.strFieldAbbreviations = {"R", "Q", "O", "P"};
        EXPECT_EQ(GetDataTitle(s, c.abbreviated), c.title) << c.calc;
    }
    // With alias tables that abbreviate nothing the short words are used; an abbreviation for
    // the whole long title is taken as it stands.
    slicingServices().getDisplayNameForField = [](const SlicingSettings&, const std::string& name, bool) {
        return name;
    };
    SlicingSettings s = OrdersSettings(db::Dialect::Access);
    s.strCalcType = "sum";
    s.strCalcField = "Qty";
    EXPECT_EQ(GetDataTitle(s, true), "sumQty");
    slicingServices().getDisplayNameForField = [](const SlicingSettings&, const std::string& name, bool) {
        return name == "Total Qty" ? std::string("TQ") : name;
    };
    EXPECT_EQ(GetDataTitle(s, true), "TQ");
}

TEST_F(SliceTitles, FrequenciesAndFieldNames) {
    for (const char* grouping : {"m", "w", "d", "mw"}) EXPECT_TRUE(IsFrequencyOfTypeDateWithGrouping(grouping));
    // The comparison is exact, so "M" is refused. "a" is refused too, as it groups nothing.
    for (const char* other : {"a", "", "M", "md"}) EXPECT_FALSE(IsFrequencyOfTypeDateWithGrouping(other));
    SlicingSettings s = OrdersSettings(db::Dialect::Access);
    // The lookup ignores case and counts from 0, so OrderDate, the third field, is 2.
    EXPECT_EQ(GetFieldIndexFromText(s, "ORDERDATE"), 2);
    EXPECT_EQ(GetFieldIndexFromText(s, "Nowhere"), -1);
    // Ungrouped labels still count as dates. An empty frequency says they are not, though the
    // labels field is the same date column.
    s.strLabelsFreq = "a";
    EXPECT_TRUE(AreLabelsDates(s));
    s.strLabelsFreq = "";
    EXPECT_FALSE(AreLabelsDates(s));
}

}  // namespace
}  // namespace vg::tapline
