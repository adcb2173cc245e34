// The window's picture and a chart's scatter default picture, drawn for other windows.
#include "varigram/scatter/logic/scatter_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/graphics/logic/recording_target.h"
#include "platform/settings/user_settings.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/scatter/logic/measurements_chart.h"
#include "tests/varigram/scatter/logic/symbol_squares.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/addons/call/addon_drawing.h"
#include "varigram/addons/default_picture_request.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

// Checks the two ways into the scatter drawing, DrawScatterView with a view built by the test and
// DrawScatterDefaultPicture with a request passed as text. Both draw on a RecordingTarget, and the
// tests judge the picture by counting symbol squares and looking for exact texts. The default
// picture takes its data from the working chart and its options from that chart's slot string,
// while the view names chart slots, which must be filled first. The last test reaches the same
// drawing through DrawChart, once the two install calls have connected it.
class ScatterPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        resetWorkingChart();
        resetChartSlots();
        resetCoreState();
        resetDrawingState();
        resetChartDrawingServices();
        target.SetScaleMode(kScalePixels);
    }
    // The last test installs drawing services for the whole program; they must not remain for the
    // tests that follow.
    void TearDown() override { resetChartDrawingServices(); }
    bool drew(const std::string& text) const {
        const std::vector<DrawCall> texts = target.texts();
        return std::any_of(texts.begin(), texts.end(), [&](const DrawCall& c) { return c.text == text; });
    }
    std::size_t squares() const { return squaresOn(target); }
    // Separate from squares() because several tests draw on a second target, so that the counts of
    // two pictures do not add up.
    static std::size_t squaresOn(const RecordingTarget& on) {
        const std::vector<DrawCall> lines = on.lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [](const DrawCall& c) { return test::IsSymbolSquare(c); }));
    }
    // Builds the request in the text form that DrawScatterDefaultPicture takes, leaving the other
    // fields at their defaults.
    std::string request(Integer first, Integer last, Single size = 1) const {
        DefaultPictureRequest r;
        r.firstPoint = first;
        r.lastPoint = last;
        r.sizeFactor = size;
        return BuildDefaultPictureRequest(r);
    }

    RecordingTarget target{800, 600};
    testing::RecordingWindows windows;
};

TEST_F(ScatterPicturesTest, TheWindowsPictureRunsToTheShorterChartAndTakesTheLagOnlyInLagMode) {
    workingChart() = test::MeasurementsChart({1, 2, 3, 4, 5, 6, 7, 8}, "Long");
    StoreChartInSlot(0);
    // A reset leaves a single slot, so the second chart needs one added before it can be stored.
    ChartSlots().addSlot();
    workingChart() = test::MeasurementsChart({2, 1, 4, 3, 6}, "Short");
    StoreChartInSlot(1);
    ScatterView view;
    view.axes.slot = {0, 1};
    // These are last indexes: 7 for eight values and 4 for five. The shorter chart sets the end,
    // which gives points 0 to 4 and five squares. Had the lag of 2 been applied as well, three
    // would be left.
    view.axes.pointCount = {7, 4};
    view.options.lag = "2";
    const ScatterPlotResult r = DrawScatterView(target, false, view, ScatterTitlesFor(view.axes, false));
    EXPECT_EQ(squares(), 5u);
    EXPECT_EQ(r.correlation.text.substr(0, 12), "Correlation=");

    RecordingTarget lagged(800, 600);
    // The same slot on both axes plots the series against itself, and the result line then speaks
    // of an autocorrelation.
    view.axes.slot = {0, 0};
    view.axes.pointCount = {7, 7};
    const ScatterPlotResult l = DrawScatterView(lagged, false, view, ScatterTitlesFor(view.axes, true));
    EXPECT_EQ(l.correlation.text.substr(0, 16), "AutoCorrelation=");
}

TEST_F(ScatterPicturesTest, ADefaultPictureTakesTheLagOfTheChartsSlotAndHoldsTheRequestToTheChart) {
    WorkingChart& c = workingChart();
    c = test::MeasurementsChart({3, 1, 4, 1, 5, 9, 2, 6, 5, 3}, "Fill");
    c.strDLLInfoString[1] = "VGScatPl\t1;\t-1\t3\t-1";
    // A fixed scale with an end far above the data, so that any change made by the drawing would
    // show afterwards.
    c.blnMaxScaleValueAuto[0] = false;
    c.sngMaxScaleValue[0] = 77;
    // Points far beyond the chart, a negative margin and a size of 0 from a damaged request.
    DefaultPictureRequest damaged;
    // The range from -5 to 30000 is cut to the chart's own points 0 to 9, without a message.
    damaged.firstPoint = -5;
    damaged.lastPoint = 30000;
    damaged.margins = {-100, 0, 0, 0};
    damaged.sizeFactor = 0;
    const ScatterPlotResult r = DrawScatterDefaultPicture(target, false, BuildDefaultPictureRequest(damaged));
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_EQ(squares(), 7u);  // ten points at lag 3
    EXPECT_TRUE(drew("Lagged Scatter Plot"));
    EXPECT_TRUE(drew("Fill (Lag 3)"));
    EXPECT_EQ(r.correlation.text.substr(0, 16), "AutoCorrelation=");
    // The margin of -100 must not push the plot above the top of the target.
    EXPECT_GE(r.plotTop, 0);
    // The chart itself keeps its fixed scale: the plot works out its own on a copy.
    EXPECT_FALSE(c.blnMaxScaleValueAuto[0]);
    EXPECT_EQ(c.sngMaxScaleValue[0], 77);

    RecordingTarget part(800, 600);
    const ScatterPlotResult few = DrawScatterDefaultPicture(part, false, request(2, 9));
    EXPECT_EQ(squaresOn(part), 5u);  // points 2 to 6 against 5 to 9
    EXPECT_TRUE(few.correlation.computed);
}

TEST_F(ScatterPicturesTest, ASlotSavedInCompareModeDrawsTheWorkingChartsRowsWithinTheRequest) {
    // Four sub-groups of three, as the working chart has them (its slot holds an older state).
    WorkingChart& c = workingChart();
    // Twelve values in sub-groups of three make four points with three rows.
    c = testing::makeChart(chart_type::kSubgroup, {1, 5, 9, 2, 6, 8, 3, 4, 7, 2, 5, 9}, 3);
    c.Title[0] = "Shifts";
    StoreChartInSlot(0);
    // Changed after the chart was stored, so the title that is drawn shows which of the two states
    // was used.
    c.Title[0] = "Shifts today";
    c.strDLLInfoString[4] = "VGScatPl\t1;comp;\t-1\t1\t-1\t0\t0\t0\t0\t0";
    // Points 0 to 2 leave out the fourth sub-group, hence nine squares for the data and not
    // twelve.
    DrawScatterDefaultPicture(target, false, request(0, 2));
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_TRUE(drew("Shifts today"));
    for (const char* row : {"Row 1", "Row 2", "Row 3"}) EXPECT_TRUE(drew(row)) << row;
    EXPECT_FALSE(drew("Comparing Charts"));
    // Three rows of points 0 to 2, each a solid square.
    EXPECT_EQ(squares(), 9u + 3u);  // and one in each legend entry
}

TEST_F(ScatterPicturesTest, TheChartDrawingHandsAChartWhoseDefaultPictureIsTheScatterPlotToIt) {
    WorkingChart& c = workingChart();
    // There is no slot string here, so the lag is the default of 1 and six values give five
    // squares.
    c = test::MeasurementsChart({1, 3, 2, 5, 4, 6}, "Weight");
    // In lower case on purpose: the name is matched without regard to case.
    c.strDefaultPictureFromAddOn = "vgscatpl";
    InstallScatterDefaultPicture();
    InstallAddOnDrawing();
    DrawChartRequest asked;
    asked.allowAddOnPicture = true;
    Integer first = 0, last = -1;
    DrawChart(target, first, last, asked);
    EXPECT_TRUE(drew("Lagged Scatter Plot"));
    EXPECT_TRUE(drew("Weight (Lag 1)"));
    EXPECT_EQ(squares(), 5u);

    // Another add-on's picture is not the scatter plot's to draw.
    RecordingTarget other(800, 600);
    c.strDefaultPictureFromAddOn = "Sleuth";
    // The range is set again so that both calls start from the same values.
    first = 0;
    last = -1;
    DrawChart(other, first, last, asked);
    // Nothing is written at all, neither the scatter plot's titles nor the chart's own texts.
    EXPECT_TRUE(other.texts().empty());
}

}  // namespace
}  // namespace vg
