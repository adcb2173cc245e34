// Drawing the wizard's form: which controls show, what they hold, the buttons, the colour key,
// the preview grid with its selection and stars, the flashing and the focus. The controls are
// filled with the window's guard raised, so that filling them runs no handler.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include "runtime/flag_scope.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

namespace {

// The form's texts are std::string; this turns them into QString for the controls and for
// comparison with what the controls hold.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// Option buttons that may stand with none of them selected.
void setOption(QRadioButton* option, bool value) {
    // Qt refuses to uncheck the selected button of an auto-exclusive set, so exclusivity is lifted
    // around the change. Checking a button this way does not uncheck its neighbours either, so
    // callers must pass through all the options of a set, as the loops in showStepValues do.
    if (option->isChecked() == value) return;
    option->setAutoExclusive(false);
    option->setChecked(value);
    option->setAutoExclusive(true);
}

// Setting the text again would move the cursor to the end, so an unchanged box is left alone while
// the user types in it.
void setText(QLineEdit* box, const std::string& text) {
    if (box->text() != qs(text)) box->setText(qs(text));
}

// The list is rebuilt only when its texts or their order differ. A rebuild loses the current entry
// and the edit text, so callers set these after this call, not before.
void setItems(QComboBox* box, const std::vector<std::string>& items) {
    QStringList wanted;
    for (const std::string& item : items) wanted << qs(item);
    QStringList present;
    for (int i = 0; i < box->count(); ++i) present << box->itemText(i);
    if (present == wanted) return;
    box->clear();
    box->addItems(wanted);
}

}  // namespace

// Redraws the whole form from wizard_.form and wizard_.grid, and can be called again at will,
// since the helpers skip the costly parts that have not changed. Marks are placed last, after
// showGrid has sized the columns and layOutStep has run. Focus is given outside the guarded block,
// once visibility is settled, because giveFocus passes over a control that is not visible.
void frmTapline::showForm() {
    {
        const FlagScope filling(settingControls_);
        setWindowTitle(qs(wizard_.form.caption));
        showControls();
        showButtonsAndSideBar();
        showStepValues();
        showGrid();
        layOutStep();
        repositionMarks();
    }
    giveFocus();
    // Drawn at once: the wizard may go on reading before the event loop runs again.
    if (isVisible()) repaint();
}

// Visibility is worked out afresh from the step number at each call, so no step has to hide what
// another one showed. A new step's frame needs its own line here, or it would stay as it was when
// the step changes.
void frmTapline::showControls() {
    const WizardForm& form = wizard_.form;
    const Long step = form.stepShown;
    lblWait_->setVisible(form.waitShown);
    lblDescription_->setVisible(form.descriptionShown);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbTable_, cmdView_, fraNumLinesToRead_})
        w->setVisible(step == kStepTable);
    chkRowsAreFields_->setVisible(step == kStepReadingDirection);
    // The order box needs both the labels step and the form's own flag; the Pattern button needs
    // just the step.
    chkLabelsOrder_->setVisible(step == kStepLabels && form.labelsOrderShown);
    cmdPattern_->setVisible(step == kStepLabels);
    fraChartType_->setVisible(step == kStepChartType);
    fraParetoSamSize_->setVisible(step == kStepParetoSampleSize);
    fraUpdateFrom_->setVisible(step == kStepUpdating);
    fraFilter_->setVisible(step == kStepFilter);
    fraNamesForAll_->setVisible(step == kStepTitles);
    fraFinal_->setVisible(step == kStepReady);
    fraSQL_->setVisible(step == kStepSql);
    lblSQL_->hide();
    fgrdData_->setVisible(form.gridShown);
}

// The colour key and its two boxes depend on colourKeyShown, but the hide box takes away the key
// alone. The box itself stays visible, so the user can bring the colours back.
void frmTapline::showButtonsAndSideBar() {
    const WizardForm& form = wizard_.form;
    for (QPushButton* b : {cmdCancel_, cmdBack_, cmdNext_, cmdFinish_}) b->setVisible(form.buttonsShown);
    cmdNext_->setEnabled(form.nextEnabled);
    cmdBack_->setEnabled(form.backEnabled);
    cmdFinish_->setEnabled(form.finishEnabled);
    // When the form names neither Next nor Finish, both lose the default mark.
    cmdNext_->setDefault(form.defaultButton == WizardButton::Next);
    cmdFinish_->setDefault(form.defaultButton == WizardButton::Finish);

    chkHideColours_->setChecked(form.hideColours);
    chkStopFlashing_->setChecked(form.stopFlashing);
    fraCols_->setVisible(form.colourKeyShown && !form.hideColours);
    chkHideColours_->setVisible(form.colourKeyShown);
    chkStopFlashing_->setVisible(form.colourKeyShown);
    // The captions are read by label index, so the form must supply one for each label. legendBold
    // is compared with the same index, and a value such as -1 leaves every label plain.
    for (std::size_t i = 0; i < lblColType_.size(); ++i) {
        lblColType_[i]->setText(qs(form.legendCaptions[i]));
        QFont font = lblColType_[i]->font();
        font.setBold(form.legendBold == static_cast<int>(i));
        lblColType_[i]->setFont(font);
    }
    // Starting a running QTimer begins its interval again, so it is started only when idle;
    // otherwise frequent redraws would keep putting off the next flash.
    if (form.flashing && !timFlashGrid_->isActive()) {
        timFlashGrid_->start();
    } else if (!form.flashing && timFlashGrid_->isActive()) {
        timFlashGrid_->stop();
    }
    // The marked cells show steadily until the flash turns them off.
    flashOn_ = false;
    showSelection(true);
}

// Copies the form's values into the step controls, including those of steps not on show. Lists are
// filled before their current entry is set, because filling them resets it.
void frmTapline::showStepValues() {
    const WizardForm& form = wizard_.form;
    setItems(cmbTable_, form.tables);
    cmbTable_->setCurrentIndex(form.table);
    cmbNumLinesToRead_->setEditText(qs(form.lineCount));
    chkRowsAreFields_->setChecked(form.rowsAreFields);
    chkLabelsOrder_->setChecked(form.labelsOrder);
    for (std::size_t i = 0; i < optChartType_.size(); ++i) setOption(optChartType_[i], form.chartType.option[i]);
    chkPareto_->setChecked(form.chartType.pareto);
    for (std::size_t i = 0; i < optParetoSamSize_.size(); ++i)
        setOption(optParetoSamSize_[i], form.paretoSampleSize[i]);
    for (std::size_t i = 0; i < optUpdating_.size(); ++i) setOption(optUpdating_[i], form.updating[i]);
    // The pictures are switched by raising one above the others. The index is not checked here, so
    // updatingPicture must be a valid position in imgUpdating_.
    imgUpdating_[static_cast<std::size_t>(form.updatingPicture)]->raise();
    chkUpdate_IgnoreStartIndex_->setChecked(form.ignoreStartIndex);

    chkUserSQL_->setChecked(form.userSql);
    // Compared first because setPlainText throws away the cursor position and the undo history.
    // After a real change the select part is shown from its start, while the after-part below puts
    // the cursor at its end.
    if (txtSQLSelect_->toPlainText() != qs(form.sqlSelect)) {
        txtSQLSelect_->setPlainText(qs(form.sqlSelect));
        txtSQLSelect_->moveCursor(QTextCursor::Start);
    }
    if (txtSQLAfter_->toPlainText() != qs(form.sqlAfter)) {
        txtSQLAfter_->setPlainText(qs(form.sqlAfter));
        txtSQLAfter_->moveCursor(QTextCursor::End);
    }
    // A request to be met once: it is cleared after use, or each later redraw would select the
    // user's text again. It has to follow setPlainText, which drops a selection. The flag is
    // written through wizard_ because form is a const reference.
    if (form.sqlAfterSelected) {
        txtSQLAfter_->selectAll();
        wizard_.form.sqlAfterSelected = false;
    }
    txtSQLAfter_->setEnabled(form.sqlAfterEnabled);

    setItems(cmbPlace_, form.places);
    cmbPlace_->setCurrentIndex(form.place);
    chkZeroIsX_->setChecked(form.zeroIsX);
    chkBlankIsZero_->setChecked(form.blankIsZero);
    chkPercentage_->setChecked(form.percentage);
    chkUpdate_->setChecked(form.updateOnOpen);
    chkImport_->setChecked(form.onlyImport);
    showFilterValues();
    showTitleValues();
}

// The drop-down and the multiple-choice list hold the same criteria. filterMultiple decides which
// of the two gets criteriaEnabled; the other keeps the state it had.
void frmTapline::showFilterValues() {
    const WizardForm& form = wizard_.form;
    setItems(cmbFilter_, form.criteria);
    // Set after the items, since filling the list can replace the edit text. The criterion need
    // not be one of the listed values.
    cmbFilter_->setEditText(qs(form.criterion));
    QStringList items;
    for (const std::string& item : form.criteria) items << qs(item);
    QStringList present;
    for (int i = 0; i < lstFilter_Multi_->count(); ++i) present << lstFilter_Multi_->item(i)->text();
    if (present != items) {
        lstFilter_Multi_->clear();
        lstFilter_Multi_->addItems(items);
    }
    // Items beyond the end of criteriaChosen count as not chosen: with 4 criteria and 2 flags, the
    // last two are deselected.
    for (int i = 0; i < lstFilter_Multi_->count(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        lstFilter_Multi_->item(i)->setSelected(k < form.criteriaChosen.size() && form.criteriaChosen[k]);
    }
    (form.filterMultiple ? static_cast<QWidget*>(lstFilter_Multi_) : cmbFilter_)->setEnabled(form.criteriaEnabled);
    cmdFilterPreview_->setEnabled(form.filterPreviewEnabled);
    lblFilterCaption_->setText(qs(form.filterCaption));
    chkFiler_ExactMatch_->setChecked(form.exactMatch);
    chkFilter_IgnoreCase_->setChecked(form.ignoreCase);
}

// Each title part has a check box and an order list under the same index k, so nameParts and
// nameOrder must follow the order of chkName_.
void frmTapline::showTitleValues() {
    const WizardForm& form = wizard_.form;
    for (std::size_t k = 0; k < chkName_.size(); ++k) {
        chkName_[k]->setChecked(form.nameParts[k]);
        cmbNameOrder_[k]->setCurrentIndex(form.nameOrder[k]);
    }
    // The two arrays run in parallel: entry 0 is the heading part, entry 1 the filter part. Check
    // box, label and order list of a part are enabled or disabled together.
    const std::array<std::size_t, 2> optionalParts = {kNamePartHeading, kNamePartFilter};
    const std::array<bool, 2> available = {form.headingPartAvailable, form.filterPartAvailable};
    for (std::size_t i = 0; i < optionalParts.size(); ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{chkName_[optionalParts[i]], lblName_[optionalParts[i]],
                                                          cmbNameOrder_[optionalParts[i]]})
            w->setEnabled(available[i]);
    lblName_[kNamePartTable]->setText(qs(form.tableWord));
    lblName_[kNamePartFieldName]->setText(qs(form.fieldWord));
    setText(txtName_SeparatorText_, form.separator);
    setText(txtName_CustomText_, form.customText);
    setText(txtNameHoriz_, form.horizontalTitle);
    setText(txtNameVert_, form.verticalTitle);
    txtNameHoriz_->setEnabled(form.horizontalTitleEnabled);
    txtNameVert_->setEnabled(form.verticalTitleEnabled);
    chkNameHorizAuto_->setChecked(form.horizontalAuto);
    chkNameVertAuto_->setChecked(form.verticalAuto);
    chkNameHorizAuto_->setVisible(form.autoTitlesShown);
    chkNameVertAuto_->setVisible(form.autoTitlesShown);
    lblNameSampleTitle_->setText(qs(form.sampleTitle));
    chkPreserveTitles_->setChecked(form.preserveTitles);
    chkPreserveTitles_->setVisible(form.preserveTitlesShown);
}

// The grid carries separate version numbers for contents, colours and selection, and each is
// compared with the one last shown, so a redraw does just the work that is due. New contents bring
// their colours with them, hence the else on the colour test.
void frmTapline::showGrid() {
    const PreviewGrid& grid = wizard_.grid;
    if (grid.contentsVersion() != shownContents_) {
        shownContents_ = grid.contentsVersion();
        fgrdData_->setUpdatesEnabled(false);
        previewModel_->contentsChanged();
        sizeColumns();
        fgrdData_->scrollToTop();
        fgrdData_->horizontalScrollBar()->setValue(0);
        fgrdData_->setUpdatesEnabled(true);
        shownColours_ = grid.coloursVersion();
        // Forgets the selection shown so far, so that the code below applies it again to the new
        // cells.
        shownSelection_ = 0;
    } else if (grid.coloursVersion() != shownColours_) {
        shownColours_ = grid.coloursVersion();
        previewModel_->coloursChanged();
    }
    fgrdData_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The behaviour is set on each call, before the early return, so a change of selection mode
    // takes effect even when the selection version has not moved.
    fgrdData_->setSelectionBehavior(grid.selectionMode == kSelectColumns ? QAbstractItemView::SelectColumns
                                    : grid.selectionMode == kSelectRows  ? QAbstractItemView::SelectRows
                                                                         : QAbstractItemView::SelectItems);
    if (grid.selectionVersion() == shownSelection_) return;
    shownSelection_ = grid.selectionVersion();
    const int rows = previewModel_->rowCount(), cols = previewModel_->columnCount();
    // An empty grid has no cell to select, and std::clamp needs an upper bound that is not below
    // the lower one; with 0 rows it would be -1.
    if (rows == 0 || cols == 0) return;
    // Grid positions count the heading as 0 and the view starts at the first data cell, so both
    // are lowered by one. With 10 rows, position 0 gives row 0, and 12 gives row 9 instead of an
    // invalid index.
    const auto cell = [&](int r, int c) {
        return previewModel_->index(std::clamp(r - 1, 0, rows - 1), std::clamp(c - 1, 0, cols - 1));
    };
    QItemSelectionModel* selection = fgrdData_->selectionModel();
    // NoUpdate moves the current cell without touching the selection; the next call then replaces
    // the selection with the block between the two corners.
    selection->setCurrentIndex(cell(grid.row, grid.col), QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(cell(grid.row, grid.col), cell(grid.rowSel, grid.colSel)),
                      QItemSelectionModel::ClearAndSelect);
}

// The focus request is a control's object name and is used up by one call, even when the control
// is not found or not visible. Otherwise a later redraw would pull the focus away from where the
// user has moved it. isVisibleTo also accepts a control whose window is not yet on screen.
void frmTapline::giveFocus() {
    std::string& focus = wizard_.form.focus;
    if (focus.empty()) return;
    if (auto* target = findChild<QWidget*>(qs(focus)); target && target->isVisibleTo(this)) target->setFocus();
    focus.clear();
}

// ---- The flashing of the marked cells --------------------------------------------------------

void frmTapline::flashTick() {
    // The flag kept between ticks starts cleared: the first tick turns the selection off.
    if (wizard_.form.stopFlashing || !wizard_.form.flashing) {
        // With flashing off, a tick that still arrives leaves the selection visible and does not
        // change flashOn_.
        showSelection(true);
        return;
    }
    showSelection(flashOn_);
    flashOn_ = !flashOn_;
}

void frmTapline::showSelection(bool shown) {
    // Off, the selection shows as the cells do unselected: their own colours and texts, so that
    // the values stay readable.
    QPalette palette = fgrdData_->palette();
    // Colours are taken from the application's palette, because the grid's own palette may still
    // hold the transparent highlight of an earlier call.
    const QPalette standard = QApplication::palette(fgrdData_);
    // Both groups are changed so that the flash looks the same whether or not the window is the
    // active one.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight,
                         shown ? standard.color(group, QPalette::Highlight) : QColor(Qt::transparent));
        palette.setColor(group, QPalette::HighlightedText,
                         standard.color(group, shown ? QPalette::HighlightedText : QPalette::Text));
    }
    fgrdData_->setPalette(palette);
}

// Gives the update pictures the frame's background by replacing their pure white pixels. A near
// white such as 254, 255, 255 is kept. The result is stored back in the labels, so a second call
// finds just the white that is still there.
void frmTapline::recolourPictures() {
    const QColor background = fraUpdateFrom_->palette().color(QPalette::Window);
    for (QLabel* picture : imgUpdating_) {
        // RGB32 stores each pixel as one 32-bit value with full alpha, so a scan line can be read
        // as an array of QRgb and compared directly with qRgb(255, 255, 255).
        QImage image = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == white) line[x] = background.rgb();
        }
        picture->setPixmap(QPixmap::fromImage(image));
    }
}

}  // namespace vg::tapline
