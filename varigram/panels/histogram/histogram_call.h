// The state of one DrawHistogram call that its steps share: the request, the step under way for
// the error box, the cell's margins, the measures of the fonts, the evaluated data and the
// positions worked out so far. Only the histogram's own steps include this.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "runtime/errors.h"
#include "varigram/panels/histogram/draw_histogram.h"
#include "varigram/panels/histogram/histogram_data.h"

namespace vg {

// Thrown to end the drawing at once: Cancel in the error box, a cancelled print job, or nothing
// to draw. The routine's finish still runs.
struct HistogramEnded {};

class HistogramCall {
public:
    HistogramCall(DrawingTarget& target, const HistogramRequest& asked) : request(asked), target_(target) {}

    DrawingTarget& target() { return target_; }

    // The step under way, as the error box names it.
    void at(std::string step) { step_ = std::move(step); }
    const std::string& step() const { return step_; }

    // Runs statements under the error box: a failure shows "Error in Graph:" with the error and
    // the step; OK goes on after them, Cancel (or a box nobody answers) ends the drawing.
    template <class Statements>
    void attempt(Statements&& statements) {
        ResumeNext guarded;
        if (!guarded.step(std::forward<Statements>(statements))) report(guarded.lastError(), guarded.lastDescription());
    }

    // Lets waiting window messages run; while printing, ends the drawing without a word once
    // the print job has been cancelled.
    void yieldAndCheckPrintJob();

    // The x of value v on the horizontal scale, before the left offset.
    Integer X(double v) const;

    HistogramRequest request;
    HistogramDrawing result;

    // ---- Cell (0 top, 1 right, 2 bottom, 3 left) and measures ----
    BoundedArray<Single> m{0, 3};
    Single width = 0, height = 0;  // the target's ScaleWidth and ScaleHeight
    Integer hw = 0, hh = 0;        // half the width and height of "?" in the default font
    Single detailsHeight = 0;      // the printed file-details line
    Single statsLineHeight = 0;
    Single labelHeight = 0;  // the scale font's
    Integer rememberedBold = 0;

    // ---- Titles ----
    std::string title;  // the chart part's title line, may be empty
    std::string kind;   // "Histogram for the Means", ...

    // ---- Scale and plot ----
    std::vector<std::string> labels;
    Integer axisY = 0;       // the axis line
    Integer axisLength = 0;  // AxisE - GraphLAxis

private:
    void report(int number, const std::string& description);

    DrawingTarget& target_;
    std::string step_;
};

// The steps after the scale: the normal curve, the vertical lines with their labels, and the
// bars with their counts and hatching.
void DrawNormalCurve(HistogramCall& call);
void DrawVerticalLines(HistogramCall& call);
void DrawBars(HistogramCall& call);

}  // namespace vg
