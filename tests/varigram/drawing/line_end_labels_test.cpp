// The labels at the ends of a chart part's lines on the recording target: which words and
// values the label state and the statistics bits give, the centre word of each chart type, the
// splits that get none, the sigma, tolerance and reference labels, that every label sits clear
// of the data line and the symbols, and that unreadable cyclic-limits data is reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/strings.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/recorded_drawing.h"
#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/model/number_formats.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// The helpers tell the data line from everything else by this colour alone, so no other stroke or
// text in these tests may use it. The limit and mean colours differ from one another for the same
// reason: a label's colour shows which line it belongs to.
constexpr Long kData = RGBColour(90, 90, 90);
constexpr Long kUcl = RGBColour(200, 0, 0);
constexpr Long kLcl = RGBColour(0, 0, 200);
constexpr Long kMean = RGBColour(0, 150, 0);
constexpr Long kMagenta = RGBColour(128, 0, 128);
// Alone this gives no values at the line ends; the tests that want values add 4 to it, so 32 + 4 =
// 36 is what they pass as intShowStats.
constexpr Integer kChosenNothingAtLineEnds = 32;

// Draws a chart on a recording target and looks the labels up afterwards by their exact text. The
// usual order is to build a WorkingChart, hand it over with useChart, call draw, then query; draw
// can be repeated after changing chart() in place.
class LineEndLabelsTest : public DrawingTest {
protected:
    RecordingTarget picture{800, 600};

    void SetUp() override {
        DrawingTest::SetUp();
        // Recorded positions, text extents and symbol boxes are compared with each other directly,
        // so all of them have to be in pixels.
        picture.SetScaleMode(kScalePixels);
    }

    // Replaces the whole chart and then overwrites its line colours, word state and statistics
    // bits. Other settings made on the chart beforehand survive, but anything set on chart()
    // before this call is lost.
    void useChart(WorkingChart c, Integer wordsState, Integer showStats = kChosenNothingAtLineEnds) {
        chart() = std::move(c);
        WorkingChart& w = chart();
        w.LineCol = kData;
        w.UclCol = kUcl;
        w.LclCol = kLcl;
        w.MxCol = kMean;
        w.intShowUclLclTextState = wordsState;
        w.intShowStats = showStats;
    }
    void draw(bool bothParts = false) {
        // Without clearing, labels of an earlier drawing would still be found, and tests that draw
        // twice and expect a label to be gone or to appear once would fail.
        picture.calls.clear();
        DrawChartRequest request;
        request.bothChartParts = bothParts;
        Integer first = 0, last = -1;
        DrawChart(picture, first, last, request);
    }
    std::vector<DrawCall> textsSaying(const std::string& text) const {
        std::vector<DrawCall> out;
        for (const DrawCall& t : picture.texts()) {
            // The whole text has to match: a label written as "UCL=15" is not found by asking for
            // "UCL". The tests rely on this to tell bare words from words with values.
            if (t.text == text) out.push_back(t);
        }
        return out;
    }
    bool drawn(const std::string& text) const { return !textsSaying(text).empty(); }
    // The size of a written text in the font it was written in.
    TextExtent sizeOf(const DrawCall& text) {
        // An extent depends on the target's current font, and later labels may have been written
        // in another size, so the label's own font is selected first. The target keeps that font
        // afterwards.
        picture.SetFont(text.font);
        return picture.extentOf(text.text);
    }
    double middleOf(const DrawCall& text) { return text.y1 + sizeOf(text).height / 2; }
    // Expected values go through the same display formatter with the general number format, so a
    // test compares the text a reader would see and not the raw Single.
    static std::string valueText(Single v) { return Trim(FormatNumberForDisplay(kGeneralNumberFormat, v, false)); }

    // Whether any piece of the data line or any point's symbol box comes into the text's box.
    bool touchesData(const DrawCall& text) {
        const TextExtent size = sizeOf(text);
        const double left = text.x1, top = text.y1, right = left + size.width, bottom = top + size.height;
        for (const DrawCall& l : linesOf(picture, kData)) {
            // Each stroke is sampled at 51 evenly spaced places, both ends included; a stroke 100
            // pixels long is thus tested every 2 pixels.
            for (int k = 0; k <= 50; ++k) {
                const double x = l.x1 + (l.x2 - l.x1) * k / 50.0, y = l.y1 + (l.y2 - l.y1) * k / 50.0;
                if (x >= left && x <= right && y >= top && y <= bottom) return true;
            }
        }
        const SymbolPositions& boxes = chartGeometry().varSymbolPositions;
        // Symbol positions are stored relative to the graph's left edge while recorded texts
        // include it, so the offset is added to x. The stored x and y are the symbol's centre,
        // hence the half widths and heights below.
        const double offset = drawingState().sngGraphLeft;
        for (Integer p = 0; p <= boxes.lastPoint(); ++p) {
            const std::optional<SymbolBox>& b = boxes.at(workingChart().GType, p);
            if (!b) continue;
            const double bx = b->x + offset;
            if (bx + b->width / 2.0 >= left && bx - b->width / 2.0 <= right && b->y + b->height / 2.0 >= top &&
                b->y - b->height / 2.0 <= bottom) {
                return true;
            }
        }
        return false;
    }
};

// Forty points: the first twenty swing across the mean at every step, the last twenty run
// level above it, so a label on the mean has room only over the second half.
WorkingChart swingThenLevel() {
    std::vector<Single> values;
    // The forty values average (200 + 241) / 40 = 11.025. Steps between 8 and 12 cross that level
    // each time, while the second half stays about one unit above it at 12 and 12.1.
    for (int i = 0; i < 40; ++i) values.push_back(i < 20 ? (i % 2 == 0 ? 8.0f : 12.0f) : 12.0f + (i % 2) * 0.1f);
    return chartToDraw(chart_type::kSingleMeasurements, values, "", "Line");
}

TEST_F(LineEndLabelsTest, LimitAndCentreLabelsSitClearOfTheDataLineAndTheSymbols) {
    useChart(swingThenLevel(), 1);
    draw();
    const WorkingChart& c = chart();
    for (const char* word : {"UCL", "LCL", "Mean"}) {
        SCOPED_TRACE(word);
        const std::vector<DrawCall> labels = textsSaying(word);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_FALSE(touchesData(labels[0]));
    }
    // Centred on their lines, in the lines' colours.
    const DrawCall mean = textsSaying("Mean")[0];
    // mx is indexed by split, counted from 1; this chart has one split. The pixel of slack absorbs
    // rounding of the line and of half the text height.
    EXPECT_NEAR(middleOf(mean), deviceYOf(c.mx[1]), 1);
    EXPECT_EQ(mean.colour, kMean);
    EXPECT_EQ(textsSaying("UCL")[0].colour, kUcl);
    EXPECT_EQ(textsSaying("LCL")[0].colour, kLcl);
    // The mean's only room is over the level second half.
    EXPECT_GT(mean.x1, deviceXOf(19));
}

// On a chart whose points cross its lines everywhere (as a 32,000-point chart does) no clear place
// is left: the label was written over the points and buried. It stands on a patch of the
// background drawn after the data, where it has room it needs none.
TEST_F(LineEndLabelsTest, ALabelWithNoClearPlaceStandsOnTheBackgroundOverThePoints) {
    std::vector<Single> values;
    // Two thousand points on a picture 800 pixels wide leave no gap between strokes, and each
    // stroke from 8 to 12 passes through the mean at 10.
    for (int i = 0; i < 2000; ++i) values.push_back(i % 2 == 0 ? 8.0f : 12.0f);
    for (const bool crowded : {true, false}) {
        SCOPED_TRACE(crowded ? "crowded" : "room over the second half");
        useChart(crowded ? chartToDraw(chart_type::kSingleMeasurements, values, "", "Line") : swingThenLevel(), 1);
        draw();
        const Long background = drawingState().lngBackgroundColour;
        // Index of the last call in the data colour. A background patch hides the points only if
        // it is drawn after this call, and it must come before the label or it would cover the
        // label too.
        std::size_t lastData = 0;
        for (std::size_t k = 0; k < picture.calls.size(); ++k) {
            if (picture.calls[k].colour == kData) lastData = k;
        }
        for (const char* word : {"UCL", "LCL", "Mean"}) {
            SCOPED_TRACE(word);
            std::size_t at = 0;
            while (at < picture.calls.size() &&
                   !(picture.calls[at].kind == DrawCall::Kind::Text && picture.calls[at].text == word))
                ++at;
            // Stops the test when the word was not written, since the search then ends one past
            // the last call and the next line would read outside the vector.
            ASSERT_LT(at, picture.calls.size());
            const DrawCall& label = picture.calls[at];
            const TextExtent size = sizeOf(label);
            bool backed = false;
            for (std::size_t k = lastData + 1; k < at; ++k) {
                const DrawCall& b = picture.calls[k];
                if (b.shape != LineShape::FilledBox || b.colour != background) continue;
                // A box may be recorded from either pair of opposite corners, so min and max put
                // its edges in order before checking that it encloses the text. One pixel is
                // allowed at the bottom.
                backed =
                    backed || (std::min(b.x1, b.x2) <= label.x1 && std::max(b.x1, b.x2) >= label.x1 + size.width &&
                               std::min(b.y1, b.y2) <= label.y1 && std::max(b.y1, b.y2) >= label.y1 + size.height - 1);
            }
            // The limits stand clear of the points either way.
            const bool buried = crowded && std::string(word) == "Mean";
            EXPECT_EQ(backed, buried);
            EXPECT_EQ(touchesData(label), buried);
        }
    }
}

TEST_F(LineEndLabelsTest, TheLabelStateAndTheValuesBitGiveWordsValuesOrBoth) {
    struct Case {
        Integer state, showStats;
        bool words, values;
    };
    const Case cases[] = {
        {0, kChosenNothingAtLineEnds + 4, false, true},
        {1, kChosenNothingAtLineEnds, true, false},
        {1, kChosenNothingAtLineEnds + 4, true, true},
        {5, kChosenNothingAtLineEnds, true, false},  // a state out of range counts as 1
        {0, kChosenNothingAtLineEnds, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << k.state << " stats " << k.showStats);
        useChart(swingThenLevel(), k.state, k.showStats);
        draw();
        const WorkingChart& c = chart();
        const std::string ucl = valueText(c.Ucl(1, 0)), mean = valueText(c.mx[1]);
        // With words and values together a single text such as "UCL=..." is written, so the bare
        // word must be absent then, just as it is when only the value is shown.
        EXPECT_EQ(drawn("UCL"), k.words && !k.values);
        EXPECT_EQ(drawn("Mean"), k.words && !k.values);
        EXPECT_EQ(drawn("UCL=" + ucl), k.words && k.values);
        EXPECT_EQ(drawn("Mean=" + mean), k.words && k.values);
        EXPECT_EQ(drawn(ucl), !k.words && k.values);
    }
}

TEST_F(LineEndLabelsTest, WordsWhenNeededComeWithAReferenceLineOnThePart) {
    useChart(swingThenLevel(), 2);
    draw();
    EXPECT_FALSE(drawn("UCL"));
    EXPECT_FALSE(drawn("Mean"));

    WorkingChart& c = chart();
    // One flat segment at 15 on the upper part is enough. The word state stays 2 and the chart is
    // otherwise unchanged, so the words in the second drawing come from the reference line alone.
    c.intNumberSegments1Based[1] = 1;
    c.intRefLineGroupGType[1] = 0;
    c.blnSegmentUsed(1, 1) = true;
    c.intRefLineSegmentUntilHaxL(1, 1) = -1;
    c.sngRefLineValueAtStartOfSegment(1, 1) = c.sngRefLineValueAtEndOfSegment(1, 1) = 15;
    draw();
    EXPECT_TRUE(drawn("UCL"));
    EXPECT_TRUE(drawn("LCL"));
    EXPECT_TRUE(drawn("Mean"));
}

// A null centre means the type has no centre word, and the test then checks that "Mean" is absent.
TEST_F(LineEndLabelsTest, EachChartTypeNamesItsCentreLineAndRunAndCusumChartsHaveNoLimitLabels) {
    struct Case {
        const char* name;
        WorkingChart chart;
        const char* centre;
        bool limits;
    };
    WorkingChart median = chartToDraw(chart_type::kSingleMeasurements, {5, 6, 7, 6, 5, 7, 6, 5}, "", "M");
    median.MedFlag = -1;
    WorkingChart p = pChart({50, 50, 50, 50, 50, 50}, {5, 7, 4, 6, 5, 8});
    WorkingChart u = uChart({5, 7, 4, 6, 5, 8}, {10, 10, 10, 10, 10, 10});
    recalculate(p);
    recalculate(u);
    const Case cases[] = {
        {"single", chartToDraw(chart_type::kSingleMeasurements, {5, 6, 7, 6, 5, 7, 6, 5}, "", "S"), "Mean", true},
        {"median", median, "Med", true},
        {"p", readyToDraw(p, "", "P"), "Mean", true},
        {"u", readyToDraw(u, "", "U"), "U-bar", true},
        {"run", chartToDraw(chart_type::kRun, {5, 6, 7, 6, 5, 7, 6, 5}, "", "R"), "Mean", false},
        {"cusum", readyToDraw(cusumChart({5, 6, 7, 6, 5, 7, 6, 5}, 6), "", "C"), nullptr, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        useChart(k.chart, 1);
        draw();
        if (k.centre != nullptr) {
            EXPECT_TRUE(drawn(k.centre));
        } else {
            EXPECT_FALSE(drawn("Mean"));
        }
        EXPECT_EQ(drawn("UCL"), k.limits);
        // LCL is not asserted for types with limits, because a lower limit at zero gets no label.
        // For the p chart the mean is 35 / 300 = 0.117 and three sigmas are about 0.136, which
        // reaches below zero.
        if (!k.limits) {
            EXPECT_FALSE(drawn("LCL"));
        }
    }
}

TEST_F(LineEndLabelsTest, AnExtraValuesSplitIsLabelledWithTheLimitsOfTheSplitBeforeOverItsOwnPoints) {
    WorkingChart c = chartToDraw(chart_type::kSingleMeasurements,
                                 {10, 11, 10, 12, 11, 10, 11, 12, 14, 18, 15, 19, 13, 17, 16, 18, 15, 17}, "", "Line");
    setSplits(c, {0, 8, 14});
    // Index 2 is the third entry of the splits, the one starting at point 14, whereas limits count
    // splits from 1. The split before it therefore has its upper limit in Ucl(2, 0). The flag has
    // to be set before the recalculation.
    c.NewXV[2] = 1;
    RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
    useChart(c, 1, kChosenNothingAtLineEnds + 4);
    draw();
    const WorkingChart& w = chart();
    const std::vector<DrawCall> second = textsSaying("UCL=" + valueText(w.Ucl(2, 0)));
    // The same value appears once over points 8 to 13 and once over points 14 to 17. The left
    // edges are sorted because the order of drawing is not part of what is tested.
    ASSERT_EQ(second.size(), 2u);
    std::vector<double> lefts = {second[0].x1, second[1].x1};
    std::sort(lefts.begin(), lefts.end());
    EXPECT_GE(lefts[0], deviceXOf(8) - 2);
    EXPECT_LT(lefts[0], deviceXOf(13));
    EXPECT_GE(lefts[1], deviceXOf(14) - 2);
    EXPECT_EQ(textsSaying("UCL=" + valueText(w.Ucl(1, 0))).size(), 1u);
}

TEST_F(LineEndLabelsTest, RangeChartsWhoseLowerLimitIsZeroHaveNoLclLabel) {
    useChart(swingThenLevel(), 1);
    draw(true);
    EXPECT_EQ(textsSaying("UCL").size(), 2u);  // both parts
    EXPECT_EQ(textsSaying("LCL").size(), 1u);  // the moving ranges have none

    WorkingChart groups = subgroupChart({10, 11, 12, 11, 10, 12, 11, 10, 12, 13, 11, 10, 12, 11, 10, 11}, 4);
    recalculate(groups);
    useChart(readyToDraw(groups, "", "Groups"), 1);
    draw(true);
    // Guards the premise: if the lower limit of the ranges were above zero, a second LCL label
    // would be right and the count below would mean nothing.
    ASSERT_EQ(chart().Lcl(1, 1), 0);
    EXPECT_EQ(textsSaying("UCL").size(), 2u);
    EXPECT_EQ(textsSaying("LCL").size(), 1u);
}

TEST_F(LineEndLabelsTest, TheLinesOneSigmaAboutTheTargetBandAreLabelledSmallerInMagentaAndClearOfTheData) {
    WorkingChart c = swingThenLevel();
    c.blnTargetWithin = true;
    // The target band is switched on before recalculating, so that MeanPlusSD, which the position
    // check below reads, belongs to this setting.
    RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
    useChart(c, 0);
    draw();
    EXPECT_FALSE(drawn("+SD"));  // no words, no sigma labels

    chart().intShowUclLclTextState = 1;
    draw();
    for (const char* word : {"+SD", "-SD"}) {
        SCOPED_TRACE(word);
        const std::vector<DrawCall> labels = textsSaying(word);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].colour, kMagenta);
        EXPECT_FLOAT_EQ(labels[0].font.size, chart().ReferenceFSize - 2);
        EXPECT_FALSE(touchesData(labels[0]));
    }
    EXPECT_NEAR(middleOf(textsSaying("+SD")[0]), deviceYOf(chart().MeanPlusSD[1]), 1);
}

TEST_F(LineEndLabelsTest, ToleranceLabelsNeedNoWordsButTheSuperimposedViewCanHideThem) {
    WorkingChart c = swingThenLevel();
    c.intNumberTolerancePairs1Based = 1;
    c.blnUppTolSet[1] = true;
    // 15.5 is exact in a Single, so the label can be compared with a literal text. The word state
    // is 0, which shows that tolerance labels do not depend on it.
    c.sngUppTol[1] = 15.5f;
    c.blnLowTolSet[1] = false;
    c.intTolUntilHaxL[1] = -1;
    c.lngUppTolColour[1] = RGBColour(255, 128, 0);
    useChart(c, 0);
    draw();
    const std::vector<DrawCall> upper = textsSaying("UT=15.5");
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_EQ(upper[0].colour, RGBColour(255, 128, 0));
    EXPECT_FALSE(drawn("LT=0"));  // a pair without a lower tolerance

    superimposeCharts().blnInUse = true;
    superimposeCharts().blnShowRefLines = false;
    draw();
    EXPECT_FALSE(drawn("UT=15.5"));
}

TEST_F(LineEndLabelsTest, OnlyFlatReferenceSegmentsAreLabelledInTheirColour) {
    WorkingChart c = swingThenLevel();
    c.intNumberSegments1Based[1] = 2;
    c.intRefLineGroupGType[1] = 0;
    c.strRefLineText[1] = "Target";
    c.blnSegmentUsed(1, 1) = c.blnSegmentUsed(1, 2) = true;
    c.intRefLineSegmentUntilHaxL(1, 1) = 19;
    c.intRefLineSegmentUntilHaxL(1, 2) = -1;
    // The first segment stays at 15, so one number describes it. The second climbs from 14 to 16
    // and has no single value to print; its start value is looked for to show it is left
    // unlabelled.
    c.sngRefLineValueAtStartOfSegment(1, 1) = c.sngRefLineValueAtEndOfSegment(1, 1) = 15;
    c.sngRefLineValueAtStartOfSegment(1, 2) = 14;
    c.sngRefLineValueAtEndOfSegment(1, 2) = 16;
    c.lngRefLineColour(1, 1) = RGBColour(0, 100, 100);
    useChart(c, 0);
    draw();
    const std::vector<DrawCall> flat = textsSaying("Target=" + valueText(15));
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].colour, RGBColour(0, 100, 100));
    EXPECT_LT(flat[0].x1, deviceXOf(19));
    EXPECT_FALSE(drawn("Target=" + valueText(14)));
}

// Chart and word state are those of the first test, where all three labels appear, so the small
// font alone accounts for their absence here.
TEST_F(LineEndLabelsTest, WithoutTheTextGridNoLabelIsDrawn) {
    WorkingChart c = swingThenLevel();
    c.ReferenceFSize = 4;  // below five points on the screen
    useChart(c, 1);
    draw();
    EXPECT_FALSE(drawn("UCL"));
    EXPECT_FALSE(drawn("Mean"));
    EXPECT_FALSE(chartGeometry().blnGridInUse);
}

TEST_F(LineEndLabelsTest, UnreadableCyclicLimitsDataIsReportedOnceNotAtEveryPartSplitOrDrawing) {
    WorkingChart c = swingThenLevel();
    setSplits(c, {0, 10, 20, 30});
    RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
    useChart(c, 1);
    // Its first field is not understood; its second says the limits are not cyclic.
    StoreAddOnData(chart(), kCyclicSlot, 0, "yes;\t0\t12");
    draw(true);
    draw(true);
    const std::vector<std::string> prompts = windows.prompts();
    // rfind with position 0 tests for a prefix, so any detail following the message does not
    // matter. The prompts of both drawings are counted, because draw clears only the picture's
    // calls.
    const auto reports = std::count_if(prompts.begin(), prompts.end(), [](const std::string& p) {
        return p.rfind("Unable to read in dll info for cyclic string", 0) == 0;
    });
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(drawn("UCL"));  // the data do not switch cyclic limits on
}

}  // namespace
}  // namespace vg::testing
