// The Pattern button of the labels step: the first non-empty label of the marked labels field
// is the example on which the labels pattern dialog lets the user choose the characters kept.
#include "promptkit/procs.h"
#include "tapline/wizard/frm_labels_too_long.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

namespace {
constexpr Integer kInformation = 64;
}  // namespace

void frmTapline::cmdPattern_Click() {
    const Long field = FindMarkedField(false);
    if (field < 0) {
        promptkit::Procs().ShowMsgBox("Please select the label field first.", kInformation);
        return;
    }
    const bool fieldIsColumn = mintGridSelectionMode == 2;
    Long first = 1;
    if (mblnSpreadsheetSource && !clsD->ExDataFieldNamesIndexInSheet.empty()) {
        const Long headings = clsD->ExDataRowsAreFields != 0 ? FindColumnByHeading(clsD->ExDataFieldNamesIndexInSheet)
                                                             : FindRowByRowLabel(clsD->ExDataFieldNamesIndexInSheet);
        if (headings >= 0) first = headings + 1;
    }
    const Long last = fieldIsColumn ? previewModel_->gridRows() - 1 : previewModel_->gridCols() - 1;
    QString example;
    for (Long line = first; line <= last && example.isEmpty(); ++line)
        example = fieldIsColumn ? previewModel_->text(static_cast<int>(line), static_cast<int>(field))
                                : previewModel_->text(static_cast<int>(field), static_cast<int>(line));
    if (example.isEmpty()) {
        promptkit::Procs().ShowMsgBox("Unable to find any non-empty labels.", kInformation);
        return;
    }
    frmLabelsTooLong dialog(this);
    dialog.clsD = clsD;
    dialog.setProperty("tag", example);
    dialog.exec();
}

}  // namespace vg::tapline
