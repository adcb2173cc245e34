// Turning the form into one step: its instructions, which of its controls show, the default
// button, whether the preview grid shows and its selection blinks, and the colour key. Where
// the controls stand is the window's.
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/logic/step_instructions.h"
#include "tapline/wizard/logic/tapline_wizard.h"

namespace vg::tapline {

void TaplineWizard::ShowStepTexts(Integer intStep) {
    form.pictureOfStep = intStep >= kStepNone && intStep <= kLastStepCode ? Long{intStep} : Long{kStepNone};
    if (intStep == kStepNone) {
        form.stepShown = kStepNone;
        form.waitShown = false;
        form.descriptionShown = false;
        form.labelsOrderShown = false;
        form.gridShown = false;
        form.backEnabled = true;
        form.nextEnabled = true;
        form.flashing = false;
        form.colourKeyShown = false;
        ClearAllMarks();
        ClearPreviewColours();
        return;
    }
    if (intStep < kStepNone || intStep > kLastStepCode) {
        form.colourKeyShown = true;
        return;
    }
    form.stepShown = intStep;
    if (intStep == kStepConnection) {
        form.colourKeyShown = true;
        return;
    }

    const bool finishIsDefault = intStep == kStepReady || intStep == kStepSql;
    form.defaultButton = finishIsDefault ? WizardButton::Finish : WizardButton::Next;
    form.description = StepInstructionText(intStep, clsD, mblnSpreadsheetSource);
    form.descriptionShown = true;
    bool colourKey = true, flash = false;
    switch (intStep) {
        case kStepTable: colourKey = false; break;  // the grid as the step or View leaves it
        case kStepReadingDirection:
            form.gridShown = true;
            colourKey = false;
            break;
        case kStepLabels:
            form.labelsOrderShown = !mblnSpreadsheetSource && clsD.ExDataIndexField.empty();
            form.gridShown = true;
            flash = true;
            break;
        case kStepChartType:
        case kStepParetoSampleSize:
        case kStepReady: colourKey = false; break;
        case kStepUpdating:
            // The row that always reads from the first record is offered for a database with an
            // index whose start record stands in the preview's first data row.
            form.ignoreStartOffered = !mblnSpreadsheetSource && !clsD.ExDataIndexField.empty() &&
                                      PreviewRowOfRecord(clsD.ExDataStartIndex) == 1;
            break;
        case kStepFilter:
            form.filterMultiple = clsD.blnUseForMultipleMake;
            form.gridShown = true;
            flash = true;
            break;
        case kStepTitles: placeTitleParts(); break;
        case kStepSql:
            form.nextEnabled = false;
            form.gridShown = true;
            colourKey = false;
            break;
        default:  // the steps that mark fields or records in the grid
            form.gridShown = true;
            flash = true;
            break;
    }
    form.flashing = flash;
    form.colourKeyShown = colourKey;
}

void TaplineWizard::placeTitleParts() {
    const SourceWords words = SourceWordsFor(mblnSpreadsheetSource, clsD.ExDataRowsAreFields != 0);
    std::string filterField;
    if (mblnSpreadsheetSource) {
        std::string information = clsD.ExDatastrFilterInformation;
        filterField = PopTabField(information);
    }
    form.tableWord = words.sheet;
    form.fieldWord = words.field;
    const bool headings = mblnSpreadsheetSource && !clsD.ExDataFieldNamesIndexInSheet.empty();
    form.autoTitlesShown = !mblnSpreadsheetSource || headings;
    form.headingPartAvailable = headings;
    form.filterPartAvailable = !filterField.empty();
    if (!headings) form.nameParts[kNamePartHeading] = false;
    if (filterField.empty()) form.nameParts[kNamePartFilter] = false;
}

Integer TaplineWizard::PreviewRowOfRecord(const std::string& record) const {
    for (int row = 1; row < grid.rows(); ++row)
        if (grid.text(row, 0) == record) return static_cast<Integer>(row);
    return -1;
}

}  // namespace vg::tapline
