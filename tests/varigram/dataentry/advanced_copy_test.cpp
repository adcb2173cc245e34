// Advanced copy, cut and delete: the header keywords and cells of every part, the range, the
// graph texts within a point, and what the delete leaves.
#include "varigram/dataentry/advanced_copy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/dataentry/split_table.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

// One unit per character: "XXXXXXXXXX" is ten wide.
double charWidth(const std::string& text) { return double(text.size()); }

// Value-initialising the array leaves every part unticked, so a test names only the parts it
// wants. A part's enum value is its index in the array, and naming a part twice makes no
// difference.
AdvancedParts only(std::initializer_list<AdvancedPart> chosen) {
    AdvancedParts parts{};
    for (const AdvancedPart p : chosen) parts[std::size_t(p)] = true;
    return parts;
}

class AdvancedCopyTest : public testing::DataEntryTest {
protected:
    // Takes points counted from 0 and calls AdvancedCopyText directly. AdvancedCopyCutDelete is
    // instead given grid rows counted from 1, so its row 2 is point 1 here. The chart is looked up
    // at the call, so a test has to set it up first.
    static std::string copy(std::initializer_list<AdvancedPart> parts, Long first, Long last) {
        return AdvancedCopyText(workingChart(), only(parts), first, last, charWidth);
    }
};

TEST_F(AdvancedCopyTest, LabelsAndDataOfARunChart) {
    WorkingChart& c = useChart(chart_type::kRun, {5, 7, 9});
    // XDataI holds the state of a value: -1 is a plain value, 1 a value shown with a leading "?",
    // and 0 an empty cell. Point 1 therefore copies as "?7", and point 2 as an empty cell although
    // 9 is still in XData.
    c.XDataI[1] = 1;
    c.XDataI[2] = 0;
    EXPECT_EQ(copy({AdvancedPart::labels, AdvancedPart::data}, 0, 2), "Labels\tData\r\nL1\t5\r\nL2\t?7\r\nL3\t\r\n");
    EXPECT_EQ(copy({AdvancedPart::data}, 2, 1), "Data\r\n?7\r\n\r\n") << "a range from the bottom up";
}

struct PartCase {
    const char* name;
    Integer type;
    AdvancedPart part;
    const char* expected;
};

class AdvancedParts_ : public AdvancedCopyTest, public ::testing::WithParamInterface<PartCase> {
protected:
    // A chart of each type with something in every part for points 0 and 1.
    static void fill(Integer type) {
        // A sub-group chart takes the index of its last sub-group as the third argument, so six
        // values with 1 make two sub-groups of three.
        WorkingChart& c = type == kSubGroupChartType                         ? useChart(type, {1, 2, 3, 4, 5, 6}, 1)
                          : type == chart_type::kP || type == chart_type::kU ? usePuChart(type, {20, 30}, {4, 6})
                                                                             : useChart(type, {1.5f, 2.5f});
        c.Comments[0] = "first";
        c.Comments[1] = "second";
        c.Symbol[0] = 2;
        c.Symbol[1] = 65;
        c.PointColour[1] = 255;
        // A range belongs to a pair of neighbouring points, so RData[0] is copied in the row of
        // point 1, and the row of point 0 has an empty cell in the second column.
        if (type == chart_type::kSingleMeasurements) {
            c.RData[0] = 0.5f;  // the moving range of the first pair
            c.RDataI[0] = -1;
        }
        // Each sub-group has its mean and range side by side in RData, at 2*i and 2*i+1, while
        // RDataI has one flag per sub-group. The first pair, 0.5 and 0, is deliberately not the
        // mean and range of 1, 2, 3, so the test shows that the stored figures are copied and not
        // worked out afresh.
        if (type == kSubGroupChartType) {
            c.RData[0] = 0.5f;
            c.RData[1] = 0;
            c.RDataI[0] = -1;
            c.RData[2] = 2;
            c.RData[3] = 2;
            c.RDataI[1] = -1;
            // Log numbers go by value, not by sub-group: index 3 is the first value of the second
            // sub-group, so "B7" opens the second row.
            c.LogNos[3] = "B7";
        }
        // The plotted values of the P chart come from here. The run chart gets the same numbers
        // but still copies 1.5 and 2.5, because its plotted values are its data.
        c.GV[0] = 0.2f;
        c.GV[1] = 0.2f;
        // Two segments: the second starts at point 1, and the closing entry one past GVMax marks
        // its end. Marked as a run with a trend, it copies as "Run(Trend)" in the row of point 1.
        c.SplitP = 2;
        c.Split[1] = 1;
        c.Split[2] = c.GVMax + 1;
        c.SplitRun[1] = kTrue;
        SetSegmentTrend(c, 1, true);
        c.NumGraphText = 1;
        c.GraphText[1] = "hi";
        // Positions from 1 up to 2 belong to point 1, so 1.2 puts the text in the second row.
        c.GTextX[1] = 1.2f;
        c.ToLineX[1] = -1;  // no pointer line
        c.GTextGType[1] = 0;
    }
};

TEST_P(AdvancedParts_, EachPartHasItsHeaderAndCells) {
    fill(GetParam().type);
    EXPECT_EQ(copy({GetParam().part}, 0, 1), GetParam().expected);
}

// Some cells follow from how a part is stored. P and U charts share their arrays but not their
// headers. Comments go by value, so both comments of a sub-group chart land in the first row.
// Symbol 2 has a name with a leading "~", while 65 is a character code and copies as "A". A part
// that gives no column still leaves the header line and one line per point, hence three bare line
// ends.
INSTANTIATE_TEST_SUITE_P(
    Parts, AdvancedParts_,
    ::testing::Values(
        PartCase{"RunData", chart_type::kRun, AdvancedPart::data, "Data\r\n1.5\r\n2.5\r\n"},
        PartCase{"PData", chart_type::kP, AdvancedPart::data, "pDataSampleSize\tpDataDefectives\r\n20\t4\r\n30\t6\r\n"},
        PartCase{"UData", chart_type::kU, AdvancedPart::data,
                 "uDataDefects\tuDataIntervalLength\r\n20\t4\r\n30\t6\r\n"},
        PartCase{"SubgroupData", kSubGroupChartType, AdvancedPart::data,
                 "SubgroupData1\tSubgroupData2\tSubgroupData3\r\n1\t2\t3\r\n4\t5\t6\r\n"},
        PartCase{"RunPlotted", chart_type::kRun, AdvancedPart::plottedValues, "Plotted Values\r\n1.5\r\n2.5\r\n"},
        PartCase{"PPlotted", chart_type::kP, AdvancedPart::plottedValues, "Plotted Values\r\n0.2\r\n0.2\r\n"},
        PartCase{"SinglePlotted", chart_type::kSingleMeasurements, AdvancedPart::plottedValues,
                 "Plotted Values Measurements Chart\tPlotted Values Moving Range Chart\r\n1.5\t\r\n2.5\t0.5\r\n"},
        PartCase{"SubgroupPlotted", kSubGroupChartType, AdvancedPart::plottedValues,
                 "Plotted Values Mean Chart\tPlotted Values Range Chart\r\n0.5\t0\r\n2\t2\r\n"},
        PartCase{"RunComments", chart_type::kRun, AdvancedPart::comments, "Comments\r\nfirst\r\nsecond\r\n"},
        PartCase{"SubgroupComments", kSubGroupChartType, AdvancedPart::comments,
                 "Comments1\tComments2\tComments3\r\nfirst\tsecond\t\r\n\t\t\r\n"},
        PartCase{"Symbols", chart_type::kRun, AdvancedPart::symbols, "Symbols\r\n~Filled Box\r\nA\r\n"},
        PartCase{"SubgroupLogNumbers", kSubGroupChartType, AdvancedPart::logNumbers,
                 "Log Numbers1\tLog Numbers2\tLog Numbers3\r\n\t\t\r\nB7\t\t\r\n"},
        PartCase{"RunLogNumbersGiveNoColumn", chart_type::kRun, AdvancedPart::logNumbers, "\r\n\r\n\r\n"},
        PartCase{"Colours", chart_type::kRun, AdvancedPart::colours, "Colours\r\n-1\r\n255\r\n"},
        PartCase{"GraphText", chart_type::kRun, AdvancedPart::graphTexts, "Graph Text\r\n\r\nhi\r\n"},
        PartCase{"Splits", chart_type::kRun, AdvancedPart::splits, "Splits\r\nSplit\r\nRun(Trend)\r\n"}),
    [](const ::testing::TestParamInfo<PartCase>& row) { return std::string(row.param.name); });

TEST_F(AdvancedCopyTest, ParetoDataHasACountPerCategoryAndTheSampleSize) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 1});
    c.ParetoNumber = 2;
    ResizeChartArrays(c);
    c.ParetoNames[1] = "Scratch";
    c.ParetoNames[2] = "Dent";
    // The counts start at index 500 and run point by point, one per category: 500 and 501 are the
    // 3 and 4 of point 0, 502 and 503 the 5 and 6 of point 1. The sample sizes are in XDataI from
    // 500, one per point, and the "?" before 12 comes from the ordinary flag XDataI[1]. Category
    // names count from 1.
    c.XData[500] = 3;
    c.XData[501] = 4;
    c.XData[502] = 5;
    c.XData[503] = 6;
    c.XDataI[500] = 10;
    c.XDataI[501] = 12;
    c.XDataI[1] = 1;
    EXPECT_EQ(copy({AdvancedPart::data}, 0, 1),
              "ParetoData1:Scratch\tParetoData2:Dent\tParetoDataSampleSize\r\n3\t4\t10\r\n5\t6\t?12\r\n");
}

TEST_F(AdvancedCopyTest, AGraphTextIsCopiedOnceInTheFirstPointItFallsWithin) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3, 4, 5});
    c.NumGraphText = 2;
    c.GraphText[1] = "a long text";  // 11 letters over ten-"X" units: from 0.5 to 1.6
    c.GTextX[1] = 0.5f;
    c.ToLineX[1] = -1;
    c.GraphText[2] = "b";
    c.GTextX[2] = 4.2f;
    // The pointer line widens the span of the text. It stands at 4.2, but with the line it reaches
    // back to 2.5, so the first point it falls within is 2 and the rows of points 3 and 4 stay
    // empty.
    c.ToLineX[2] = 2.5f;  // its line ends at point 2
    EXPECT_EQ(copy({AdvancedPart::graphTexts}, 0, 4), "Graph Text\r\na long text\r\n\r\nb\r\n\r\n\r\n");
}

TEST_F(AdvancedCopyTest, CutCopiesThenDeletesUnderOneStep) {
    WorkingChart& c = useChart(chart_type::kRun, {5, 7, 9});
    // Type 5 means the labels are the user's own, which a delete may clear. The generated labels
    // of type 1 survive one, as a later test shows.
    c.HAxLT = 5;
    c.Symbol[1] = 3;
    c.PointColour[1] = 99;
    c.Comments[1] = "note";
    // The action is matched without regard to case or surrounding blanks. Rows 2 to 3 of the
    // selection are points 1 and 2.
    const std::optional<std::string> text =
        AdvancedCopyCutDelete(" Cut ",
                              only({AdvancedPart::labels, AdvancedPart::data, AdvancedPart::comments,
                                    AdvancedPart::symbols, AdvancedPart::colours}),
                              {2, 1, 3, 1}, charWidth);
    ASSERT_TRUE(text);
    // The text still holds the 7, the note and the colour 99, so it has to be built before the
    // delete clears them. Point 2 shows the unset values: symbol -1 copies as "~Empty Box" and
    // colour -1 as it is.
    EXPECT_EQ(
        *text,
        "Labels\tData\tComments\tSymbols\tColours\r\nL2\t7\tnote\t~Empty Circle\t99\r\nL3\t9\t\t~Empty Box\t-1\r\n");
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Advanced Cut"});
    EXPECT_EQ(c.XDataI[1], 0);
    EXPECT_EQ(c.XDataI[2], 0);
    EXPECT_EQ(c.XDataI[0], -1);
    EXPECT_EQ(c.HAxL[1], "");
    EXPECT_EQ(c.Comments[1], "");
    EXPECT_EQ(c.Symbol[1], -1);
    EXPECT_EQ(c.PointColour[1], -1);
    EXPECT_EQ(windows.setups, std::vector<bool>{true});
}

TEST_F(AdvancedCopyTest, ACopyChangesNothingAndKeepsTheRedoHistory) {
    WorkingChart& c = useChart(chart_type::kRun, {5, 7});
    // A delete that is then undone leaves a step to redo. Recording any new undo step would drop
    // it, which is what the copy must not do.
    AdvancedCopyCutDelete("delete", only({AdvancedPart::data}), {1, 1, 1, 1}, charWidth);
    UndoActions(1);
    ASSERT_TRUE(CanRedo());
    const WorkingChart before = c;
    EXPECT_TRUE(AdvancedCopyCutDelete("copy", only({AdvancedPart::data}), {1, 1, 2, 1}, charWidth));
    EXPECT_TRUE(CanRedo()) << "a plain copy records no undo step";
    EXPECT_TRUE(workingChart() == before);
}

TEST_F(AdvancedCopyTest, DeleteLeavesGeneratedLabelsAndRemovesGraphTextsAndSplits) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3, 4, 5});
    c.HAxLT = 1;
    c.NumGraphText = 2;
    c.GraphText[1] = "gone";
    c.GTextX[1] = 3.1f;
    c.ToLineX[1] = -1;
    c.GraphText[2] = "kept";
    c.GTextX[2] = 0.1f;
    c.ToLineX[2] = -1;
    // Rows 4 to 5 are points 3 and 4, so the delete takes in the segment starting at 3 and the
    // text at 3.1, while the segment at 0 and the text at 0.1 lie outside.
    testing::setSplits(c, {0, 3});
    c.SplitRun[1] = kTrue;
    // The first two letters are enough to name the action.
    AdvancedCopyCutDelete("de", only({AdvancedPart::labels, AdvancedPart::graphTexts, AdvancedPart::splits}),
                          {4, 1, 5, 1}, charWidth);
    EXPECT_EQ(c.HAxL[3], "L4");
    EXPECT_EQ(c.NumGraphText, 1);
    // The remaining text moves down from slot 2 to slot 1, so the texts stay numbered from 1
    // without gaps.
    EXPECT_EQ(c.GraphText[1], "kept");
    EXPECT_EQ(c.SplitP, 1) << "the run segment at point 3 is removed";
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Advanced Delete"});
}

TEST_F(AdvancedCopyTest, ALockedChartIsCopiedButNeitherCutNorDeleted) {
    WorkingChart& c = useChart(chart_type::kRun, {5, 7});
    c.HAxLT = 5;
    c.Comments[0] = "note";
    c.blnDataLocked = true;
    const WorkingChart before = c;
    const AdvancedParts parts = only({AdvancedPart::labels, AdvancedPart::data, AdvancedPart::comments});
    // The lock refuses the whole action, and a refused cut gives back no text either, so a caller
    // has nothing to put on the clipboard.
    EXPECT_FALSE(AdvancedCopyCutDelete("cut", parts, {1, 1, 2, 1}, charWidth));
    EXPECT_FALSE(AdvancedCopyCutDelete("delete", parts, {1, 1, 2, 1}, charWidth));
    EXPECT_TRUE(workingChart() == before) << "labels and comments are kept as well as the values";
    EXPECT_TRUE(undoSteps().empty());
    EXPECT_EQ(AdvancedCopyCutDelete("copy", parts, {1, 1, 1, 1}, charWidth),
              std::optional<std::string>("Labels\tData\tComments\r\nL1\t5\tnote\r\n"));
}

TEST_F(AdvancedCopyTest, TheTicksAreKeptInTheSettingsAndLogNumbersOnlyForSubGroupCharts) {
    // Settings held in memory replace the user's own for this test and start out empty. The checks
    // below are all EXPECTs, which carry on after a failure, so the last line is reached and puts
    // the previous settings back.
    const auto previous = installUserSettings(std::make_shared<MemoryUserSettings>());
    EXPECT_EQ(ReadAdvancedCopyTicks(true), only({AdvancedPart::labels, AdvancedPart::data})) << "first use";

    SaveAdvancedCopyTicks(only({AdvancedPart::comments, AdvancedPart::logNumbers}), true);
    EXPECT_EQ(GetSetting("Varigram", "AdvancedCopySettings", "label", ""), " 0");
    EXPECT_EQ(GetSetting("Varigram", "AdvancedCopySettings", "comment", ""), " 1");
    EXPECT_EQ(GetSetting("Varigram", "AdvancedCopySettings", "log", ""), " 1");
    EXPECT_EQ(ReadAdvancedCopyTicks(true), only({AdvancedPart::comments, AdvancedPart::logNumbers}));

    // Any other chart neither reads nor writes the log numbers' tick.
    EXPECT_EQ(ReadAdvancedCopyTicks(false), only({AdvancedPart::comments}));
    SaveAdvancedCopyTicks(only({AdvancedPart::splits}), false);
    EXPECT_EQ(GetSetting("Varigram", "AdvancedCopySettings", "log", ""), " 1");
    EXPECT_EQ(GetSetting("Varigram", "AdvancedCopySettings", "split", ""), " 1");

    // A stored value that is no flag leaves its box unticked.
    SaveSetting("Varigram", "AdvancedCopySettings", "split", "maybe");
    SaveSetting("Varigram", "AdvancedCopySettings", "text", "True");
    // The comments' tick is gone because the save for splits wrote every part but the log numbers,
    // ticked or not. "True" is read as a tick just as " 1" is.
    EXPECT_EQ(ReadAdvancedCopyTicks(false), only({AdvancedPart::graphTexts}));
    installUserSettings(previous);
}

TEST_F(AdvancedCopyTest, AnUnknownActionIsReported) {
    useChart(chart_type::kRun, {1, 2});
    EXPECT_FALSE(AdvancedCopyCutDelete("paste", only({AdvancedPart::data}), {1, 1, 1, 1}, charWidth));
    // The message quotes only the two letters that were compared. "cancel" also gives no text but
    // is a known action, so the number of boxes stays at one.
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Incorrect parameter pa\r\nPlease contact SELVO Kelmor."});
    EXPECT_FALSE(AdvancedCopyCutDelete("cancel", only({AdvancedPart::data}), {1, 1, 1, 1}, charWidth));
    EXPECT_EQ(windows.boxes.size(), 1u);
}

}  // namespace
}  // namespace vg
