/*
 * Turns clicks on the split buttons into edits of the chart's split table, and shows the table's
 * state at a point on those buttons. Refresh works in a fixed order: availability, info texts, the
 * buttons that are down, and last the faces, which depend on the rest. Click changes the button
 * first, then hands the edit to firstPoint or laterPoint, and normally ends with a Refresh that
 * reads the chart again. That Refresh uses the point remembered from the previous one, not the
 * point clicked. Recorded edits run inside a ChartCommand named after the button, and the returned
 * outcome tells the window what is left to do.
 */
#include "varigram/mainwindow/logic/split_buttons.h"

#include <optional>

#include "varigram/commands/chart_command.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

const std::array<std::string, kSplitButtonCount> kUndoTexts = {"Split",           "Manual Limits Split", "Run Split",
                                                               "No Limits Split", "Extra Values Split",  "Trend Split"};

const std::array<std::string, kSplitButtonCount> kBaseInfo = {
    "Split the control chart at the selected point (and recalculate the control limits)",
    "Use your own control limits instead of those produced by Varigram",
    "Cause this split to be like a Run Chart (showing a mean line but no control limits)",
    "Cause this split not to show any control limits or mean line",
    "Cause any data you enter after this point NOT to recalculate the control limits",
    "Toggles between Trend Split and non-Trend Split"};

const std::string kLockedSuffix = " (unavailable because the data is locked)";
const std::string kFirstSplitSuffix = " (unavailable on the first split)";
const std::string kOnlyFirstSplitSuffix = " (only available on the first split)";

// The button index is used directly as the SplitKind value, so the enum, kUndoTexts and kBaseInfo
// must keep the same order; otherwise a click would set one kind and record another's name.
SplitKind kindOf(int button) { return static_cast<SplitKind>(button); }

// The change a click makes, recorded as one undo step under the button's name.
ChartChange splitChange(int button) {
    return {.description = SplitUndoText(button),
            .undoKind = kUndoWholeChartWithoutComments,
            .update = WindowUpdate::redrawOnly};
}

}  // namespace

// Button 3 starts at cell 60, so its four faces are cells 60 to 63.
Integer SplitButtonPictureIndex(int button) { return button == kTrendButton ? 20 : Integer(48 + 4 * button); }
const std::string& SplitUndoText(int button) { return kUndoTexts.at(std::size_t(button)); }
const std::string& SplitButtonBaseInfo(int button) { return kBaseInfo.at(std::size_t(button)); }
Integer SplitButtonInfoId(int button) { return button == kTrendButton ? 10 : Integer(24 + button); }

std::string SplitGridText(const WorkingChart& chart, Long point) {
    const std::optional<Long> segment = SegmentStartingAt(chart, point);
    // Point 4 with no segment starting there shows "5".
    return segment ? SegmentCodeWord(chart, *segment) : std::to_string(point + 1);
}

bool LimitsFollowSplitChange(WorkingChart& chart) {
    // Limits that a segment with too few values cannot have are not shown as if they were current.
    if (!CheckSplits(chart)) {
        // Nothing in this function sets the flag again, so later changes also return false until
        // the limits have been updated anew.
        chart.blnLimitsUpdated = false;
        return false;
    }
    return chart.blnLimitsUpdated;
}

SplitButtons::SplitButtons() {
    for (int i = 0; i < kSplitButtonCount; ++i) {
        Button& b = at(i);
        b.upPicture = SplitButtonPictureIndex(i) + Integer(ButtonFace::up);
        b.downPicture = SplitButtonPictureIndex(i) + Integer(ButtonFace::pressing);
        b.info = SplitButtonBaseInfo(i);
    }
}

void SplitButtons::RefreshInfoTexts(const WorkingChart& chart, Long point) {
    // Locked data add the suffix to the five split buttons but not to the trend button.
    if (chart.blnDataLocked) {
        for (int i = 0; i < kTrendButton; ++i) at(i).info = SplitButtonBaseInfo(i) + kLockedSuffix;
        at(kTrendButton).info = SplitButtonBaseInfo(kTrendButton);
        return;
    }
    const SplitAvailability a = SplitKindsAvailable(chart, point);
    for (int i = 0; i < kSplitButtonCount; ++i) {
        std::string suffix;
        if (i == 0 && !a.split) suffix = kFirstSplitSuffix;
        if (i == 1 && !a.manual) suffix = kOnlyFirstSplitSuffix;
        // The point is tested too, because extra values may be unavailable at a later point, where
        // a text about the first split would be wrong.
        if (i == 4 && !a.extraValues && point == 0) suffix = kFirstSplitSuffix;
        at(i).info = SplitButtonBaseInfo(i) + suffix;
    }
}

void SplitButtons::showDown(int button) {
    // Passing -1 matches no index and so raises all five; the trend button is left as it is.
    for (int j = 0; j < kTrendButton; ++j) at(j).down = j == button;
}

void SplitButtons::loadFaces(int button) {
    Button& b = at(button);
    const Integer first = SplitButtonPictureIndex(button);
    // The menu item is checked only for a button that is both available and down, so availability
    // must be settled before the faces are loaded.
    b.checked = b.available && b.down;
    if (!b.available) {
        b.upPicture = b.downPicture = first + Integer(ButtonFace::unavailable);
        return;
    }
    b.upPicture = first + Integer(ButtonFace::up);
    b.state = b.down ? 2 : 1;
    b.downPicture = first + Integer(b.down ? ButtonFace::down : ButtonFace::pressing);
}

void SplitButtons::loadAllFaces() {
    for (int i = 0; i < kSplitButtonCount; ++i) loadFaces(i);
}

void SplitButtons::Refresh(const WorkingChart& chart, Long point) {
    refreshedPoint_ = point;
    const SplitAvailability a = SplitKindsAvailable(chart, point);
    for (int i = 0; i < kSplitButtonCount; ++i) at(i).available = a.of(kindOf(i));
    RefreshInfoTexts(chart, point);
    // With locked data or no single point the down values stay as they were, but the faces are
    // still reloaded because availability may have changed.
    if (!chart.blnDataLocked && point >= 0) {
        const std::optional<Long> segment = SegmentStartingAt(chart, point);
        if (!segment) {
            for (Button& b : buttons_) b.down = false;
        } else {
            const int shown = int(SegmentKind(chart, *segment));
            // A kind that cannot be chosen here shows no button down (a plain first segment).
            showDown(available(shown) ? shown : -1);
            at(kTrendButton).down = SegmentTrend(chart, *segment) && available(kTrendButton);
        }
    }
    loadAllFaces();
}

SplitClickOutcome SplitButtons::Click(WorkingChart& chart, int button, Long point) {
    // Kept so that a refused click can put back every button, including those raised below.
    const std::array<Button, kSplitButtonCount> before = buttons_;
    Button& b = at(button);
    const bool pressed = !b.down;
    b.down = pressed;
    // The five split buttons act as options; the trend button stands alone.
    if (button != kTrendButton)
        for (int j = 0; j < kTrendButton; ++j)
            if (j != button) at(j).down = false;
    if (!b.available) {
        // Refused: the chart and the buttons stay as they were.
        buttons_ = before;
        return {};
    }
    // When the manual-limits dialog follows, no Refresh comes after this, so the face loaded here
    // is the one that stays.
    loadFaces(button);
    const SplitClickOutcome outcome =
        point == 0 ? firstPoint(chart, button, pressed) : laterPoint(chart, button, pressed, point);
    // Reading the chart again also takes back the button's new value when the click ended in a
    // beep. It is skipped before the dialog, since the chart does not hold the manual limits yet
    // and the button would come up.
    if (!outcome.manualLimitsDialog) Refresh(chart, refreshedPoint_);
    return outcome;
}

SplitClickOutcome SplitButtons::firstPoint(WorkingChart& chart, int button, bool pressed) {
    SplitClickOutcome out;
    const SplitKind kind = kindOf(button);
    if (kind == SplitKind::plain || kind == SplitKind::extraValues) {
        // Neither can be chosen at the first point.
        windows().messages.Beep();
        return out;
    }
    // No command is opened here and changed stays false; the outcome carries just the request for
    // the dialog.
    if (kind == SplitKind::manual && pressed) {
        // The manual-limits dialog records the step when its limits are stored.
        chart.NewXV[0] = kFalse;
        chart.blnLimitsUpdated = false;
        out.manualLimitsDialog = true;
        return out;
    }
    // All edits below fall within this command, so one undo takes back the whole click.
    ChartCommand command(splitChange(button));
    chart.NewXV[0] = kFalse;
    switch (kind) {
        // Reached only on release, as a press has returned above. Clearing all three flags leaves
        // a plain first segment.
        case SplitKind::manual:
            chart.blnLimitsUpdated = false;
            chart.ManualLim = kFalse;
            chart.SplitRun[0] = kFalse;
            chart.SplitNone[0] = kFalse;
            break;
        case SplitKind::run:
            // Run and no limits exclude each other, so setting one clears the other; releasing the
            // button leaves both off.
            chart.SplitRun[0] = toFlag(pressed);
            chart.SplitNone[0] = kFalse;
            break;
        case SplitKind::noLimits:
            chart.SplitNone[0] = toFlag(pressed);
            chart.SplitRun[0] = kFalse;
            break;
        // Only the trend can get here, since plain and extra values were turned away at the top.
        default: SetSegmentTrend(chart, 0, pressed); break;
    }
    out.changed = true;
    out.pressUpdate = LimitsFollowSplitChange(chart);
    return out;
}

void SplitButtons::removeTrendFirst(WorkingChart& chart, Long segment) {
    at(kTrendButton).down = false;
    // The command ends with this function, before the caller opens its own. Removing a segment
    // with a trend thus makes two undo steps: the first undo brings back the segment, the second
    // its trend.
    ChartCommand command(splitChange(kTrendButton));
    SetSegmentTrend(chart, segment, false);
}

SplitClickOutcome SplitButtons::laterPoint(WorkingChart& chart, int button, bool pressed, Long point) {
    SplitClickOutcome out;
    const SplitKind kind = kindOf(button);
    std::optional<Long> segment = SegmentStartingAt(chart, point);
    if (kind == SplitKind::manual) return out;  // only the first segment has manual limits

    // A released trend button does not come this way; its segment stays and only the trend is
    // cleared further down.
    if (kind != SplitKind::trend && !pressed) {
        // A split button released: the segment starting here goes, and its trend first.
        if (!segment) {
            windows().messages.Beep();
            return out;
        }
        // Reads the button and not the chart, so the buttons must have been refreshed for this
        // same point.
        if (down(kTrendButton)) removeTrendFirst(chart, *segment);
        ChartCommand command(splitChange(button));
        RemoveSegment(chart, *segment);
        out.changed = true;
        out.pressUpdate = LimitsFollowSplitChange(chart);
        return out;
    }

    // The inner block closes the first command before the call below opens another, which keeps
    // the trend and the split as separate undo steps.
    bool inserted = false;
    {
        ChartCommand command(splitChange(button));
        if (!segment) {
            segment = InsertSegment(chart, point);
            if (!segment) {
                // A 51st segment.
                command.NothingChanged();
                windows().messages.Beep();
                return out;
            }
            inserted = true;
        }
        // A segment that already starts here is changed in place: pressing No Limits on a run
        // segment alters its kind and adds no second segment.
        if (kind == SplitKind::trend)
            SetSegmentTrend(chart, *segment, pressed);
        else
            SetSegmentKind(chart, *segment, kind, false);
        out.changed = true;
        out.pressUpdate = LimitsFollowSplitChange(chart);
    }
    if (kind == SplitKind::trend && inserted) {
        // A trend at a new segment makes it a plain split too, with a step of its own.
        at(0).down = true;
        showDown(0);
        // The segment now exists and the kind is plain, so this call neither inserts nor calls
        // itself again. Its pressUpdate replaces the earlier one because it reflects the chart
        // after the last change.
        const SplitClickOutcome split = laterPoint(chart, 0, true, point);
        out.pressUpdate = split.pressUpdate;
    }
    return out;
}

void SplitButtons::ManualLimitsCancelled(WorkingChart& chart) {
    if (chart.ManualLim != 0) return;
    // Click left the button down when it asked for the dialog, so both its value and its face have
    // to be put right here.
    at(1).down = false;
    loadFaces(1);
    chart.blnLimitsUpdated = false;
}

void SplitButtons::MousePressed(int button) {
    Button& b = at(button);
    // An available button that is up already has state 1 from loadFaces, so only one that is down
    // changes its picture here.
    if (!b.available || b.state == 1) return;
    b.downPicture = SplitButtonPictureIndex(button) + Integer(ButtonFace::pressing);
    b.state = 1;
}

void SplitButtons::MouseMovedWhilePressed(int button, bool inside) {
    Button& b = at(button);
    if (!b.available || !b.down) return;
    const Integer state = inside ? 1 : 2;
    // The picture changes only when the mouse crosses the button's edge, not on each movement.
    if (state == b.state) return;
    b.state = state;
    b.downPicture = SplitButtonPictureIndex(button) + Integer(inside ? ButtonFace::pressing : ButtonFace::down);
}

}  // namespace vg
