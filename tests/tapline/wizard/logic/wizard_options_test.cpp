// The chart-type and Pareto rules, the flashing interval from the caret blink time, the start
// positions in the chart and the link made ready for the steps.
#include "tapline/wizard/logic/wizard_options.h"

#include <gtest/gtest.h>

#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

using Options = std::array<bool, 4>;

// Builds the form state as it stands when a handler runs. A negative index leaves all four options
// clear, which is how "nothing chosen" is represented; the bound is checked before the cast,
// because -1 as an unsigned index would run far past the array.
ChartTypeChoice choice(int selected, bool pareto) {
    ChartTypeChoice c;
    if (selected >= 0) c.option[static_cast<std::size_t>(selected)] = true;
    c.pareto = pareto;
    return c;
}

// The expected options with at most one set. Comparing the whole array also catches a second
// option left ticked beside the right one, which checking a single index would miss.
Options only(int selected) {
    Options o{};
    if (selected >= 0) o[static_cast<std::size_t>(selected)] = true;
    return o;
}

TEST(ChartTypeRules, AChartTypeClickSetsParetoToSuitIt) {
    struct Case {
        const char* what;
        int clicked;
        bool paretoBefore;
        bool threeFields;
        bool paretoAfter;
    };
    // The field count matters for the p and u charts: three fields set Pareto, and a p-chart with
    // two clears it. "Other" sets it even without three fields, and sub-group clears it even with
    // them.
    const Case cases[] = {
        {"p-chart, two fields", kChartTypeP, true, false, false},
        {"p-chart, three fields", kChartTypeP, false, true, true},
        {"u-chart, three fields", kChartTypeU, false, true, true},
        {"Other", kChartTypeOther, false, false, true},
        {"sub-group", kChartTypeSubGroup, true, true, false},
    };
    for (const Case& c : cases) {
        // The clicked option is already set before the handler is called, so the handler has to
        // settle the Pareto box and leave the options alone.
        ChartTypeChoice state = choice(c.clicked, c.paretoBefore);
        ChartTypeClicked(state, c.clicked, c.threeFields);
        EXPECT_EQ(state.pareto, c.paretoAfter) << c.what;
        EXPECT_EQ(state.option, only(c.clicked)) << c.what << ": the click's own option stays";
    }
}

TEST(ChartTypeRules, AParetoClickChangesOrClearsTheChartType) {
    struct Case {
        const char* what;
        int selected;
        bool paretoAfterClick;
        bool threeFields;
        int selectedAfter;  // -1 none
    };
    // A chart type survives when it fits the new state of the box. Unticking clears p with three
    // fields but keeps it with two; ticking turns sub-group, or u with two fields, into "Other".
    // With nothing chosen, a tick chooses nothing either.
    const Case cases[] = {
        {"untick with p, three fields", kChartTypeP, false, true, -1},
        {"untick with p, two fields", kChartTypeP, false, false, kChartTypeP},
        {"untick with Other", kChartTypeOther, false, false, -1},
        {"untick with sub-group", kChartTypeSubGroup, false, true, kChartTypeSubGroup},
        {"tick with sub-group", kChartTypeSubGroup, true, true, kChartTypeOther},
        {"tick with u, three fields", kChartTypeU, true, true, kChartTypeU},
        {"tick with u, two fields", kChartTypeU, true, false, kChartTypeOther},
        {"tick with nothing chosen", -1, true, false, -1},
    };
    for (const Case& c : cases) {
        ChartTypeChoice state = choice(c.selected, c.paretoAfterClick);
        ParetoClicked(state, c.threeFields);
        EXPECT_EQ(state.option, only(c.selectedAfter)) << c.what;
        EXPECT_EQ(state.pareto, c.paretoAfterClick) << c.what << ": the box keeps what the user clicked";
    }
}

TEST(FlashInterval, HalfAgainTheCaretBlinkTimeWithinItsBounds) {
    // Zero is treated like 500 and gives 750, not the lower bound: 100 gives 150, raised to 375,
    // and 30000 gives 45000, cut to 32000. Halves round to the even number, so 333 (499.5) becomes
    // 500 while 335 (502.5) becomes 502; plain rounding up would give 503.
    const std::pair<Long, Long> cases[] = {{0, 750},   {100, 375}, {250, 375},     {500, 750},
                                           {333, 500}, {335, 502}, {21333, 32000}, {30000, 32000}};
    for (const auto& [blink, interval] : cases) EXPECT_EQ(FlashIntervalFromCaretBlink(blink), interval) << blink;
}

TEST(UpdatingInformation, TheMessageShowsItsTwoTablesWithEllipses) {
    // Searching backwards from position 0 can match at the very start alone, so the result 0 means
    // the text begins with this passage.
    const std::string& text = IgnoreStartIndexInformation();
    EXPECT_EQ(text.rfind("The index value for the start record can change when the database is updated, depending on "
                         "its set-up. \r\n\r\nFor example,",
                         0),
              0u);
    // The three escaped bytes are the ellipsis in UTF-8. The backslash after them ends the last
    // hex escape; a hex digit placed there would be read as part of it.
    EXPECT_NE(text.find("Index\tData\r\n1\t12\r\n2\t15\r\n\xE2\x80\xA6\r\n\r\nbut the next day"), std::string::npos);
    EXPECT_NE(text.find("Index\tData\r\n101\t23\r\n102\t22\r\n\xE2\x80\xA6\r\n\r\nIn this second case"),
              std::string::npos);
    EXPECT_NE(text.find("which will not exist. To do this tick the 'Always read from the FIRST Record' tick box."),
              std::string::npos);
}

class LinkPreparation : public testing::TaplineTest {};

TEST_F(LinkPreparation, StartPositionsListEveryPointThenTheEnd) {
    clsData link;
    // GVMax is the highest point index, not a count: 2 means points 0, 1 and 2. The entries number
    // them from 1 and add the end as a fourth choice.
    link.GVMax = 2;
    for (Long i = 0; i <= 2; ++i) link.set("HAxL", Value(i), Value(std::string("Week ") + char('A' + i)));
    const std::vector<std::string> expected = {"(1) Week A", "(2) Week B", "(3) Week C", "(add to end)"};
    EXPECT_EQ(StartPositionEntries(link), expected);
}

TEST_F(LinkPreparation, ANewChartIsSingleMeasurementsWithEveryField) {
    clsData link;
    link.CType = -4;
    link.ParetoNumber = 3;
    // IsDataIn is not set here, so the chart counts as new: the type and Pareto number are reset
    // and the count is 20 whatever is passed, where a chart with data gets 5 from an argument of
    // 4.
    const PreparedFields prepared = PrepareLinkForSteps(link, 5);
    EXPECT_EQ(link.CType, -1);
    EXPECT_EQ(link.ParetoNumber, 0);
    EXPECT_EQ(prepared.dataFieldCount, 20);
    EXPECT_EQ(prepared.sampleSizeField, "");
}

TEST_F(LinkPreparation, AChartWithDataKeepsItsSampleSizeFieldApart) {
    struct Case {
        const char* what;
        Integer chartType;
        Integer pareto;
        std::vector<std::string> fields;
        std::string sampleSize;
        std::vector<std::string> fieldsAfter;
    };
    // Where the sample size sits depends on the chart: slot 0 for Pareto and p charts, slot 1 for
    // u charts. An empty slot 0 on a Pareto chart means there is no sample size, and the data
    // fields then move down to begin at 0.
    const Case cases[] = {
        {"Pareto with sample size", -1, 2, {"N", "A", "B"}, "N", {"N", "A", "B"}},
        {"Pareto without sample size", -1, 2, {"", "A", "B"}, "", {"A", "B", ""}},
        {"u chart", -5, 0, {"Defects", "Length"}, "Length", {"Defects", "Length"}},
        {"p chart", -4, 0, {"Size", "Defective"}, "Size", {"Size", "Defective"}},
        {"single measurements", -1, 0, {"X"}, "", {"X"}},
    };
    for (const Case& c : cases) {
        clsData link;
        link.IsDataIn = true;
        link.CType = c.chartType;
        link.ParetoNumber = c.pareto;
        for (std::size_t i = 0; i < c.fields.size(); ++i) link.ExDataChartFields[static_cast<Long>(i)] = c.fields[i];
        // Filling the last slot shows that the move covers the whole array: "Last" must arrive in
        // slot 18 and slot 19 must be blanked, not left as a duplicate.
        link.ExDataChartFields[19] = c.pareto > 0 ? "Last" : "";
        const PreparedFields prepared = PrepareLinkForSteps(link, 4);
        EXPECT_EQ(prepared.dataFieldCount, 5) << c.what;
        EXPECT_EQ(prepared.sampleSizeField, c.sampleSize) << c.what;
        for (std::size_t i = 0; i < c.fieldsAfter.size(); ++i)
            EXPECT_EQ(link.ExDataChartFields[static_cast<Long>(i)], c.fieldsAfter[i]) << c.what << " " << i;
        if (c.pareto > 0 && c.sampleSize.empty()) {
            EXPECT_EQ(link.ExDataChartFields[18], "Last") << "every field moves down one";
            EXPECT_EQ(link.ExDataChartFields[19], "");
        }
    }
}

}  // namespace
}  // namespace vg::tapline
