// Skinned scroll bars: the thumb's length and place from the range, the part under a point, what
// a press draws from one paint to the next (the pressed part, the thumb following a drag, clamped
// and springing back), and the focus caret.
#include "controls/lacquer/logic/scroll_bar_skin.h"

#include <gtest/gtest.h>

namespace vg::lacquer {
namespace {

// A horizontal bar at left 0, 17 thick, with 17-pixel arrows.
ScrollBarGeometry bar(Long length, double min, double max, double largeChange, double value) {
    ScrollBarGeometry g;
    g.first = 0;
    g.last = length - 1;
    g.top = 0;
    g.bottom = 16;
    g.arrow = 17;
    g.min = min;
    g.max = max;
    g.largeChange = largeChange;
    g.value = value;
    return g;
}

TEST(ComputeThumb, FollowsTheLargeChangesShareOfTheRange) {
    struct Case {
        const char* what;
        ScrollBarGeometry bar;
        Long length, free, start;
    };
    const Case cases[] = {
        {"track 166, ratio 0.0909: 15.59 rounded down", bar(200, 0, 100, 10, 50), 15, 151, 92},
        {"17 + 75.5, the half to even", bar(200, 0, 100, 10, 50), 15, 151, 92},
        {"17 + 77.01", bar(200, 0, 100, 10, 51), 15, 151, 94},
        {"at the minimum, right after the first button", bar(200, 0, 100, 10, 0), 15, 151, 17},
        {"at the maximum, against the second button", bar(200, 0, 100, 10, 100), 15, 151, 168},
        {"the shortest thumb", bar(60, 0, 1000, 1, 0), 8, 18, 17},
        {"min equal to max fills the track", bar(200, 5, 5, 10, 5), 166, 0, 17},
        {"a negative ratio, at the minimum", bar(200, 100, 0, 10, 100), 8, 158, 17},
        {"a negative ratio, at the maximum", bar(200, 100, 0, 10, 0), 8, 158, 175},
        {"a large change that makes the sum 0 takes the whole track", bar(200, 10, 0, 10, 10), 166, 0, 17},
    };
    for (const Case& c : cases) {
        const Thumb t = ComputeThumb(c.bar);
        EXPECT_EQ(t.length, c.length) << c.what;
        EXPECT_EQ(t.free, c.free) << c.what;
        EXPECT_EQ(t.start, c.start) << c.what;
    }
    ScrollBarGeometry grid = bar(200, 0, 1000, 1, 0);
    grid.square = true;
    EXPECT_EQ(ComputeThumb(grid).length, 17) << "a grid's thumb is square";
    ScrollBarGeometry moved = bar(200, 0, 100, 10, 50);
    moved.first = 30, moved.last = 229;
    EXPECT_EQ(ComputeThumb(moved).start, 122) << "47 + 75.5, the half to even";
}

TEST(ScrollBarPartAt, NamesThePartsAlongTheBar) {
    const ScrollBarGeometry b = bar(200, 0, 100, 10, 50);  // thumb 92..106
    const std::pair<Long, Long> cases[] = {{-1, 0},  {0, 1},   {16, 1},  {17, 2},  {91, 2},  {92, 3},
                                           {106, 3}, {107, 4}, {182, 4}, {183, 5}, {199, 5}, {200, 0}};
    for (const auto& [x, part] : cases) EXPECT_EQ(ScrollBarPartAt(b, x, 8), part) << x;
    EXPECT_EQ(ScrollBarPartAt(b, 50, -1), 0) << "above the bar";
    EXPECT_EQ(ScrollBarPartAt(b, 50, 17), 0) << "below it";
    EXPECT_EQ(ScrollBarPartAt(bar(200, 0, 100, 10, 0), 17, 8), 3) << "the thumb right after the first button";
}

TEST(ScrollBarPartAt, AGridBarJudgesTheTrackAgainstTheThumbAtTheRecordedValue) {
    ScrollBarGeometry b = bar(200, 0, 100, 10, 50);  // thumb 92..106
    b.square = true;
    EXPECT_EQ(ScrollBarPartAt(b, 60, 8), 2);
    EXPECT_EQ(ScrollBarPartAt(b, 60, 8, 0), 4) << "the thumb stood at 17";
    EXPECT_EQ(ScrollBarPartAt(b, 150, 8, 100), 2) << "the thumb stood at 183 - 17";
    EXPECT_EQ(ScrollBarPartAt(b, 100, 8, 0), 3) << "the thumb itself is not judged again";
}

TEST(InThumbTrackingZone, Reaches34PixelsBeyondTheEndsAndEightThicknessesAside) {
    const ScrollBarGeometry b = bar(200, 0, 100, 10, 50);
    const std::tuple<Long, Long, bool> cases[] = {{199 + 34, 8, true}, {199 + 35, 8, false}, {-34, 8, true},
                                                  {-35, 8, false},     {100, -136, true},    {100, -137, false},
                                                  {100, 152, true},    {100, 153, false}};
    for (const auto& [along, across, inside] : cases)
        EXPECT_EQ(InThumbTrackingZone(b, along, across), inside) << along << "," << across;
}

// One paint of a press sequence: the pointer, the bar's value, and what is drawn.
struct PaintStep {
    const char* what;
    bool captured;
    Long along, across;
    double value;
    Long drawnPart, thumbStart;
};

void runPaints(Long partAtCapture, std::initializer_list<PaintStep> steps) {
    ScrollBarSkinState state;
    for (const PaintStep& step : steps) {
        const ScrollBarGeometry b = bar(200, 0, 100, 10, step.value);
        const ScrollBarPaint paint = PaintScrollBar(b, {step.along, step.across, step.captured, partAtCapture}, state);
        EXPECT_EQ(paint.drawnPart, step.drawnPart) << step.what;
        EXPECT_EQ(paint.thumbStart, step.thumbStart) << step.what;
        EXPECT_EQ(state.captured, step.captured) << step.what;
        EXPECT_EQ(state.value, step.value) << step.what;
    }
    EXPECT_EQ(state.pressedPart, 0) << "nothing stays pressed once the press has ended";
}

TEST(PaintScrollBar, AnArrowLooksPressedWhileThePointerStaysOnIt) {
    runPaints(1, {{"at rest", false, 5, 8, 50, 0, 92},
                  {"pressed", true, 5, 8, 49, 1, 91},
                  {"moved off", true, 60, 8, 48, 0, 89},
                  {"back on it", true, 5, 8, 47, 1, 88},
                  {"let go", false, 5, 8, 47, 0, 88}});
}

TEST(PaintScrollBar, TheTrackLooksPressedUntilTheThumbReachesThePointer) {
    runPaints(2, {{"pressed before the thumb", true, 60, 8, 50, 2, 92},
                  {"the thumb comes nearer", true, 60, 8, 40, 2, 77},
                  {"the thumb is under the pointer", true, 60, 8, 28, 0, 59},
                  {"let go", false, 60, 8, 28, 0, 59}});
}

TEST(PaintScrollBar, ADraggedThumbFollowsClampsAndSpringsBack) {
    runPaints(3, {{"grabbed 8 pixels in", true, 100, 8, 50, 3, 92},
                  {"dragged", true, 150, 8, 50, 3, 142},
                  {"34 beyond the end: against the second button", true, 199 + 34, 8, 50, 3, 168},
                  {"35 beyond: back at the value", true, 199 + 35, 8, 50, 3, 92},
                  {"back in the zone", true, 150, 8, 50, 3, 142},
                  {"before the first button: clamped", true, 0, 8, 50, 3, 17},
                  {"eight thicknesses above", true, 150, -136, 50, 3, 142},
                  {"further above: back at the value", true, 150, -137, 50, 3, 92},
                  {"let go", false, 150, 8, 70, 0, 123}});
}

TEST(PaintScrollBar, APressPressesThePartThatLayUnderThePointerWhenItBegan) {
    ScrollBarSkinState state;
    const ScrollBarGeometry b = bar(200, 0, 100, 10, 50);
    // The pointer is on the track by the first paint, but the press began on the thumb.
    const ScrollBarPaint paint = PaintScrollBar(b, {91, 8, true, 3}, state);
    EXPECT_EQ(paint.drawnPart, 3);
    EXPECT_EQ(state.pressedPart, 3);
    EXPECT_EQ(state.grabOffset, -1);
    EXPECT_EQ(PaintScrollBar(b, {120, 8, true, 0}, state).thumbStart, 121) << "dragged at the grab offset";
}

TEST(DecideFocusCaret, IsCreatedOnceAndTakenAwayWhenAPressBegins) {
    ScrollBarSkinState state;
    struct Step {
        const char* what;
        bool show, visible, captured;
        CaretChange change;
        bool caret;
    };
    const Step steps[] = {{"hidden bar", true, false, false, CaretChange::none, false},
                          {"shown", true, true, false, CaretChange::create, true},
                          {"shown again: stays where it is", true, true, false, CaretChange::none, true},
                          {"a movement key held: left alone", false, true, false, CaretChange::none, false},
                          {"key let go: created afresh", true, true, false, CaretChange::create, true},
                          {"pressed", false, true, true, CaretChange::destroy, false},
                          {"still pressed", false, true, true, CaretChange::none, false}};
    for (const Step& s : steps) {
        EXPECT_EQ(DecideFocusCaret(s.show, s.visible, s.captured, state), s.change) << s.what;
        EXPECT_EQ(state.caret, s.caret) << s.what;
    }
}

TEST(FocusCaretRect, LiesTwoPixelsInsideTheThumb) {
    ScrollBarGeometry b = bar(200, 0, 100, 10, 50);
    b.first = 10, b.last = 209;
    const Thumb t = ComputeThumb(b);
    EXPECT_EQ(FocusCaretRect(b, t, false), (SkinRect{t.start - 10 + 2, 2, 11, 13}));
    EXPECT_EQ(FocusCaretRect(b, t, true), (SkinRect{2, t.start - 10 + 2, 13, 11}));
}

}  // namespace
}  // namespace vg::lacquer
