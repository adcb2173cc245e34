// What a skinned scroll bar shows and where a point falls on it: the thumb's length and place from
// the bar's range, large change and value; the part under a point; the painter's memory of a
// press between two paints (the part pressed, where the thumb was grabbed), the thumb that follows
// a drag, clamped between the buttons, and springs back when the pointer strays; and the focus
// caret on the thumb. Everything is measured along the bar (x of a horizontal bar, y of a
// vertical one) and across it, in pixels.
#pragma once

#include "controls/lacquer/logic/scroll_bar_pictures.h"
#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// A bar from first to last along it and from top to bottom across it (all inclusive), with arrow
// buttons arrow long, and its range.
struct ScrollBarGeometry {
    Long first = 0;
    Long last = 0;
    Long top = 0;
    Long bottom = 0;
    Long arrow = 17;
    double min = 0;
    double max = 0;
    double largeChange = 1;
    double value = 0;
    // A grid's bar, whose thumb is a square of arrow by arrow pixels whatever the range.
    bool square = false;

    Long length() const { return last - first + 1; }
    Long thickness() const { return bottom - top + 1; }
};

// The thumb: its length, the room it moves in (the track less the thumb) and its first pixel.
struct Thumb {
    Long length = 0;
    Long free = 0;
    Long start = 0;
};
// The thumb for the bar's value: as long as the large change's share of the range and the large
// change together (the whole track when min equals max), at least 8 pixels; at the first button
// for the value min, else along the free room in proportion, rounded half to even.
Thumb ComputeThumb(const ScrollBarGeometry& bar);
// The same bar's thumb for another value.
Thumb ComputeThumbAt(const ScrollBarGeometry& bar, double value);

// The part of the bar under the point (along, across): none outside the bar. A grid's bar whose
// value was recorded at the last paint judges the side of the track against the thumb at that
// value; every other caller passes no recorded value.
inline constexpr double kNoRecordedValue = 0.5;
Long ScrollBarPartAt(const ScrollBarGeometry& bar, Long along, Long across, double recordedValue = kNoRecordedValue);

// The painter's memory of one bar between two paints.
struct ScrollBarSkinState {
    bool captured = false;            // the bar held the mouse at the last paint
    Long grabOffset = -1;             // the pointer along the bar less the thumb's first pixel
    Long pressedPart = 0;             // the part pressed; none whenever the mouse was not held
    double value = kNoRecordedValue;  // the bar's value at the last paint
    bool caret = false;               // the focus caret is shown
};

// What one paint knows of the pointer.
struct ScrollBarPointer {
    Long along = 0;
    Long across = 0;
    bool captured = false;  // the bar holds the mouse now
    // The part that lay under the pointer when the press began.
    Long partAtCapture = 0;
};

// What the paint draws: the thumb's first pixel and the part drawn pressed.
struct ScrollBarPaint {
    Long thumbStart = 0;
    Long drawnPart = 0;
};
// One paint of the bar: a press that has just begun presses the part under the pointer at its
// start and notes where the thumb was grabbed; while it lasts the pressed part stays, an arrow or
// a piece of track looks pressed only while the pointer is on it, and a pressed thumb follows the
// pointer at its grab offset, clamped between the buttons, back at its value's place while the
// pointer is outside the tracking zone; when the press ends nothing is pressed. The state is
// brought up to date.
ScrollBarPaint PaintScrollBar(const ScrollBarGeometry& bar, const ScrollBarPointer& pointer, ScrollBarSkinState& state);

// Whether a dragged thumb follows the pointer: at most 34 pixels beyond either end of the bar,
// and at most eight thicknesses to either side of it.
bool InThumbTrackingZone(const ScrollBarGeometry& bar, Long along, Long across);

// The bar's picture for the paint: the thumb drawn where the paint says, on a horizontal or a
// vertical bar.
SkinPicture ScrollBarPicture(const ScrollBarGeometry& bar, const ScrollBarPaint& paint, bool vertical, bool enabled);

// The focus caret: shown while the bar is its window's active control, no movement key is held,
// the bar does not hold the mouse and the window is the active one. Created once, where the thumb
// then lies, while it may show; taken away when a press begins; left where it is otherwise.
enum class CaretChange { none, create, destroy };
CaretChange DecideFocusCaret(bool show, bool barVisible, bool captured, ScrollBarSkinState& state);
// Where the caret goes inside the bar's picture: two pixels in from the thumb's edges.
SkinRect FocusCaretRect(const ScrollBarGeometry& bar, const Thumb& thumb, bool vertical);

}  // namespace vg::lacquer

#pragma GCC visibility pop
