// The state of one DrawChart call that its steps share: the arguments, the location text of the
// step under way for the error report, the chart area's margins, and what each step leaves for
// the steps after it. Only the drawing's own steps include this.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "runtime/errors.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_services.h"

namespace vg {

// Thrown to end the drawing at once (a cancelled print job, Cancel in the error report); the
// routine's finish still runs.
struct DrawingEnded {};

class DrawChartCall {
public:
    DrawChartCall(DrawingTarget*& target, Integer& first, Integer& last, const DrawChartRequest& asked)
        : target_(target), startPoint(first), endPoint(last), request(asked), fastPaths(target->FastPaths()) {}

    DrawingTarget& target() { return *target_; }
    DrawingTarget*& targetSlot() { return target_; }

    // The step under way, as the error report names it.
    void at(std::string location) {
        location_ = std::move(location);
        pointPrefix_ = nullptr;
    }
    // A step at one point: the prefix, the point's index and, when asked, "; " and its label.
    // The text is made only when the report needs it, so that a loop over many points pays
    // nothing for it.
    void atPoint(const char* prefix, Integer point, bool withLabel) {
        pointPrefix_ = prefix;
        point_ = point;
        pointWithLabel_ = withLabel;
    }
    std::string location() const;

    // Runs statements under the error report: a failure shows the report; OK goes on after
    // them, Cancel (or no answer) ends the drawing.
    template <class Statements>
    void attempt(Statements&& statements);

    // Lets waiting window messages run; while printing, ends the drawing when the print job
    // has been cancelled.
    void yieldAndCheckPrintJob();
    // The same at every fifth point of a loop over the points. The messages run there at most
    // every few milliseconds, which keeps the windows and the print job's Cancel served
    // without paying a round of the message loop for every fifth of 32,000 points; the print
    // job is looked at every time.
    void yieldAtPoint(Integer point);

private:
    void report(int number, const std::string& description);

    DrawingTarget*& target_;
    std::string location_;
    const char* pointPrefix_ = nullptr;
    Integer point_ = 0;
    bool pointWithLabel_ = false;
    std::chrono::steady_clock::time_point lastYield_ = std::chrono::steady_clock::now();

public:
    Integer& startPoint;
    Integer& endPoint;
    DrawChartRequest request;
    // Whether the target takes fast paths, asked once: the steps then gather their marks on the
    // text placement grid.
    const bool fastPaths;

    // ---- Entry state ----
    Integer partAfterChoice = 0;
    Integer firstPart = 0, lastPart = 0;
    bool firstPass = true;
    bool blnImposedScale = false;
    Long backgroundColour = 0;
    Long bandColour = 0;
    // A thumbnail's significance: 1 red, 2 green, anything else none.
    Long significance = 0;
    Integer thumbnailLabelMode = 2;
    bool questionMarksRight = false;
    bool addDataToLabels = false;
    bool labelsVertical = false;
    bool bars = false;  // the upper part drawn as bars
    // Whether the chart's cyclic-limits add-on slot switches cyclic limits on; read once per
    // drawing, so that a slot it cannot read is reported once, not at every chart part.
    std::optional<bool> cyclicLimits;

    // ---- Chart area (margins 0 top, 1 right, 2 bottom, 3 left) ----
    BoundedArray<Single> m{0, 3};
    Integer targetHeight = 0, targetWidth = 0;
    Integer gap = 0, smallGap = 0;
    Integer dotPlotOption = 0;

    // ---- Data range ----
    Integer firstSplit = 0, lastSplit = 0;
    bool lowerLclZero = false;
    Single scaleTopValue = 0, scaleBottomValue = 0, scaleRange = 0;
    BoundedArray<Single> centreValue{0, 50};

    // ---- Title block ----
    std::string subTitle;
    Single legendTop = 0;
    Integer printFooterTop = 0;
    bool managementPanel = false;
    Single managementPanelTop = 0;
    Single managementPanelMaxHeight = 0;  // the half graph height the panel was measured with
    Integer thumbnailTitleTop = 0;
    bool statsAtBottom[2] = {false, false};
    Integer statsLines[2] = {4, 4};
    Single statsTop[2] = {0, 0};
    Single alignedNoteTop = 0;
    std::string bottomComment;

    // ---- Vertical axis and labels ----
    Single commonScaleNumberWidth = -1;  // below 0: none measured yet in this call
    bool dotPlotEdgeSet = false;
    Single dotPlotEdge = 0;
    Single firstLabelHalfWidth = 0;
    Single lastLabelWidth = 0;
    Single widestPlainLabel = 0;
    Single widestLabel = 0;
    // What the labels measured in the first chart part of the call, in which font (turned or
    // not), with values or not, and for which part (the values are the part's with one part).
    struct LabelMeasures {
        TargetFont font;
        bool turned = false;
        bool withValues = false;
        Integer part = 0;
        Single widestPlain = 0, widest = 0, last = 0;
        bool sameAs(const LabelMeasures& o) const {
            return font == o.font && turned == o.turned && withValues == o.withValues &&
                   (part == o.part || !withValues);
        }
    };
    std::optional<LabelMeasures> labelMeasures;
    // The widest a label may be where it stands (across the picture under the axis, down it for
    // turned labels), set on the first pass of the call; the widest a label's own text may be
    // (less the values that follow turned labels); whether a shown label is wider, to be cut.
    std::optional<Single> labelRoom;
    Single plainLabelRoom = 0;
    bool labelsCut = false;
    Single labelExtent = 0;
    Integer intLabelEvery = 1;
    Single barHalfWidth = 0;
    Single plotHeight = 0;    // signed: negative with a reversed scale
    Single scaleOriginY = 0;  // y of the scale's bottom value
    Single dotSpacing = 0;
    std::string dotPlotCaption;
    std::string dotPlotCounts;  // one character per class: the number of points in it
};

template <class Statements>
void DrawChartCall::attempt(Statements&& statements) {
    int number = 0;
    std::string description;
    try {
        std::forward<Statements>(statements)();
        return;
    } catch (const DrawingEnded&) {
        throw;
    } catch (const BasicError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::bad_alloc&) {
        number = errnum::kOutOfMemory;
        description = errorDescription(number);
    } catch (const std::exception& e) {
        number = errnum::kInvalidProcedureCall;
        description = e.what();
    }
    report(number, description);
}

}  // namespace vg
