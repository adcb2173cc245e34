// The thumbnail routine on the recording target: which points it shows, its split labels and
// that they are put back, the significance colours of its background and band, and the chart
// part and flags put back also when the drawing fails.
#include "varigram/drawing/thumbnail_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// Expected colours. The band's green (204, 255, 204) differs from the background's (192, 255,
// 192), so a match on one cannot come from the other.
constexpr Long kRedBackground = RGBColour(255, 192, 192);
constexpr Long kGreenBackground = RGBColour(192, 255, 192);
constexpr Long kGreenBand = RGBColour(204, 255, 204);
constexpr Long kGreyBand = RGBColour(221, 221, 221);

class ThumbnailChartTest : public DrawingTest {
protected:
    RecordingTarget picture{234, 186};

    // The drawing services outlive a test, and one test installs a lambda that refers to its own
    // locals. Resetting on both sides keeps that lambda from being called by a later test.
    ThumbnailChartTest() { resetChartDrawingServices(); }
    ~ThumbnailChartTest() override { resetChartDrawingServices(); }

    void SetUp() override {
        DrawingTest::SetUp();
        picture.SetScaleMode(kScalePixels);
    }
    // The values run 10, 12, 14, 11, 13 and repeat, so the chart has some spread for its limits
    // whatever the number of points.
    void useChart(Integer points, const std::string& labelPrefix = "Day ") {
        std::vector<Single> values;
        for (int i = 0; i < points; ++i) values.push_back(static_cast<Single>(10 + (i * 7) % 5));
        chart() = chartToDraw(chart_type::kSingleMeasurements, values, labelPrefix, "Fill weight");
    }
    // The recording is emptied first because several tests draw repeatedly on the same picture,
    // and the checks must see the last drawing alone.
    void draw(bool bold = false) {
        picture.calls.clear();
        DrawThumbnailChart(picture, bold);
    }
    bool anyLineOf(Long colour) const {
        for (const DrawCall& l : picture.lines()) {
            if (l.colour == colour) return true;
        }
        return false;
    }
    // The colour of the first Clear recorded, or -1 when there was none, which equals none of the
    // RGB colours expected here.
    Long backgroundPainted() const {
        for (const DrawCall& c : picture.calls) {
            if (c.kind == DrawCall::Kind::Clear) return c.colour;
        }
        return -1;
    }
};

TEST_F(ThumbnailChartTest, ItShowsTheLastThirteenPointsUpToTheLastWithAValue) {
    struct Case {
        Integer points, emptyAtEnd, first, last;
    };
    // Indices count from 0. With 40 points and 3 emptied, the last shown is 39 - 3 = 36 and the
    // first 36 - 12 = 24. Eight points are fewer than thirteen, so all are shown, 0 to 7.
    for (const Case& k : {Case{40, 3, 24, 36}, Case{40, 0, 27, 39}, Case{8, 0, 0, 7}}) {
        SCOPED_TRACE(k.points);
        useChart(k.points);
        // TNVal is the index of the last point, so this empties the points from the end backwards:
        // 39, 38 and 37 in the first case.
        for (Integer i = 0; i < k.emptyAtEnd; ++i) chart().XDataI[chart().TNVal - i] = 0;
        draw();
        EXPECT_EQ(chartGeometry().intFirstPointShown, k.first);
        EXPECT_EQ(chartGeometry().intLastPointShown, k.last);
        EXPECT_FALSE(state().blnThumbnail);
    }
}

// 80 values in subgroups of 4 make 20 groups, 0 to 19. The last thirteen are 7 to 19, which shows
// that the window counts groups and not single values.
TEST_F(ThumbnailChartTest, ASubgroupChartCountsItsSubgroups) {
    std::vector<Single> values;
    for (int i = 0; i < 80; ++i) values.push_back(static_cast<Single>(10 + (i * 3) % 4));
    WorkingChart groups = subgroupChart(values, 4);
    recalculate(groups);
    chart() = readyToDraw(groups, "G", "Groups");
    draw();
    EXPECT_EQ(chartGeometry().intFirstPointShown, 7);
    EXPECT_EQ(chartGeometry().intLastPointShown, 19);
}

TEST_F(ThumbnailChartTest, SplitLabelsBreakAtBlanksElseHyphensElseSlashes) {
    struct Case {
        const char* label;
        const char* split;
    };
    // Only one separator is used for a label. Outer blanks are dropped and a run of blanks breaks
    // once, as " Wk  7 " shows, but a leading hyphen does break and leaves an empty first line.
    const Case cases[] = {
        {"12 Mar 2024", "12\r\nMar\r\n2024"},
        {"2024-03-12", "2024\r\n03\r\n12"},
        {"3/12/24", "3\r\n12\r\n24"},
        {"-5", "\r\n5"},
        {" Wk  7 ", "Wk\r\n7"},
        {"Plain", "Plain"},
    };
    for (const Case& k : cases) EXPECT_EQ(SplitThumbnailLabel(k.label), k.split) << k.label;
}

TEST_F(ThumbnailChartTest, WithSplitLabelsTheLabelsAreWrittenInLinesAndPutBackAfterwards) {
    setting("ThumbnailCharts", "Labels-0Split-1RHSOnly-2BothRHSAndLHS", "0");
    useChart(20);
    for (Long i = 0; i <= chart().GVMax; ++i) chart().HAxL[i] = std::to_string(i + 1) + " Mar 2024";
    chart().HAxlV = -1;
    chart().GType = 1;
    draw();
    bool monthAlone = false;
    // A text of "Mar" alone shows that each line of a split label is written by its own call,
    // since the chart's labels hold the whole date.
    for (const DrawCall& t : picture.texts()) monthAlone = monthAlone || t.text == "Mar";
    EXPECT_TRUE(monthAlone);
    for (Long i = 0; i <= chart().GVMax; ++i) EXPECT_EQ(chart().HAxL[i], std::to_string(i + 1) + " Mar 2024");
    EXPECT_EQ(chart().HAxlV, -1);
    EXPECT_EQ(chart().GType, 1);
}

TEST_F(ThumbnailChartTest, TheSignificanceColoursTheBackgroundAndTheBand) {
    struct Case {
        const char* name;
        Long chosen, diagnosed;
        bool blackAndWhite;
        Long background, band;
    };
    const Long plain = state().lngBackgroundColour;
    // A chosen value of 0 leaves the decision to the diagnostic add-on, while 3 means none and
    // overrules it even when it reports 1. Black and white gives a white background and a grey
    // band in place of the colours.
    const Case cases[] = {
        {"red", 1, 0, false, kRedBackground, kGreenBand},
        {"green", 2, 0, false, kGreenBackground, kGreenBand},
        {"the diagnostic add-on's red", 0, 1, false, kRedBackground, kGreenBand},
        {"none", 3, 1, false, plain, kGreenBand},
        {"red in black and white", 1, 0, true, kWhite, kGreyBand},
        {"none in black and white", 0, 0, true, kWhite, kGreyBand},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        useChart(40);
        SetMicrochartSignificance(k.chosen);
        // Captured by reference, so each pass answers with its own case; the service is replaced
        // before every drawing.
        chartDrawingServices().significanceFromDiagnostic = [&] { return k.diagnosed; };
        state().blnBlackAndWhite = k.blackAndWhite;
        draw();
        EXPECT_EQ(backgroundPainted(), k.background);
        EXPECT_TRUE(anyLineOf(k.band));
    }
}

TEST_F(ThumbnailChartTest, ASignificantBlackAndWhiteThumbnailShowsItsTitleWhiteOnBlack) {
    useChart(40);
    SetMicrochartTitle("Line 3");
    SetMicrochartSignificance(1);
    state().blnBlackAndWhite = true;
    draw();
    bool white = false;
    // Text and colour must match in the same call, since other texts may be white or the title may
    // be written in another colour.
    for (const DrawCall& t : picture.texts()) white = white || (t.text == "Line 3" && t.colour == kWhite);
    EXPECT_TRUE(white);
    bool blackBox = false;
    for (const DrawCall& l : picture.lines())
        blackBox = blackBox || (l.shape == LineShape::FilledBox && l.colour == kBlack);
    EXPECT_TRUE(blackBox);
}

// A picture on which every line fails.
class FailingPicture : public RecordingTarget {
public:
    FailingPicture() : RecordingTarget(234, 186) {}

protected:
    // Only the line output is overridden, so the drawing gets under way and breaks off at its
    // first line, after the routine has changed its state.
    void DeviceLine(double, double, double, double, Long, LineShape) override {
        raiseError(errnum::kInvalidProcedureCall);
    }
};

TEST_F(ThumbnailChartTest, ThePartAndTheFlagsArePutBackWhenTheDrawingFails) {
    useChart(20);
    chart().GType = 1;
    // The flag starts as the opposite of the bold argument passed below, so the last check can
    // tell a flag put back from one left set.
    state().blnThumbnailBold = false;
    FailingPicture failing;
    failing.SetScaleMode(kScalePixels);
    DrawThumbnailChart(failing, true);  // the error box is answered Cancel
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(windows.boxes.empty());
    EXPECT_EQ(windows.boxes.front().title, "Error in Graph");
    EXPECT_EQ(chart().GType, 1);
    EXPECT_FALSE(state().blnThumbnail);
    EXPECT_FALSE(state().blnThumbnailBold);
}

}  // namespace
}  // namespace vg::testing
