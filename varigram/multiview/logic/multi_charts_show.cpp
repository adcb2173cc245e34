/*
 * Holds the settings of the grid view and works out which title parts the open charts share.
 * Values needed while a cell is drawn live in the drawing's view and are reached through
 * multiChartsShow(), while grid size, mouse options and the shared title texts are members of the
 * object. SetVariablesForDrawing reads the open charts' titles and stores the trim counts in the
 * view and the matching texts in the object, from which GetTrimTitle then builds the heading.
 * Creating an object resets the drawing's view, so a second one is not independent of the first.
 */
#include "varigram/multiview/logic/multi_charts_show.h"

#include <vector>

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/title_trimming.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/stats/chart_types.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg {

namespace {

// Positions run from 0 to 5, so chartPositionSelected needs at least six elements.
constexpr Integer kHighestChartPosition = 5;

bool hasRangeChart(Integer chartType) {
    return chartType == chart_type::kSubgroup || chartType == chart_type::kSingleMeasurements;
}

}  // namespace

// The view is first replaced whole, so that values not listed here return to their defaults, and
// then given the starting values that differ or matter. Even a temporary object does this to the
// shared view.
clsMultiChartsShow::clsMultiChartsShow() {
    MultiChartsShowView& view = multiChartsShow();
    view = MultiChartsShowView();
    view.intGTypeShown = -1;
    view.sngMinFontSizeForOthers = 6;
    view.sngMinFontSizeForTitle = 9;
    view.blnUseMinFontSizeForOthers = false;
    view.blnUseMinFontSizeForTitle = true;
}

Integer clsMultiChartsShow::intThisGtype_MightBeMinus1IfNotSet() const { return multiChartsShow().intGTypeShown; }
void clsMultiChartsShow::setintThisGtype_MightBeMinus1IfNotSet(Integer part) { multiChartsShow().intGTypeShown = part; }

Single clsMultiChartsShow::sngMinFontSizeForOthers() const { return multiChartsShow().sngMinFontSizeForOthers; }
void clsMultiChartsShow::setsngMinFontSizeForOthers(Single size) { multiChartsShow().sngMinFontSizeForOthers = size; }
Single clsMultiChartsShow::sngMinFontSizeForTitle() const { return multiChartsShow().sngMinFontSizeForTitle; }
void clsMultiChartsShow::setsngMinFontSizeForTitle(Single size) { multiChartsShow().sngMinFontSizeForTitle = size; }

Single clsMultiChartsShow::sngMinimumValueForScale(Integer i) const {
    return multiChartsShow().sngMinimumValueForScale.at(i);
}
void clsMultiChartsShow::setsngMinimumValueForScale(Integer i, Single value) {
    multiChartsShow().sngMinimumValueForScale.at(i) = value;
}
Single clsMultiChartsShow::sngMaximumValueForScale(Integer i) const {
    return multiChartsShow().sngMaximumValueForScale.at(i);
}
void clsMultiChartsShow::setsngMaximumValueForScale(Integer i, Single value) {
    multiChartsShow().sngMaximumValueForScale.at(i) = value;
}

void clsMultiChartsShow::setintNumberOfCols(Integer cols) {
    // A grid not chosen yet has no meaningful scroll position, so the view goes back to the first
    // tab; a value of 1 or more leaves the position alone.
    if (cols < 1) intCurrentTopLeftIndex = 1;
    cols_ = cols;
}

void clsMultiChartsShow::setintNumberOfRows(Integer rows) {
    if (rows < 1) intCurrentTopLeftIndex = 1;
    rows_ = rows;
}

void clsMultiChartsShow::setblnMouseLocationLines(bool on) {
    // Only switching on touches the other option; switching off leaves it as it is, so both can be
    // off together.
    if (on) mouseHighlight_ = false;
    mouseLocationLines_ = on;
}

void clsMultiChartsShow::setblnMouseHighlight(bool on) {
    if (on) mouseLocationLines_ = false;
    mouseHighlight_ = on;
}

void clsMultiChartsShow::setstrRightTrimWhenMade(const std::string& text) {
    // The user's heading was written for particular shared parts and is dropped once one changes.
    // Writing the same text again keeps it, so repeated runs of SetVariablesForDrawing over
    // unchanged titles do not lose it.
    if (text != rightTrimWhenMade_) strUserTrimSetting.clear();
    rightTrimWhenMade_ = text;
}

void clsMultiChartsShow::setstrLeftTrimWhenMade(const std::string& text) {
    if (text != leftTrimWhenMade_) strUserTrimSetting.clear();
    leftTrimWhenMade_ = text;
}

void clsMultiChartsShow::SetVariablesForDrawing() {
    if (!blnTrimTitles()) return;
    // The title each open chart shows in its cell, in tab order.
    std::vector<std::string> titles;
    const ChartSlotArray& slots = ChartSlots();
    for (const Integer slot : chartOfTab()) {
        const clsVGFile& chart = slots(slot);
        // The order of these tests matters. Showing both parts together uses the data chart's
        // title, a setting of -1 falls back on the chart's own part, and the last test overrides
        // both for chart types without a range chart, so part 1 is never used for them.
        Integer part = intThisGtype_MightBeMinus1IfNotSet();
        if (blnChartsTogether) part = 0;
        if (part < 0) part = chart.GType;
        if (!hasRangeChart(chart.CType)) part = 0;
        titles.push_back(chart.Title(part));
    }
    Integer left = 0, right = 0;
    TrimCommonTitlePartsForShow(left, right, titles);
    // Trimming stays off after this, and later calls return at the top until the flag is set
    // again. The earlier counts and texts are left in place.
    if (left == 0 && right == 0) {
        setblnTrimTitles(false);
        return;
    }
    setintLeftTrim(left);
    setintRightTrim(right);
    // The parts are shared by all titles, so the first one can supply them; this relies on at
    // least one open chart. With counts of 5 and 6, "Ward A falls" gives "Ward " on the left and "
    // falls" on the right.
    setstrLeftTrimWhenMade(Left(titles.front(), left));
    setstrRightTrimWhenMade(Right(titles.front(), right));
}

bool clsMultiChartsShow::blnInUse() const { return multiChartsShow().blnInUse; }
void clsMultiChartsShow::setblnInUse(bool on) { multiChartsShow().blnInUse = on; }
bool clsMultiChartsShow::blnHarmoniseScales() const { return multiChartsShow().blnHarmoniseScales; }
void clsMultiChartsShow::setblnHarmoniseScales(bool on) { multiChartsShow().blnHarmoniseScales = on; }
Integer clsMultiChartsShow::intRightTrim() const { return multiChartsShow().intRightTrim; }
void clsMultiChartsShow::setintRightTrim(Integer count) { multiChartsShow().intRightTrim = count; }
Integer clsMultiChartsShow::intLeftTrim() const { return multiChartsShow().intLeftTrim; }
void clsMultiChartsShow::setintLeftTrim(Integer count) { multiChartsShow().intLeftTrim = count; }
bool clsMultiChartsShow::blnTrimTitles() const { return multiChartsShow().blnTrimTitles; }
void clsMultiChartsShow::setblnTrimTitles(bool on) { multiChartsShow().blnTrimTitles = on; }
bool clsMultiChartsShow::blnUseMinFontSizeForOthers() const { return multiChartsShow().blnUseMinFontSizeForOthers; }
void clsMultiChartsShow::setblnUseMinFontSizeForOthers(bool on) { multiChartsShow().blnUseMinFontSizeForOthers = on; }
bool clsMultiChartsShow::blnUseMinFontSizeForTitle() const { return multiChartsShow().blnUseMinFontSizeForTitle; }
void clsMultiChartsShow::setblnUseMinFontSizeForTitle(bool on) { multiChartsShow().blnUseMinFontSizeForTitle = on; }

bool clsMultiChartsShow::IsChartPositionSelected(Integer i) const {
    // Reading is lenient and writing strict: a position out of range simply counts as not selected
    // here, while the setter raises an error before anything is stored.
    if (i < 0 || i > kHighestChartPosition) return false;
    return multiChartsShow().chartPositionSelected.at(i);
}

void clsMultiChartsShow::setIsChartPositionSelected(Integer i, bool selected) {
    if (i < 0 || i > kHighestChartPosition) raiseError(errnum::kSubscriptOutOfRange);
    multiChartsShow().chartPositionSelected.at(i) = selected;
}

std::string clsMultiChartsShow::GetTrimTitle() const {
    return JoinTrimmedTitleParts(strUserTrimSetting, leftTrimWhenMade_, rightTrimWhenMade_);
}

void clsMultiChartsShow::SetCommonScale(Integer part, Single maximum, Single minimum) {
    setsngMaximumValueForScale(part, maximum);
    setsngMinimumValueForScale(part, minimum);
}

clsMultiChartsShow& MultiChartsShow() {
    // Created at the first call, which is also when the starting values reach the drawing's view.
    static clsMultiChartsShow theView;
    return theView;
}

std::string JoinTrimmedTitleParts(const std::string& userText, const std::string& left, const std::string& right) {
    if (!userText.empty()) return userText;
    // With a part missing there is nothing to separate, so joining gives the other part alone, or
    // an empty text when both are missing.
    if (left.empty() || right.empty()) return left + right;
    return left + "  \\/  " + right;
}

void resetMultipleChartViews() {
    // The drawing's views are reset before the objects are remade, because the constructor writes
    // starting values such as the title minimum of 9 into them and a later reset could undo that.
    resetChartViews();
    MultiChartsShow() = clsMultiChartsShow();
    SuperimposeCharts() = clsSuperimposeCharts();
}

}  // namespace vg
