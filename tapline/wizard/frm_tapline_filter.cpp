// The label filter step: the criteria list filled with the distinct values of the marked
// column from the start record to the end record, the case box that refills it, and the
// preview that paints the records passing the filter.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/logic/filter_criteria.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

// Refills the two criteria controls, the list of a multiple-chart run and the editable box of a
// single chart, from the preview grid, and starts the painting of a previewed filter. The refill
// does nothing unless the filter step is on screen and mblnSettingControls is clear. It also needs
// exactly one mark: with none or several, both controls stay empty and the one in use is disabled.
// Both receive the same items, while blnUseForMultipleMake decides which one is enabled and gets a
// selection. The case box repeats the refill without restoring the stored criterion.
void frmTapline::FillFilterCriteria(bool blnRestore) {
    if (positions_.currentStep() != kStepFilter || mblnSettingControls) return;
    const bool multi = clsD->blnUseForMultipleMake;
    QWidget* list = multi ? static_cast<QWidget*>(lstFilter_Multi_) : static_cast<QWidget*>(cmbFilter_);
    lstFilter_Multi_->clear();
    cmbFilter_->clear();
    auto* caption = fraFilter_->findChild<QLabel*>(QStringLiteral("lblFilterCaption"));
    if (CountMarks() != 1) {
        list->setEnabled(false);
        cmdFilterPreview_->setEnabled(false);
        caption->setText(
            QString::fromStdString(FilterColumnCaption(mblnSpreadsheetSource, clsD->ExDataRowsAreFields != 0)));
        return;
    }
    list->setEnabled(true);
    cmdFilterPreview_->setEnabled(true);
    caption->setText(QStringLiteral("Please select the &criteria for the filter."));

    const Long column = FindMarkedField(false);
    // Start, end and headings are lines of records, so they are looked up while the selection runs
    // by records, before the switch back to fields below.
    SetSelectionByFields(false);
    Long first = GridIndexOfField(clsD->ExDataStartIndex);
    if (first < 1) {
        // A start record the preview does not hold: the records from the first after the
        // headings line.
        const Long headings = mblnSpreadsheetSource && !clsD->ExDataFieldNamesIndexInSheet.empty()
                                  ? GridIndexOfField(clsD->ExDataFieldNamesIndexInSheet)
                                  : -1;
        first = headings >= 1 ? headings + 1 : 1;
    }
    const Long last = clsD->ExDataEndIndex.empty() ? -1 : GridIndexOfField(clsD->ExDataEndIndex);
    SetSelectionByFields(true);
    const bool rowsAreFields = mblnSpreadsheetSource && clsD->ExDataRowsAreFields != 0;
    const Long gridLast = rowsAreFields ? previewModel_->gridCols() - 1 : previewModel_->gridRows() - 1;
    std::vector<std::string> values;
    for (Long i = first; i <= gridLast && (last < 0 || i <= last); ++i)
        values.push_back((rowsAreFields ? previewModel_->text(static_cast<int>(column), static_cast<int>(i))
                                        : previewModel_->text(static_cast<int>(i), static_cast<int>(column)))
                             .toStdString());
    for (const std::string& criterion : DistinctFilterCriteria(values, chkFilter_IgnoreCase_->isChecked())) {
        const QString text = QString::fromStdString(criterion);
        lstFilter_Multi_->addItem(text);
        cmbFilter_->addItem(text);
    }
    if (multi) {
        lstFilter_Multi_->selectAll();
    } else if (blnRestore) {
        // Works on a copy, as PopTabField shortens its argument. The first field is the filter
        // column and is dropped; the second is the criterion.
        std::string information = clsD->ExDatastrFilterInformation;
        PopTabField(information);
        cmbFilter_->setEditText(QString::fromStdString(PopTabField(information)));
    } else if (cmbFilter_->count() > 0) {
        cmbFilter_->setCurrentIndex(0);
    }
}

void frmTapline::chkFilter_IgnoreCase_Click() {
    if (!mblnSettingControls) FillFilterCriteria(false);
}

void frmTapline::cmdFilterPreview_Click() {
    // The tag is set only while ValidateStep runs, so code inside that call can see that a preview
    // is asked for.
    cmdFilterPreview_->setProperty("tag", QStringLiteral("preview"));
    ValidateStep();
    cmdFilterPreview_->setProperty("tag", QString());
    ColourPreviewRoles();
}

}  // namespace vg::tapline
