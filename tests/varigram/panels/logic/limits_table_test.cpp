// The limits table of the statistics panel, its fitting to the width and its drawing.
#include "varigram/panels/logic/limits_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/graphics/logic/recording_target.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/panels/logic/panel_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/number_formats.h"
#include "varigram/panels/logic/panel_context.h"
#include "varigram/panels/logic/stats_panel.h"

namespace vg::testing {
namespace {

// Checks the limits table first as text and then as drawn. The table tests place a chart with
// useChart and read the cells that limitsOf fills from the working chart: column 0 holds the
// captions, and each further column one split. The drawing tests run DrawStatsPanel on a recording
// target and look at the layout, the placed texts and the fonts. How the table is fitted to a
// width comes from the StatsFitting setting, which has to be saved before the panel is drawn.
const std::vector<Single> kTen = {9.8f, 10.2f, 10.0f, 9.9f, 10.1f, 10.3f, 9.7f, 10.0f, 10.2f, 9.8f};

// The table is filled from the working chart as it stands at the call, so a change such as a new
// GType shows in the next table, not in one already made.
StatsTable limitsOf(Integer first = 1, Integer last = -1) {
    WorkingChart& c = workingChart();
    StatsTable t(static_cast<Integer>(c.SplitP + 2));
    FillLimitsTable(t, c, MakePanelContext(c, first, last));
    return t;
}

// lastRow is inclusive; the default of 3 gives the four rows start, upper limit, centre and lower
// limit.
std::vector<std::string> column(const StatsTable& t, Integer j, Integer lastRow = 3) {
    std::vector<std::string> out;
    for (Integer r = 0; r <= lastRow; ++r) out.push_back(t(r, j));
    return out;
}

using LimitsTableTest = PanelTest;

// Split starts count from 0 and the labels from 1, so a split at 5 reads P6. Only the first value
// column has the prefixes, two spaces or an equals sign.
TEST_F(LimitsTableTest, SplitsShowStartLimitsAndCentreWithTheFirstColumnPrefixed) {
    WorkingChart c = makeChart(-1, kTen);
    useChart(c, {0, 5});
    const StatsTable t = limitsOf();
    EXPECT_EQ(column(t, 0), (std::vector<std::string>{"Split Start", "U.C.L.", "Mean", "L.C.L."}));
    const WorkingChart& w = workingChart();
    EXPECT_EQ(t(0, 1), "  P1");
    EXPECT_EQ(t(2, 1), "=" + FormatNumberForDisplay(1, w.mx[1], false));
    EXPECT_EQ(t(1, 2), FormatNumberForDisplay(1, w.Ucl(2, 0), false));
    EXPECT_EQ(t(0, 2), "P6");
}

// The three words of the message take the places of the upper limit, the centre and the lower
// limit. The start row keeps its label, and the first column puts its equals sign before each
// word.
TEST_F(LimitsTableTest, CyclicSplitWithoutEnoughDataReadsNotEnoughData) {
    WorkingChart c = makeChart(-1, kTen);
    c.strDLLInfoString[1] = "CyclicVG\t1;\t1\t12";
    useChart(c, {0, 5});
    const StatsTable t = limitsOf();
    EXPECT_EQ(column(t, 2), (std::vector<std::string>{"P6", "Not", "Enough", "Data"}));
    EXPECT_EQ(column(t, 1), (std::vector<std::string>{"  P1", "=Not", "=Enough", "=Data"}));

    // On the lower part the limits are empty and the centre shows its value.
    workingChart().GType = 1;
    const StatsTable lower = limitsOf();
    EXPECT_EQ(lower(1, 2), "");
    EXPECT_EQ(lower(3, 2), "");
    EXPECT_EQ(lower(2, 0), "Mean Residual");
}

// The flags count splits from 0 while the table's value columns start at 1: NewXV[1] marks column
// 2 and SplitRun[2] column 3. An extra split shows a word in place of its centre, whereas a run
// split keeps the centre and loses both limits.
TEST_F(LimitsTableTest, ExtraRunAndOneSplitCharts) {
    WorkingChart c = makeChart(-1, kTen);
    c.NewXV[1] = kTrue;
    c.SplitRun[2] = kTrue;
    useChart(c, {0, 4, 7});
    const StatsTable t = limitsOf();
    EXPECT_EQ(column(t, 2), (std::vector<std::string>{"P5", "", "(Extra)", ""}));
    EXPECT_EQ(t(1, 3), "");
    EXPECT_EQ(t(3, 3), "");
    EXPECT_NE(t(2, 3), "");

    // A chart that is a run throughout has no limit captions either, and its first caption is the
    // shorter "Start".
    useChart(makeChart(0, kTen));
    const StatsTable run = limitsOf();
    EXPECT_EQ(column(run, 0), (std::vector<std::string>{"Start", "", "Mean", ""}));
    EXPECT_EQ(run(1, 1), "");
    EXPECT_EQ(run(2, 1).substr(0, 1), "=");
}

// The row is named as left out by its index, 3, and the centre's caption changes with the part
// shown.
TEST_F(LimitsTableTest, LowerPartOfSingleMeasurementsHasNoLowerLimitRow) {
    WorkingChart c = makeChart(-1, kTen);
    c.GType = 1;
    useChart(c);
    const PanelContext ctx = MakePanelContext(workingChart(), 1, -1);
    EXPECT_EQ(LimitsRowsLeftOut(workingChart(), ctx), std::vector<Integer>{3});
    EXPECT_EQ(limitsOf()(2, 0), "Mean Range");
}

class PanelDrawingTest : public PanelTest {
protected:
    // The splits start at P1, P4 and P7. The 10-point font matters: the widths and positions
    // expected below rest on its 100 twips a character.
    WorkingChart& threeSplits() {
        WorkingChart c = makeChart(-1, kTen);
        c.intShowStats = 1 + 32;
        c.StatsFName = "arial";
        c.StatsFSize = 10;
        return useChart(c, {0, 3, 6});
    }
    RecordingTarget target;
    const StatsPanelMeasures measures{200, 60};
};

// With the statistics font at 10 points a character is 100 twips wide on the recording target.
TEST_F(PanelDrawingTest, LeavingOutEarlySplitsKeepsOnlyTheLastColumn) {
    // A width of 2000 has room for the captions and one value column, so P1 and P4 go and P7
    // stays. The texts are placed row by row: with two to a row, texts[2] opens the second row,
    // 200 below the first.
    threeSplits();
    SaveSetting("Varigram", "Graphs", "StatsFitting", "2");
    const StatsPanelResult r = DrawStatsPanel(target, 1, -1, 1000, 2000, measures);
    ASSERT_TRUE(r.limitsDrawn);
    EXPECT_EQ(r.limitsLayout.firstColumn, 3);
    std::vector<std::string> drawn;
    for (const PlacedText& t : r.texts) drawn.push_back(t.text);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "P7"), 1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "  P1"), 0);
    EXPECT_EQ(r.texts.size(), 8u);  // captions and the last column, four rows
    EXPECT_EQ(r.texts[0].y, 1000);
    EXPECT_EQ(r.texts[2].y, 1200);
}

// This fitting keeps all the columns and lowers the font until they fit. Twice the size must be a
// whole number, which allows 9.5 or 9 but not 9.25.
TEST_F(PanelDrawingTest, ShrinkingFitLowersTheFontInHalfPoints) {
    threeSplits();
    SaveSetting("Varigram", "Graphs", "StatsFitting", "1");
    const StatsPanelResult r = DrawStatsPanel(target, 1, -1, 0, 2000, measures);
    EXPECT_EQ(r.limitsLayout.firstColumn, 1);
    const std::vector<DrawCall> texts = target.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_LT(texts.front().font.size, 10.0f);
    EXPECT_FLOAT_EQ(std::fmod(texts.front().font.size * 2, 1.0f), 0.0f);
    EXPECT_LE(r.limitsLayout.rightEdge, 2000 + 60);
}

// A width of 0 means that nothing is fitted: four captions and three columns of four cells make
// the 16 texts. The panel's own 10-point font must not stay on the target afterwards.
TEST_F(PanelDrawingTest, NoWidthDrawsEveryColumnAtItsNaturalWidthAndEndsInTheDefaultFont) {
    WorkingChart& c = threeSplits();
    c.ManualLim = kTrue;
    const StatsPanelResult r = DrawStatsPanel(target, 2, -1, 0, 0, measures);
    EXPECT_EQ(r.limitsLayout.firstColumn, 1);
    EXPECT_EQ(r.texts.size(), 16u);
    // The first value column stands after the captions and their gap; with manual limits it is
    // printed in the other slant.
    EXPECT_EQ(r.texts[1].x, 60 + 1600);
    EXPECT_TRUE(r.texts[1].italic);
    EXPECT_FALSE(r.texts[0].italic);
    EXPECT_EQ(target.Font().name, "arial");
    EXPECT_FLOAT_EQ(target.Font().size, 8.25f);
    EXPECT_EQ(chartGeometry().sngStatsPanelLeft, -1);
}

// This test has no fixture, so it installs an empty settings store itself and puts the former one
// back at the end. The checks are EXPECTs, which do not leave the test early, so the last line is
// still reached when one fails.
TEST(StatsFittingSettingTest, ReadsOnlyTheTwoFittingsAsSuch) {
    auto previous = installUserSettings(std::make_shared<MemoryUserSettings>());
    const std::vector<std::pair<std::string, Integer>> cases = {{"", kFitNone},
                                                                {"1", kFitShrinkFont},
                                                                {"2", kFitDropEarlySplits},
                                                                {"1.6", kFitDropEarlySplits},
                                                                {"3", kFitNone},
                                                                {"abc", kFitNone},
                                                                {"0", kFitNone}};
    // This has to come before the loop, while nothing is stored yet. A missing setting gives the
    // shrinking fit, but a stored empty text gives none. A fraction is rounded, so 1.6 counts as
    // 2.
    EXPECT_EQ(ReadStatsFitting(), kFitShrinkFont);  // the default
    for (const auto& [text, fitting] : cases) {
        SaveSetting("Varigram", "Graphs", "StatsFitting", text);
        EXPECT_EQ(ReadStatsFitting(), fitting) << "\"" << text << "\"";
    }
    installUserSettings(previous);
}

}  // namespace
}  // namespace vg::testing
