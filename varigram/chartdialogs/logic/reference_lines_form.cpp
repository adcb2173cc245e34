#include "varigram/chartdialogs/logic/reference_lines_form.h"

#include "runtime/number_text.h"
#include "varigram/chartdialogs/logic/limits_and_scale_forms.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The colour of a line's first segment when it is made.
constexpr std::array<Long, kReferenceLineCount> kFirstSegmentColours{RGB(128, 0, 0), RGB(0, 0, 255), RGB(0, 0, 0),
                                                                     RGB(255, 128, 0)};

// A line whose only segment has no start value is no line.
bool isEmpty(const RefLine& line) {
    return line.segments.count == 0 || (line.segments.count == 1 && !line.segments[1].used);
}

// "Mean Chart" gives "Mean", "Moving Range Chart" gives "Moving Range": the text before the
// blank before "Chart".
std::string shortPartName(const std::string& name) {
    const std::size_t at = name.find('C');
    return at == std::string::npos || at == 0 ? name : name.substr(0, at - 1);
}

}  // namespace

ReferenceLinesForm::ReferenceLinesForm() {
    WorkingChart& chart = workingChart();
    readFromChart(chart);
    lastPoint_ = SetLastPointOfChart(chart);
    endLabels_ = EndLabelList(chart, lastPoint_);
    if (ChartHasRangePart(chart))
        for (Integer part = 0; part <= 1; ++part) partNames_.push_back(shortPartName(ChartPartName(chart, part)));
    for (Integer line = 1; line <= kReferenceLineCount; ++line) {
        currentLine_ = line;
        if (current().segments.count == 0) AddSegment(0, 0);
    }
    currentLine_ = 1;
}

std::size_t ReferenceLinesForm::lineIndex(Integer line) {
    if (line < 1 || line > kReferenceLineCount) raiseError(errnum::kSubscriptOutOfRange);
    return static_cast<std::size_t>(line - 1);
}

void ReferenceLinesForm::SelectLine(Integer line) {
    lineIndex(line);
    currentLine_ = line;
}

void ReferenceLinesForm::readFromChart(const WorkingChart& c) {
    for (Integer g = 1; g <= kReferenceLineCount; ++g) {
        RefLine& line = lines_.at(lineIndex(g));
        line.segments.count = c.intNumberSegments1Based[g];
        line.part = c.intRefLineGroupGType[g];
        line.text = c.strRefLineText[g];
        for (Integer s = 1; s <= line.segments.count; ++s) {
            RefLineSegment& seg = line.segments[s];
            seg.used = c.blnSegmentUsed(g, s);
            seg.start = c.sngRefLineValueAtStartOfSegment(g, s);
            seg.end = c.sngRefLineValueAtEndOfSegment(g, s);
            seg.colour = c.lngRefLineColour(g, s);
            seg.until = c.intRefLineSegmentUntilHaxL(g, s);
        }
    }
    autoTextRightToLeft_ = c.AutoTextDirection;
    zeroLine_ = c.ZeroLine;
    font_ = {c.ReferenceFName,   c.ReferenceFSize,  c.ReferenceFBold,
             c.ReferenceFItalic, c.ReferenceFUnder, c.ReferenceFStrike};
}

// The segments above a line's count stay in the chart as they were; an empty line is stored
// without segments.
void ReferenceLinesForm::writeToChart(WorkingChart& c) const {
    for (Integer g = 1; g <= kReferenceLineCount; ++g) {
        const RefLine& line = lines_.at(lineIndex(g));
        c.intNumberSegments1Based[g] = isEmpty(line) ? Integer{0} : line.segments.count;
        c.intRefLineGroupGType[g] = line.part;
        c.strRefLineText[g] = line.text;
        for (Integer s = 1; s <= c.intNumberSegments1Based[g]; ++s) {
            const RefLineSegment& seg = line.segments[s];
            c.blnSegmentUsed(g, s) = seg.used;
            c.sngRefLineValueAtStartOfSegment(g, s) = seg.start;
            c.sngRefLineValueAtEndOfSegment(g, s) = seg.end;
            c.lngRefLineColour(g, s) = seg.colour;
            c.intRefLineSegmentUntilHaxL(g, s) = seg.until;
        }
    }
    c.AutoTextDirection = autoTextRightToLeft_;
    c.ZeroLine = zeroLine_;
    c.ReferenceFName = font_.name;
    c.ReferenceFSize = font_.size;
    c.ReferenceFBold = font_.bold;
    c.ReferenceFItalic = font_.italic;
    c.ReferenceFUnder = font_.underline;
    c.ReferenceFStrike = font_.strikethrough;
}

std::string ReferenceLinesForm::LineTabCaption(Integer line) const {
    const std::string& text = lines_.at(lineIndex(line)).text;
    return text.empty() ? "RefLine" + CStr(Long{line}) : text;
}

void ReferenceLinesForm::StoreLineSettings(const std::string& text, std::optional<Integer> part) {
    current().text = text;
    current().part = part.value_or(0);
    changed_ = true;
}

std::vector<std::string> ReferenceLinesForm::SegmentTabCaptions() const {
    const std::vector<Integer> ends = current().segments.ends();
    std::vector<std::string> captions;
    for (Integer s = 1; s <= current().segments.count; ++s) captions.push_back(SegmentTabCaption(endLabels_, ends, s));
    return captions;
}

RefLineSegmentView ReferenceLinesForm::ShowSegment(Integer s) const {
    RefLineSegmentView view;
    const SegmentList<RefLineSegment>& segments = current().segments;
    if (s > segments.count) return view;
    const RefLineSegment& seg = segments[s];
    if (seg.used) {
        view.start = EntryText(seg.start);
        view.end = EntryText(seg.end);
    }
    view.colour = seg.colour;
    view.endPosition = endLabels_.positionOf(seg.until).value_or(endLabels_.lastPosition());
    view.startText = SegmentStartText(endLabels_, lastPoint_, s, s > 1 ? segments[s - 1].until : kEndNotSet);
    return view;
}

bool ReferenceLinesForm::StoreSegment(Integer s, const RefLineEntries& e) {
    if (!IsEntryNumberOrEmpty(e.start) || !IsEntryNumberOrEmpty(e.end)) {
        ShowMessageBox("Please enter numbers for the line values.", kBoxExclamation);
        return false;
    }
    RefLineSegment& seg = current().segments[s];
    seg.used = !e.start.empty();
    seg.start = seg.used ? *ReadEntrySingle(e.start) : Single{0};
    seg.colour = e.colour;
    seg.end = e.end.empty() ? seg.start : *ReadEntrySingle(e.end);
    seg.until = e.endCode.value_or(kEndNotSet);
    changed_ = true;
    return true;
}

NewSegmentPlace ReferenceLinesForm::AddSegment(Integer selectedTab, Integer tabCount) {
    SegmentList<RefLineSegment>& segments = current().segments;
    const NewSegmentPlace place = PlaceNewSegment(segments.ends(), selectedTab, tabCount, kLineSegmentWords);
    if (!place.position) return place;
    const Integer n = *place.position;
    RefLineSegment fresh;
    fresh.colour = n == 1 ? kFirstSegmentColours.at(lineIndex(currentLine_)) : segments[n - 1].colour;
    fresh.until = NewSegmentEnd(segments.count + 1);
    segments.insert(n, fresh);
    return place;
}

bool ReferenceLinesForm::RemoveSegment(Integer selectedTab) {
    if (!ConfirmSegmentRemoval(kLineSegmentWords)) return false;
    SegmentList<RefLineSegment>& segments = current().segments;
    if (segments.count > 1) {
        segments.remove(selectedTab);
        return true;
    }
    segments.count = 0;
    AddSegment(0, 0);
    return true;
}

void ReferenceLinesForm::ChooseFont(const std::string& name, Single size, bool bold, bool italic) {
    font_.name = name;
    font_.size = size;
    font_.bold = bold ? kTrue : kFalse;
    font_.italic = italic ? kTrue : kFalse;
    font_.underline = kFalse;
    font_.strikethrough = kFalse;
    changed_ = true;
}

void ReferenceLinesForm::ChooseRightToLeft(bool rightToLeft) {
    autoTextRightToLeft_ = rightToLeft ? kTrue : kFalse;
    changed_ = true;
}

void ReferenceLinesForm::ToggleZeroLine() {
    zeroLine_ = !zeroLine_;
    changed_ = true;
}

std::optional<RefLineEndFailure> ReferenceLinesForm::CheckOk() const {
    for (Integer g = 1; g <= kReferenceLineCount; ++g) {
        const RefLine& line = lines_.at(lineIndex(g));
        if (isEmpty(line)) continue;
        if (const std::optional<SegmentEndFailure> failure = CheckSegmentEnds(line.segments.ends(), kLineSegmentWords))
            return RefLineEndFailure{g, *failure};
    }
    return std::nullopt;
}

void ReferenceLinesForm::Confirm(bool recordUndo) {
    WriteLinesToChart("Reference Lines", recordUndo, changed_, [this](WorkingChart& c) { writeToChart(c); });
}

}  // namespace vg
