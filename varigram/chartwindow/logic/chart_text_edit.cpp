/*
 * Finds the chart string behind a clicked region, describes it for editing, and later writes the
 * answer back. EditableTextAt returns a copy of the text together with its region and index. The
 * prompt and the change test need only that copy, while StoreEditedText uses region and index to
 * find the string in the chart again. Storing makes no undo step here; the undo kind and
 * description travel with the copy for the caller.
 */
#include "varigram/chartwindow/logic/chart_text_edit.h"

#include <algorithm>
#include <cctype>

#include "varigram/drawing/chart_geometry.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

// The index is used as it stands, so the description should come from EditableTextAt on the same
// chart, which keeps label points within HAxL and the other indexes at 0 or 1. A region without a
// text gives null, and StoreEditedText then changes nothing.
std::string* textOf(WorkingChart& c, const EditableChartText& t) {
    switch (t.region) {
        case kRegionTitle: return &c.Title[t.index];
        case kRegionAxisLabels: return &c.HAxL[t.index];
        case kRegionHAxisTitle: return &c.HAxisTitle;
        case kRegionUpperVAxisTitle:
        case kRegionLowerVAxisTitle: return &c.VAxis[t.index];
        default: return nullptr;
    }
}

EditableChartText titleText(Integer region, Integer index, const std::string& current, const char* name) {
    return {region, index, current, name, std::string(name) + " (from graph)", kUndoTitles, false};
}

}  // namespace

std::optional<EditableChartText> EditableTextAt(const WorkingChart& c, Integer region, Integer point,
                                                Integer titleLine) {
    switch (region) {
        case kRegionTitle: {
            const Integer line = titleLine == 1 ? Integer(1) : Integer(0);
            return titleText(region, line, c.Title[line], "Main Title");
        }
        case kRegionAxisLabels:
            if (point < c.HAxL.lower() || point > c.HAxL.upper()) return std::nullopt;
            return EditableChartText{region, point, c.HAxL[point], "Label", "Label (from graph)", kUndoLabels, true};
        case kRegionHAxisTitle: return titleText(region, 0, c.HAxisTitle, "Horizontal Axis Title");
        case kRegionUpperVAxisTitle: return titleText(region, 0, c.VAxis[0], "Vertical axis Title");
        case kRegionLowerVAxisTitle: return titleText(region, 1, c.VAxis[1], "Vertical axis Title");
        default: return std::nullopt;
    }
}

std::string TextEditPrompt(const EditableChartText& text) {
    std::string lower = text.name;
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    return "Please edit the " + lower + " as required.";
}

bool AnswerChangesText(const EditableChartText& text, const std::string& answer) {
    return !answer.empty() && answer != text.current;
}

void StoreEditedText(WorkingChart& chart, const EditableChartText& text, const std::string& answer) {
    if (std::string* stored = textOf(chart, text)) *stored = answer;
}

// Any nonzero TitleBox counts as on and becomes kFalse; only 0 becomes kTrue.
void ToggleTitleBox(WorkingChart& chart) { chart.TitleBox = chart.TitleBox != 0 ? kFalse : kTrue; }

}  // namespace vg
