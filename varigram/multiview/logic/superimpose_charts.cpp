/*
 * Keeps the list of charts laid over the current one, with the look of each entry and the common
 * scale. Most state lives in the drawing's view, reached through superimposeCharts() with a small
 * s, while SuperimposeCharts() returns the object that wraps it. AddChart shows a hidden entry
 * again or grows the arrays and fills a new one. DrawSuperimposedCharts later sets entry 0, lines
 * the charts up and, when scales are to fit, has the common scale worked out through the three
 * overrides at the end of the class.
 */
#include "varigram/multiview/logic/superimpose_charts.h"

#include <array>
#include <cstdlib>

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/symbols.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/options/system_services.h"

namespace vg {

namespace {

// The palette colours of new entries, repeating every eight entries, and the plotting symbols,
// repeating every twelve.
constexpr std::array<Long, 8> kEntryPaletteColours = {1, 13, 5, 9, 3, 8, 11, 7};
// Neighbouring symbols in this list differ, and so do the last and the first, so one step on from
// a clash in AddChart always gives another symbol.
constexpr std::array<Integer, 12> kEntrySymbols = {2, 4, 8, 10, 12, 1, 3, 7, 9, 11, 5, 6};

constexpr int kDefaultSymbolCode = 131;

// The plotting symbol (1 to 12, or a character code) that the chart's symbol sequence gives
// all its points first: its first byte, read as the symbols dialog writes it.
Integer ownSymbolOf(const WorkingChart& chart) {
    // Codes below 32 and an empty sequence fall back to 131, which becomes symbol 1 below.
    int x = chart.Symb.empty() ? kDefaultSymbolCode : SymbolSequenceCode(chart.Symb, 0);
    if (x < 32) x = kDefaultSymbolCode;
    // Codes above 130 carry a symbol number: 135 gives 5. A remainder above 100 turns negative,
    // and its sign is dropped afterwards: 235 gives 105, then -5, then 5. Codes from 33 to 130
    // pass through as character codes.
    if (x > 130) {
        x -= 130;
        if (x > 100) x = 100 - x;
    }
    int a = std::abs(x);
    // The numbers 13 to 32 are neither one of the twelve symbols nor a character code accepted
    // here, so they count as symbol 1: code 150 gives 20, then 1.
    if (a == 0 || (a >= 13 && a <= 32)) a = 1;
    return Integer(a);
}

}  // namespace

// Creation overwrites the shared view, not just this object's members, so constructing a second
// object would wipe the settings of the first.
clsSuperimposeCharts::clsSuperimposeCharts() {
    SuperimposeChartsView& view = superimposeCharts();
    view = SuperimposeChartsView();
    // Sizes the per-entry arrays to 0 to 0, so that entry 0 exists when the next line writes to
    // it.
    setintNumCharts(0);
    view.intWaiChartsToCompare.at(0) = -1;
    view.blnSymbolsHide = false;
    view.blnSymbolsUseExisting = false;
    view.blnShowControlLimits = true;
    view.blnShowRefLines = true;
    view.blnScalesFit = true;
    view.blnInUse = false;
}

SuperimposedPoints& clsSuperimposeCharts::vGeneralArray() { return superimposeCharts().vGeneralArray; }

bool clsSuperimposeCharts::blnSomeHorizontalAxisLabelsDoNotMatch() const {
    return superimposeCharts().blnSomeHorizontalAxisLabelsDoNotMatch;
}
void clsSuperimposeCharts::setblnSomeHorizontalAxisLabelsDoNotMatch(bool on) {
    superimposeCharts().blnSomeHorizontalAxisLabelsDoNotMatch = on;
}
bool clsSuperimposeCharts::blnSymbolsHide() const { return superimposeCharts().blnSymbolsHide; }
void clsSuperimposeCharts::setblnSymbolsHide(bool on) { superimposeCharts().blnSymbolsHide = on; }
bool clsSuperimposeCharts::blnSymbolsUseExisting() const { return superimposeCharts().blnSymbolsUseExisting; }
void clsSuperimposeCharts::setblnSymbolsUseExisting(bool on) { superimposeCharts().blnSymbolsUseExisting = on; }
BoundedArray2<Single>& clsSuperimposeCharts::vLegendCoordsArray() { return superimposeCharts().vLegendCoordsArray; }
Single clsSuperimposeCharts::sngTopOfLegendOnGraph() const { return superimposeCharts().sngTopOfLegendOnGraph; }
void clsSuperimposeCharts::setsngTopOfLegendOnGraph(Single top) { superimposeCharts().sngTopOfLegendOnGraph = top; }
bool clsSuperimposeCharts::blnShowControlLimits() const { return superimposeCharts().blnShowControlLimits; }
void clsSuperimposeCharts::setblnShowControlLimits(bool on) { superimposeCharts().blnShowControlLimits = on; }
bool clsSuperimposeCharts::blnShowRefLines() const { return superimposeCharts().blnShowRefLines; }
void clsSuperimposeCharts::setblnShowRefLines(bool on) { superimposeCharts().blnShowRefLines = on; }
bool clsSuperimposeCharts::blnScalesFit() const { return superimposeCharts().blnScalesFit; }
void clsSuperimposeCharts::setblnScalesFit(bool on) { superimposeCharts().blnScalesFit = on; }

Single clsSuperimposeCharts::sngMinimumValueForScale(Integer i) const {
    return superimposeCharts().sngMinimumValueForScale.at(i);
}
void clsSuperimposeCharts::setsngMinimumValueForScale(Integer i, Single value) {
    superimposeCharts().sngMinimumValueForScale.at(i) = value;
}
Single clsSuperimposeCharts::sngMaximumValueForScale(Integer i) const {
    return superimposeCharts().sngMaximumValueForScale.at(i);
}
void clsSuperimposeCharts::setsngMaximumValueForScale(Integer i, Single value) {
    superimposeCharts().sngMaximumValueForScale.at(i) = value;
}
Integer clsSuperimposeCharts::intStartvAdjust(Integer i) const { return superimposeCharts().intStartvAdjust.at(i); }
void clsSuperimposeCharts::setintStartvAdjust(Integer i, Integer offset) {
    superimposeCharts().intStartvAdjust.at(i) = offset;
}

Integer clsSuperimposeCharts::intNumCharts() const { return superimposeCharts().intNumCharts; }

void clsSuperimposeCharts::setintNumCharts(Integer n) {
    // Checked before any array is touched, so that a refused count leaves all five arrays and
    // intNumCharts in step.
    if (n < 0) raiseError(errnum::kSubscriptOutOfRange);
    SuperimposeChartsView& view = superimposeCharts();
    view.intNumCharts = n;
    view.intWaiChartsToCompare.redimPreserve(n);
    view.intDrawStyles.redimPreserve(n);
    view.lngLineColours.redimPreserve(n);
    view.intSymbolForAll.redimPreserve(n);
    view.intStartvAdjust.redimPreserve(n);
}

Integer clsSuperimposeCharts::intSymbolForAll(Integer i) const { return superimposeCharts().intSymbolForAll.at(i); }
void clsSuperimposeCharts::setintSymbolForAll(Integer i, Integer symbol) {
    superimposeCharts().intSymbolForAll.at(i) = symbol;
}
Long clsSuperimposeCharts::intDrawStyles(Integer i) const { return superimposeCharts().intDrawStyles.at(i); }
void clsSuperimposeCharts::setintDrawStyles(Integer i, Long style) {
    // The array holds Integer while the interface uses Long; the styles 0, -1 and -2 survive the
    // narrowing.
    superimposeCharts().intDrawStyles.at(i) = Integer(style);
}
Long clsSuperimposeCharts::lngLineColours(Integer i) const { return superimposeCharts().lngLineColours.at(i); }
void clsSuperimposeCharts::setlngLineColours(Integer i, Long colour) {
    superimposeCharts().lngLineColours.at(i) = colour;
}
Integer clsSuperimposeCharts::intWaiChartsToCompare(Integer i) const {
    return superimposeCharts().intWaiChartsToCompare.at(i);
}
void clsSuperimposeCharts::setintWaiChartsToCompare(Integer i, Integer slot) {
    superimposeCharts().intWaiChartsToCompare.at(i) = slot;
}

bool clsSuperimposeCharts::blnInUse() const { return superimposeCharts().blnInUse; }
void clsSuperimposeCharts::setblnInUse(bool on) { superimposeCharts().blnInUse = on; }

std::string clsSuperimposeCharts::GetTrimTitle() const {
    return JoinTrimmedTitleParts(strUserTrimSetting, strLeftTrimWhenMade, strRightTrimWhenMade);
}

void clsSuperimposeCharts::AddChart(Integer slot) {
    // The chart's first comment is read before anything changes: a slot that is not there
    // leaves the set as it was.
    const std::string firstComment = ChartSlots()(slot).Comments(0);
    // Entry 0 is left out of the search, as it stands for the current chart and is rewritten
    // before each drawing.
    const Integer n = intNumCharts();
    Integer entry = 0;
    for (Integer i = 1; i <= n; ++i) {
        const Integer shown = intWaiChartsToCompare(i);
        if (shown == slot) return;
        // Slot 3 is hidden as -4. The added 1 lets slot 0 be hidden too, as -1, since plain
        // negation would leave it 0.
        if (shown == -(slot + 1)) {
            entry = i;
            break;
        }
    }
    if (entry > 0) {
        // A hidden entry keeps its style, colour and symbol.
        setintWaiChartsToCompare(entry, slot);
        return;
    }
    // The arrays must grow before the setters below run, because an index past the end raises an
    // error. The new entry's point offset starts at 0 and stays so until DrawSuperimposedCharts
    // lines the chart up.
    setintNumCharts(Integer(n + 1));
    entry = Integer(n + 1);
    setintWaiChartsToCompare(entry, slot);
    setintDrawStyles(entry, DrawStyleNamedByComment(firstComment).value_or(kSuperimposedLine));
    // Entries count from 1 and the colours from 0, so entry 1 takes palette colour 1, entry 8
    // takes 7 and entry 9 takes 1 again. The result is dereferenced unchecked, so each number in
    // the list must be one that PaletteColour knows.
    setlngLineColours(entry, *PaletteColour(kEntryPaletteColours[std::size_t((entry - 1) % 8)]));
    // Reads the working chart, which must therefore be the current chart when AddChart is called.
    const Integer own = ownSymbolOf(workingChart());
    std::size_t k = std::size_t((entry - 1) % 12);
    // entry % 12 is the position after k, wrapped: entry 1 moves from symbol 2 to 4, and entry 12
    // from symbol 6 back to 2.
    if (kEntrySymbols[k] == own) k = std::size_t(entry % 12);
    setintSymbolForAll(entry, kEntrySymbols[k]);
}

bool clsSuperimposeCharts::ChartCountsForScale(Integer slot) const {
    // Starts at 0 so that the current chart counts as well. Hidden entries hold negative numbers
    // and so match no real slot.
    for (Integer k = 0; k <= intNumCharts(); ++k)
        if (intWaiChartsToCompare(k) == slot) return true;
    return false;
}

Integer clsSuperimposeCharts::ScaleModeForChart(Integer slot, Integer mode) const {
    // Mode 2 replaces the caller's mode for the current chart only. Entry 0 must already hold its
    // slot, which DrawSuperimposedCharts sees to before it fits the scale.
    return blnInUse() && slot == intWaiChartsToCompare(0) ? Integer{2} : mode;
}

// The maximum comes before the minimum in the arguments; both are Single, so a swapped call would
// still compile.
void clsSuperimposeCharts::SetCommonScale(Integer part, Single maximum, Single minimum) {
    setsngMaximumValueForScale(part, maximum);
    setsngMinimumValueForScale(part, minimum);
}

clsSuperimposeCharts& SuperimposeCharts() {
    // Built on the first call, which also resets the drawing's view; values written straight into
    // that view earlier are lost.
    static clsSuperimposeCharts theView;
    return theView;
}

std::optional<Integer> DrawStyleNamedByComment(const std::string& firstComment) {
    switch (DrawingOptionOfComment(firstComment)) {
        case CommentDrawingOption::bars: return kSuperimposedBars;
        case CommentDrawingOption::lags: return kSuperimposedLags;
        case CommentDrawingOption::none: break;
    }
    // No value means that the comment names no style, and the caller decides: AddChart takes a
    // joined line, while the data preparation keeps the entry's present style.
    return std::nullopt;
}

}  // namespace vg
