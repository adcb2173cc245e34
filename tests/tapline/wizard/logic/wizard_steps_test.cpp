// The step sequences of the two kinds of source, the steps passed over for a link, the end of the
// sequence, and what each step lets the user mark.
#include "tapline/wizard/logic/wizard_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg::tapline {
namespace {

// Positions count from 1, not 0. Reading stops at mintLastPosition, so a step left over beyond the
// end does not show up here; the repeated lay-down test looks at that position directly.
std::vector<Long> sequence(const WizardPositions& p) {
    std::vector<Long> codes;
    for (Integer i = 1; i <= p.mintLastPosition; ++i) codes.push_back(p.stepAt(i));
    return codes;
}

// Fills the slots from 0 without a gap, as F1, F2 and so on. The rules below receive just the
// link, so these names are how they learn the number of fields.
void chooseFields(clsData& link, int count) {
    for (int i = 0; i < count; ++i) link.ExDataChartFields[i] = "F" + std::to_string(i + 1);
}

TEST(WizardSequence, EachSourceHasItsOwnStepsAndReadyPosition) {
    struct Case {
        bool spreadsheet;
        std::vector<Long> codes;
        Integer ready;
    };
    // The codes are step identifiers in order of position, so a code says nothing about where its
    // step comes. The ready step stands 13th for a table and 15th for a workbook, which has steps
    // 2 and 4 in place of 3 and an extra step 20. Step 14 closes the table sequence and has no
    // place in the workbook's.
    const Case cases[] = {
        {false, {18, 1, 3, 7, 5, 15, 16, 6, 8, 9, 21, 19, 10, 11, 12, 13, 17, 14}, 13},
        {true, {18, 1, 2, 4, 7, 5, 15, 16, 6, 8, 9, 21, 20, 19, 10, 11, 12, 13, 17}, 15},
    };
    for (const Case& c : cases) {
        WizardPositions p = ProvisionalPositions();
        LayDownSequence(p, c.spreadsheet, false, false);
        EXPECT_EQ(sequence(p), c.codes) << c.spreadsheet;
        EXPECT_EQ(p.mintReadyPosition, c.ready);
        EXPECT_EQ(p.stepAt(c.ready), kStepReady);
        EXPECT_EQ(p.mintFurthestPosition, 1) << "a new link has reached the connection step only";
        // Asking one position past the end must give kStepNone, so callers can look ahead from the
        // last step without a range check of their own.
        EXPECT_EQ(p.stepAt(p.mintLastPosition + 1), kStepNone) << "nothing after the last step";
    }
}

TEST(WizardSequence, TheProvisionalSequenceHoldsUntilTheConnectionStepIsLeft) {
    // Two steps are laid down before the kind of source is known. The ready position, 3, lies one
    // past the last, so neither of them counts as the ready step.
    const WizardPositions p = ProvisionalPositions();
    EXPECT_EQ(p.mintPosition, 1);
    EXPECT_EQ(p.currentStep(), kStepConnection);
    EXPECT_EQ(p.stepAt(2), kStepTable);
    EXPECT_EQ(p.mintLastPosition, 2);
    EXPECT_EQ(p.mintReadyPosition, 3);
    EXPECT_EQ(p.mintFurthestPosition, 3);
}

TEST(WizardSequence, MultipleChartsEndAtTheReadyStepAndAnOldLinkIsOpenToTheEnd) {
    WizardPositions multiple = ProvisionalPositions();
    // The flags after the spreadsheet one stand for multiple charts and an existing link. A
    // multiple run cuts the workbook's 19 positions at its ready step, 15; an existing link has
    // its furthest position set to the last one instead of 1.
    LayDownSequence(multiple, true, true, false);
    EXPECT_EQ(multiple.mintLastPosition, 15);
    WizardPositions existing = ProvisionalPositions();
    LayDownSequence(existing, false, false, true);
    EXPECT_EQ(existing.mintFurthestPosition, 18);
    EXPECT_EQ(existing.mintLastPosition, 18);
}

TEST(WizardSequence, ARepeatedLayDownLeavesNoStepOfTheOtherSourceBehind) {
    WizardPositions p = ProvisionalPositions();
    // The longer sequence has to go first: a workbook fills 19 positions and a table 18, so
    // without clearing, position 19 would still hold the workbook's last step.
    LayDownSequence(p, true, false, false);
    LayDownSequence(p, false, false, false);
    EXPECT_EQ(p.stepAt(19), kStepNone);
    EXPECT_EQ(p.mintLastPosition, 18);
}

TEST(WizardSkips, TheChartTypeStepNeedsANewChartWithTwoToNineteenFields) {
    struct Case {
        const char* what;
        int fields;
        bool dataIn;
        bool multiple;
        bool applies;
    };
    // Both limits are tested from either side: 2 and 19 fields pass, 1 and 20 do not. The last two
    // rows have an allowed field count, so the flag alone is what rules the step out.
    const Case cases[] = {
        {"two fields", 2, false, false, true},       {"nineteen fields", 19, false, false, true},
        {"one field", 1, false, false, false},       {"twenty fields", 20, false, false, false},
        {"chart holds data", 2, true, false, false}, {"multiple charts", 2, false, true, false},
    };
    for (const Case& c : cases) {
        clsData link;
        chooseFields(link, c.fields);
        link.IsDataIn = c.dataIn;
        link.blnUseForMultipleMake = c.multiple;
        EXPECT_EQ(ChartTypeStepApplies(link), c.applies) << c.what;
    }
}

TEST(WizardSkips, ParetoAndSampleSizeSteps) {
    struct Case {
        const char* what;
        Integer chartType;
        Integer pareto;
        int fields;
        bool hasSampleSize;
        bool paretoStep;
        bool sampleStep;
    };
    // The Pareto question is passed over at nineteen fields, yet the sample size step still
    // applies there because a sample size is in use. For p and u charts that step applies even
    // when hasSampleSize is false, as their type calls for a sample size, and a Pareto number on a
    // u chart does not bring the Pareto question back.
    const Case cases[] = {
        {"no Pareto", -1, 0, 3, false, false, false},
        {"Pareto without sample size", -1, 3, 3, false, true, false},
        {"Pareto with sample size", -1, 3, 3, true, true, true},
        {"Pareto of nineteen fields", -1, 18, 19, true, false, true},
        {"p chart", -4, 0, 2, false, false, true},
        {"u chart with Pareto", -5, 3, 3, false, false, true},
    };
    for (const Case& c : cases) {
        clsData link;
        link.CType = c.chartType;
        link.ParetoNumber = c.pareto;
        chooseFields(link, c.fields);
        EXPECT_EQ(ParetoSampleSizeStepApplies(link), c.paretoStep) << c.what;
        EXPECT_EQ(SampleSizeStepApplies(link, c.hasSampleSize), c.sampleStep) << c.what;
        // Set after the first two checks, on the same link, so that this flag is the sole
        // difference: it must turn off both steps even in the rows where they applied.
        link.blnUseForMultipleMake = true;
        EXPECT_FALSE(ParetoSampleSizeStepApplies(link)) << c.what;
        EXPECT_FALSE(SampleSizeStepApplies(link, c.hasSampleSize)) << c.what;
    }
}

TEST(WizardSkips, TableLogNumbersAndUpdatingSteps) {
    // One link is changed step by step through this test, so the order of the lines matters; a
    // flag left set would decide the checks after it.
    clsData link;
    EXPECT_TRUE(TableStepApplies(link, false));
    link.ExDatablnStoredProcInSQLClause = true;
    EXPECT_FALSE(TableStepApplies(link, false)) << "a stored procedure names its rows itself";
    EXPECT_TRUE(TableStepApplies(link, true)) << "a workbook always chooses its sheet";
    // Cleared so that the next check depends on the user's own SQL alone; with both flags set it
    // would pass even if that one were ignored.
    link.ExDatablnStoredProcInSQLClause = false;
    link.ExDatablnTrueUserSQLDoNotChange = true;
    EXPECT_FALSE(TableStepApplies(link, false));

    link.CType = -3;
    EXPECT_TRUE(LogNumbersStepApplies(link));
    link.CType = -1;
    EXPECT_FALSE(LogNumbersStepApplies(link));

    // No last record has been set on the link yet, which is what leaves updating open. Any later
    // check of this step would need ExDataEndIndex emptied again.
    EXPECT_TRUE(UpdatingStepApplies(link));
    link.ExDataEndIndex = "40";
    EXPECT_FALSE(UpdatingStepApplies(link)) << "a link with a last record is never updated";
}

TEST(WizardSkips, TheSequenceEndsAtSymbolsOrLogNumbersWhenNoSqlStepFollows) {
    struct Case {
        const char* what;
        Long step;
        Integer chartType;
        bool spreadsheet;
        bool trueSql;
        bool ends;
    };
    // A workbook ends at symbols unless the chart is of type -3, which still has log numbers to
    // come. A table goes on from both steps, but the user's own SQL makes it end at symbols as a
    // workbook does. The comments row shows that being a workbook is not enough: the step itself
    // must be one of the two.
    const Case cases[] = {
        {"symbols, workbook", kStepSymbols, -1, true, false, true},
        {"symbols, workbook, sub-group chart", kStepSymbols, -3, true, false, false},
        {"symbols, table", kStepSymbols, -1, false, false, false},
        {"symbols, own SQL", kStepSymbols, -1, false, true, true},
        {"log numbers, workbook", kStepLogNumbers, -3, true, false, true},
        {"log numbers, table", kStepLogNumbers, -3, false, false, false},
        {"comments, workbook", kStepComments, -1, true, false, false},
    };
    for (const Case& c : cases) {
        clsData link;
        link.CType = c.chartType;
        link.ExDatablnTrueUserSQLDoNotChange = c.trueSql;
        EXPECT_EQ(SequenceEndsAt(c.step, link, c.spreadsheet), c.ends) << c.what;
    }
}

TEST(WizardMarking, EachStepMarksItsRoleInItsColour) {
    clsData link;
    link.CType = -3;
    // Chosen to differ from both 1 and the 7 passed to MarkingFor, so the expected limits show
    // which source each step takes its number from.
    link.SubGroupSampeSize = 5;
    struct Case {
        Long step;
        Integer colour;
        Integer most;
        Integer legend;
        const char* caption;
        bool byFields;
    };
    // Data fields take their limit from the argument, 7; question marks, comments and log numbers
    // take theirs from the sub-group size, 5; symbols stay at 1 even on this chart. byFields is
    // false for headings and the first and last index, which are records and not fields. Updating
    // marks nothing, with colour and limit 0, but still has a legend entry and caption.
    const Case cases[] = {
        {kStepIndex, 13, 1, 0, "", true},           {kStepHeadings, 13, 1, 0, "", false},
        {kStepDataFields, 14, 7, 2, "", true},      {kStepSampleSize, 14, 1, 2, "", true},
        {kStepLabels, 10, 1, 1, "", true},          {kStepFirstIndex, 12, 1, 3, "Start", false},
        {kStepLastIndex, 12, 1, 3, "End", false},   {kStepQuestionMarks, 11, 5, 4, "", true},
        {kStepComments, 11, 5, 4, "", true},        {kStepSymbols, 11, 1, 4, "", true},
        {kStepLogNumbers, 11, 5, 4, "", true},      {kStepFilter, 11, 1, 4, "", true},
        {kStepUpdating, 0, 0, 3, "Updating", true},
    };
    for (const Case& c : cases) {
        const MarkingParameters m = MarkingFor(c.step, link, 7);
        EXPECT_EQ(m.colour, c.colour) << c.step;
        EXPECT_EQ(m.maxMarks, c.most) << c.step;
        EXPECT_EQ(m.legendEntry, c.legend) << c.step;
        EXPECT_EQ(m.legendCaption, c.caption) << c.step;
        EXPECT_EQ(m.byFields, c.byFields) << c.step;
    }
    // The sub-group size is still 5 after this change, so the limit of 1 for question marks comes
    // from the chart type. Log numbers keep 5 because their limit does not look at the type;
    // LogNumbersStepApplies already keeps that step away from single measurements.
    link.CType = -1;
    EXPECT_EQ(MarkingFor(kStepQuestionMarks, link, 1).maxMarks, 1) << "one question-mark field per point";
    EXPECT_EQ(MarkingFor(kStepLogNumbers, link, 1).maxMarks, 5);
    EXPECT_FALSE(MarkingFor(kStepReady, link, 1).marks);
}

}  // namespace
}  // namespace vg::tapline
