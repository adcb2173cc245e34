// The spine of the chart drawing: the choice of mode and chart parts, the steps in their fixed
// order with the location text each leaves for the error report, the loop over the chart parts
// and the finish that every way out of the drawing goes through.
#include "varigram/drawing/draw_chart.h"

#include <functional>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart_call.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// DrawChart copies the chart fields that a drawing may change, sets up one DrawChartCall and hands
// it to drawAllParts, which chooses the parts and takes each through fonts, layout and drawing
// steps. The steps take no other argument: they share the call, the working chart, the drawing
// state and the chart geometry, and they read the part under way from the working chart's GType. A
// step that fails under call.attempt is reported, then either skipped or turned into DrawingEnded.
// That exception unwinds to DrawChart, whose finish puts the copied fields back.
constexpr int kErrorReportMilliseconds = 65535;

// The steps that draw a chart part once its layout stands, in their order. A step without a
// body only marks its place for the error report.
struct PartDrawingStep {
    const char* location;
    // A nullptr in the table makes this an empty function, which has to be tested before it is
    // called.
    std::function<void(DrawChartCall&)> draw;
};

// Built at the first call and kept for later ones. The table's order is the drawing order, so
// moving a row changes what lies over what as well as the location reported.
const std::vector<PartDrawingStep>& partDrawingSteps() {
    static const std::vector<PartDrawingStep> steps = {
        {"DGE printing control limits", DrawControlLinesStep},
        {"DGE done control limits", nullptr},
        {"DGE drawing mean+-1sd if nec.", DrawMeanPlusMinusOneSd},
        {"DGE drawing zero, ref lines", DrawZeroReferenceAndToleranceLines},
        {"DGE printing scale", DrawScaleNumbers},
        {"DGE setting haxl font", DrawMainLoop},
        {"DGE done main loop,endvert", DrawSymbolsStep},
        {"drawing superimpose", DrawSuperimposedStep},
        {"DGE horizontal axis title", PrintHorizontalAxisTitle},
        {"DGE dot plot", DrawDotPlotAndBottomComment},
        {"DGE print info", PrintStatisticsText},
        {"DGE alignment comment", PrintAlignedLimitsNote},
        {"DGE manegement info", DrawManagementPanel},
        {"DGE graph text", DrawGraphTextsStep},
        {"weighted printing", DrawLineEndLabels},
    };
    return steps;
}

// The steps that run once after the chart parts, before the frame is drawn again.
const std::vector<PartDrawingStep>& closingSteps() {
    static const std::vector<PartDrawingStep> steps = {
        {"DGE file stats", PrintFileStatsAndThumbnailTitle},
        {"DGE comments", DrawCommentsAndLegend},
    };
    return steps;
}

// The location is set before the step runs, even for a row without a body, so a failure is
// reported under its own row unless the step names a finer place itself. DrawingEnded passes
// through attempt, and the remaining rows are then skipped.
void runDrawingSteps(DrawChartCall& call, const std::vector<PartDrawingStep>& steps) {
    for (const PartDrawingStep& step : steps) {
        call.at(step.location);
        if (step.draw) call.attempt([&] { step.draw(call); });
    }
}

// The scale of both chart parts as the drawing found it; a scale that a view imposed is put
// back at the finish.
struct SavedScales {
    explicit SavedScales(const WorkingChart& c)
        : unit(c.Pr),
          maximum(c.sngMaxScaleValue),
          minimum(c.sngMinScaleValue),
          exponent(c.pt),
          stepFactor(c.Rstp),
          divisions(c.Rtim),
          labelEvery(c.Rtim1),
          maximumAuto(c.blnMaxScaleValueAuto),
          minimumAuto(c.blnMinScaleValueAuto) {}
    // The limits go back together with the values that belong to them and the auto flags.
    // RecalculateForDrawing leaves both flags false for a part with an imposed scale; a part that
    // scaled itself before has to get its true back.
    void restore(WorkingChart& c) const {
        c.Pr = unit;
        c.sngMaxScaleValue = maximum;
        c.sngMinScaleValue = minimum;
        c.pt = exponent;
        c.Rstp = stepFactor;
        c.Rtim = divisions;
        c.Rtim1 = labelEvery;
        c.blnMaxScaleValueAuto = maximumAuto;
        c.blnMinScaleValueAuto = minimumAuto;
    }
    // Whole arrays are copied, not just the current part's entry, because the loop over the parts
    // can impose a scale on one part after the other.
    BoundedArray<Single> unit, maximum, minimum, exponent, stepFactor, divisions, labelEvery;
    BoundedArray<bool> maximumAuto, minimumAuto;
};

// What a save of the chart writes and the drawing may change on its way: the customer
// auto-chart's split, the defaulted statistics placement, the line-end label state, the scales
// the recalculation may widen, and the changed flag. They are put back at the finish, so that drawing a chart never
// changes it.
class SavedChartFields {
public:
    // Takes copies by value, so it has to be constructed before the first step touches the chart.
    explicit SavedChartFields(const WorkingChart& c)
        : splitP_(c.SplitP),
          split_(c.Split),
          splitRun_(c.SplitRun),
          splitNone_(c.SplitNone),
          newXV_(c.NewXV),
          showStats_(c.intShowStats),
          showUclLclTextState_(c.intShowUclLclTextState),
          scales_(c),
          changed_(c.blnChartChanged) {}
    void restore(WorkingChart& c) const {
        c.SplitP = splitP_;
        c.Split = split_;
        c.SplitRun = splitRun_;
        c.SplitNone = splitNone_;
        c.NewXV = newXV_;
        c.intShowStats = showStats_;
        c.intShowUclLclTextState = showUclLclTextState_;
        scales_.restore(c);
        c.blnChartChanged = changed_;
    }

private:
    Integer splitP_;
    BoundedArray<Integer> split_, splitRun_, splitNone_, newXV_;
    Integer showStats_, showUclLclTextState_;
    SavedScales scales_;
    bool changed_;
};

bool hasTwoParts(const WorkingChart& c) {
    return c.CType == chart_type::kSingleMeasurements || c.CType == chart_type::kSubgroup;
}

// Sets the range that drawAllParts loops over, which relies on the upper part's code being below
// the lower one's. A two-part chart drawn singly keeps its GType unless the view of several charts
// names one; a negative intGTypeShown names none.
void chooseChartParts(DrawChartCall& call) {
    WorkingChart& c = workingChart();
    if (hasTwoParts(c) && call.request.bothChartParts) {
        call.firstPart = kUpperChart;
        call.lastPart = kLowerChart;
    } else if (hasTwoParts(c)) {
        const MultiChartsShowView& view = multiChartsShow();
        if (view.blnInUse && view.intGTypeShown >= 0) c.GType = view.intGTypeShown;
        call.firstPart = call.lastPart = c.GType;
    } else {
        // Changes the call's own copy of the request, so later steps see a one-part drawing while
        // the caller's request stays as it was.
        call.request.bothChartParts = false;
        c.GType = kUpperChart;
        call.firstPart = call.lastPart = kUpperChart;
    }
    // The loop over the parts overwrites GType; this is the value it returns to before the closing
    // steps.
    call.partAfterChoice = c.GType;
}

// Writing values forces vertical labels, even if the chart has HAxlV at 0. Position 3 of the view
// of several charts overrides both, including a HAxlV that is set. A thumbnail never writes values
// but can still have vertical labels.
void chooseLabelOptions(DrawChartCall& call) {
    const WorkingChart& c = workingChart();
    call.addDataToLabels = c.AddDataToLabels != 0 && !drawingState().blnThumbnail;
    // Values are written along vertical labels.
    call.labelsVertical = c.HAxlV != 0 || call.addDataToLabels;
    const MultiChartsShowView& view = multiChartsShow();
    if (view.blnInUse && view.IsChartPositionSelected(3)) {
        call.addDataToLabels = false;
        call.labelsVertical = false;
    }
}

// The statistics placement unless the user chose one, and the bars of the upper part.
void defaultStatisticsPlacement(DrawChartCall& call) {
    WorkingChart& c = workingChart();
    const bool chosen = (c.intShowStats & 32) != 0;
    // Bit 32 marks a placement the user chose: 35 & 32 is 32 and is kept, 28 & 32 is 0 and is
    // replaced. The defaults 28, 19 and 17 all lack that bit, so they are never taken for a choice
    // when the next part comes here.
    if (!chosen) {
        if (hasTwoParts(c)) {
            c.intShowStats = call.request.bothChartParts ? 28 : 19;
        } else {
            c.intShowStats = 17;
        }
    }
    call.bars = c.GType == kUpperChart && DrawingOptionOfComment(c.Comments[0]) == CommentDrawingOption::bars;
    // With both parts drawn, an upper part with bars gets 0 here; the lower part then finds bit 32
    // clear, gets 28 again and, not being the upper part, keeps it.
    if (call.bars && !chosen) c.intShowStats = 0;
}

void drawChartPart(DrawChartCall& call) {
    DrawingTarget& t = call.target();
    call.attempt([&] { defaultStatisticsPlacement(call); });
    // The font routine gets its error handling through this callback: each font step it passes in
    // is named and attempted separately, so one failing font need not stop the others.
    StartChartPartFonts(t, [&](const char* location, const std::function<void()>& step) {
        call.at(location);
        call.attempt(step);
    });
    using Step = void (*)(DrawChartCall&);
    // The order carries data. RecalculateForDrawing settles the limits, imposed or not, before
    // EvaluateScaling multiplies them by the power of ten from pt and stores the top, bottom and
    // range. These rows have no location text; EvaluateData, for one, sets its own through
    // call.at.
    static const Step kLayout[] = {
        InitialiseMargins,
        EvaluateData,
        RecalculateForDrawing,
        EvaluateScaling,
        SetInitialSettings,
        StartTitleFonts,
        PrintTitleAndReserveFooter,
        InitialiseLeftScale,
        MeasureLabels,
        PlaceDotPlotAndParts,
        PlaceRightEndAndFooterRows,
        WorkOutLabelFrequency,
        PrintVerticalAxisTitle,
        DrawAxisLines,
        FinishLayout,
        PrintMobilisation,
        SetUpTextGridForPart,
    };
    // One attempt per step: after OK the next step runs with whatever the failed one managed to
    // leave in the call.
    for (const Step step : kLayout) call.attempt([&] { step(call); });
    runDrawingSteps(call, partDrawingSteps());
}

void drawAllParts(DrawChartCall& call) {
    WorkingChart& c = workingChart();
    DrawingTarget& t = call.target();
    DrawingState& s = drawingState();
    call.attempt(
        [&] { call.questionMarksRight = CDbl(ReadSetting("Graphs", "PutQuestionMarksToRightOfSymbol", "0")) != 0; });
    call.attempt([&] { chooseChartParts(call); });
    call.attempt([&] { chooseLabelOptions(call); });
    // A true result ends the drawing here, before any font, chart part or closing step;
    // DrawChart's finish still follows.
    if (SortOutMarginsAndMultiple(call)) return;

    call.at("DGE Start Fonts (default)");
    call.attempt([&] { StartDefaultFont(t); });
    if (s.printing() && s.blnPrintFileStats) {
        call.at("DGE Start Fonts (filestat)");
        call.attempt([&] { StartFileStatsFont(PrinterFor(t)); });
    }
    if (s.blnThumbnail) call.attempt([&] { FitThumbnailTitleFont(t, ComposeTitle(call)); });
    call.attempt([&] {
        t.SetFontTransparent(true);
        t.SetFontTransparent(false);
        t.SetFontTransparent(true);
    });
    call.backgroundColour = s.chartBackground();

    call.firstPass = true;
    // With both parts this runs twice, firstPass being true for the upper part only; with one part
    // firstPart equals lastPart and it runs once.
    for (Integer part = call.firstPart; part <= call.lastPart; ++part) {
        c.GType = part;
        drawChartPart(call);
        call.firstPass = false;
    }
    c.GType = call.partAfterChoice;

    runDrawingSteps(call, closingSteps());
    call.at("DGE border again");
    call.attempt([&] {
        if (!s.blnThumbnail) DrawPlotLine(t);
    });
}

}  // namespace

// The minute named in the text goes with kErrorReportMilliseconds, 65535 ms or about 65.5 seconds,
// and with Cancel as the timeout answer in report; the three have to change together.
std::string DrawingErrorReportText(int number, const std::string& description, const std::string& location) {
    const std::string crLf = "\r\n";
    return "There is a problem drawing the chart. This is probably due to a problem with Varigram or an Add-on." +
           crLf + "Please accept our apologies!" + crLf + crLf + "Error: " + std::to_string(number) + ": " +
           description + crLf + "Location: " + location + crLf + crLf +
           "(After about 1 minute Cancel will be assumed.)";
}

// Counts the failure before asking, so one answered with Cancel is counted too. attempt calls this
// after its catch blocks, so the DrawingEnded thrown here leaves attempt and is not caught by it.
void DrawChartCall::report(int number, const std::string& description) {
    ++drawingState().lngDrawingErrorsReported;
    const int answer = windows().messages.ShowTimedMessage(DrawingErrorReportText(number, description, location()),
                                                           kBoxOkCancel + kBoxExclamation, "Error in Graph", kAnswerOk,
                                                           kErrorReportMilliseconds, kAnswerCancel);
    // Only OK goes on: Cancel, a box that timed out and a box nobody could answer end it.
    if (answer != kAnswerOk) throw DrawingEnded{};
}

// Put together only when a report asks. A prefix "point " with point 12 and label "Mon" gives
// "point 12; Mon". The prefix is a kept pointer, not a copy, so its text must outlive the loop
// that set it.
std::string DrawChartCall::location() const {
    if (pointPrefix_ == nullptr) return location_;
    std::string text = pointPrefix_ + std::to_string(point_);
    if (pointWithLabel_) text += "; " + workingChart().HAxL.at(point_);
    return text;
}

void DrawChartCall::yieldAndCheckPrintJob() {
    windows().progress.ProcessEvents();
    lastYield_ = std::chrono::steady_clock::now();
    // Looked at after the messages have run, so a Cancel handled among them ends the drawing at
    // once.
    if (drawingState().printing() && !PrintJobGoesOn()) throw DrawingEnded{};
}

void DrawChartCall::yieldAtPoint(Integer point) {
    if (point % 5 != 0) return;
    constexpr auto kYieldInterval = std::chrono::milliseconds(10);
    const auto now = std::chrono::steady_clock::now();
    // If point 5 comes 3 ms after the last round and point 10 comes 12 ms after it, only point 10
    // runs the messages; both look at the print job below.
    if (now - lastYield_ >= kYieldInterval) {
        windows().progress.ProcessEvents();
        lastYield_ = now;
    }
    if (drawingState().printing() && !PrintJobGoesOn()) throw DrawingEnded{};
}

void DrawChart(DrawingTarget*& target, Integer& startPoint, Integer& endPoint, const DrawChartRequest& request) {
    WorkingChart& c = workingChart();
    DrawingState& s = drawingState();
    // Bound to the target as it is on entry and held until the return, so the finish runs within
    // the scope too, even if a step has put another target in the slot.
    const DrawingTargetScope printing(*target);
    const SavedChartFields savedFields(c);
    const SavedScales savedScales(c);
    const Integer savedBold = s.blnBold;

    s.lngDrawingErrorsReported = 0;
    DrawChartCall call(target, startPoint, endPoint, request);
    if (s.blnThumbnail) {
        call.request.drawGraphTexts = false;
        call.request.bothChartParts = false;
    }
    // Withdraws the previous drawing's layout before any step can fail or let window messages run.
    chartGeometry().blnGeometryReady = false;
    call.at("");
    try {
        // If the setting cannot be read or converted and the report is answered with OK, the mode
        // keeps its initial 2, the same as the default passed here.
        call.attempt([&] {
            call.thumbnailLabelMode =
                CInt(CDbl(ReadSetting("ThumbnailCharts", "Labels-0Split-1RHSOnly-2BothRHSAndLHS", "2")));
        });
        call.attempt([] { SplitAutoChartByWeek(); });
        drawAllParts(call);
    } catch (const DrawingEnded&) {
        // Cancelled: what has been drawn stays; the finish below still runs.
    }

    s.blnBold = savedBold;
    // Puts the chart's own scale back before the waiting messages run, so their handlers do not
    // meet the one a view imposed.
    if (call.blnImposedScale) {
        const Integer part = c.GType;
        savedScales.restore(c);
        c.GType = part;
    }
    windows().progress.ProcessEvents();
    // Reached after a complete drawing and a cancelled one alike.
    savedFields.restore(c);
}

// The slot is local: a target that the add-on picture mode puts there is not handed to the caller.
// Callers that need it use the pointer version.
void DrawChart(DrawingTarget& target, Integer& startPoint, Integer& endPoint, const DrawChartRequest& request) {
    DrawingTarget* slot = &target;
    DrawChart(slot, startPoint, endPoint, request);
}

}  // namespace vg
