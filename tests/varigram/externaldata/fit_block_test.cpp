// Fitting fetched rows into the chart: values by chart kind, blank points, question marks,
// labels, moving along or filling when the rows do not fit, and one undo step per fit.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/varigram/externaldata/external_data_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

using testing::BlockOf;
using testing::NumbersFrom;

// Hands small blocks of rows to FitExternalDataBlock and then reads the working chart, the undo
// history and the message boxes. A block holds one column for each field named in the link, in a
// fixed order: labels first, then the data fields, then question marks or comments. A test that
// names a further field must therefore add its column at the right place. In the flags checked
// here 0 is a blank point, -1 a plain value and 1 a value with a question mark. The second fixture
// swaps in a chart filled to its capacity, to test rows that do not fit.
class FitBlockTest : public testing::ExternalDataTest {
protected:
    void SetUp() override {
        ExternalDataTest::SetUp();
        // This replaces the whole working chart, so the link has to be set after it. Four values
        // give a last index (TNVal) of 3.
        workingChart() = testing::makeChart(chart_type::kRun, {1, 2, 3, 4});
        WorkingChart& c = workingChart();
        c.ExDataFileType = 4;
        c.ExDataChartFields.at(0) = "Val";
    }
    // The order of arguments differs from the function called: here ask comes before offset, there
    // offset comes first.
    static ExternalDataOutcome fit(const ValueArray& block, Integer start, bool ask = false, Integer offset = 0) {
        return FitExternalDataBlock(block, start, offset, ask, 0, true);
    }
};

TEST_F(FitBlockTest, CellsBecomeValuesOrBlankPointsByTheLinksRules) {
    // A number at the start of a text counts and what follows is dropped, so "12.5 kg" gives 12.5.
    // A zero is blank only when zeroIsX is set, and a percentage link multiplies by 100, so 0.25
    // becomes 25.
    struct Case {
        Value cell;
        Integer zeroIsX, percentage;
        Integer flag;
        Single value;  // when present
    };
    for (const Case& k : {
             Case{Value("12.5 kg"), 0, 0, -1, 12.5f},
             Case{Value("1 234"), 0, 0, 0, 0},  // a blank inside a number: no number
             Case{Value("kg"), 0, 0, 0, 0},
             Case{Value::Null(), 0, 0, 0, 0},
             Case{Value(""), 0, 0, 0, 0},
             Case{Value(0.0), 1, 0, 0, 0},
             Case{Value(0.0), 0, 0, -1, 0},
             Case{Value(0.25), 0, -1, -1, 25},
             Case{Value("-3.5"), 0, 0, -1, -3.5f},
         }) {
        WorkingChart& c = workingChart();
        c.ExDataZeroIsX = k.zeroIsX;
        c.ExDataIsPercentage = k.percentage;
        // The flag is cleared before each case, so a -1 found afterwards must come from this fit
        // and not from an earlier one.
        c.XDataI.at(1) = 0;
        ASSERT_EQ(fit(BlockOf({{k.cell}}), 1), ExternalDataOutcome::fitted);
        EXPECT_EQ(c.XDataI.at(1), k.flag) << k.cell.toText();
        if (k.flag != 0) EXPECT_FLOAT_EQ(c.XData.at(1), k.value) << k.cell.toText();
        EXPECT_EQ(c.TNVal, 3) << "rows inside a chart with data keep its size";
    }
}

TEST_F(FitBlockTest, QuestionCellsMarkOnlyPresentValues) {
    WorkingChart& c = workingChart();
    c.ExDataQuestionFields.at(0) = "Q";
    // N, no (in any surrounding blanks), zero, false and null leave the value plain, while other
    // entries such as "?" or "checked" mark it. A missing value stays blank even with a "?" beside
    // it.
    struct Case {
        Value value, question;
        Integer flag;
    };
    for (const Case& k :
         {Case{Value(5.0), Value("N"), -1}, Case{Value(5.0), Value(" no "), -1}, Case{Value(5.0), Value(0.0), -1},
          Case{Value(5.0), Value(false), -1}, Case{Value(5.0), Value::Null(), -1}, Case{Value(5.0), Value("?"), 1},
          Case{Value(5.0), Value("checked"), 1}, Case{Value::Null(), Value("?"), 0}}) {
        fit(BlockOf({{k.value}, {k.question}}), 0);
        EXPECT_EQ(c.XDataI.at(0), k.flag) << k.question.toText();
    }
}

TEST_F(FitBlockTest, LabelsFollowTheFilterAndTheLastIndexCountsRecords) {
    WorkingChart& c = workingChart();
    c.ExDataLabelField = "L";
    // The filter works by position: X keeps a character and a blank drops it. AB12CD becomes ABCD;
    // LONGLABEL12 keeps LO, loses NG, keeps LA and ends there.
    c.ExDataLabelFilter = "XX  XX";
    c.HAxlD.at(1) = "definition";
    // Two rows from position 2 end at position 3. The offset of 10 records already read plus these
    // 2 gives the last index "12".
    fit(BlockOf({{Value("AB12CD"), Value("LONGLABEL12")}, {Value(1.0), Value(2.0)}}), 2, false, 10);
    EXPECT_EQ(c.HAxL.at(2), "ABCD");
    EXPECT_EQ(c.HAxL.at(3), "LOLA") << "characters past the pattern are dropped";
    EXPECT_EQ(c.HAxLT, 5);
    // New labels clear the definition stored for the old ones, also for a point outside the fitted
    // rows.
    EXPECT_EQ(c.HAxlD.at(1), "");
    EXPECT_EQ(c.HAxlV, 0);
    EXPECT_EQ(c.ExDataLastIndex, "12");
    EXPECT_EQ(c.ExDataLastHAxLPosition, 3);
    c.ExDataLabelFilter.clear();
    // Without a filter the label keeps its 9 characters; the filtered labels above had 4, which
    // left HAxlV at 0.
    fit(BlockOf({{Value("LONGLABEL")}, {Value(1.0)}}), 0);
    EXPECT_NE(c.HAxlV, 0) << "a label longer than 4 characters turns the labels upright";
}

TEST_F(FitBlockTest, PointZerosCommentKeepsTheChartsDrawingOption) {
    WorkingChart& c = workingChart();
    c.ExDataCommentsFields.at(0) = "C";
    // Point 0's comment also carries a drawing option. The fit keeps that line and puts the
    // fetched comment on the next one.
    c.Comments.at(0) = "LineType=Bars";
    fit(BlockOf({{Value(1.0), Value(2.0)}, {Value("first"), Value("second")}}), 0);
    EXPECT_EQ(c.Comments.at(0), "LineType=Bars\r\nfirst");
    EXPECT_EQ(c.Comments.at(1), "second");
    fit(BlockOf({{Value(1.0)}, {Value("again")}}), 0);
    EXPECT_EQ(c.Comments.at(0), "LineType=Bars\r\nagain") << "a new comment replaces the old, not the option";
}

TEST_F(FitBlockTest, AnEmptyChartTakesTheSizeOfTheRowsAndOneUndoStep) {
    WorkingChart& c = workingChart();
    // With its flags at 0 the chart counts as empty, although it still has four points. Its size
    // then follows the rows: 12 rows from position 0 give a last index of 11.
    for (Long i = 0; i <= c.TNVal; ++i) c.XDataI.at(i) = 0;
    fit(BlockOf({NumbersFrom(1, 12)}), 0);
    EXPECT_EQ(c.TNVal, 11);
    EXPECT_FLOAT_EQ(c.XData.at(11), 12);
    // Growing the chart and filling it share one step.
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Updating External Data"});
}

TEST_F(FitBlockTest, PointsAndProportionsTakeTwoFieldsAndBlankOnlyWhenBothAreZero) {
    workingChart() = testing::makeChart(chart_type::kP, {1, 2, 3});
    WorkingChart& c = workingChart();
    c.ExDataFileType = 4;
    c.ExDataChartFields.at(0) = "Bad";
    c.ExDataChartFields.at(1) = "Tested";
    c.ExDataZeroIsX = -1;
    // The rows pair up as 2 of 50, 0 of 40, 0 of 0, and a text beside 9. The first field goes to
    // XData and the second to RData. With ExDataZeroIsX set, a zero in one field alone does not
    // blank the point.
    fit(BlockOf({{Value(2.0), Value(0.0), Value(0.0), Value("x")}, {Value(50.0), Value(40.0), Value(0.0), Value(9.0)}}),
        0);
    EXPECT_EQ(c.XDataI.at(0), -1);
    EXPECT_FLOAT_EQ(c.RData.at(0), 50);
    EXPECT_EQ(c.PGVI.at(0), -1);
    EXPECT_EQ(c.XDataI.at(1), -1) << "0 of 40 is a value";
    EXPECT_EQ(c.XDataI.at(2), 0) << "0 of 0 is blank";
    EXPECT_EQ(c.PGVI.at(2), 0);
    EXPECT_EQ(c.XDataI.at(3), 0) << "one field without a number blanks both";
    EXPECT_EQ(c.RDataI.at(3), 0);
}

TEST_F(FitBlockTest, AChartThatCannotTakeTheRowsIsRolledBackAndSaysSo) {
    WorkingChart& c = workingChart();
    c.blnDataLocked = true;  // the chart cannot grow
    c.ExDataLastIndex = "4";
    // Six rows from position 2 would reach index 7, but the chart ends at 3 and cannot grow.
    const ExternalDataOutcome outcome = fit(BlockOf({NumbersFrom(50, 6)}), 2);
    EXPECT_EQ(outcome, ExternalDataOutcome::notResized);
    EXPECT_EQ(c.TNVal, 3);
    // Point 2 would hold 50 if the fit had started writing and not been undone.
    EXPECT_FLOAT_EQ(c.XData.at(2), 3) << "nothing of the rows is kept";
    EXPECT_EQ(c.ExDataLastIndex, "4");
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"error in GetExternalData, changenumdata"});
    EXPECT_NE(ExternalDataErrorCode(outcome), 0);
    EXPECT_NE(ExternalDataErrorCode(outcome), 3021) << "not taken for the end of the data";
}

// A Pareto chart of 10 categories holds 450 points; 100 rows from position 400 do not fit.
class ParetoCapacityTest : public FitBlockTest {
protected:
    // ParetoNumber is set before ResizeChartArrays so that the arrays get room for the ten
    // categories. The chart is built as a local copy and becomes the working chart only when
    // complete.
    void SetUp() override {
        FitBlockTest::SetUp();
        WorkingChart c = testing::makeChart(chart_type::kRun, std::vector<Single>(450, 1.0f));
        c.ParetoNumber = 10;
        ResizeChartArrays(c);
        c.ExDataFileType = 4;
        // Each point holds its own index, so a value found elsewhere afterwards tells how far it
        // was moved.
        for (Long p = 0; p < 450; ++p) c.XData.at(p) = static_cast<Single>(p);
        // The categories' fields start at index 1, not 0.
        for (Integer k = 1; k <= 10; ++k) c.ExDataChartFields.at(k) = "K" + std::to_string(k);
        workingChart() = c;
    }
    // 100 rows: category 1 holds 1000 + the row, the others 0.
    static ValueArray rows() {
        std::vector<std::vector<Value>> columns{NumbersFrom(1000, 100)};
        for (int k = 2; k <= 10; ++k) columns.emplace_back(std::vector<Value>(100, Value(0.0)));
        return BlockOf(columns);
    }
};

TEST_F(ParetoCapacityTest, MovingAlongFillingOnlyOrCancellingAtTheLargeDataSetQuestion) {
    struct Case {
        int answer;
        ExternalDataOutcome outcome;
        Single at349, at449;  // XData of points 349 and 449 afterwards
        Integer lastPosition;
    };
    // Rows from 400 would end at 499, 50 past the last index 449. Yes moves the data along by 50:
    // point 349 takes the old 399, the rows start at 350 and the last, 1099, lands at 449. No
    // keeps the old points, so row 49 with 1049 is the last to fit. Cancel leaves the values and
    // the last position untouched.
    for (const Case& k : {
             Case{kAnswerYes, ExternalDataOutcome::fitted, 399, 1099, 449},  // moved along by 50
             Case{kAnswerNo, ExternalDataOutcome::fitted, 349, 1049, 449},   // the first 50 rows
             Case{kAnswerCancel, ExternalDataOutcome::largeDataSetCancelled, 349, 449, 0},
         }) {
        // An answer changes the chart, so each pass builds it afresh and tears it down at the end
        // of the loop.
        SetUp();
        windows.boxes.clear();
        windows.answers = {k.answer};
        const ExternalDataOutcome outcome = fit(rows(), 400, true);
        const WorkingChart& c = workingChart();
        EXPECT_EQ(outcome, k.outcome) << k.answer;
        EXPECT_FLOAT_EQ(c.XData.at(349), k.at349) << k.answer;
        EXPECT_FLOAT_EQ(c.XData.at(449), k.at449) << k.answer;
        EXPECT_EQ(c.ExDataLastHAxLPosition, k.lastPosition) << k.answer;
        EXPECT_EQ(c.TNVal, 449);
        ASSERT_EQ(windows.boxes.size(), 1u) << ::testing::PrintToString(windows.prompts());
        EXPECT_EQ(windows.boxes[0].title, "Large Data Set");
        TearDown();
    }
}

TEST_F(ParetoCapacityTest, AnUpdateMovesAlongWithoutAsking) {
    // With ask set to false the outcome is that of Yes above: the newest row ends at the last
    // point.
    EXPECT_EQ(fit(rows(), 400, false), ExternalDataOutcome::fitted);
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_FLOAT_EQ(workingChart().XData.at(449), 1099);
}

}  // namespace
}  // namespace vg
