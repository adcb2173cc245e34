// The segments of a tolerance or reference line, shared by both dialogs: up to ten segments along
// the horizontal axis, each ending at a point, at the end of the chart or not set yet; the list of
// end labels they choose from, their tab captions and start texts, adding, inserting and removing
// them, and the checks of their ends on OK.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "runtime/errors.h"
#include "varigram/model/working_chart.h"

namespace vg {

// End codes: 0 to GVMax the point (inclusive) at which a segment ends, and these two.
inline constexpr Integer kEndAtChartEnd = -1;  // "(until end)"
inline constexpr Integer kEndNotSet = -2;      // "END NOT SET"
inline constexpr Integer kMaxSegments = 10;

// GVMax set for the chart as it is now (NSam for sub-groups, TNVal otherwise), and returned.
Integer SetLastPointOfChart(WorkingChart& chart);

// The end-label list: one item per point 0 to GVMax with its label, then "(until end)", then
// "END NOT SET"; each item's data is its end code.
class EndLabelList {
public:
    EndLabelList() = default;
    EndLabelList(const WorkingChart& chart, Integer lastPoint);

    std::size_t size() const { return texts_.size(); }
    std::size_t lastPosition() const { return texts_.size() - 1; }
    const std::string& text(std::size_t position) const { return texts_.at(position); }
    Integer code(std::size_t position) const;
    const std::vector<std::string>& texts() const { return texts_; }
    // The first item of the code; none when no item has it (a point beyond the chart).
    std::optional<std::size_t> positionOf(Integer code) const;
    // The item's text for the code, empty when no item has it.
    std::string textOf(Integer code) const;

private:
    Integer lastPoint_ = -1;
    std::vector<std::string> texts_;
};

// The words that tell a tolerance segment from a line segment in the messages.
struct SegmentWords {
    const char* maximumReached;
    const char* insertQuestion;
    const char* fixedEndFirst;
    const char* removeQuestion;
    const char* endNotSet;
    const char* untilEndBeforeLast;
};
extern const SegmentWords kToleranceSegmentWords;
extern const SegmentWords kLineSegmentWords;

inline constexpr const char* kEndsNotAscending = "The 'End Label/Date' positions must be in ascending order.";

// The segments of one line, numbered 1 to 10; count of them are in use. Each segment type has an
// Integer member `until`, its end code.
template <class Segment>
struct SegmentList {
    Integer count = 0;
    std::array<Segment, kMaxSegments> segments{};

    Segment& operator[](Integer k) { return segments[index(k)]; }
    const Segment& operator[](Integer k) const { return segments[index(k)]; }
    std::vector<Integer> ends() const {
        std::vector<Integer> out;
        for (Integer k = 1; k <= count; ++k) out.push_back((*this)[k].until);
        return out;
    }
    // Segment n becomes fresh; the segments from n on move up by one.
    void insert(Integer n, const Segment& fresh) {
        ++count;
        for (Integer i = count; i > n; --i) (*this)[i] = (*this)[i - 1];
        (*this)[n] = fresh;
    }
    // Segment k goes; the ones after it move down by one.
    void remove(Integer k) {
        for (Integer i = k; i < count; ++i) (*this)[i] = (*this)[i + 1];
        --count;
    }

private:
    static std::size_t index(Integer k) {
        if (k < 1 || k > kMaxSegments) raiseError(errnum::kSubscriptOutOfRange);
        return static_cast<std::size_t>(k - 1);
    }
};

// The caption of segment k's tab: the text of its end, empty for a segment beyond the count or an
// end that no item has.
std::string SegmentTabCaption(const EndLabelList& list, const std::vector<Integer>& ends, Integer k);

// Where segment k begins, for the label under the tabs; previousEnd is the end code of segment
// k - 1 (unused for the first).
std::string SegmentStartText(const EndLabelList& list, Integer lastPoint, Integer k, Integer previousEnd);

// Where a press of Add puts the new segment: its number, or none when the line is full, the user
// would not insert in the middle, or the segment before runs until the end (then endFirst asks
// for the focus on the end list). selectedTab is 1-based, 0 when there are no tabs.
struct NewSegmentPlace {
    std::optional<Integer> position;
    bool endFirst = false;
};
NewSegmentPlace PlaceNewSegment(const std::vector<Integer>& ends, Integer selectedTab, Integer tabCount,
                                const SegmentWords& words);

// The end a new segment takes: until the end of the chart when it is the line's only one.
inline Integer NewSegmentEnd(Integer countAfter) { return countAfter == 1 ? kEndAtChartEnd : kEndNotSet; }

// Asks whether the segment shown is to go (No the default).
bool ConfirmSegmentRemoval(const SegmentWords& words);

// The first end that OK refuses, with the segment (1-based) to show and its message. A line with
// lastPoint set also refuses a last label before the last segment (the tolerances' extra check).
struct SegmentEndFailure {
    Integer segment = 0;
    std::string message;
};
std::optional<SegmentEndFailure> CheckSegmentEnds(const std::vector<Integer>& ends, const SegmentWords& words,
                                                  std::optional<Integer> lastPoint = std::nullopt);

// A segment's value entry: empty (not set), or a number of the user's locale within a Single.
bool IsEntryNumberOrEmpty(const std::string& text);

// The OK of a line dialog: write puts the working copy into the working chart under one command,
// with the undo step of the description (kind 0) when asked. These dialogs raise no redraw flag,
// and the changed flag only when something was edited; the command still has the chart drawn.
void WriteLinesToChart(const char* description, bool recordUndo, bool edited,
                       const std::function<void(WorkingChart&)>& write);

}  // namespace vg
