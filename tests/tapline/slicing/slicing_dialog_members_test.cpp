// The slicing object's dialog members with a stand-in dialog that notes what each showing was
// given and answers as the test scripts it: the sections each member asks for, a cancel that
// leaves the link alone, a confirmation that points the link at the sliced statement, the point
// drill-down's condition and date range, the full dialog coming back after a drill-down, and
// the multiple make's second showing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tapline/attachment/cls_data.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_string.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

// What the dialog was shown with.
struct Showing {
    Integer displayScreen;
    // Which condition the drill-down panel opens on: 0 is the first stored one, -2 asks for a new
    // one, and -1 is what arrives when ChooseDrillDown is called without an index.
    Integer whereIndex;
    bool multimake;
    bool selectingCategories;
    bool hideDateRange;
    std::string dateRangeField;
};

using DialogStep = std::function<void(SlicingSettings&)>;

// The user's answers: confirm, or confirm after a change; cancel.
void confirm(SlicingSettings& s) { s.Bug = 0; }
// Bug carries the answer back to the member: -1 is a cancel, and 0 lets the changes made to s
// through.
void cancel(SlicingSettings& s) { s.Bug = -1; }
// Changes settings that end up in different places, so that a confirmation can be traced in each:
// the calculation goes to the link's stored slicing and statement, the chart choice to the
// object's own flag.
void sumTheQuantity(SlicingSettings& s) {
    s.strCalcType = "sum";
    s.strCalcField = "Qty";
    s.blnOpenInNewChartTRUE_ExistingChartFALSE = false;
    s.Bug = 0;
}

// The fixture and the object hold the same clsData, so what a member writes can be read straight
// from link. The scripted dialog runs inside the member's call: it notes the settings in shown,
// then lets the step at the same position in steps change them and set the answer.
class SlicingDialogMembers : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        link = std::make_shared<clsData>();
        link->ExDataFileType = kSourceConnectionString;
        link->ExDataOtherBeforeFileName = "Driver={PostgreSQL Unicode};Server=db;Database=qa";
        SaveSlicingFromForm(testing::OrdersSettings(db::Dialect::PostgreSQL), *link);
        // No slicing produces this text, so finding it afterwards proves that the statement was
        // not rebuilt.
        link->ExDataSQL = "the statement before";
        slicingServices().showDialog = [this](SlicingSettings& s, Integer displayScreen) {
            // Noted before the step runs, so the entry holds what the member passed in, not what
            // the answer changed.
            shown.push_back({displayScreen, s.intWhereIndexToEdit, s.blnMultimake, s.blnMultiMake_SelectingCategories,
                             s.blnHideDateRange, s.strDateRangeField});
            // The dialog reports a cancel unless it is told otherwise.
            s.Bug = -1;
            // The entry was just added, so the first showing finds a size of 1 and runs steps[0].
            // A showing beyond the script, such as a third one with two steps, keeps the cancel
            // set above.
            if (shown.size() <= steps.size()) steps[shown.size() - 1](s);
        };
        object.set("clsD", Value(std::static_pointer_cast<ComponentObject>(link)));
    }
    void TearDown() override {
        // The dialog function captures this fixture, so it must be removed before the fixture is
        // destroyed; a later call would otherwise reach a dead object.
        slicingServices() = {};
        TaplineTest::TearDown();
    }
    // Loads the link's string into fresh settings, so checks on the result prove what was written
    // to the link and not what the object still has in memory.
    SlicingSettings stored() {
        SlicingSettings s;
        EXPECT_TRUE(LoadSlicingIntoForm(s, *link));
        return s;
    }
    std::vector<Integer> masks() const {
        std::vector<Integer> out;
        for (const Showing& s : shown) out.push_back(s.displayScreen);
        return out;
    }
    // Looks at three places a confirmation writes to. The first chart field starts empty and
    // becomes "DataField" once the slicing is applied, so an empty one means that this step never
    // ran.
    void expectLinkUnchanged(const std::string& slicingBefore) {
        EXPECT_EQ(link->ExDataStrAdvancedDetails2, slicingBefore);
        EXPECT_EQ(link->ExDataSQL, "the statement before");
        EXPECT_EQ(link->ExDataChartFields.at(0), "");
    }

    std::shared_ptr<clsData> link;
    clsSlice object;
    // Matched to shown by position. A script that starts over therefore needs shown empty, or its
    // first step is skipped.
    std::vector<DialogStep> steps;
    std::vector<Showing> shown;
};

// Each row runs twice on the same object, first cancelled and then confirmed, so state left by one
// call must not leak into the checks of the next.
TEST_F(SlicingDialogMembers, EachMemberShowsItsSectionsAndWritesOnlyWhatTheUserConfirmed) {
    struct Case {
        const char* member;
        std::vector<Value> arguments;
        Integer mask;
        Integer whereIndex;  // of the drill-down panel alone
    };
    // Taken once for all rows, which relies on the same settings giving the same string each time
    // they are saved.
    const std::string before = link->ExDataStrAdvancedDetails2;
    for (const Case& c : {
             Case{"ShowDetails", {}, 31, -1},
             Case{"ChooseDrillDown", {Value(Integer{0})}, 128, 0},
             Case{"ChooseDrillDown", {}, 128, -1},
             Case{"ChooseLabels", {}, 2, -1},
             Case{"ChooseData", {}, 4, -1},
             Case{"PointDrillDown", {Value("Mar 2009")}, 2, -1},
         }) {
        SCOPED_TRACE(std::string(c.member) + " with " + std::to_string(c.arguments.size()) + " argument(s)");
        std::vector<Value> arguments = c.arguments;
        // The confirmation of the previous row left a sum, a new statement and "DataField" on the
        // link. Without this reset the check after the cancel would fail from the second row on.
        SaveSlicingFromForm(testing::OrdersSettings(db::Dialect::PostgreSQL), *link);
        link->ExDataSQL = "the statement before";
        link->ExDataChartFields.at(0).clear();
        steps = {cancel};
        shown.clear();
        EXPECT_EQ(object.call(c.member, Arguments(arguments)), Value(false));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].displayScreen, c.mask);
        // The index is compared only in rows with this mask; in the other rows the -1 has no
        // effect.
        if (c.mask == kDrillDownPanelAlone) {
            EXPECT_EQ(shown[0].whereIndex, c.whereIndex);
        }
        expectLinkUnchanged(before);
        // The flag must still be true after a cancel; the false set by the confirmed step below
        // shows that it does follow the dialog.
        EXPECT_EQ(object.get("blnOpenInNewChartTRUE_ExistingChartFALSE"), Value(true));

        steps = {sumTheQuantity};
        shown.clear();
        EXPECT_EQ(object.call(c.member, Arguments(arguments)), Value(true));
        EXPECT_EQ(masks(), std::vector<Integer>{c.mask});
        EXPECT_EQ(stored().strCalcType, "sum");
        EXPECT_EQ(link->ExDataChartFields.at(0), "DataField");
        EXPECT_EQ(link->ExDataLabelField, "LabelsField");
        // The field name appears in double quotes because the link's connection string names a
        // PostgreSQL driver.
        EXPECT_NE(link->ExDataSQL.find("sum(\"Qty\")"), std::string::npos) << link->ExDataSQL;
        EXPECT_EQ(link->VAxis.at(0), "Total Qty");
        EXPECT_EQ(object.get("blnOpenInNewChartTRUE_ExistingChartFALSE"), Value(false));
        // The flag belongs to the object, which outlives the row, and resetting the link does not
        // touch it. Left at false, it would break the check after the next row's cancel.
        object.set("blnOpenInNewChartTRUE_ExistingChartFALSE", Value(true));
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SlicingDialogMembers, APointDrillDownAddsThePointsConditionAndReplacesADateRangeOnItsDates) {
    // Dates not grouped: no point can be drilled into, and no dialog shows.
    SlicingSettings s = testing::OrdersSettings(db::Dialect::PostgreSQL);
    s.strLabelsFreq = "a";
    SaveSlicingFromForm(s, *link);
    const std::string ungrouped = link->ExDataStrAdvancedDetails2;
    // A confirmation is scripted although no showing is expected: if the dialog did come up, shown
    // would have an entry and the statement would be rewritten.
    steps = {confirm};
    EXPECT_FALSE(object.PointDrillDown("03/03/2009"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "No further drill down is possible on a point by point basis.");
    EXPECT_EQ(boxes[0].buttons, 48);
    EXPECT_TRUE(shown.empty());
    expectLinkUnchanged(ungrouped);

    // Months with a date range on the labels field: the point's month replaces the range, and
    // the dialog leaves the range out; a cancel keeps both as they were.
    s = testing::OrdersSettings(db::Dialect::PostgreSQL);
    s.strDateRangeField = "OrderDate";
    s.strDateRangeFrom = "20090101";
    s.strDateRangeTo = "20091231";
    s.blnDateRangeTo_IncludeCurrentPeriod = true;
    SaveSlicingFromForm(s, *link);
    const std::string ranged = link->ExDataStrAdvancedDetails2;
    // Serves both calls below: shown is not cleared between them, so the first call takes the
    // cancel and the second the confirmation.
    steps = {cancel, confirm};
    EXPECT_FALSE(object.PointDrillDown("Mar 2009"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].hideDateRange);
    EXPECT_EQ(shown[0].dateRangeField, "");
    EXPECT_FALSE(object.settings().blnHideDateRange) << "the next showing has its date range again";
    expectLinkUnchanged(ranged);

    EXPECT_TRUE(object.PointDrillDown("Mar 2009"));
    SlicingSettings back = stored();
    ASSERT_EQ(back.vstrWhereClauses.size(), 1u);
    EXPECT_EQ(back.vstrWhereClauses[0].field, "OrderDate");
    EXPECT_EQ(back.vstrWhereClauses[0].comparison, "=");
    // The label "Mar 2009" is stored as the month's key, the year followed by a two-digit month:
    // 2009 and 03 give 200903.
    EXPECT_EQ(back.vstrWhereClauses[0].values, "200903");
    EXPECT_EQ(back.vstrWhereClauses[0].frequency, "m");
    // All parts of the range go, not just its field; a leftover start or end would still sit in
    // the stored settings.
    EXPECT_EQ(back.strDateRangeField, "");
    EXPECT_EQ(back.strDateRangeFrom, "");
    EXPECT_FALSE(back.blnDateRangeTo_IncludeCurrentPeriod);
    EXPECT_NE(link->ExDataSQL.find("Where CAST(EXTRACT(YEAR FROM \"OrderDate\")"), std::string::npos)
        << link->ExDataSQL;

    // A date range on another field stays, and the dialog shows it.
    s = testing::OrdersSettings(db::Dialect::PostgreSQL);
    // With no frequency the labels are plain categories, so the point's text "North" becomes the
    // condition's value unchanged.
    s.strLabelsFreq = "";
    s.strLabelsField = "Region";
    s.strDateRangeField = "OrderDate";
    s.strDateRangeFrom = "20090101";
    SaveSlicingFromForm(s, *link);
    // Two showings are already noted, so without this the single step below would never run and
    // the dialog would cancel.
    shown.clear();
    steps = {confirm};
    EXPECT_TRUE(object.PointDrillDown("North"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].hideDateRange);
    EXPECT_EQ(shown[0].dateRangeField, "OrderDate");
    back = stored();
    EXPECT_EQ(back.strDateRangeFrom, "20090101");
    ASSERT_EQ(back.vstrWhereClauses.size(), 1u);
    EXPECT_EQ(back.vstrWhereClauses[0].values, "North");
}

TEST_F(SlicingDialogMembers, TheFullDialogComesBackAfterEachDrillDownAskedForFromIt) {
    // Confirms with the add-or-edit flag set, which makes the member open the drill-down panel
    // instead of finishing.
    const auto askForANewDrillDown = [](SlicingSettings& s) {
        s.blnAddOrEditDrillDown_SeeWhereIndex = true;
        s.intWhereIndexToEdit = -2;
        s.Bug = 0;
    };
    const auto addNorth = [](SlicingSettings& s) {
        // A failed assertion returns from this lambda alone. Bug then stays at -1 and the member
        // sees a cancel, while the test itself runs on.
        ASSERT_TRUE(AddWhere(s, "Region", "North", "=", "", -1));
        s.Bug = 0;
    };
    // Add a drill-down, then edit it on the panel but cancel there, then OK.
    steps = {askForANewDrillDown, addNorth,
             [](SlicingSettings& s) {
                 s.blnAddOrEditDrillDown_SeeWhereIndex = true;
                 // Points at the condition that addNorth stored two showings earlier, the only one
                 // there is.
                 s.intWhereIndexToEdit = 0;
                 s.Bug = 0;
             },
             cancel, sumTheQuantity};
    EXPECT_TRUE(object.ShowDetails());
    // Full dialog, panel adding North, full dialog, panel cancelled, full dialog confirmed:
    // cancelling the panel leads back to the full dialog and does not end the call.
    EXPECT_EQ(masks(), (std::vector<Integer>{31, 128, 31, 128, 31}));
    EXPECT_EQ(shown[1].whereIndex, -2) << "the panel turns it into a new condition";
    EXPECT_EQ(shown[3].whereIndex, 0);
    for (const Showing& s : shown) EXPECT_FALSE(s.multimake);
    const SlicingSettings back = stored();
    ASSERT_EQ(back.vstrWhereClauses.size(), 1u);
    EXPECT_EQ(back.vstrWhereClauses[0].values, "North");
    EXPECT_EQ(back.strCalcType, "sum");
    EXPECT_FALSE(object.blnOpenInNewChartTRUE_ExistingChartFALSE);
    EXPECT_TRUE(link->vMultiMakeFields.isEmpty());

    // Cancelling the full dialog when it comes back gives false; the drill-down added stays.
    SaveSlicingFromForm(testing::OrdersSettings(db::Dialect::PostgreSQL), *link);
    shown.clear();
    steps = {askForANewDrillDown, addNorth, cancel};
    EXPECT_FALSE(object.ShowDetails());
    EXPECT_EQ(masks(), (std::vector<Integer>{31, 128, 31}));
    // The panel's confirmation was written to the link before the full dialog returned, so the
    // last cancel cannot take it back.
    EXPECT_EQ(stored().vstrWhereClauses.size(), 1u);
}

TEST_F(SlicingDialogMembers, AMultipleMakeAsksForItsCategoriesAfterTheSettings) {
    link->blnUseForMultipleMake = true;
    const auto northAndSouth = [](SlicingSettings& s) {
        s.strMultiMakeField = "Region\t";
        s.vstrMultiMakeEntries = {"North", "South"};
        s.Bug = 0;
    };
    steps = {sumTheQuantity, northAndSouth};
    EXPECT_TRUE(object.ShowDetails());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].displayScreen, 31);
    EXPECT_TRUE(shown[0].multimake);
    EXPECT_FALSE(shown[0].selectingCategories);
    // The same mask as the drill-down panel; selectingCategories is what tells the two uses apart.
    EXPECT_EQ(shown[1].displayScreen, 128);
    EXPECT_TRUE(shown[1].multimake);
    EXPECT_TRUE(shown[1].selectingCategories);
    // The flag is set for the showings and is off again once the call has returned.
    EXPECT_FALSE(object.settings().blnMultimake);
    ASSERT_TRUE(link->vMultiMakeFields.isArray());
    const ValueArray& runs = link->vMultiMakeFields.array();
    ASSERT_EQ(runs.count(), 2);
    // The element is the field text, a tab and the entry. The field text "Region\t" ends in a tab
    // of its own, hence two tabs before "North".
    EXPECT_EQ(runs.at(0).toText(), "Region\t\tNorth");
    EXPECT_EQ(runs.at(1).toText(), "Region\t\tSouth");
    EXPECT_EQ(stored().strCalcType, "sum");

    // Each run's element is what the multiple make hands back for its chart.
    clsSlice(*link).AddWhereForMultiMake(runs.at(1).toText());
    ASSERT_EQ(stored().vstrWhereClauses.size(), 1u);
    EXPECT_EQ(stored().vstrWhereClauses[0].values, "South");

    // Cancelling the categories gives false, but the settings of the first showing are kept.
    SaveSlicingFromForm(testing::OrdersSettings(db::Dialect::PostgreSQL), *link);
    // Emptied so that the last check can tell that the cancelled second showing wrote no
    // categories; the runs from above would otherwise still be there.
    link->vMultiMakeFields = Value();
    shown.clear();
    steps = {sumTheQuantity, cancel};
    EXPECT_FALSE(object.ShowDetails());
    EXPECT_EQ(masks(), (std::vector<Integer>{31, 128}));
    EXPECT_EQ(stored().strCalcType, "sum");
    EXPECT_EQ(link->ExDataChartFields.at(0), "DataField");
    EXPECT_TRUE(link->vMultiMakeFields.isEmpty());
}

TEST_F(SlicingDialogMembers, ALaterVersionOrAMissingDialogShowsNothingAndKeepsTheLink) {
    link->ExDataStrAdvancedDetails2 = "slice9\t";
    // An answer that would change both the settings and the statement, so a dialog shown by
    // mistake could not go unnoticed.
    steps = {sumTheQuantity};
    for (const char* member : {"ShowDetails", "ChooseDrillDown", "ChooseLabels", "ChooseData"})
        EXPECT_EQ(object.call(member), Value(false)) << member;
    EXPECT_FALSE(object.PointDrillDown("Mar 2009"));
    EXPECT_TRUE(shown.empty());
    expectLinkUnchanged("slice9\t");

    // The link needs slicing that can be loaded again; with the string above the member would
    // return false before it looked for a dialog.
    SaveSlicingFromForm(testing::OrdersSettings(db::Dialect::PostgreSQL), *link);
    const std::string before = link->ExDataStrAdvancedDetails2;
    slicingServices().showDialog = {};
    try {
        object.ChooseLabels();
        // Reached only if nothing was thrown; an exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "no dialog to show";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), 429);
        EXPECT_EQ(e.description(), "The slicing dialog of the data wizard is not loaded");
    }
    // The error must come before anything is written to the link.
    expectLinkUnchanged(before);
}

}  // namespace
}  // namespace vg::tapline
