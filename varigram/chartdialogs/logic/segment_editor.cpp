/*
 * Segment ends pass through this code as integer codes: a point number from 0 up, or a negative
 * code for the end of the chart or for no end yet. The label list translates between codes and
 * list positions, and the tab captions and start texts are looked up through it. Adding and
 * checking need only the vector of ends, so one set of rules serves both kinds of line, with the
 * wording passed in. SetLastPointOfChart writes GVMax, and WriteLinesToChart lets a callback
 * change the chart inside one command.
 */
#include "varigram/chartdialogs/logic/segment_editor.h"

#include <algorithm>

#include "varigram/commands/chart_command.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/model/core_state.h"
#include "varigram/model/reference_lines.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {
constexpr int kSecondButtonDefault = 256;  // a question's No is its default
}  // namespace

const SegmentWords kToleranceSegmentWords{
    "The maximum number of tolerance segments has already been reached.",
    "Do you want to insert tolerance segments after the current one?",
    "Please select a fixed end label/date before creating new tolerance segments.",
    "Do you want to remove this tolerance segment?",
    "Please select an end label/date for the tolerances.",
    "Only the last tolerance segment can be set to finish at the end of the chart.",
};

const SegmentWords kLineSegmentWords{
    "The maximum number of line segments has already been reached.",
    "Do you want to insert line segments after the current one?",
    "Please select a fixed end label/date before creating new line segments.",
    "Do you want to remove this line segment?",
    "Please select an end label/date for the line segment.",
    "Only the last line segment can be set to finish at the end of the chart.",
};

Integer SetLastPointOfChart(WorkingChart& chart) {
    chart.GVMax = LastChartPoint(chart);
    return chart.GVMax;
}

// Each point gets an item even where the axis has no label, because a position doubles as the
// point number. With lastPoint 6 and labels up to index 4, items 5 and 6 are empty texts and the
// two fixed items stand at 7 and 8.
EndLabelList::EndLabelList(const WorkingChart& chart, Integer lastPoint) : lastPoint_(lastPoint) {
    const Integer labelled = static_cast<Integer>(std::min<Long>(lastPoint, chart.HAxL.upper()));
    texts_.reserve(static_cast<std::size_t>(std::max<Integer>(lastPoint, -1) + 3));
    for (Integer k = 0; k <= lastPoint; ++k) texts_.push_back(k <= labelled ? chart.HAxL[k] : std::string());
    texts_.emplace_back("(until end)");
    texts_.emplace_back("END NOT SET");
}

// The points come first, in order, so that an item's position is its point.
Integer EndLabelList::code(std::size_t position) const {
    const auto points = static_cast<std::size_t>(lastPoint_ + 1);
    if (position < points) return static_cast<Integer>(position);
    return position == points ? kEndAtChartEnd : kEndNotSet;
}

// The reverse of code(): with lastPoint 6, code 3 gives position 3, -1 gives 7, -2 gives 8, and 9
// gives none.
std::optional<std::size_t> EndLabelList::positionOf(Integer code) const {
    const auto points = static_cast<std::size_t>(lastPoint_ + 1);
    if (code >= 0 && code <= lastPoint_) return static_cast<std::size_t>(code);
    if (code == kEndAtChartEnd) return points;
    if (code == kEndNotSet) return points + 1;
    return std::nullopt;
}

std::string EndLabelList::textOf(Integer code) const {
    const std::optional<std::size_t> at = positionOf(code);
    return at ? texts_[*at] : std::string();
}

std::string SegmentTabCaption(const EndLabelList& list, const std::vector<Integer>& ends, Integer k) {
    if (k < 1 || static_cast<std::size_t>(k) > ends.size()) return {};
    return list.textOf(ends[static_cast<std::size_t>(k - 1)]);
}

std::string SegmentStartText(const EndLabelList& list, Integer lastPoint, Integer k, Integer previousEnd) {
    if (k <= 1) return "This segment starts at the beginning.";
    const std::string unknown = "Unable to determine the start position because the end date/label of the ";
    if (previousEnd == lastPoint) return unknown + "previous segment is set to the last label.";
    if (previousEnd == kEndAtChartEnd) return unknown + "previous segment is set to 'until end'.";
    if (previousEnd < 0) return unknown + "previous segment is not set.";
    const std::size_t at = list.positionOf(previousEnd).value_or(0);
    // Ends are inclusive, so the segment begins one item later: a previous end of 4 shows the
    // label of point 5. The last point and the negative codes have already returned above.
    return "This segment starts at " + list.text(std::min(at + 1, list.lastPosition()));
}

NewSegmentPlace PlaceNewSegment(const std::vector<Integer>& ends, Integer selectedTab, Integer tabCount,
                                const SegmentWords& words) {
    const auto count = static_cast<Integer>(ends.size());
    if (count >= kMaxSegments) {
        ShowMessageBox(words.maximumReached, kBoxExclamation);
        return {};
    }
    Integer n = 1;
    if (tabCount > 0) {
        // The question comes only when the selected tab is not the last, since later segments then
        // have to move up. With 3 tabs and tab 2 selected, going on gives n = 3.
        if (selectedTab != tabCount && ShowMessageBox(words.insertQuestion, kBoxQuestionYesNo) == kAnswerNo) return {};
        n = selectedTab + 1;
    }
    if (count > 0) {
        // The segment before the new one needs a fixed end, or the new one would have no known
        // start. The clamp keeps the index valid when n is 1 although segments exist; segment 1 is
        // then tested.
        const Integer before = std::clamp<Integer>(n - 1, 1, count);
        if (ends[static_cast<std::size_t>(before - 1)] == kEndAtChartEnd) {
            ShowMessageBox(words.fixedEndFirst, kBoxExclamation);
            return {.position = std::nullopt, .endFirst = true};
        }
    }
    return {.position = n};
}

bool ConfirmSegmentRemoval(const SegmentWords& words) {
    return ShowMessageBox(words.removeQuestion, kBoxQuestionYesNo + kSecondButtonDefault) == kAnswerYes;
}

std::optional<SegmentEndFailure> CheckSegmentEnds(const std::vector<Integer>& ends, const SegmentWords& words,
                                                  std::optional<Integer> lastPoint) {
    const auto count = static_cast<Integer>(ends.size());
    const auto end = [&](Integer k) { return ends[static_cast<std::size_t>(k - 1)]; };
    for (Integer k = 1; k <= count; ++k) {
        if (end(k) == kEndNotSet) return SegmentEndFailure{k, words.endNotSet};
        if (end(k) == kEndAtChartEnd && k < count) return SegmentEndFailure{k, words.untilEndBeforeLast};
        // The negative codes are smaller than any point, so without the two exclusions 5 followed
        // by "(until end)" would be refused as descending. Equal ends are refused too.
        if (k < count && end(k) >= end(k + 1) && end(k + 1) != kEndAtChartEnd && end(k + 1) != kEndNotSet)
            return SegmentEndFailure{k, kEndsNotAscending};
    }
    // With last point 9 the loop accepts the ends 4, 9, -1, yet segment 3 would have no point
    // left; this reports segment 2. A line's only segment may end at the last point.
    if (lastPoint && count > 1 && end(count - 1) == *lastPoint)
        return SegmentEndFailure{static_cast<Integer>(count - 1),
                                 "The 'End Label/Date' position is set to the last label for the current segment, "
                                 "thus making no room for the next segment.\r\n"
                                 "Please set the 'End Label/Date' position to an earlier label."};
    return std::nullopt;
}

bool IsEntryNumberOrEmpty(const std::string& text) { return text.empty() || ReadEntrySingle(text).has_value(); }

void WriteLinesToChart(const char* description, bool recordUndo, bool edited,
                       const std::function<void(WorkingChart&)>& write) {
    WorkingChart& c = workingChart();
    const bool changedBefore = c.blnChartChanged;
    const Integer redrawBefore = coreState().blnNeedsRedraw;
    {
        ChartCommand command({.description = description,
                              .undoKind = kUndoWholeChart,
                              .recording = recordUndo ? UndoRecording::step : UndoRecording::none,
                              .update = WindowUpdate::redrawOnly});
        write(c);
    }
    // Written after the block has destroyed the command, so these values replace whatever the
    // command or the callback did to the two flags. A change marked earlier stays marked even when
    // edited is false.
    c.blnChartChanged = changedBefore || edited;
    coreState().blnNeedsRedraw = redrawBefore;
}

}  // namespace vg
