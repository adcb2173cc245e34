// The step checks that need no window: the after-part of a stored clause, the data fields a
// chart with data takes, the chart-type choice and the chart type guessed from the fields.
#include "tapline/wizard/logic/step_checks.h"

#include <gtest/gtest.h>

#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

// The FROM that counts is the one outside quotes, brackets and parentheses, standing as a word of
// its own: neither "Fromage" nor the FROM of a sub-select cuts the clause. Line breaks and tabs
// separate words as blanks do. The closing semicolon is dropped, but the one inside ';' is text
// and stays.
TEST(SqlAfterPart, IsTheTextAfterTheTableOfTheOuterFrom) {
    const std::pair<const char*, const char*> cases[] = {
        {"select [T].[A] from [T] where [B]>1 order by [A];", "where [B]>1 order by [A]"},
        // A field whose name holds "from" does not cut the clause.
        {"select [T].[DateFrom] from [T] where [DateFrom]>1;", "where [DateFrom]>1"},
        {"SELECT \"from\", 'x from y' AS z FROM \"Orders\" ORDER BY 1;", "ORDER BY 1"},
        {"select (select max(a) from u) as m from T where m > 2", "where m > 2"},
        {"select Fromage from Cheese order by Fromage", "order by Fromage"},
        {"select a\r\nFROM\t[My Table]\r\nwhere b = ';' ;", "where b = ';'"},
        // The table's name is the last word: nothing after it.
        {"select [T].[A] from [T];", ""},
        {"select a from T", ""},
        {"select a from T;", ""},
        {"select 1", ""},
        {"", ""},
    };
    for (const auto& [sql, after] : cases) EXPECT_EQ(SqlAfterPartOfClause(sql), after) << sql;
}

class StepChecksTest : public testing::TaplineTest {};

// The number wanted depends on type and Pareto count. Type -4 with a Pareto count of 4 needs 4 + 1
// = 5 fields, the extra one for the sample size; type -1 with 3 takes 3 or 4, since there the
// sample size is optional. Type -3 needs its sub-group size, here 7. Without Pareto, type -5 needs
// 2 and types -7 and -1 need 1.
TEST_F(StepChecksTest, AChartWithDataTakesTheFieldsItsTypeAndParetoNeed) {
    struct Case {
        Integer cType, pareto, subGroup, marked;
        const char* problem;
    };
    const Case cases[] = {
        {-4, 4, 0, 5, ""},
        {-4, 4, 0, 3, "Please select 5 fields to match the data in the current chart."},
        {-4, 4, 0, 6, "Please select 5 fields to match the data in the current chart."},
        {-1, 3, 0, 3, ""},
        {-1, 3, 0, 4, ""},
        {-1, 3, 0, 5, "Please select either 3 or 4 fields to match the data in the current chart."},
        {-5, 0, 0, 2, ""},
        {-5, 0, 0, 1, "Please select 2 fields to match the data in the current chart."},
        {-3, 0, 7, 7, ""},
        {-3, 0, 7, 6, "Please select 7 fields to match the data in the current chart."},
        {-7, 0, 0, 2, "Please select 1 fields to match the data in the current chart."},
        {-1, 0, 0, 0, "Please select 1 fields to match the data in the current chart."},
    };
    for (const Case& c : cases) {
        clsData link;
        link.IsDataIn = true;
        link.CType = c.cType;
        link.ParetoNumber = c.pareto;
        link.SubGroupSampeSize = c.subGroup;
        EXPECT_EQ(DataFieldCountProblem(link, c.marked), c.problem) << c.cType << " " << c.pareto << " " << c.marked;
    }
    // IsDataIn is not set here, so there is no chart to match and nine fields pass for a type that
    // would otherwise be held to a number.
    clsData empty;
    empty.CType = -4;
    EXPECT_EQ(DataFieldCountProblem(empty, 9), "");
}

// Twenty fields suggest a sub-group chart, -3, with the number of fields as the sub-group size;
// one field suggests -1. From 2 to 19 the type is -5, which is also what the link starts with. In
// a run of several charts the five fields make charts of their own, so the type is -1 whatever
// their number.
TEST_F(StepChecksTest, TheDataFieldsSuggestTheChartType) {
    struct Case {
        int fields;
        bool multiple;
        Integer cType, subGroup;
    };
    const Case cases[] = {
        {20, false, -3, 20}, {1, false, -1, 0}, {2, false, -5, 0}, {19, false, -5, 0}, {5, true, -1, 0}};
    for (const Case& c : cases) {
        clsData link;
        link.CType = -5;
        link.blnUseForMultipleMake = c.multiple;
        for (int i = 0; i < c.fields; ++i) link.ExDataChartFields[i] = "F" + std::to_string(i);
        GuessChartTypeFromDataFields(link, static_cast<Integer>(c.fields));
        EXPECT_EQ(link.CType, c.cType) << c.fields;
        EXPECT_EQ(link.SubGroupSampeSize, c.subGroup) << c.fields;
    }
}

// The chart type is stored before the fields are counted: u with three fields is refused, yet
// CType is already -5. The Pareto count is written when the choice passes as a Pareto analysis, or
// as 0 for a sub-group chart. For Other it stops at 18, though 20 fields are in use.
TEST_F(StepChecksTest, TheChartTypeChoiceMustSuitTheDataFields) {
    struct Case {
        int option;
        bool pareto;
        int fields;
        const char* problem;
        Integer cType, paretoNumber;
    };
    const Case cases[] = {
        {-1, false, 2, "Please select one of the chart type options.", 0, 9},
        {kChartTypeSubGroup, true, 4, "Pareto not available for sub-group data.", 0, 9},
        {kChartTypeSubGroup, false, 4, "", -3, 0},
        {kChartTypeU, false, 2, "", -5, 9},
        {kChartTypeU, false, 3, "There are too many fields selected; try also selecting Pareto.", -5, 9},
        {kChartTypeP, true, 2, "There are not enough fields for pareto analysis.", -4, 9},
        {kChartTypeP, true, 3, "", -4, 3},
        {kChartTypeOther, true, 20, "", -1, 18},
    };
    for (const Case& c : cases) {
        clsData link;
        // 9 marks the count as untouched: a case that expects 9 afterwards shows that the check
        // left it alone.
        link.ParetoNumber = 9;
        for (int i = 0; i < c.fields; ++i) link.ExDataChartFields[i] = "F" + std::to_string(i);
        ChartTypeChoice choice;
        // Option -1 leaves every option unselected, the state in which the step is first shown.
        if (c.option >= 0) choice.option[static_cast<std::size_t>(c.option)] = true;
        choice.pareto = c.pareto;
        // The check gets the number counted from the link, not the case's own, so the two
        // functions are tested together.
        const Integer inUse = DataFieldsInUse(link, 20);
        EXPECT_EQ(inUse, c.fields);
        EXPECT_EQ(CheckChartTypeChoice(choice, inUse, link), c.problem) << c.option << " " << c.fields;
        EXPECT_EQ(link.CType, c.cType) << c.option << " " << c.fields;
        EXPECT_EQ(link.ParetoNumber, c.paretoNumber) << c.option << " " << c.fields;
    }
}

}  // namespace
}  // namespace vg::tapline
