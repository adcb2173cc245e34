// The labels beside the horizontal lines of a chart part: the control limits, the centre line,
// the lines one sigma about the mean of a target band, the tolerances and the flat
// reference-line segments. Each goes where the text placement grid is least crowded along its
// line, within its split's span.
#include <algorithm>
#include <string>

#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/drawing/text_grid.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/number_formats.h"
#include "varigram/model/reference_lines.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr Long kSigmaLabelColour = RGBColour(128, 0, 128);
constexpr Integer kPastEnds = 2;  // how far a label's span reaches past its split's end points

// When the words "UCL", "Mean" and the like are shown.
constexpr Integer kWordsNever = 0;
// The state 1 has no constant here: decideWhatIsShown handles it in its default branch, where the
// words are shown unconditionally.
constexpr Integer kWordsWhenNeeded = 2;

// MedFlag counts only for run, single-measurement and subgroup charts. A chart of another type is
// labelled "Mean" even with the flag set, or "U-bar" when its type is kU.
std::string centreWord(const WorkingChart& c) {
    const bool medianKind =
        c.CType == chart_type::kRun || c.CType == chart_type::kSingleMeasurements || c.CType == chart_type::kSubgroup;
    if (medianKind) return c.MedFlag != 0 ? "Med" : "Mean";
    return c.CType == chart_type::kU ? "U-bar" : "Mean";
}

// Works on one chart part for the length of one call. The part and its mapping are taken at
// construction, so the chart must not move on to another part while the object lives.
// decideWhatIsShown has to run before the draw methods, which read the two flags it sets.
class LineEndLabels {
public:
    explicit LineEndLabels(DrawChartCall& call)
        : call_(call), t_(call.target()), c_(workingChart()), map_(MappingOfPart(call)), part_(c_.GType) {}

    void decideWhatIsShown();
    void drawLimitLabels();
    void drawCentreLabels();
    void drawTargetBandOrToleranceLabels();
    void drawReferenceLabels();

private:
    // The split whose values a split shows: an extra-values split shows the one before it.
    Integer valuesSplit(Integer s) const { return c_.NewXV[s - 1] != 0 && s > 1 ? static_cast<Integer>(s - 1) : s; }
    // A trend tilts the limits and centre line of the parts other than the lower one. Labels are
    // for horizontal lines, so those splits are passed over, while the lower chart of the same
    // split keeps its labels.
    bool slopingOnThisPart(Integer j) const { return c_.blnTrend[j] && part_ != kLowerChart; }
    // A label's text: the word, "=", the value, as the two flags say.
    std::string text(const std::string& word, Single value) const;
    // Both ends of the line are given by x and value. Limits, centre and sigma lines pass 0 as
    // valueEnd, tolerances and reference segments repeat their value.
    void place(Single xStart, Single value, Single xEnd, Single valueEnd, const std::string& label, Long colour);
    // The span of split s, or of the points from..until (-1: to the end) of a tolerance pair
    // or a reference-line segment.
    Single spanStart(Integer firstPoint) const;
    Single spanEnd(Integer lastPoint) const;
    // Asked for tolerances and reference lines only: limits and centre lines keep their labels
    // when superimposed charts hide the guide lines.
    bool guideLinesHidden() const {
        const SuperimposeChartsView& view = superimposeCharts();
        return view.blnInUse && !view.blnShowRefLines;
    }

    DrawChartCall& call_;
    DrawingTarget& t_;
    WorkingChart& c_;
    PartMapping map_;
    Integer part_;
    // Both flags are false until decideWhatIsShown has run, and with both false the limit and
    // centre steps return at once.
    bool words_ = false;
    bool values_ = false;
};

// Sets words_ and values_ from the chart's settings. Bit 4 of intShowStats asks for values on the
// upper chart and bit 8 on another part, so 12 shows them on both and 4 on the upper one alone.
void LineEndLabels::decideWhatIsShown() {
    values_ = (c_.intShowStats & (part_ == kUpperChart ? 4 : 8)) != 0;
    switch (c_.intShowUclLclTextState) {
        case kWordsNever: words_ = false; break;
        case kWordsWhenNeeded: {
            // Words are needed to tell numbers apart when values are shown, or to tell the limits
            // from other lines when tolerances, a target or reference lines share the part.
            words_ = values_ ||
                     (HasTolerancesOrTarget(c_) && part_ == kUpperChart && c_.CType == chart_type::kSingleMeasurements);
            // One used segment in a group of this part settles the question, so both loops stop as
            // soon as words_ is true. Groups and segments count from 1, and no more than ten
            // segments of a group are looked at.
            for (Integer g = 1; g <= 4 && !words_; ++g) {
                if (c_.intRefLineGroupGType[g] != part_) continue;
                const Integer segments = std::min<Integer>(c_.intNumberSegments1Based[g], 10);
                for (Integer s = 1; s <= segments && !words_; ++s) words_ = c_.blnSegmentUsed(g, s);
            }
            break;
        }
        // State 1 and any unknown state end here. The chart itself is set to 1, so an unknown
        // state does not persist.
        default: c_.intShowUclLclTextState = 1; words_ = true;
    }
    // Stands last because it overrides whatever the settings chose: a thumbnail gets neither words
    // nor values.
    if (drawingState().blnThumbnail) words_ = values_ = false;
}

// With both flags the result is the word, "=" and the number, as in "UCL=" followed by the value;
// with one flag it is that piece alone, and with neither it is empty.
std::string LineEndLabels::text(const std::string& word, Single value) const {
    std::string label;
    if (words_) label = word;
    if (words_ && values_) label += "=";
    if (values_) label += Trim(FormatNumberForDisplay(kGeneralNumberFormat, value, false));
    return label;
}

// Each label has an attempt of its own, inside the one that DrawLineEndLabels puts round the whole
// step.
void LineEndLabels::place(Single xStart, Single value, Single xEnd, Single valueEnd, const std::string& label,
                          Long colour) {
    call_.attempt([&] {
        t_.SetForeColor(colour);
        PlaceLineLabel(t_, xStart, value, xEnd, valueEnd, label, "h");
    });
}

// A split may begin before the first shown point, which maps to the left of the axis, so the start
// is held at the axis less kPastEnds. With the axis at 100, a first point at 40 gives max(38, 98)
// = 98.
Single LineEndLabels::spanStart(Integer firstPoint) const {
    return static_cast<Single>(std::max<Integer>(static_cast<Integer>(map_.X(firstPoint) - kPastEnds),
                                                 static_cast<Integer>(c_.GraphLAxis - kPastEnds)));
}

// The mirror of spanStart: a last point beyond the shown range is held at AxisE plus kPastEnds.
// With AxisE at 500, a point at 620 gives min(622, 502) = 502.
Single LineEndLabels::spanEnd(Integer lastPoint) const {
    return static_cast<Single>(std::min<Integer>(static_cast<Integer>(map_.X(lastPoint) + kPastEnds),
                                                 static_cast<Integer>(c_.AxisE + kPastEnds)));
}

// Run and cusum charts get no limit labels. Elsewhere each shown split gets up to two, at the
// limits of the split whose values it shows.
void LineEndLabels::drawLimitLabels() {
    if (!(words_ || values_) || c_.CType == chart_type::kRun || c_.CType == chart_type::kCusum) return;
    call_.yieldAndCheckPrintJob();
    ApplyReferenceFont(t_);
    const bool cyclic = CyclicLimitsInForce(call_);
    // Splits count from 1, while Split holds the boundaries from 0: split s runs from Split[s - 1]
    // to Split[s] - 1. With boundaries 0, 8 and 21, split 1 is points 0 to 7 and split 2 is 8 to
    // 20. The span always comes from s, the values and flags from j.
    for (Integer s = std::max<Integer>(call_.firstSplit, 1); s <= call_.lastSplit; ++s) {
        const Integer j = valuesSplit(s);
        // SplitRun, SplitNone and NewXV are indexed from 0, the other arrays by split number,
        // hence j - 1 beside j. Cyclic limits rule out every split.
        if (c_.SplitRun[j - 1] != 0 || c_.SplitNone[j - 1] != 0 || slopingOnThisPart(j) || cyclic ||
            !SplitHasFlaggedPointPair(j, part_)) {
            continue;
        }
        const Single xStart = spanStart(c_.Split[s - 1]);
        const Single xEnd = spanEnd(static_cast<Integer>(c_.Split[s] - 1));
        // An upper limit forced to 100 is left unlabelled only if the chart also asks to ignore
        // such limits; either flag alone keeps the label.
        if (!(c_.blnUCLForced100[j] && c_.blnIgnoreUCL100)) {
            place(xStart, c_.Ucl(j, part_), xEnd, 0, text("UCL", c_.Ucl(j, part_)), c_.UclCol);
        }
        // lowerLclZero drops the lower label for all splits of the call, the pair of flags for a
        // single split.
        if (!call_.lowerLclZero && !(c_.blnLCLForcedZero[j] && c_.blnIgnoreLCL0)) {
            place(xStart, c_.Lcl(j, part_), xEnd, 0, text("LCL", c_.Lcl(j, part_)), c_.LclCol);
        }
    }
}

// Differs from the limit step in three ways: run charts and run splits are included, a flagged
// point is asked for instead of a flagged pair, and the value comes from the drawing call rather
// than from the chart.
void LineEndLabels::drawCentreLabels() {
    if (!(words_ || values_) || c_.CType == chart_type::kCusum) return;
    call_.yieldAndCheckPrintJob();
    ApplyReferenceFont(t_);
    const bool cyclic = CyclicLimitsInForce(call_);
    const std::string word = centreWord(c_);
    for (Integer s = std::max<Integer>(call_.firstSplit, 1); s <= call_.lastSplit; ++s) {
        const Integer j = valuesSplit(s);
        if (c_.SplitNone[j - 1] != 0 || slopingOnThisPart(j) || cyclic || !SplitHasFlaggedPoint(j, part_)) continue;
        const Single centre = call_.centreValue[j];
        place(spanStart(c_.Split[s - 1]), centre, spanEnd(static_cast<Integer>(c_.Split[s] - 1)), 0, text(word, centre),
              c_.MxCol);
    }
}

// Handles two exclusive cases, for the upper chart of single measurements only: a target band gets
// the sigma labels and returns, otherwise the tolerance pairs are labelled over their own ranges
// of points.
void LineEndLabels::drawTargetBandOrToleranceLabels() {
    if (!HasTolerancesOrTarget(c_) || part_ != kUpperChart || c_.CType != chart_type::kSingleMeasurements) return;
    if (c_.blnTargetWithin) {
        if (!words_) return;
        ApplyReferenceFont(t_);
        // The sigma labels are two points smaller than the other labels, but never below size 1.
        // The reference font is applied again at the start of the next step.
        t_.SetFontSize(std::max<Single>(t_.FontSize() - 2, 1));
        for (Integer s = std::max<Integer>(call_.firstSplit, 1); s <= call_.lastSplit; ++s) {
            const Integer j = valuesSplit(s);
            if (c_.SplitRun[j - 1] != 0 || c_.SplitNone[j - 1] != 0) continue;
            const Single xStart = spanStart(c_.Split[s - 1]);
            const Single xEnd = spanEnd(static_cast<Integer>(c_.Split[s] - 1));
            t_.SetDrawStyle(kDrawSolid);
            // The sigma labels are fixed words without a number, which is why this case depends on
            // words_ and not on values_.
            place(xStart, c_.MeanPlusSD[j], xEnd, 0, "+SD", kSigmaLabelColour);
            place(xStart, c_.MeanMinusSD[j], xEnd, 0, "-SD", kSigmaLabelColour);
        }
        return;
    }
    ApplyReferenceFont(t_);
    const Integer pairs = std::min<Integer>(c_.intNumberTolerancePairs1Based, 10);
    for (Integer p = 1; p <= pairs; ++p) {
        if (!c_.blnUppTolSet[p] && !c_.blnLowTolSet[p]) continue;
        if (!ToleranceAppliesToRange(c_, p, call_.startPoint, call_.endPoint) || guideLinesHidden()) continue;
        // A pair holds up to and including its until point, and -1 means up to the end of the
        // axis.
        const Integer until = c_.intTolUntilHaxL[p];
        const Single xEnd = until == -1 ? static_cast<Single>(c_.AxisE + kPastEnds) : spanEnd(until);
        // A later pair starts one point after the previous pair's end: if pair 1 ends at point 12,
        // pair 2 starts at 13. The first pair starts at the axis.
        const Single xStart = p == 1 ? static_cast<Single>(c_.GraphLAxis - kPastEnds)
                                     : spanStart(static_cast<Integer>(c_.intTolUntilHaxL[p - 1] + 1));
        if (c_.blnUppTolSet[p]) {
            call_.at("weighted printing upptol");
            place(xStart, c_.sngUppTol[p], xEnd, c_.sngUppTol[p], UpperToleranceText(c_, p), c_.lngUppTolColour[p]);
        }
        if (c_.blnLowTolSet[p]) {
            call_.at("weighted printing lowtol");
            place(xStart, c_.sngLowTol[p], xEnd, c_.sngLowTol[p], LowerToleranceText(c_, p), c_.lngLowTolColour[p]);
        }
    }
}

// Labels the groups that belong to this part and have a text. Segments follow one another as the
// tolerance pairs do, each starting one point after the end of the one before.
void LineEndLabels::drawReferenceLabels() {
    ApplyReferenceFont(t_);
    for (Integer g = 1; g <= 4; ++g) {
        if (c_.intRefLineGroupGType[g] != part_ || c_.strRefLineText[g].empty()) continue;
        const Integer segments = std::min<Integer>(c_.intNumberSegments1Based[g], 10);
        for (Integer s = 1; s <= segments; ++s) {
            if (!c_.blnSegmentUsed(g, s)) continue;
            if (!RefLineSegmentAppliesToRange(c_, g, s, call_.startPoint, call_.endPoint) || guideLinesHidden())
                continue;
            const Integer until = c_.intRefLineSegmentUntilHaxL(g, s);
            const Single xEnd = until == -1 ? static_cast<Single>(c_.AxisE + kPastEnds) : spanEnd(until);
            const Single xStart = s == 1 ? static_cast<Single>(c_.GraphLAxis - kPastEnds)
                                         : spanStart(static_cast<Integer>(c_.intRefLineSegmentUntilHaxL(g, s - 1) + 1));
            const Single value = c_.sngRefLineValueAtStartOfSegment(g, s);
            // Only a flat segment is labelled. The comparison is exact, so 5 to 5 gets a label and
            // 5 to 5.01 counts as sloping.
            if (value != c_.sngRefLineValueAtEndOfSegment(g, s)) continue;
            call_.at("weighted printing ref" + Str(Long{g}) + ", " + Str(Long{s}));
            if (drawingState().blnThumbnail) continue;
            place(xStart, value, xEnd, value, RefLineSegmentLabel(g, s), c_.lngRefLineColour(g, s));
        }
    }
}

// The grid belongs to the chart part: it goes out of use with its labels, however they end.
// Its cells stay as they are until the next part sets the grid up again; nothing marks or reads
// them meanwhile.
struct GridEnds {
    ~GridEnds() { chartGeometry().blnGridInUse = false; }
};

}  // namespace

// Does nothing unless the text grid has been set up for this part. The steps run in a fixed order,
// each in its own attempt, with the decision about words and values first because the others
// depend on it.
void DrawLineEndLabels(DrawChartCall& call) {
    // Declared before the early return and before the labels, so its destructor runs last, on
    // every way out of the function.
    const GridEnds gridEnds;
    if (!chartGeometry().blnGridInUse) return;
    DrawingTarget& t = call.target();
    call.attempt([&] {
        t.SetFontTransparent(true);
        t.SetFontTransparent(false);
        t.SetFontTransparent(true);
    });
    LineEndLabels labels(call);
    call.attempt([&] { labels.decideWhatIsShown(); });
    call.attempt([&] { labels.drawLimitLabels(); });
    call.attempt([&] { labels.drawCentreLabels(); });
    call.attempt([&] { labels.drawTargetBandOrToleranceLabels(); });
    call.attempt([&] { labels.drawReferenceLabels(); });
}

}  // namespace vg
