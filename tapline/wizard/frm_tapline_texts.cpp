// Turning the window into one step: the instructions at the top, the step's controls placed
// under them at the description's left edge, the preview grid under those, the default button,
// the flashing of the marks and the colour key. Places are pixels here, converted from the
// window's twips at the edges.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "shared/settings/window_placement.h"
#include "shared/windows/design_layout.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/logic/step_instructions.h"

namespace vg::tapline {

namespace {

// Lays the window out for one step. ShowStepTexts(kStepNone) hides the controls of all steps and
// clears the marks; a later call with a step code writes the instructions, measures them, and
// stacks that step's controls and the preview grid beneath. The place helpers arrange the inside
// of a frame according to the source and the link. The order matters throughout: a height is read
// only after the text or frame above it has its final size. Flashing and the colour key are
// settled last, from what the step asked for.
void centreOver(QLabel* label, const QCheckBox* box) {
    label->move(box->x() + box->width() / 2 - label->width() / 2, label->y());
}

// An unavailable part loses its tick and is greyed out with its label and order box. An available
// part is enabled but not ticked, so the user's choice stands.
void enablePart(bool available, QCheckBox* box, QLabel* label, QComboBox* order) {
    if (!available) box->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{box, label, order}) w->setEnabled(available);
}

}  // namespace

// Writes the instructions and returns, in twips, where the next control may start: the label's
// lower edge plus a gap of 240. The label keeps its width and grows downwards, so the text must be
// set before the height is asked for.
Single frmTapline::ShowStepDescription(const std::string& strText) {
    lblDescription_->setText(QString::fromStdString(strText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblDescription_->resize(lblDescription_->width(), lblDescription_->heightForWidth(lblDescription_->width()));
    lblDescription_->show();
    lblDescription_->repaint();
    return PixelsToTwips(lblDescription_->y() + lblDescription_->height()) + 240;
}

// Stretches the grid from its present corner to the right edge and down to the Finish button, less
// a margin, so the grid must be moved first. With a window 800 pixels wide, the grid at 20 and a
// margin of 16, the width is 764.
void frmTapline::SizePreviewGrid() {
    const int width = this->width() - fgrdData_->x() - twipsToPixels(240);
    const int height = cmdFinish_->y() - fgrdData_->y() - twipsToPixels(240);
    if (width < 0) return;
    // When there is no room above Finish the old height is kept, though the width still changes.
    fgrdData_->resize(width, height < 0 ? fgrdData_->height() : height);
}

// A control shown by a step must be in this list, or it stays visible on the steps that follow.
// Back and Next are enabled here, so a step that wants Next off must disable it afterwards.
void frmTapline::hideAllStepControls() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblWait_, fraSQL_, fraFinal_, chkLabelsOrder_, cmdPattern_, chkRowsAreFields_,
                                         fgrdData_, cmbTable_, lblSQL_, lblDescription_, cmdView_, fraNumLinesToRead_,
                                         fraNamesForAll_, fraFilter_, fraChartType_, fraParetoSamSize_, fraUpdateFrom_})
        w->hide();
    cmdBack_->setEnabled(true);
    cmdNext_->setEnabled(true);
    timFlashGrid_->stop();
}

void frmTapline::showColourKey(bool show) {
    // The box that hides the colours does not hide itself, so the user can bring the key back.
    fraCols_->setVisible(show && !chkHideColours_->isChecked());
    chkHideColours_->setVisible(show);
    chkStopFlashing_->setVisible(show);
}

// Expects a call with kStepNone before the call for a step, because the cases below show controls
// but do not hide those of the previous step.
void frmTapline::ShowStepTexts(Integer intStep) {
    const int left = lblDescription_->x();
    bool colourKey = true;
    if (intStep == kStepNone) {
        hideAllStepControls();
        showColourKey(false);
        ClearAllMarks();
        return;
    }
    // A code outside the known steps changes nothing but the colour key.
    if (intStep < kStepNone || intStep > kLastStepCode) {
        showColourKey(colourKey);
        return;
    }
    if (intStep == kStepConnection) {
        // The label takes its natural size first; centring uses its width and height.
        lblWait_->adjustSize();
        lblWait_->move((width() - lblWait_->width()) / 2, (height() - lblWait_->height()) / 2);
        showColourKey(colourKey);
        return;
    }

    // Exactly one of the two buttons is made the default here. enterMarkingStep changes this
    // afterwards where the sequence ends at a marking step.
    const bool finishIsDefault = intStep == kStepReady || intStep == kStepSql;
    cmdNext_->setDefault(!finishIsDefault);
    cmdFinish_->setDefault(finishIsDefault);
    int top = twipsToPixels(
        static_cast<int>(ShowStepDescription(StepInstructionText(intStep, *clsD, mblnSpreadsheetSource))));
    // Moves before sizing, since SizePreviewGrid measures from the grid's position. With show
    // false the grid's visibility is left as the caller set it.
    const auto gridAt = [&](int gridTop, bool show) {
        fgrdData_->move(left, gridTop);
        SizePreviewGrid();
        if (show) fgrdData_->show();
    };
    bool flash = false;
    switch (intStep) {
        case kStepTable:
            cmbTable_->move(left, top);
            cmdView_->move(cmbTable_->x() + cmbTable_->width() + twipsToPixels(240), top);
            fraNumLinesToRead_->move(left, top + cmdView_->height() + twipsToPixels(120));
            for (QWidget* w : std::initializer_list<QWidget*>{cmbTable_, cmdView_, fraNumLinesToRead_}) w->show();
            // enterTableStep has already decided whether the preview is visible.
            gridAt(fraNumLinesToRead_->y() + fraNumLinesToRead_->height() + twipsToPixels(120), false);
            colourKey = false;
            break;
        case kStepReadingDirection:
            chkRowsAreFields_->move(left, top);
            chkRowsAreFields_->show();
            gridAt(top + chkRowsAreFields_->height() + twipsToPixels(240), true);
            colourKey = false;
            break;
        case kStepLabels:
            // The box is offered for a database without an index field; when it is shown, the grid
            // moves down by its height and a gap.
            if (!mblnSpreadsheetSource && clsD->ExDataIndexField.empty()) {
                chkLabelsOrder_->move(left, top);
                chkLabelsOrder_->show();
                top += chkLabelsOrder_->height() + twipsToPixels(120);
            }
            top += twipsToPixels(120);
            cmdPattern_->show();
            gridAt(top, true);
            flash = true;
            break;
        case kStepChartType:
            fraChartType_->move(left, top);
            fraChartType_->show();
            colourKey = false;
            break;
        case kStepParetoSampleSize:
            fraParetoSamSize_->move(left, top);
            fraParetoSamSize_->show();
            colourKey = false;
            break;
        case kStepUpdating:
            // Both pictures share one place, so either can stand there.
            imgUpdating_[1]->move(imgUpdating_[0]->pos());
            fraUpdateFrom_->move(left, top);
            placeUpdatingRows();
            fraUpdateFrom_->show();
            break;
        case kStepFilter:
            fraFilter_->move(left, top);
            // Must run before the frame's height is read, because the list of several criteria
            // makes the frame a different height.
            placeFilterChoice();
            top += fraFilter_->height() + twipsToPixels(240);
            gridAt(top, true);
            fraFilter_->show();
            flash = true;
            break;
        case kStepTitles:
            fraNamesForAll_->move(left, top);
            placeTitleParts();
            // The frame follows the window's width but does not get narrower than 5295 twips,
            // which is 353 pixels at 15 twips to the pixel.
            fraNamesForAll_->resize(std::max(twipsToPixels(5295), width() - twipsToPixels(120) - fraNamesForAll_->x()),
                                    fraNamesForAll_->height());
            fraNamesForAll_->show();
            break;
        case kStepReady:
            fraFinal_->setGeometry(left, top, twipsToPixels(5055), twipsToPixels(2655));
            fraFinal_->show();
            colourKey = false;
            break;
        case kStepSql:
            // The sequence ends here, so Next goes off after the general reset had enabled it.
            cmdNext_->setEnabled(false);
            fraSQL_->move(left, top);
            // The frame is laid out before the grid is placed under it by its height.
            LayOutSQLFrame();
            gridAt(top + fraSQL_->height() + twipsToPixels(120), true);
            fraSQL_->show();
            colourKey = false;
            break;
        default:  // the steps that mark fields or records in the grid
            gridAt(top, true);
            flash = true;
            break;
    }
    // Stopping matters as much as starting: the timer must not go on flashing a grid that this
    // step does not mark.
    if (flash)
        timFlashGrid_->start();
    else
        timFlashGrid_->stop();
    showColourKey(colourKey);
}

void frmTapline::placeUpdatingRows() {
    // The row that always reads from the first record is offered for a database with an index
    // whose start record stands in the preview's first data row.
    const bool offered =
        !mblnSpreadsheetSource && !clsD->ExDataIndexField.empty() && PreviewRowOfRecord(clsD->ExDataStartIndex) == 1;
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdUpdatingIgnoreStart_Info_, chkUpdate_IgnoreStartIndex_, linUpdating_})
        w->setVisible(offered);
    // The second option moves below the dividing line when the extra row is offered, and otherwise
    // closes up under the first option, leaving no hole.
    if (offered)
        optUpdating_[1]->move(optUpdating_[1]->x(), linUpdating_->y() + twipsToPixels(60));
    else
        optUpdating_[1]->move(optUpdating_[1]->x(),
                              optUpdating_[0]->y() + optUpdating_[0]->height() + twipsToPixels(120));
    // Everything below follows from the second option's place: first the pictures, then the frame,
    // whose height ends just under them.
    const int pictureTop = optUpdating_[1]->y() + optUpdating_[1]->height() + twipsToPixels(120);
    for (QLabel* picture : imgUpdating_) picture->move(picture->x(), pictureTop);
    fraUpdateFrom_->resize(fraUpdateFrom_->width(), pictureTop + imgUpdating_[0]->height() + twipsToPixels(120));
}

// A multiple make chooses several criteria from a list six text lines high; a single chart uses
// the drop-down box and the preview button. The frame is resized to end below whichever is shown.
void frmTapline::placeFilterChoice() {
    if (clsD->blnUseForMultipleMake) {
        cmbFilter_->hide();
        lstFilter_Multi_->show();
        lstFilter_Multi_->setGeometry(cmbFilter_->x(), cmbFilter_->y(), cmbFilter_->width(),
                                      6 * QFontMetrics(lstFilter_Multi_->font()).height());
        fraFilter_->resize(fraFilter_->width(),
                           lstFilter_Multi_->y() + lstFilter_Multi_->height() + twipsToPixels(120));
        cmdFilterPreview_->hide();
    } else {
        cmbFilter_->show();
        lstFilter_Multi_->hide();
        fraFilter_->resize(fraFilter_->width(),
                           cmdFilterPreview_->y() + cmdFilterPreview_->height() + twipsToPixels(120));
        cmdFilterPreview_->show();
    }
}

void frmTapline::placeTitleParts() {
    const SourceWords words = SourceWordsFor(mblnSpreadsheetSource, clsD->ExDataRowsAreFields != 0);
    std::string filterField;
    // For a database the filter field stays empty, which makes the filter part unavailable below.
    if (mblnSpreadsheetSource) {
        std::string information = clsD->ExDatastrFilterInformation;
        filterField = PopTabField(information);
    }
    lblName_Table_->setText(QString::fromStdString(words.sheet));
    lblName_FieldName_->setText(QString::fromStdString(words.field));
    centreOver(lblName_FileName_, chkName_FileName_);
    centreOver(lblName_Table_, chkName_Table_);
    centreOver(lblName_FieldName_, chkName_FieldName_);
    centreOver(lblName_Heading_, chkName_Heading_);
    centreOver(lblName_Filter_, chkName_Filter_);
    // Headings exist for a spreadsheet only when the link names a row or column for them. The
    // automatic axis titles need them there; a database is taken to have them.
    const bool headings = mblnSpreadsheetSource && !clsD->ExDataFieldNamesIndexInSheet.empty();
    chkNameVertAuto_->setVisible(!mblnSpreadsheetSource || headings);
    chkNameHorizAuto_->setVisible(!mblnSpreadsheetSource || headings);
    // The numbers 3 and 4 are the places of heading and filter in the order of the name parts, the
    // same order chkName_Click uses. They must change together.
    enablePart(headings, chkName_Heading_, lblName_Heading_, cmbNameOrder_[3]);
    enablePart(!filterField.empty(), chkName_Filter_, lblName_Filter_, cmbNameOrder_[4]);
}

// Finds a record by its row heading and returns its row counted from 1, or -1 without a model or a
// match. With headings 5, 6 and 7, record "6" gives 2. The texts are compared, so "06" does not
// match, and of equal headings the first wins.
Integer frmTapline::PreviewRowOfRecord(const std::string& record) const {
    const QAbstractItemModel* model = fgrdData_->model();
    if (!model) return -1;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->headerData(row, Qt::Vertical).toString().toStdString() == record)
            return static_cast<Integer>(row + 1);
    return -1;
}

}  // namespace vg::tapline
