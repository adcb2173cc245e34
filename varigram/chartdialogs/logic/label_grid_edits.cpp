/*
 * Edits the labels of the shared working chart by grid row. The commands that change labels finish
 * by setting blnNeedsRedraw, which LabelsOk later reads to decide whether to record an undo step;
 * a refused command shows its message and leaves labels and flag alone.
 */
#include "varigram/chartdialogs/logic/label_grid_edits.h"

#include "runtime/strings.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

void labelsChanged() { coreState().blnNeedsRedraw = kTrue; }

}  // namespace

bool CutTypedLabel(std::string& text) {
    if (Len(text) <= kLongestTypedLabel) return false;
    text = Left(text, kLongestTypedLabel);
    return true;
}

void StoreTypedLabel(Long row, const std::string& text) {
    workingChart().HAxL[row - 1] = text;
    labelsChanged();
}

std::string CopyLabelsText(const WorkingChart& c, PointRows rows) {
    std::string text;
    for (Long r = rows.first; r <= rows.last; ++r) text += c.HAxL[r - 1] + "\r\n";
    return text;
}

void DeleteLabels(PointRows rows) {
    WorkingChart& c = workingChart();
    for (Long r = rows.first; r <= rows.last; ++r) c.HAxL[r - 1].clear();
    labelsChanged();
}

bool PasteLabels(Long row, const std::optional<std::string>& clipboardText) {
    if (!clipboardText) {
        ShowMessageBox("The clipboard does not contain text.", kBoxExclamation);
        return false;
    }
    WorkingChart& c = workingChart();
    std::string rest = *clipboardText;
    // GetDelimitedField takes one field off the front of rest, so the loop ends with the text or
    // at GVMax. Places after the last field keep their labels.
    for (Long p = row - 1; !rest.empty() && p <= c.GVMax; ++p) c.HAxL[p] = GetDelimitedField(rest);
    labelsChanged();
    return true;
}

bool InsertLabelPlace(PointRows rows) {
    if (!rows.single()) {
        ShowMessageBox("Can only insert one label place at a time.", kBoxExclamation);
        return false;
    }
    WorkingChart& c = workingChart();
    const Long q = rows.first - 1;
    // Runs downwards so that each label is copied before it is overwritten: A B C D with an
    // insertion at place 1 becomes A, empty, B, C.
    for (Long p = c.GVMax; p > q && p > 0; --p) c.HAxL[p] = c.HAxL[p - 1];
    c.HAxL[q].clear();
    labelsChanged();
    return true;
}

bool RemoveLabelPlace(PointRows rows) {
    if (!rows.single()) {
        ShowMessageBox("Can only remove one label place at a time.", kBoxExclamation);
        return false;
    }
    WorkingChart& c = workingChart();
    // Runs upwards for the same reason: A B C D without place 1 becomes A C D, and the last place
    // is then emptied.
    for (Long p = rows.first - 1; p < c.GVMax; ++p) c.HAxL[p] = c.HAxL[p + 1];
    c.HAxL[c.GVMax].clear();
    labelsChanged();
    return true;
}

}  // namespace vg
