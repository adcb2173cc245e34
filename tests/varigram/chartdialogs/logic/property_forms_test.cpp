// The OK and Cancel of the manual limits, scaling, titles and Pareto category dialogs, and the
// sample line of the number format dialog.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/chartdialogs/logic/limits_and_scale_forms.h"
#include "varigram/chartdialogs/logic/number_format_form.h"
#include "varigram/chartdialogs/logic/titles_and_pareto_forms.h"
#include "varigram/model/core_state.h"
#include "varigram/model/number_formats.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

namespace ct = chart_type;

// Forms act on the working chart that useChart sets up, so a test keeps a reference to it and
// reads its fields after each call; message boxes and undo steps are recorded by the base fixture.
class PropertyFormsTest : public testing::DataEntryTest {
protected:
    // Scale bounds are stored divided by ten to the power pt[part]. This multiplies them back, so
    // the tests can compare in the units of the data whatever exponent the form chose.
    static Single plain(const WorkingChart& c, Single mantissa, Integer part) {
        return Single(double(mantissa) * std::pow(10.0, double(c.pt[part])));
    }
};

TEST_F(PropertyFormsTest, ManualLimitsOfBothPartsAreStoredWithoutAnUndoStep) {
    WorkingChart& c = useChart(ct::kSubgroup, {1, 2, 3, 4, 5, 6}, 2);
    // Entries run down the left column and then the right: upper, middle and lower limit of part 0
    // are 5, 3 and 1, those of part 1 are 2, 1 and 0.
    ASSERT_EQ(ManualLimitsOk({"5", "3", "1", "2", "1", "0"}), DialogOk::confirmed);
    EXPECT_EQ(c.ManualUcl[0], 5);
    EXPECT_EQ(c.ManualUcl[1], 2);
    EXPECT_EQ(c.ManualMx[0], 3);
    EXPECT_EQ(c.ManualMx[1], 1);
    EXPECT_EQ(c.ManualLcl[0], 1);
    EXPECT_EQ(c.ManualLcl[1], 0);
    EXPECT_EQ(c.ManualLim, kTrue);
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_TRUE(undoDescriptions().empty());
}

TEST_F(PropertyFormsTest, ManualLimitsOfAChartWithoutARangePartUseTheLeftColumnOnly) {
    WorkingChart& c = useChart(ct::kRun, {1, 2, 3});
    // A value planted in the range part: OK must leave it alone, and the empty right column below
    // must not be refused.
    c.ManualUcl[1] = 7;
    const ManualLimitsCaptions captions = ManualLimitsCaptionsFor(c);
    EXPECT_EQ(captions.left, "Limits for your Chart:");
    EXPECT_FALSE(captions.rightApplies);
    ASSERT_EQ(ManualLimitsOk({"5", "3", "1", "", "", ""}), DialogOk::confirmed);
    EXPECT_EQ(c.ManualUcl[1], 7) << "the range column is not read";

    // 2E38 still fits a Single, whose largest value is about 3.4E38, so its refusal is not an
    // overflow of the type.
    for (const char* bad : {"", "2E38", "abc"}) {
        // Emptied on each pass, so that the comparison also proves that one try shows exactly one
        // box.
        windows.boxes.clear();
        EXPECT_EQ(ManualLimitsOk({"1E38", "-1E38", bad, "", "", ""}), DialogOk::stayOpen) << bad;
        EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please re-enter the limits again."});
    }
    EXPECT_EQ(ManualLimitsCaptionsFor(useChart(ct::kSingleMeasurements, {1, 2})).right,
              "Limits for Moving Range Chart");
}

TEST_F(PropertyFormsTest, AMinimumAboveTheMaximumIsSwappedWithANotice) {
    WorkingChart& c = useChart(ct::kRun, {1, 2, 3});
    ASSERT_EQ(ScalingOk({.part = 0, .lower = "10", .upper = "5"}), DialogOk::confirmed);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt,
              "The minimum scale limit is greater than the maximum scale limit. They will be swapped over.");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxInformation);
    // Compared through plain because the stored number is only the mantissa: after the swap the
    // minimum stands for 5 and the maximum for 10.
    EXPECT_FLOAT_EQ(plain(c, c.sngMinScaleValue[0], 0), 5);
    EXPECT_FLOAT_EQ(plain(c, c.sngMaxScaleValue[0], 0), 10);
    // Typed bounds switch the automatic scaling of their part off, at both ends.
    EXPECT_FALSE(c.blnMinScaleValueAuto[0]);
    EXPECT_FALSE(c.blnMaxScaleValueAuto[0]);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Scaling"});
    EXPECT_EQ(undoSteps()[0].kind, 12);
    // Reopening shows the bounds already swapped and in data units, not as stored mantissas.
    const ScalingView view = ScalingViewFor(c, 0);
    EXPECT_EQ(view.lower, "5");
    EXPECT_EQ(view.upper, "10");
    EXPECT_EQ(view.info, "Please select scale limits for your Chart.");
}

TEST_F(PropertyFormsTest, AutomaticBoundsComeFromTheLastCalculation) {
    WorkingChart& c = useChart(ct::kSubgroup, {1, 2, 3, 4}, 1);
    // Part 0 is on show while part 1 is scaled, so a form that switches GType for the calculation
    // has to put it back.
    c.GType = 0;
    // Maxx and Minx are both 4 while AMaxx and AMinx span 2 to 8. The checks below ask for a scale
    // that encloses 2 to 8.
    c.Maxx[1] = 4;
    c.Minx[1] = 4;
    c.AMaxx[1] = 8;
    c.AMinx[1] = 2;
    // Both typed zeros give way to the automatic bounds: a maximum of 0 would fail the check
    // against 8.
    ASSERT_EQ(ScalingOk({.part = 1, .lower = "0", .upper = "0", .lowerAuto = true, .upperAuto = true, .noUndo = true}),
              DialogOk::confirmed);
    EXPECT_GE(plain(c, c.sngMaxScaleValue[1], 1), 8.0f);
    EXPECT_LE(plain(c, c.sngMinScaleValue[1], 1), 2.0f);
    EXPECT_EQ(c.GType, 0) << "the part shown comes back";
    EXPECT_TRUE(undoDescriptions().empty()) << "no step when the opener asks for none";
    EXPECT_EQ(ScalingViewFor(c, 1).info, "Please select scale limits for the Range Chart.");

    windows.boxes.clear();
    // An empty minimum is refused even with lowerAuto set, so the text must be a number in either
    // case.
    EXPECT_EQ(ScalingOk({.part = 0, .lower = "", .upper = "5", .lowerAuto = true}), DialogOk::stayOpen);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please enter a number for the minimum scale limit."});
    // With the data locked, even valid bounds end as a cancel instead of being stored.
    c.blnDataLocked = true;
    EXPECT_EQ(ScalingOk({.part = 0, .lower = "1", .upper = "5"}), DialogOk::cancelled);
}

TEST_F(PropertyFormsTest, TitlesOkRecordsItsStepAndCancelPutsTheChangedFlagBack) {
    WorkingChart& c = useChart(ct::kRun, {1, 2});
    c.Title[1] = "kept";
    const TitlesView view = TitlesViewFor(c);
    EXPECT_EQ(view.captions[0], "Chart Title");
    EXPECT_EQ(view.captions[1], "Vertical Axis Title");
    EXPECT_FALSE(view.rangePart);

    // Editing a title raises the changed flag at once, before OK. The flag's value at the opening
    // is therefore passed to TitlesCancel and TitlesOk, here false.
    MarkTitlesEdited();
    EXPECT_TRUE(c.blnChartChanged);
    TitlesCancel(false);
    EXPECT_FALSE(c.blnChartChanged) << "Cancel restores the flag of the opening";

    // A run chart has no range part, so the fourth entry, "x", must not replace Title[1]. The
    // empty second entry is stored as an empty axis title, not skipped.
    ASSERT_EQ(TitlesOk({"Main", "", "Hours", "x", "y"}, false), DialogOk::confirmed);
    EXPECT_EQ(c.Title[0], "Main");
    EXPECT_EQ(c.VAxis[0], "");
    EXPECT_EQ(c.HAxisTitle, "Hours");
    EXPECT_EQ(c.Title[1], "kept");
    EXPECT_FALSE(c.blnChartChanged) << "OK without an edit leaves the flag";
    EXPECT_EQ(undoSteps().at(0).kind, 7);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Titles"});

    WorkingChart& s = useChart(ct::kSubgroup, {1, 2, 3, 4}, 1);
    // These two flags change the wording of the captions: the first part is named after the
    // median, the second after the standard deviation.
    s.MedFlag = kTrue;
    s.SubGpSd = kTrue;
    const TitlesView sub = TitlesViewFor(s);
    EXPECT_EQ(sub.captions[0], "Median Chart Title");
    EXPECT_EQ(sub.captions[4], "S.D. Chart Vertical Axis");
}

TEST_F(PropertyFormsTest, TheParetoCategoryComesBackInTheRedrawWord) {
    WorkingChart& c = useChart(ct::kC, {1, 2});
    c.ParetoNumber = 3;
    // Names count from 1 and the entries from 0, so entries[1] is category 2, "Dent".
    c.ParetoNames[1] = "Scratch";
    c.ParetoNames[2] = "Dent";
    c.ParetoNames[3] = "Crack";
    const std::vector<ParetoCategoryEntry> entries = ParetoCategoryEntries(c);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].name, "Dent");
    EXPECT_EQ(entries[1].category, 2);
    // Beginning a choice leaves none made, so reading it before ChooseParetoCategory gives nullopt
    // rather than a category from earlier.
    BeginParetoCategoryChoice();
    EXPECT_EQ(ChosenParetoCategory(c), std::nullopt);
    ChooseParetoCategory(2);
    EXPECT_EQ(ChosenParetoCategory(c), 2);
}

// Needs no fixture, as these functions work on their arguments alone. 1352.625 divided by 1000 is
// 1.352625, which two decimals show as 1.35.
TEST(NumberFormatFormTest, TheSampleLineShowsTheSampleInTheChosenFormat) {
    EXPECT_EQ(NumberFormatSampleLine(NumberFormatBuiltInSample(kFormatThousands), kFormatThousands, 2),
              "1352.625 will be shown as 1.35k");
    EXPECT_EQ(NumberFormatTab(kFormatThousands), kFormatTabNumber);
    EXPECT_EQ(NumberFormatTab(kFormatDaysMinutesSeconds), kFormatTabTime);
    EXPECT_EQ(NumberFormatTab(kFormatPlain), kFormatTabNone);
    // Minus one decimal place stands for leaving the decimals alone. It has a list index of its
    // own, the last entry, and the two conversions must agree on it; index 7 is simply seven
    // places.
    EXPECT_EQ(DecimalPlacesIndex(-1), kIgnoreDecimalsIndex);
    EXPECT_EQ(DecimalPlacesOfIndex(kIgnoreDecimalsIndex), -1);
    EXPECT_EQ(DecimalPlacesOfIndex(7), 7);
    EXPECT_EQ(DecimalPlacesEntries().back(), "Ignore!");
    EXPECT_TRUE(NumberFormatDescriptionText(2).empty());
}

}  // namespace
}  // namespace vg
