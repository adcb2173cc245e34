// The split table's editor, shared by the main window's split buttons and Splits menu, the chart
// window's split menu and the advanced delete: finding the segment at a point, which kinds may be
// set there, inserting, changing and removing a segment, and the texts that name a segment.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The kinds a segment can be given, in the order of the split buttons and menus.
enum class SplitKind : Integer {
    plain = 0,
    manual = 1,
    run = 2,
    noLimits = 3,
    extraValues = 4,
    trend = 5,
};

inline constexpr Integer kMostSplits = 50;

// Segment k's trend flag (the chart keeps the flags of segments 0 to 49 in blnTrend(1 To 50)).
bool SegmentTrend(const WorkingChart& chart, Long segment);
void SetSegmentTrend(WorkingChart& chart, Long segment, bool trend);

// The segment (1 to SplitP - 1, or 0 for point 0) that starts at the point; nothing when none does.
std::optional<Long> SegmentStartingAt(const WorkingChart& chart, Long point);
// The segment that holds the point: the last whose start is at or before it.
Long SegmentHolding(const WorkingChart& chart, Long point);

// Which of the six kinds may be chosen at the point: none while the data are locked; the trend
// at every point (and alone for -1, no point); at point 0 manual limits, run and no limits; at a
// later point split, run, no limits, and extra values by the rule that two extra-values segments
// are never neighbours (at the start of an extra-values segment it stays available, to be
// switched off).
struct SplitAvailability {
    bool split = false;
    bool manual = false;
    bool run = false;
    bool noLimits = false;
    bool extraValues = false;
    bool trend = false;
    bool of(SplitKind kind) const;
};
SplitAvailability SplitKindsAvailable(const WorkingChart& chart, Long point);
bool ExtraValuesAvailable(const WorkingChart& chart, Long point);

// The kind of the segment as the buttons show it pressed: run, else extra values, else manual
// limits (segment 0 with manual limits), else no limits, else a plain split.
SplitKind SegmentKind(const WorkingChart& chart, Long segment);

// Removes segment k (1 to SplitP - 1): the later segments, the end marker included, move one place
// down with their kinds and trends.
void RemoveSegment(WorkingChart& chart, Long segment);
// Inserts a segment starting at the point (above 0, where none starts) after the segment that holds
// it, which it takes all its flags from, the trend included; the later segments move one place up.
// Nothing (and no change) when the table already holds 50 segments.
std::optional<Long> InsertSegment(WorkingChart& chart, Long point);
// Gives the segment the kind: plain, run, no limits and extra values are exclusive; the trend is
// switched over (a new segment gets it on, and no other kind).
void SetSegmentKind(WorkingChart& chart, Long segment, SplitKind kind, bool newSegment);

// Adds, changes or removes the segment at the point: a segment that already has the kind asked
// for is removed, another kind is given to it, and a point where none starts gets a new segment of
// that kind. At point 0 only run, no limits (each switched over, clearing the other) and the trend
// apply. Returns false, with lngErrorCode -1 and nothing changed, for a refused request (manual
// limits, an unknown kind, a kind that point 0 cannot take, a 51st segment); true with
// lngErrorCode 0 otherwise.
bool ToggleSplitAt(WorkingChart& chart, Long point, Integer kind);

// Removes the split information of the point, as the advanced delete does: the segment starting
// there (its kind switched off), manual limits of the first segment, and the first segment's
// trend unless every later segment has one too.
void DeleteSplitInformation(WorkingChart& chart, Long point);

// The kind of the segment in words, for the advanced copy: "Run", "Extra", "No Limits", "Split",
// "Manual Limits".
std::string SegmentKindText(const WorkingChart& chart, Long segment);
// The split grid's cell of the segment's first point: "Extra", "RunSp", "NoLim", "Manual", "1"
// (a plain first segment) or "Split".
std::string SegmentCodeWord(const WorkingChart& chart, Long segment);

}  // namespace vg
