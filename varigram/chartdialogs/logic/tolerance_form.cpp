/*
 * Keeps a working copy of the chart's tolerance segments and capability options, so nothing typed
 * reaches the working chart before Confirm. The constructor copies the chart in; StoreSegment,
 * AddSegment, RemoveSegment and ChooseOption alter the copy; ShowSegment and TabCaptions turn it
 * into what the controls show. Segments are numbered from 1, as in the chart's own arrays. While
 * target mode is on, tolerances are neither shown nor stored. At OK, CheckOk has to come before
 * Confirm, because it drops a lone blank segment that would otherwise be written.
 */
#include "varigram/chartdialogs/logic/tolerance_form.h"

#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"

namespace vg {

const char* const kTargetModeRefusal =
    "You can not enter tolerance levels while checking for the target "
    "being within 1SD of the centre line. Clear this option in the Options menu first.";

namespace {

// One tolerance of an entry: empty is not set, with the value 0.
void storeTolerance(const std::string& text, bool& set, Single& value) {
    // The text must have passed IsEntryNumberOrEmpty, since the result of ReadEntrySingle is
    // dereferenced without a test; StoreSegment checks both entries first.
    set = !text.empty();
    value = set ? *ReadEntrySingle(text) : Single{0};
}

}  // namespace

// The order matters: the end labels need the last point, and the target mode is known only after
// readFromChart. In target mode the copy lets go of the chart's segments, and AddSegment puts in a
// single blank one. None of this sets changed_.
ToleranceForm::ToleranceForm() {
    WorkingChart& chart = workingChart();
    readFromChart(chart);
    lastPoint_ = SetLastPointOfChart(chart);
    subgroups_ = chart.CType == chart_type::kSubgroup;
    endLabels_ = EndLabelList(chart, lastPoint_);
    if (options_.targetWithin) segments_.count = 0;
    if (segments_.count == 0) AddSegment(0, 0);
}

void ToleranceForm::readFromChart(const WorkingChart& c) {
    segments_.count = c.intNumberTolerancePairs1Based;
    for (Integer k = 1; k <= segments_.count; ++k) {
        ToleranceSegment& s = segments_[k];
        s.upperSet = c.blnUppTolSet[k];
        s.lowerSet = c.blnLowTolSet[k];
        s.upper = c.sngUppTol[k];
        s.lower = c.sngLowTol[k];
        s.upperColour = c.lngUppTolColour[k];
        s.lowerColour = c.lngLowTolColour[k];
        s.until = c.intTolUntilHaxL[k];
    }
    options_ = {.usualSD = c.UseRealSDCapab,
                .autoTextRightToLeft = c.AutoTextDirection,
                .zFactor = c.blnZFactor,
                .targetWithin = c.blnTargetWithin};
}

// The segments above the count stay in the chart as they were.
void ToleranceForm::writeToChart(WorkingChart& c) const {
    c.intNumberTolerancePairs1Based = segments_.count;
    for (Integer k = 1; k <= segments_.count; ++k) {
        const ToleranceSegment& s = segments_[k];
        c.blnUppTolSet[k] = s.upperSet;
        c.blnLowTolSet[k] = s.lowerSet;
        c.sngUppTol[k] = s.upper;
        c.sngLowTol[k] = s.lower;
        c.lngUppTolColour[k] = s.upperColour;
        c.lngLowTolColour[k] = s.lowerColour;
        c.intTolUntilHaxL[k] = s.until;
    }
    c.UseRealSDCapab = options_.usualSD;
    c.AutoTextDirection = options_.autoTextRightToLeft;
    c.blnZFactor = options_.zFactor;
    c.blnTargetWithin = options_.targetWithin;
}

std::vector<std::string> ToleranceForm::TabCaptions() const {
    if (targetMode()) return {std::string()};
    const std::vector<Integer> ends = segments_.ends();
    std::vector<std::string> captions;
    for (Integer k = 1; k <= segments_.count; ++k) captions.push_back(SegmentTabCaption(endLabels_, ends, k));
    return captions;
}

ToleranceSegmentView ToleranceForm::ShowSegment(Integer k) const {
    ToleranceSegmentView view;
    view.entriesEnabled = !targetMode();
    // A view returned from here keeps its defaults: blank colours, no end item and no start text.
    if (k > segments_.count || targetMode()) {
        if (targetMode()) {
            view.upper = "Centre+1SD";
            view.lower = "Centre-1SD";
        }
        return view;
    }
    const ToleranceSegment& s = segments_[k];
    if (s.upperSet) view.upper = EntryText(s.upper);
    if (s.lowerSet) view.lower = EntryText(s.lower);
    view.upperColour = s.upperColour;
    view.lowerColour = s.lowerColour;
    // An end code that is not among the labels selects the last item. The start follows from the
    // segment before: segment 3 passes segments_[2].until, while segment 1 has none before it and
    // passes kEndNotSet.
    view.endPosition = endLabels_.positionOf(s.until).value_or(endLabels_.lastPosition());
    view.startText = SegmentStartText(endLabels_, lastPoint_, k, k > 1 ? segments_[k - 1].until : kEndNotSet);
    return view;
}

bool ToleranceForm::StoreSegment(Integer k, const ToleranceEntries& e) {
    if (targetMode()) {
        if (!e.upper.empty() || !e.lower.empty()) ShowMessageBox(kTargetModeRefusal, kBoxExclamation);
        return true;
    }
    // Both entries are checked before either is stored, so a refusal leaves the segment as it was:
    // 2.5 above and abc below changes neither.
    if (!IsEntryNumberOrEmpty(e.upper) || !IsEntryNumberOrEmpty(e.lower)) {
        ShowMessageBox("Please enter numbers for the tolerances.", kBoxExclamation);
        return false;
    }
    ToleranceSegment& s = segments_[k];
    storeTolerance(e.upper, s.upperSet, s.upper);
    s.upperColour = e.upperColour;
    storeTolerance(e.lower, s.lowerSet, s.lower);
    s.lowerColour = e.lowerColour;
    s.until = e.end.value_or(kEndNotSet);
    changed_ = true;
    return true;
}

bool ToleranceForm::RefusedInTargetMode() const {
    if (!targetMode()) return false;
    ShowMessageBox(kTargetModeRefusal, kBoxExclamation);
    return true;
}

// The first segment starts magenta; a later one takes the colours of the one before it.
ToleranceSegment ToleranceForm::freshSegment(Integer n) const {
    // Runs before the insertion, so n - 1 is the segment ahead of the gap and count + 1 is the
    // number of segments there will be afterwards. With n = 3 in a list of 4, the colours come
    // from segment 2 and the end from NewSegmentEnd(5).
    ToleranceSegment s;
    s.upperColour = n == 1 ? kBlankToleranceColour : segments_[n - 1].upperColour;
    s.lowerColour = n == 1 ? kBlankToleranceColour : segments_[n - 1].lowerColour;
    s.until = NewSegmentEnd(segments_.count + 1);
    return s;
}

NewSegmentPlace ToleranceForm::AddSegment(Integer selectedTab, Integer tabCount) {
    const NewSegmentPlace place = PlaceNewSegment(segments_.ends(), selectedTab, tabCount, kToleranceSegmentWords);
    // Without a position the list stays as it is; the caller can tell from the returned place.
    if (place.position) segments_.insert(*place.position, freshSegment(*place.position));
    return place;
}

bool ToleranceForm::RemoveSegment(Integer selectedTab) {
    if (!ConfirmSegmentRemoval(kToleranceSegmentWords)) return false;
    if (segments_.count > 1) {
        segments_.remove(selectedTab);
        return true;
    }
    // The count goes to 0 first, so that the new segment is placed in an empty list and not beside
    // the one it replaces.
    segments_.count = 0;
    AddSegment(0, 0);
    return true;
}

bool ToleranceForm::NoTolerancesSet() const {
    // Colours and an end alone do not count as tolerances, but two blank segments do count as
    // something set.
    return segments_.count == 0 || (segments_.count == 1 && !segments_[1].upperSet && !segments_[1].lowerSet);
}

// Opening the menu settles the options that a sub-group chart or the target mode rule out; that
// alone is no edit.
ToleranceOptionsMenu ToleranceForm::OpenOptionsMenu() {
    ToleranceOptionsMenu menu;
    // The sub-group rule goes first because it can lift the target mode: with targetWithin and
    // zFactor both on, a sub-group chart loses targetWithin but keeps zFactor, and that item stays
    // enabled.
    if (subgroups_) {
        options_.usualSD = false;
        options_.targetWithin = false;
        menu.sdEnabled = false;
    }
    if (options_.targetWithin) {
        options_.zFactor = false;
        menu.zFactorEnabled = false;
    }
    menu.usualSD = options_.usualSD;
    menu.rightToLeft = options_.autoTextRightToLeft != 0;
    menu.zFactor = options_.zFactor;
    menu.targetWithin = options_.targetWithin;
    return menu;
}

bool ToleranceForm::ChooseOption(ToleranceOption option) {
    switch (option) {
        case ToleranceOption::estimatedSD: options_.usualSD = false; break;
        case ToleranceOption::usualSD: options_.usualSD = true; break;
        case ToleranceOption::autoTextLeftToRight: options_.autoTextRightToLeft = kFalse; break;
        case ToleranceOption::autoTextRightToLeft: options_.autoTextRightToLeft = kTrue; break;
        case ToleranceOption::zFactor: options_.zFactor = !options_.zFactor; break;
        case ToleranceOption::targetWithin:
            if (!options_.targetWithin && !NoTolerancesSet()) {
                ShowMessageBox("Please remove all the current tolerance segments and then select this option again.",
                               kBoxExclamation);
                return false;
            }
            options_.targetWithin = !options_.targetWithin;
            changed_ = true;
            return true;
    }
    changed_ = true;
    return false;
}

std::optional<SegmentEndFailure> ToleranceForm::CheckOk() {
    // This can leave the list empty; ShowSegment then answers with a blank view, as k is above the
    // count.
    if (NoTolerancesSet()) segments_.count = 0;
    return CheckSegmentEnds(segments_.ends(), kToleranceSegmentWords, SetLastPointOfChart(workingChart()));
}

void ToleranceForm::Confirm(bool recordUndo) {
    WriteLinesToChart("Tolerances", recordUndo, changed_, [this](WorkingChart& c) { writeToChart(c); });
}

}  // namespace vg
