/*
 * Turns a scroll bar's range and value into a thumb position, finds the part under the pointer and
 * carries a press or drag from one paint to the next. ComputeThumb serves the hit test, the paint
 * step and the picture, so they agree on the geometry. PaintScrollBar reads the state left by the
 * previous call and rewrites it, so each bar needs its own state object and its calls must come in
 * order. ScrollBarPicture then draws the returned paint.
 */
#include "controls/lacquer/logic/scroll_bar_skin.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"

namespace vg::lacquer {

namespace {

constexpr Long kShortestThumb = 8;
constexpr Long kTrackingBeyondEnds = 34;
constexpr double kTrackingThicknesses = 8;

Long thumbLength(const ScrollBarGeometry& bar, Long track) {
    if (bar.square) return bar.arrow;
    // A range whose large change makes the sum 0 has no share to give; it takes the whole track,
    // as a bar whose min equals its max does.
    const double whole = bar.max - bar.min + bar.largeChange;
    const float ratio = bar.min == bar.max || whole == 0 ? 1.0f : static_cast<float>(bar.largeChange / whole);
    const Long n = static_cast<Long>(std::floor(double(ratio) * track + 0.5));
    // Range 0 to 90 with large change 10 gives a ratio of 0.1; on a track of 66 that is 6.6,
    // rounded to 7 and raised to 8.
    return std::max(n, kShortestThumb);
}

}  // namespace

Thumb ComputeThumbAt(const ScrollBarGeometry& bar, double value) {
    Thumb t;
    const Long track = bar.length() - 2 * bar.arrow;
    t.length = thumbLength(bar, track);
    t.free = track - t.length;
    t.start = bar.first + bar.arrow;
    // The test on max avoids dividing by a zero range; the thumb then stays at the track's start.
    // With first 0, arrow 17, free 50 and range 0 to 100, value 40 gives 17 + 20 = 37. A max below
    // min also works, as both differences change sign.
    if (value != bar.min && bar.max != bar.min)
        t.start = CLng(bar.first + bar.arrow + (value - bar.min) * t.free / (bar.max - bar.min));
    return t;
}

Thumb ComputeThumb(const ScrollBarGeometry& bar) { return ComputeThumbAt(bar, bar.value); }

Long ScrollBarPartAt(const ScrollBarGeometry& bar, Long along, Long across, double recordedValue) {
    if (across < bar.top || across > bar.bottom) return scrollpart::kNone;
    const Thumb t = ComputeThumb(bar);
    const Long A = bar.arrow, left = bar.first, right = bar.last, x = along;
    Long part = scrollpart::kNone;
    // The first match wins, so if the thumb overlaps the second arrow on a short bar, the point
    // counts as the thumb.
    if (left <= x && x <= left + A - 1)
        part = scrollpart::kFirstArrow;
    else if (left + A - 1 < x && x < t.start)
        part = scrollpart::kTrackBefore;
    else if (t.start <= x && x <= t.start + t.length - 1)
        part = scrollpart::kThumb;
    else if (t.start + t.length - 1 < x && x < right - A + 1)
        part = scrollpart::kTrackAfter;
    else if (right - A + 1 <= x && x <= right)
        part = scrollpart::kSecondArrow;
    // The track's side as the thumb stood at the recorded value.
    const bool track = part == scrollpart::kTrackBefore || part == scrollpart::kTrackAfter;
    if (track && recordedValue != kNoRecordedValue && bar.max != bar.min) {
        // Here q is where the thumb would start at the recorded value. If it is 47 and the thumb
        // now covers 27 to 34, a pointer at 40 is after the thumb but before q, so it still counts
        // as the track before.
        const Long q = CLng(left + A + (recordedValue - bar.min) * t.free / (bar.max - bar.min));
        if (part == scrollpart::kTrackBefore && q < x)
            part = scrollpart::kTrackAfter;
        else if (part == scrollpart::kTrackAfter && q > x)
            part = scrollpart::kTrackBefore;
    }
    return part;
}

// The limit along the bar is fixed in pixels, while the one across grows with the bar: a thickness
// of 17 allows 136 pixels to either side.
bool InThumbTrackingZone(const ScrollBarGeometry& bar, Long along, Long across) {
    const double T = bar.thickness();
    return bar.first - along <= kTrackingBeyondEnds && along - bar.last <= kTrackingBeyondEnds &&
           (bar.top - across) / T <= kTrackingThicknesses && (across - bar.bottom) / T <= kTrackingThicknesses;
}

ScrollBarPaint PaintScrollBar(const ScrollBarGeometry& bar, const ScrollBarPointer& pointer,
                              ScrollBarSkinState& state) {
    const Thumb thumb = ComputeThumb(bar);
    Long P = thumb.start;
    const bool C = pointer.captured, C0 = state.captured;
    const Long S = state.pressedPart;
    const double recorded = bar.square ? state.value : kNoRecordedValue;
    const Long H = ScrollBarPartAt(bar, pointer.along, pointer.across, recorded);
    Long pressed = S != 0 ? S : (C ? H : 0);
    // On the paint where capture begins, this distance is stored as the grab offset, and later
    // drag paints reuse it. Grabbed at 45 with the thumb at 40, the offset is 5, and a pointer at
    // 60 puts the thumb at 55.
    Long G = pointer.along - P;
    if (C != C0 && C) pressed = pointer.partAtCapture;
    if (C == C0 && C && pressed == scrollpart::kThumb) {
        G = state.grabOffset;
        P = pointer.along - G;
        if (P < bar.first + bar.arrow) P = bar.first + bar.arrow;
        // The thumb's last pixel may reach last - arrow: with last 99, arrow 17 and length 20, P
        // is at most 63.
        if (P + thumb.length - 1 > bar.last - bar.arrow) P = bar.last - bar.arrow - (thumb.length - 1);
        // This follows the clamping so that a pointer too far away puts the thumb back at the
        // value's position. The grab offset is kept, so the drag resumes when the pointer returns.
        if (!InThumbTrackingZone(bar, pointer.along, pointer.across)) P = thumb.start;
    }
    if (!C) pressed = 0;
    state.captured = C;
    state.grabOffset = G;
    state.pressedPart = pressed;
    // Stored after the hit test, which needed the value of the previous paint.
    state.value = bar.value;
    // An arrow or track part looks pressed only while the pointer is on it, but the thumb stays
    // pressed wherever the pointer goes. The state keeps the part itself, so the pressed look
    // comes back with the pointer.
    const Long drawn = pressed != scrollpart::kThumb && H != pressed ? 0 : pressed;
    return {P, drawn};
}

SkinPicture ScrollBarPicture(const ScrollBarGeometry& bar, const ScrollBarPaint& paint, bool vertical, bool enabled) {
    // Only the length is used from here; the start comes from paint, so a dragged thumb can be
    // drawn away from the value's position.
    const Thumb thumb = ComputeThumb(bar);
    if (vertical)
        return BuildVScrollBarSkin(bar.first, bar.last, thumb.length, bar.arrow, paint.thumbStart, bar.thickness(),
                                   paint.drawnPart, enabled, false);
    return BuildHScrollBarSkin(bar.first, bar.last, thumb.length, bar.arrow, paint.thumbStart, bar.thickness(),
                               paint.drawnPart, enabled);
}

CaretChange DecideFocusCaret(bool show, bool barVisible, bool captured, ScrollBarSkinState& state) {
    if (show) {
        // Repeated calls report create once. An invisible bar leaves the flag unset, so a later
        // call can still create the caret.
        if (state.caret || !barVisible) return CaretChange::none;
        state.caret = true;
        return CaretChange::create;
    }
    if (!state.caret) return CaretChange::none;
    state.caret = false;
    // The flag is cleared in both cases, but destroy is reported only when captured is set.
    return captured ? CaretChange::destroy : CaretChange::none;
}

SkinRect FocusCaretRect(const ScrollBarGeometry& bar, const Thumb& thumb, bool vertical) {
    // The rectangle is relative to the bar's first pixel and inset by 2 on each side, hence the -
    // 4 in both sizes. A horizontal thumb at 40, 20 long, in a bar from 0 with thickness 17 gives
    // 42, 2, 16, 13.
    const Long along = thumb.start - bar.first + 2, T = bar.thickness();
    if (vertical) return {2, along, T - 4, thumb.length - 4};
    return {along, 2, thumb.length - 4, T - 4};
}

}  // namespace vg::lacquer
