// What Finish settles without the window: the sample-size field where each chart type reads
// it, the charts of a multiple-chart run and the chart-type suffixes of the titles.
#include "tapline/wizard/logic/finish_rules.h"

#include <gtest/gtest.h>

namespace vg::tapline {
namespace {

std::vector<std::string> firstFields(const clsData& link, int count) {
    std::vector<std::string> fields;
    for (Long i = 0; i < count; ++i) fields.push_back(link.ExDataChartFields[i]);
    return fields;
}

TEST(FinishRules, TheSampleSizeFieldStandsWhereTheChartTypeReadsIt) {
    struct Case {
        Integer cType, pareto;
        std::vector<std::string> marked;
        const char* sampleSize;
        std::vector<std::string> placed;
    };
    const Case cases[] = {
        // p chart: data first, sample size second as marked; the sample size goes to 0.
        {-4, 0, {"Defects", "Inspected"}, "Inspected", {"Inspected", "Defects", ""}},
        {-4, 0, {"Inspected", "Defects"}, "Inspected", {"Inspected", "Defects", ""}},
        // u chart: the sample size (the interval) at 1.
        {-5, 0, {"Hours", "Faults"}, "Hours", {"Faults", "Hours", ""}},
        // Pareto with a sample size: it leads, the categories follow in their order.
        {-4, 2, {"Cat A", "Size", "Cat B"}, "size", {"size", "Cat A", "Cat B", ""}},
        // Pareto without: an empty field 0, the categories at 1 and 2.
        {-1, 2, {"Cat A", "Cat B"}, "", {"", "Cat A", "Cat B", ""}},
        {-1, 0, {"X"}, "", {"X", ""}},
    };
    for (const Case& c : cases) {
        clsData link;
        link.CType = c.cType;
        link.ParetoNumber = c.pareto;
        for (std::size_t i = 0; i < c.marked.size(); ++i) link.ExDataChartFields[static_cast<Long>(i)] = c.marked[i];
        PlaceSampleSizeField(link, c.sampleSize);
        EXPECT_EQ(firstFields(link, static_cast<int>(c.placed.size())), c.placed) << c.cType << " " << c.sampleSize;
    }
}

// Counted from the data fields, a Pareto analysis with a sample size had one category too many:
// the chart got an empty last category.
TEST(FinishRules, TheParetoCategoriesLeaveOutTheSampleSizeField) {
    struct Case {
        Integer pareto;
        std::vector<std::string> marked;
        const char* sampleSize;
        Integer categories;
    };
    const Case cases[] = {
        {4, {"Scratches", "Dents", "Chips", "Total"}, "total", 3},
        {3, {"Scratches", "Dents", "Chips"}, "", 3},
        // Nineteen fields: at most 18 were counted, the sample size the one left over.
        {18,
         {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11", "c12", "c13", "c14", "c15", "c16", "c17",
          "c18", "size"},
         "size",
         18},
        {0, {"X", "Y"}, "Y", 0},
    };
    for (const Case& c : cases) {
        clsData link;
        link.ParetoNumber = c.pareto;
        for (std::size_t i = 0; i < c.marked.size(); ++i) link.ExDataChartFields[static_cast<Long>(i)] = c.marked[i];
        LeaveSampleSizeOutOfParetoCategories(link, c.sampleSize);
        EXPECT_EQ(link.ParetoNumber, c.categories) << c.marked.size() << " " << c.sampleSize;
    }
}

TEST(FinishRules, AFilteredRunMakesOneChartPerFieldAndCriterion) {
    clsData link;
    link.ExDataChartFields[0] = "A";
    link.ExDataChartFields[1] = "B";
    link.ExDataChartFields[2] = "C";
    link.ExDataChartFields[4] = "after a gap";
    const Long last = LastUsedDataField(link);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(MultiMakeRunList(link, last, false, {"x"}), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(MultiMakeRunList(link, last, true, {"Line 1", "Line 2"}),
              (std::vector<std::string>{"Line 1\tA", "Line 2\tA", "Line 1\tB", "Line 2\tB", "Line 1\tC", "Line 2\tC"}));
    EXPECT_EQ(LastUsedDataField(clsData()), -1);
}

TEST(FinishRules, ALaterChartTakesItsCriterionFromItsRunEntry) {
    clsData link;
    link.ExDataChartFields[0] = "Line 2\tDiameter";
    link.ExDatastrFilterInformation = "Line\tLine 1\t1\t0";
    TakeRunEntryCriterion(link, "Line");
    EXPECT_EQ(link.ExDataChartFields[0], "Diameter");
    EXPECT_EQ(link.ExDatastrFilterInformation, "Line\tLine 2\t1\t0");
}

TEST(FinishRules, TitlesGetTheirChartTypesSuffixes) {
    struct Case {
        Integer cType;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{-3, "T (Means)", "T (Ranges)"}, Case{-1, "T", "T (Range)"}, Case{-4, "T", "T"}}) {
        clsData link;
        link.CType = c.cType;
        link.Title[0] = link.Title[1] = "T";
        AddChartTypeTitleSuffixes(link);
        EXPECT_EQ(link.Title[0], c.first) << c.cType;
        EXPECT_EQ(link.Title[1], c.second) << c.cType;
    }
}

}  // namespace
}  // namespace vg::tapline
