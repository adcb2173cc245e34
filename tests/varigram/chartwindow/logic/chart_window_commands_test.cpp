// The context menu's commands on points, elements, labels and scales, and the view settings,
// over the synthetic layout and the real undo history.
#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "tests/varigram/chartwindow/logic/synthetic_chart_layout.h"
#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/chartwindow/logic/appearance_commands.h"
#include "varigram/chartwindow/logic/label_scale_commands.h"
#include "varigram/chartwindow/logic/view_toggles.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/model/core_state.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/stats/addon_data.h"

namespace vg::testing {
namespace {

// Red sits in the lowest byte and blue in the third, so rgb(0, 0, 128) is 128 * 65536 = 8388608.
constexpr Long rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

// Stands in for the input dialog: it returns the prepared answer at once and records the title and
// the default text it was offered. It installs itself on construction and puts the earlier dialogs
// back on destruction, so it must live as long as the calls it is to answer.
class AnsweringDialogs : public ChartWindowDialogs {
public:
    AnsweringDialogs() : previous_(installChartWindowDialogs(this)) {}
    ~AnsweringDialogs() override { installChartWindowDialogs(previous_); }
    std::string ShowInput(const std::string&, const std::string& title, const std::string& def) override {
        titles.push_back(title);
        defaults.push_back(def);
        return answer;
    }
    void ShowTextReport(const std::string&, const std::string&) override {}
    std::string answer;
    std::vector<std::string> titles, defaults;

private:
    ChartWindowDialogs* previous_;
};

// Clicks on the synthetic layout.
const ContextMenuPlace kPoint2{141, 101, 1};
// A place is x, y and the region number; the commands choose what to change by the region.
const ContextMenuPlace kTitle{300, 20, 2};
const ContextMenuPlace kStats{10, 400, 6};

// Runs the commands on a chart of six values. The in-memory settings go in before the base set-up
// and come out after its tear-down, so settings used in between stay in memory. Geometry and views
// are shared state, so they are reset at both ends, and the synthetic layout is laid down after
// the reset that would otherwise wipe it.
class ChartWindowCommands : public CommandTest {
protected:
    void SetUp() override {
        previousSettings_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        CommandTest::SetUp();
        resetChartGeometry();
        resetChartViews();
        LayOutSyntheticChart();
        workingChart() = makeChart(0, {1, 2, 3, 4, 5, 6});
        // This has to follow the assignment of makeChart's result, which replaces the whole
        // working chart.
        workingChart().GVMax = 20;
    }
    void TearDown() override {
        CommandTest::TearDown();
        resetChartViews();
        resetChartGeometry();
        installUserSettings(previousSettings_);
    }
    static std::string setting(const char* section, const char* key) {
        // The default "(none)" makes a key that was never written show up as such in a failed
        // comparison.
        return GetSetting("Varigram", section, key, "(none)");
    }
    WorkingChart& c() { return workingChart(); }
    std::shared_ptr<UserSettings> previousSettings_;
};

TEST_F(ChartWindowCommands, SymbolPicturesStoreTheirCodeAndLettersTheirCharacterCode) {
    SetSymbolAt(kPoint2, SymbolPictureCode(3));  // "Filled Circle"
    EXPECT_EQ(c().Symbol[2], 4);
    SetSymbolAt(kPoint2, SymbolLetterCode(2));  // "&C"
    // Letters count from 0, so number 2 is "C", and its character code is 65 + 2 = 67.
    EXPECT_EQ(c().Symbol[2], 67);
    ASSERT_EQ(undoSteps().size(), 2u);
    // The undo list has its newest step at index 0 and its oldest at the back; the tests below
    // rely on that order.
    EXPECT_EQ(undoSteps()[0].description, "Symbol");
    EXPECT_EQ(undoSteps()[0].kind, 6);
    EXPECT_TRUE(c().blnChartChanged);
    EXPECT_EQ(coreState().BusyState, 1);
}

TEST_F(ChartWindowCommands, ASuperimposedChartsSymbolAndColourTakeNoUndoStep) {
    ShowSuperimposedLegend();
    // A reference, not a copy: the checks below see what the commands wrote into the shared view.
    const SuperimposeChartsView& view = superimposeCharts();
    const ContextMenuPlace entry{350, 470, 15};
    SetSymbolAt(entry, 9);
    ApplyPaletteColourAt(entry, 2);
    EXPECT_EQ(view.intSymbolForAll[1], 9);
    EXPECT_EQ(view.lngLineColours[1], rgb(0, 128, 0));
    EXPECT_TRUE(undoSteps().empty());
    // One redraw for the symbol and one for the colour, although neither change can be undone.
    EXPECT_EQ(windows.redraws, 2);
    const int before = windows.redraws;
    SetSymbolAt({200, 470, 15}, 9);  // no entry there: nothing, not even a redraw
    EXPECT_EQ(windows.redraws, before);
}

TEST_F(ChartWindowCommands, TheClassicPalette) {
    // Numbers 1 to 6 use half intensity, with 1 for blue, 2 for green and 4 for red: 6 = 4 + 2
    // gives red and green at 128. Adding 8 gives full intensity, so 12 = 8 + 4 is pure red at 255.
    // The two greys, 7 and 8, stand outside that pattern.
    const std::pair<Integer, Long> cases[] = {
        {0, rgb(0, 0, 0)},       {1, rgb(0, 0, 128)},     {6, rgb(128, 128, 0)},
        {7, rgb(192, 192, 192)}, {8, rgb(128, 128, 128)}, {9, rgb(0, 0, 255)},
        {12, rgb(255, 0, 0)},    {14, rgb(255, 255, 0)},  {15, rgb(255, 255, 255)}};
    for (const auto& [number, colour] : cases) EXPECT_EQ(ClassicPaletteColour(number), colour) << number;
}

TEST_F(ChartWindowCommands, ColoursOfAPointAndOfElements) {
    c().SymbCol = rgb(1, 2, 3);
    // -1 marks a point without its own colour, so the lookup falls back to SymbCol until a palette
    // colour is applied.
    c().PointColour[2] = -1;
    EXPECT_EQ(CurrentColourAt(kPoint2), rgb(1, 2, 3)) << "no colour of its own: the symbol colour";
    ApplyPaletteColourAt(kPoint2, 12);
    EXPECT_EQ(c().PointColour[2], rgb(255, 0, 0));
    EXPECT_EQ(CurrentColourAt(kPoint2), rgb(255, 0, 0));
    ASSERT_EQ(undoSteps().size(), 1u);
    EXPECT_EQ(undoSteps()[0].description, "Colours (in graph)");
    EXPECT_EQ(undoSteps()[0].kind, 2);

    ApplyPaletteColourAt(kTitle, 1);
    EXPECT_EQ(c().TitleCol, rgb(0, 0, 128));
    // Cleared first, so that the nonzero flag checked below must come from applying the colour.
    c().StatsUseCol = 0;
    ApplyPaletteColourAt(kStats, 4);
    EXPECT_EQ(c().StatsCol, rgb(128, 0, 0));
    EXPECT_NE(c().StatsUseCol, 0) << "a colour chosen for the statistics is their own";
    EXPECT_FALSE(CurrentColourAt({10, 450, 7})) << "the footer has no colour";
}

TEST_F(ChartWindowCommands, FontsOfElements) {
    EXPECT_EQ(FontSizeRangeOf(2).smallest, 10);
    EXPECT_EQ(FontSizeRangeOf(2).largest, 26);
    EXPECT_EQ(FontSizeRangeOf(9).smallest, 6);
    EXPECT_EQ(FontSizeRangeOf(9).largest, 16);
    EXPECT_FALSE(ElementFontOf(1)) << "a point has no font";

    c().StatsUseCol = 0;
    c().StatsCol = rgb(9, 9, 9);
    // Dereferencing needs a region that has a font: region 6 has one, while region 1 gives an
    // empty result as checked above.
    ElementFont font = *ElementFontOf(6);
    font.name = "Serif";
    font.size = 12;
    font.bold = true;
    ApplyElementFont(6, font);
    EXPECT_EQ(c().StatsFName, "Serif");
    EXPECT_EQ(c().StatsFSize, 12);
    EXPECT_NE(c().StatsFBold, 0);
    EXPECT_EQ(c().StatsUseCol, 0) << "the colour untouched: the statistics keep the lines' colour";
    // The earlier call passed back the colour it had read, which left StatsUseCol at 0. A
    // different colour is what turns the flag on.
    font.colour = rgb(0, 0, 255);
    ApplyElementFont(6, font);
    EXPECT_EQ(c().StatsCol, rgb(0, 0, 255));
    EXPECT_NE(c().StatsUseCol, 0);
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Font (in graph)", "Font (in graph)"}));

    // StatsUseCol is nonzero at this point, so the switch takes it back to 0.
    SwitchStatisticsColour();
    EXPECT_EQ(c().StatsUseCol, 0);
    EXPECT_EQ(undoSteps()[0].description, "Stats Colour");
}

TEST_F(ChartWindowCommands, QuestioningAValueThatASplitNeedsIsRefused) {
    // Two splits: values 0 and 1, and values 2 to 5.
    c().SplitP = 2;
    // Each entry is the first value of a part, and the last entry is one past the final value:
    // part 0 runs from 0 to 2 - 1 and part 1 from 2 to 6 - 1.
    c().Split[0] = 0;
    c().Split[1] = 2;
    c().Split[2] = 6;
    // The first part has two values, so questioning value 0 would leave it with one. The call
    // shows a message and returns false before it touches flag, undo list or change mark.
    EXPECT_FALSE(QuestionValue(0, false));
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt, "You are unable to '?' this value due to lack of data.");
    EXPECT_EQ(windows.boxes[0].buttons, 48);
    EXPECT_EQ(c().XDataI[0], kTrue) << "the value stays used";
    EXPECT_TRUE(undoSteps().empty()) << "a refused question leaves no undo step";
    EXPECT_FALSE(c().blnChartChanged);

    // The second part has four values and still keeps three. XDataI holds kTrue for a used value,
    // 1 for a questioned one and 0 for none, and the call switches between the first two.
    EXPECT_TRUE(QuestionValue(3, false));
    EXPECT_EQ(c().XDataI[3], 1);
    EXPECT_EQ(undoSteps()[0].description, "? (in graph)");
    EXPECT_EQ(undoSteps()[0].kind, 12);
    EXPECT_TRUE(QuestionValue(3, false)) << "a questioned value is used again";
    EXPECT_EQ(c().XDataI[3], kTrue);
    c().XDataI[4] = 0;
    EXPECT_FALSE(QuestionValue(4, false)) << "no value to question";
    // The two accepted calls on value 3 left a step each; the refusals for values 0 and 4 left
    // none.
    EXPECT_EQ(undoSteps().size(), 2u);
}

TEST_F(ChartWindowCommands, QuestioningAProportionMarksAllThreeFlags) {
    workingChart() = makeChart(-4, {1, 2, 3, 4, 5, 6});
    // All six flags start as used, so the 1 found below must come from the call. The three flag
    // arrays have to agree about which values are questioned.
    for (Integer i = 0; i <= 5; ++i) c().PGVI[i] = kTrue;
    EXPECT_TRUE(QuestionValue(2, false));
    EXPECT_EQ(c().XDataI[2], 1);
    EXPECT_EQ(c().RDataI[2], 1);
    EXPECT_EQ(c().PGVI[2], 1);
}

TEST_F(ChartWindowCommands, LabelSwitchesKeepDataAndAlignedLabelsVertical) {
    struct Step {
        LabelSwitch which;
        Integer vertical, withData, aligned;
    };
    // The steps run in order on one chart, so each expectation builds on the state left by the
    // step before. Data with labels brings vertical labels with it, and turning vertical off takes
    // it away again; turning vertical back on does not restore it. Alignment behaves differently:
    // in the fifth step vertical goes off and alignment stays on.
    const Step steps[] = {
        {LabelSwitch::dataWithLabels, kTrue, kTrue, 0},  // data with labels: written vertically
        {LabelSwitch::verticalLabels, 0, 0, 0},          // vertical off: data with labels off too
        {LabelSwitch::verticalLabels, kTrue, 0, 0},      // on again: data with labels stays off
        {LabelSwitch::alignLabels, kTrue, 0, kTrue},
        {LabelSwitch::verticalLabels, 0, 0, kTrue},
        {LabelSwitch::alignLabels, 0, 0, 0},
    };
    for (const Step& s : steps) {
        SwitchLabels(s.which);
        EXPECT_EQ(c().HAxlV, s.vertical);
        EXPECT_EQ(c().AddDataToLabels, s.withData);
        EXPECT_EQ(c().AlignLabels, s.aligned);
    }
    // The back of the list is the oldest step, here the first switch of the table.
    EXPECT_EQ(undoSteps().back().description, "Data with Labels (from graph)");
    EXPECT_EQ(undoSteps().back().kind, 3);
    SwitchReverseScale();
    EXPECT_TRUE(c().blnScaleReversed);
    EXPECT_EQ(undoSteps()[0].description, "Reverse Scale (from graph)");
}

TEST_F(ChartWindowCommands, AutoScaleSetsEachPartOfTheChartWithItsOwnStep) {
    workingChart() = makeChart(-2, {1, 2, 3, 4, 5, 6});
    c().Maxx[0] = 7;
    c().Minx[0] = 0;
    SetPartScale(false, false, 5, 10);
    EXPECT_TRUE(undoSteps().empty()) << "a maximum below the minimum changes nothing";
    AutoScale();
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Scaling"}));
    EXPECT_TRUE(c().blnMaxScaleValueAuto[0]);
    // The stored scale value is multiplied by ten to the power pt to get the real one. The real
    // maximum must reach the largest data value, 7, whatever power was chosen.
    EXPECT_GE(c().sngMaxScaleValue[0] * std::pow(10.0f, c().pt[0]), 7);

    workingChart() = makeChart(-1, {1, 2, 3, 4, 5, 6});
    c().Maxx[0] = 7;
    c().Maxx[1] = 3;
    c().GType = 1;
    c().blnMaxScaleValueAuto[1] = false;
    AutoScale();
    // The undo list outlives the replaced chart: one step from the chart above plus one for each
    // of the two parts here makes three.
    EXPECT_EQ(undoDescriptions().size(), 3u);
    // GType was 1 before the call and must be 1 after it, although both parts were scaled in
    // between.
    EXPECT_EQ(c().GType, 1);
    EXPECT_TRUE(c().blnMaxScaleValueAuto[1]);
    EXPECT_EQ(ManualScalePart(13), 1);
    EXPECT_EQ(ManualScalePart(9), 0);
    EXPECT_EQ(ManualScalePart(6), 0);
}

TEST_F(ChartWindowCommands, DisplayBoldAndTheSymbolForQuestionedValues) {
    // "1" counts as on, so the first toggle gives "0". Switching on again stores "-1", so readers
    // have to accept more than one value for on.
    SaveSetting("Varigram", "Graphs", "DisplayBold", "1");
    ToggleDisplayBold();
    EXPECT_EQ(setting("Graphs", "DisplayBold"), "0");
    ToggleDisplayBold();
    EXPECT_EQ(setting("Graphs", "DisplayBold"), "-1");

    AnsweringDialogs dialogs;
    EXPECT_TRUE(ChooseQuestionMarkSymbol(QuestionMarkChoice::asterisk));
    EXPECT_EQ(setting("Graphs", "QuestionMarkSymbol"), "**");
    // A blank answer returns false and keeps the stored symbol, while " # " is stored without its
    // surrounding blanks.
    dialogs.answer = "   ";
    EXPECT_FALSE(ChooseQuestionMarkSymbol(QuestionMarkChoice::other));
    EXPECT_EQ(dialogs.defaults.back(), "**");
    EXPECT_EQ(dialogs.titles.back(), "Symbol for '?'");
    EXPECT_EQ(setting("Graphs", "QuestionMarkSymbol"), "**") << "blanks change nothing";
    dialogs.answer = " # ";
    EXPECT_TRUE(ChooseQuestionMarkSymbol(QuestionMarkChoice::other));
    EXPECT_EQ(setting("Graphs", "QuestionMarkSymbol"), "#");
    EXPECT_TRUE(ChooseQuestionMarkSymbol(QuestionMarkChoice::plain));
    EXPECT_EQ(setting("Graphs", "QuestionMarkSymbol"), "");
    dialogs.answer = "";
    ChooseQuestionMarkSymbol(QuestionMarkChoice::other);
    EXPECT_EQ(dialogs.defaults.back(), "?") << "the empty setting stands for the plain question mark";
}

TEST_F(ChartWindowCommands, MicrochartTitleAndSignificance) {
    c().Title[0] = "Line 4 weights";
    EXPECT_EQ(MicrochartTitleDefault(), "Line 4 weights");
    // Each line break becomes one space, because the title is kept as a single line. Once stored,
    // it replaces the chart's own title as the default.
    ApplyMicrochartTitle("Line 4\r\nweights\r\nshift B");
    EXPECT_EQ(GetMicrochartTitle(), "Line 4 weights shift B");
    EXPECT_EQ(MicrochartTitleDefault(), "Line 4 weights shift B");
    ApplyMicrochartSignificance(1);
    ApplyMicrochartSignificance(2);
    EXPECT_EQ(GetMicrochartSignificance(), 2);
    EXPECT_EQ(undoDescriptions(),
              (std::vector<std::string>{"Microchart Significance", "Microchart Significance", "Microchart Title"}));
}

TEST_F(ChartWindowCommands, NumberFormatKindAndSamplePerRegion) {
    // With value 0 marked as missing, the first value present is value 1, which is 2.
    c().XDataI[0] = 0;
    c().sngMinScaleValue[0] = 0;
    c().sngMaxScaleValue[0] = 15;
    // The lower scale starts at 2 with a power of -1, so its sample is 2 * 0.1 = 0.2. It does not
    // start from 0, so the minimum serves as the sample rather than the maximum.
    c().sngMinScaleValue[1] = 2;
    c().pt[1] = -1;
    const std::optional<NumberFormatRequest> labels = NumberFormatRequestFor(3);
    ASSERT_TRUE(labels);
    EXPECT_EQ(labels->kind, 1);
    EXPECT_EQ(labels->sample, 2) << "the first value present";
    EXPECT_EQ(NumberFormatRequestFor(9)->kind, 2);
    EXPECT_EQ(NumberFormatRequestFor(9)->sample, 15) << "a scale from 0: its maximum";
    EXPECT_FLOAT_EQ(NumberFormatRequestFor(13)->sample, 0.2f) << "the lower chart's own scale";
    c().PointStatsblnCentreVisible(1, 0) = true;
    c().PointStatsCentre(1, 0) = 3.5f;
    EXPECT_EQ(NumberFormatRequestFor(6)->sample, 3.5f);
    // Region 5 has no number to format: the result is empty and a message appears. The count of
    // one box also shows that the requests before it raised none.
    EXPECT_FALSE(NumberFormatRequestFor(5));
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt, "Formatting not available here - there is an error");
}

}  // namespace
}  // namespace vg::testing
