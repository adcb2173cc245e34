// The slicing object on a link: the settings each member reloads, the link it rewrites for the
// sliced statement, a multiple make's condition, the days a drill-down restricts the chart to,
// and its members reached by name and through the attachment object.
#include "tapline/slicing/cls_slice.h"

#include <gtest/gtest.h>

#include "runtime/dates.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/slicing/slicing_string.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

// Fixture for a slicing object on a link that holds only settings and a connection text. The tests
// save settings into the link with slice(), let a clsSlice read them back, and compare the dates,
// texts and statement that result.
class SliceObject : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        link = std::make_shared<clsData>();
        link->ExDataFileType = kSourceConnectionString;
        link->ExDataOtherBeforeFileName = "Driver={PostgreSQL Unicode};Server=db;Database=qa";
        // Timed messages are collected instead of shown, and each one must ask for 65535 ms. The
        // handler captures this fixture, so it may not outlive it.
        attachmentServices().showTimedMessage = [this](const std::string& message, const std::string& caption,
                                                       Long ms) {
            timed.push_back(caption + ": " + message);
            EXPECT_EQ(ms, 65535);
        };
    }
    void TearDown() override {
        // Drops the handler that points into this fixture before the fixture is destroyed.
        attachmentServices() = {};
        TaplineTest::TearDown();
    }
    // The link sliced as the settings say.
    void slice(const SlicingSettings& s) { SaveSlicingFromForm(s, *link); }

    // Shared, because the test of access by name hands the link to the object as a component.
    std::shared_ptr<clsData> link;
    std::vector<std::string> timed;
};

// Each case is saved into the link and read by a new clsSlice, so the conditions also pass through
// the saved text. The labels are OrderDate by month; only conditions on that field can give days.
TEST_F(SliceObject, DrillDownsOnTheLabelsGiveTheirDays) {
    struct Case {
        std::vector<DrillDownCondition> conditions;
        Date start, end;
    };
    // Marks the cases without a range; no expected day has this value.
    const Date none = -1;
    for (const Case& c : {
             // Weeks are counted from Monday 22 January 2001, which is week 0. Week n starts 7 * n
             // days later, so -1 gives the 15th to the 21st.
             Case{{{"OrderDate", "=", "0", "w"}}, DateSerial(2001, 1, 22), DateSerial(2001, 1, 28)},
             Case{{{"OrderDate", "=", "-1", "w"}}, DateSerial(2001, 1, 15), DateSerial(2001, 1, 21)},
             Case{{{"OrderDate", "=", "200402", "m"}}, DateSerial(2004, 2, 1), DateSerial(2004, 2, 29)},
             Case{{{"OrderDate", "=", "190002", "m"}}, DateSerial(1900, 2, 1), DateSerial(1900, 2, 28)},
             Case{{{"Region", "=", "North", ""}, {"OrderDate", "=", "200912", "m"}},
                  DateSerial(2009, 12, 1),
                  DateSerial(2009, 12, 31)},
             Case{{{"OrderDate", "=", "20090301", "d"}}, none, none},
             Case{{{"OrderDate", "=", "Mar 2009", "m"}}, none, none},
             Case{{{"OrderDate", "=", "200913", "m"}}, none, none},
             Case{{{"OrderDate", "=", "2009", "m"}}, none, none},
             Case{{{"OrderDate", "=", "28 Jan 2001", "w"}}, none, none},
             Case{{{"ShipDate", "=", "200903", "m"}}, none, none},
             Case{{}, none, none},
         }) {
        SlicingSettings s = testing::OrdersSettings(db::Dialect::PostgreSQL);
        s.vstrWhereClauses = c.conditions;
        slice(s);
        clsSlice object(*link);
        // Filled beforehand, so that empty values afterwards prove that both arguments are cleared
        // when there is no range.
        Value start = Value("before"), end = Value("before");
        object.GetDateRestrictions(start, end);
        if (c.start == none) {
            EXPECT_TRUE(start.isEmpty());
            EXPECT_TRUE(end.isEmpty());
        } else {
            EXPECT_EQ(start.toDate(), c.start);
            EXPECT_EQ(end.toDate(), c.end);
        }
    }
    EXPECT_TRUE(timed.empty());

    SlicingSettings s = testing::OrdersSettings(db::Dialect::PostgreSQL);
    // Two conditions on the labels field: the first gives the range, and the second, week 5 from
    // 26 February 2001, only brings the message.
    s.vstrWhereClauses = {{"OrderDate", "=", "200903", "m"}, {"OrderDate", "=", "5", "w"}};
    slice(s);
    Value start, end;
    clsSlice(*link).GetDateRestrictions(start, end);
    EXPECT_EQ(start.toDate(), DateSerial(2009, 3, 1));
    ASSERT_EQ(timed.size(), 1u);
    EXPECT_EQ(timed[0],
              "Date Restrictions: There is more than one restriction on the date range. The date range shown here may "
              "not reflect all these restrictions.\r\n\r\n(This message box will hide itself after 1 minute.)");
}

TEST_F(SliceObject, TheLinkIsRewrittenToReadTheSlicedStatement) {
    SlicingSettings s = testing::OrdersSettings(db::Dialect::PostgreSQL);
    s.vstrWhereClauses = {{"Region", "=", testing::Values({"North"}), ""}};
    slice(s);
    link->ExDataTable = "Orders";
    // Leftovers at later positions show that the field lists are emptied beyond the entries the
    // slicing fills.
    link->ExDataChartFields.at(3) = "Qty";
    link->ExDataLogFields.at(19) = "Note";
    link->ExDataStartHaxlPosition = 7;
    link->IsDataIn = true;
    clsSlice object(*link);
    ASSERT_TRUE(object.LoadSlicingIntoForm());
    object.ApplySlicingToAttachment();
    EXPECT_EQ(link->ExDataTable, "");
    EXPECT_EQ(link->ExDataIndexField, "IndexField");
    EXPECT_EQ(link->ExDataLabelField, "LabelsField");
    EXPECT_EQ(link->ExDataChartFields.at(0), "DataField");
    EXPECT_EQ(link->ExDataChartFields.at(3), "");
    EXPECT_EQ(link->ExDataLogFields.at(19), "");
    // The month key is year * 100 + month, so March 2009 gives 200903 and sorting by number sorts
    // by time. The same expression serves as index, group and order, while the label column holds
    // just the constant 'date'.
    EXPECT_EQ(
        link->ExDataSQL,
        "Select CAST(EXTRACT(YEAR FROM \"OrderDate\")*100+EXTRACT(MONTH FROM \"OrderDate\") AS integer) as "
        "IndexField, 'date' as LabelsField, Count(*)  as DataField  From \"Orders\"  Where "
        "\"Region\"='North'  Group By CAST(EXTRACT(YEAR FROM \"OrderDate\")*100+EXTRACT(MONTH FROM \"OrderDate\") AS "
        "integer)  Order by CAST(EXTRACT(YEAR FROM \"OrderDate\")*100+EXTRACT(MONTH FROM \"OrderDate\") AS "
        "integer) ");
    EXPECT_EQ(link->ExDataUpdateOnStartup, -1);
    EXPECT_EQ(link->ExDataStartHaxlPosition, 7);  // the chart holds data: its place stays
    EXPECT_TRUE(link->ExDataBlnUseAdvancedDLLHandling);
    EXPECT_EQ(link->ExDatalngUpdateOptions, 1);
    EXPECT_EQ(link->Title.at(0), "Orders : Region=North");
    EXPECT_EQ(link->Title.at(1), "Orders : Region=North( Range)");
    EXPECT_EQ(link->VAxis.at(0), "Number Counted");
    EXPECT_EQ(link->HAxis, "OrderDate by Month");
    EXPECT_FALSE(link->Percent);

    // Without data in the chart there is no place to keep, so applying the same settings again
    // resets the start position.
    link->IsDataIn = false;
    object.ApplySlicingToAttachment();
    EXPECT_EQ(link->ExDataStartHaxlPosition, 0);
}

TEST_F(SliceObject, AMultipleMakeAddsItsConditionAndSavesIt) {
    slice(testing::OrdersSettings(db::Dialect::PostgreSQL));
    link->blnUseForMultipleMake = true;
    link->blnMultiGettingInfoAfterInitial = true;
    clsSlice object(*link);
    // Field, frequency and shown label, separated by tabs. The label has to become the key 200903,
    // because the statement compares it with the numeric month expression.
    object.AddWhereForMultiMake("OrderDate\tm\tMar 2009");
    SlicingSettings back;
    // Loading into fresh settings proves that the condition was saved in the link and not just
    // kept in the object.
    ASSERT_TRUE(LoadSlicingIntoForm(back, *link));
    ASSERT_EQ(back.vstrWhereClauses.size(), 1u);
    EXPECT_EQ(back.vstrWhereClauses[0].values, "200903");
    EXPECT_NE(link->ExDataSQL.find("Where CAST(EXTRACT(YEAR FROM \"OrderDate\")"), std::string::npos)
        << link->ExDataSQL;
    EXPECT_EQ(link->strMultiMakeFixedTitle, "Orders");
    EXPECT_EQ(link->strMultiMakeVariableTitle_PartsTABSeparated, "OrderDate\tMar 2009");

    // A text of a later version is left as it is.
    link->ExDataStrAdvancedDetails2 = "slice9\t";
    object.AddWhereForMultiMake("Region\t\tNorth");
    EXPECT_EQ(link->ExDataStrAdvancedDetails2, "slice9\t");
}

TEST_F(SliceObject, TheAttachmentAsksTheSlicingObjectAndTheProgramReachesItByName) {
    SlicingSettings s = testing::OrdersSettings(db::Dialect::PostgreSQL);
    // Frequencies saved in capitals come back from the link in lower case.
    s.strLabelsFreq = "D";
    s.strLabelsDailyFreq = "WE";
    slice(s);
    InstallSlicing();
    EXPECT_EQ(link->Slicing_strLabelsFreq(), "d");
    EXPECT_EQ(link->Slicing_strLabelsDailyFreq(), "we");

    // An object made without a link can be called by name only after "clsd" has been set.
    clsSlice object;
    EXPECT_THROW(object.call("AreLabelsDates"), BasicError);  // no link yet
    object.set("clsd", Value(std::static_pointer_cast<ComponentObject>(link)));
    EXPECT_EQ(object.call("AreLabelsDates"), Value(true));
    EXPECT_EQ(object.call("GetSliceMainTitle", {Value(false)}), Value("Orders"));
    EXPECT_EQ(object.call("ReadAliasForFieldEntry", {Value("N"), Value("Region"), Value(false)}), Value("N"));
    EXPECT_EQ(object.get("blnOpenInNewChartTRUE_ExistingChartFALSE"), Value(true));
    EXPECT_THROW(object.set("clsD", Value("not a link")), BasicError);
}

}  // namespace
}  // namespace vg::tapline
