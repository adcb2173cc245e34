// The label filter step: the criteria list filled with the distinct values of the marked
// column from the start record to the end record, the case box that refills it, and the
// preview that paints the records passing the filter; and the Pattern button of the labels step.
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/flag_scope.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/logic/filter_criteria.h"
#include "tapline/wizard/logic/tapline_wizard.h"

namespace vg::tapline {

// Fills the filter step's criteria list from the preview grid and finds a sample label for the
// pattern window. A fill needs the filter step on screen, mblnSettingControls down and exactly one
// marked column; with no mark or several it empties and disables the list and the preview button.
// The case box refills without restoring, so the first criterion is taken again. The preview click
// checks the step under a flag and then repaints. Pattern does its own search of the grid and
// needs only a marked field.
void TaplineWizard::FillFilterCriteria(bool blnRestore) {
    if (positions_.currentStep() != kStepFilter || mblnSettingControls) return;
    const bool multi = clsD.blnUseForMultipleMake;
    form.criteria.clear();
    form.criteriaChosen.clear();
    form.criterion.clear();
    if (CountMarks() != 1) {
        form.criteriaEnabled = false;
        form.filterPreviewEnabled = false;
        form.filterCaption = FilterColumnCaption(mblnSpreadsheetSource, clsD.ExDataRowsAreFields != 0);
        return;
    }
    form.criteriaEnabled = true;
    form.filterPreviewEnabled = true;
    form.filterCaption = "Please select the &criteria for the filter.";

    const Long column = FindMarkedField(false);
    // The selection mode decides whether GridIndexOfField looks among records or fields, so it is
    // set to records while the start, headings and end are looked up, and back to fields
    // afterwards. The marked column is read before the switch.
    SetSelectionByFields(false);
    Long first = GridIndexOfField(clsD.ExDataStartIndex);
    if (first < 1) {
        // A start record the preview does not hold: the records from the first after the
        // headings line.
        const Long headings = mblnSpreadsheetSource && !clsD.ExDataFieldNamesIndexInSheet.empty()
                                  ? GridIndexOfField(clsD.ExDataFieldNamesIndexInSheet)
                                  : -1;
        first = headings >= 1 ? headings + 1 : 1;
    }
    const Long last = clsD.ExDataEndIndex.empty() ? -1 : GridIndexOfField(clsD.ExDataEndIndex);
    SetSelectionByFields(true);
    const bool rowsAreFields = mblnSpreadsheetSource && clsD.ExDataRowsAreFields != 0;
    const Long gridLast = rowsAreFields ? grid.cols() - 1 : grid.rows() - 1;
    std::vector<std::string> values;
    for (Long i = first; i <= gridLast && (last < 0 || i <= last); ++i)
        values.push_back(rowsAreFields ? grid.text(static_cast<int>(column), static_cast<int>(i))
                                       : grid.text(static_cast<int>(i), static_cast<int>(column)));
    form.criteria = DistinctFilterCriteria(values, form.ignoreCase);
    // A multiple-chart run starts with the whole list ticked and leaves before a single criterion
    // is set.
    form.criteriaChosen.assign(form.criteria.size(), multi);
    if (multi) return;
    if (blnRestore) {
        std::string information = clsD.ExDatastrFilterInformation;
        // The stored text opens with the column, which must come off before the criterion can be
        // read.
        PopTabField(information);
        form.criterion = PopTabField(information);
    } else if (!form.criteria.empty()) {
        form.criterion = form.criteria.front();
    }
}

void TaplineWizard::FilterIgnoreCaseClicked() {
    if (!mblnSettingControls) FillFilterCriteria(false);
}

void TaplineWizard::FilterPreviewClicked() {
    {
        const FlagScope previewing(filterPreviewing_);
        ValidateStep();
    }
    ColourPreviewRoles();
}

void TaplineWizard::Pattern() {
    const Long field = FindMarkedField(false);
    if (field < 0) {
        say("Please select the label field first.", promptkit::vbInformation);
        return;
    }
    const bool fieldIsColumn = grid.selectionMode == kSelectColumns;
    Long first = 1;
    if (mblnSpreadsheetSource && !clsD.ExDataFieldNamesIndexInSheet.empty()) {
        const Long headings = clsD.ExDataRowsAreFields != 0 ? FindColumnByHeading(clsD.ExDataFieldNamesIndexInSheet)
                                                            : FindRowByRowLabel(clsD.ExDataFieldNamesIndexInSheet);
        if (headings >= 0) first = headings + 1;
    }
    const Long last = fieldIsColumn ? grid.rows() - 1 : grid.cols() - 1;
    std::string example;
    for (Long line = first; line <= last && example.empty(); ++line)
        example = fieldIsColumn ? grid.text(static_cast<int>(line), static_cast<int>(field))
                                : grid.text(static_cast<int>(field), static_cast<int>(line));
    if (example.empty()) {
        say("Unable to find any non-empty labels.", promptkit::vbInformation);
        return;
    }
    window_.showLabelsPattern(example);
}

}  // namespace vg::tapline
