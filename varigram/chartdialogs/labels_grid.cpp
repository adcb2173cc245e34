// The labels dialog's grid: a view over the chart's labels, with the place numbers (marked "~"
// where an omission applies) in its row header; the in-place editor of user labels; the Edit
// and Omissions menus.
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <vector>

#include "varigram/chartdialogs/labels_dialog.h"
#include "varigram/chartdialogs/logic/label_grid_edits.h"
#include "varigram/chartdialogs/logic/label_omissions.h"
#include "varigram/chartdialogs/point_grid_view.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

// The labels of the chart's places, one row per place; the row header holds the place number.
class LabelGridModel : public QAbstractTableModel {
public:
    // The row count is taken once, here, and stays fixed for the model's life. GVMax is the last
    // place counted from 0, so a GVMax of 24 gives 25 rows.
    explicit LabelGridModel(QObject* parent) : QAbstractTableModel(parent), places_(workingChart().GVMax + 1) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : places_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        // The text is read from the chart on each request and never kept here, so code that
        // changes HAxL has only to call labelsChanged() to have it shown.
        return qs(workingChart().HAxL[index.row()]);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal)
            return role == Qt::DisplayRole ? QVariant(QStringLiteral("Label")) : QVariant();
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        // marks_ is empty until the first placesChanged(), so the size test lets the header be
        // drawn without marks before then.
        const bool marked = std::size_t(section) < marks_.size() && marks_[std::size_t(section)];
        // Sections count from 0 and places from 1: section 4 reads "5", or "5~" when marked.
        return QString::number(section + 1) + (marked ? QStringLiteral("~") : QString());
    }
    // ItemIsEditable is left out, so the view never opens an editor of its own; txtInput_ does all
    // the editing.
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

    void labelsChanged() { Q_EMIT dataChanged(index(0, 0), index(places_ - 1, 0)); }
    // The marks are a copy worked out from Omissions, unlike the labels, so this must be called
    // after every change to the omissions or the header keeps showing the old ones.
    void placesChanged() {
        marks_ = OmissionMarks(workingChart().Omissions, places_ - 1);
        Q_EMIT headerDataChanged(Qt::Vertical, 0, places_ - 1);
    }

private:
    int places_;
    std::vector<bool> marks_;
};

void frmlabels::buildGrid() {
    fgLabels_ = named(new QTableView, "fgLabels");
    // The view owns the model, which is deleted with it.
    model_ = new LabelGridModel(fgLabels_);
    fgLabels_->setModel(model_);
    SetUpPointGrid(fgLabels_, QStringLiteral("~999"), {QStringLiteral("XXXXXXXXXXXXXX")});

    // As a child of the viewport, the editor shares the coordinates of visualRect(), so
    // openEditor() can use a cell's rectangle as it is.
    txtInput_ = named(new QLineEdit(fgLabels_->viewport()), "txtInput");
    txtInput_->setFrame(false);
    txtInput_->hide();
    txtInput_->installEventFilter(this);
    fgLabels_->installEventFilter(this);
    // textEdited comes only from the user's typing, not from setText(), so putting the cut text
    // back does not run this handler again.
    connect(txtInput_, &QLineEdit::textEdited, this, [this](const QString& text) {
        std::string typed = ss(text);
        if (!CutTypedLabel(typed)) return;
        windows().messages.Beep();
        txtInput_->setText(qs(typed));
    });
    connect(fgLabels_, &QTableView::doubleClicked, this, [this] { openEditor({}, false); });
    // This has to follow setModel(), which gives the view the selection model connected here.
    connect(fgLabels_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!blnLoading_) refreshOmissionNote();
    });
}

void frmlabels::buildMenus() {
    auto* bar = named(new QMenuBar(this), "mnuBar");
    mnuEdit_ = named(bar->addMenu(QStringLiteral("&Edit")), "mnuEdit");
    // The object name given to each action is more than a label: editMenuShown() and
    // omissionsMenuShown() pick out their items by it. With no keys given, the shortcut is empty.
    const auto item = [this](QMenu* menu, const char* name, const char* caption, void (frmlabels::*command)(),
                             QKeySequence keys = {}) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, command);
    };
    item(mnuEdit_, "mnucut", "Cu&t", &frmlabels::cutLabels, QKeySequence(Qt::CTRL | Qt::Key_X));
    item(mnuEdit_, "mnucopy", "&Copy", &frmlabels::copyLabels, QKeySequence(Qt::CTRL | Qt::Key_C));
    item(mnuEdit_, "mnupaste", "&Paste", &frmlabels::pasteLabels, QKeySequence(Qt::CTRL | Qt::Key_V));
    item(mnuEdit_, "mnudelete", "&Delete", &frmlabels::deleteLabels);
    mnuEdit_->addSeparator();
    item(mnuEdit_, "mnuselectall", "&Select All", &frmlabels::selectAllLabels);
    mnuEdit_->addSeparator();
    item(mnuEdit_, "mnuinsert", "&Insert Label", &frmlabels::insertLabel);
    item(mnuEdit_, "mnuremove", "&Remove Label", &frmlabels::removeLabel);
    mnuomissions_ = named(bar->addMenu(QStringLiteral("&Omissions")), "mnuomissions");
    item(mnuomissions_, "mnuomitrange", "&Omit Range", &frmlabels::omitRange, QKeySequence(Qt::CTRL | Qt::Key_O));
    item(mnuomissions_, "mnureinsert", "&Re-insert Labels", &frmlabels::reinsertLabels);
    item(mnuomissions_, "mnureinsertall", "Re-insert &All", &frmlabels::reinsertAll);
    // Which items are enabled is worked out as the menu opens, from the label type and selection
    // of that moment.
    connect(mnuEdit_, &QMenu::aboutToShow, this, &frmlabels::editMenuShown);
    connect(mnuomissions_, &QMenu::aboutToShow, this, &frmlabels::omissionsMenuShown);
}

// ---- Selection --------------------------------------------------------------------

PointRows frmlabels::selectedRows() const {
    // Model rows count from 0 and places from 1, so chosen rows 2 to 4 come back as places 3 to 5.
    // Only the two ends are kept: an unselected row between them counts as part of the range. With
    // nothing selected, the current place stands for both ends.
    const QModelIndexList chosen = fgLabels_->selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) return {currentRow(), currentRow()};
    Long first = chosen.front().row(), last = first;
    for (const QModelIndex& index : chosen) {
        first = std::min<Long>(first, index.row());
        last = std::max<Long>(last, index.row());
    }
    return {first + 1, last + 1};
}

// With no current cell the index row is -1, which is raised to 0, so the answer is place 1 and
// never less.
Long frmlabels::currentRow() const { return std::max(fgLabels_->currentIndex().row(), 0) + 1; }

// Selects the rows from current to other; the top row shown is the first of them, but no row so
// late that fewer than ten follow it.
void frmlabels::selectRows(Long current, Long other) {
    markRows(current, other);
    const Long first = std::min(current, other);
    // With 25 places GVMax is 24 and the latest top row is 15: selecting place 20 shows 15 at the
    // top, selecting place 3 shows 3. For a short chart the inner max keeps the upper bound at 1,
    // as clamp needs a range that is not reversed.
    setTopRow(std::clamp<Long>(first, 1, std::max<Long>(1, workingChart().GVMax - 9)));
}

void frmlabels::markRows(Long current, Long other) {
    QItemSelectionModel* selection = fgLabels_->selectionModel();
    const Long first = std::min(current, other), last = std::max(current, other);
    // The current row moves without touching the selection, which the next call then replaces as a
    // whole. The current row may be either end of the range, so selecting from 6 to 3 leaves 6
    // current.
    selection->setCurrentIndex(model_->index(int(current - 1), 0), QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(model_->index(int(first - 1), 0), model_->index(int(last - 1), 0)),
                      QItemSelectionModel::ClearAndSelect);
}

// rowAt() gives -1 when no row lies at the top edge; that counts as place 1.
Long frmlabels::topRow() const { return std::max(fgLabels_->rowAt(0), 0) + 1; }
// The scroll bar's value is used as a row number, which relies on the view scrolling by whole
// rows, not by pixels.
void frmlabels::setTopRow(Long row) { fgLabels_->verticalScrollBar()->setValue(int(row - 1)); }

void frmlabels::fillLabelColumn() { model_->labelsChanged(); }

void frmlabels::fillPlaceColumn() {
    WorkingChart& c = workingChart();
    // This changes the chart as well as the view: user labels carry no omissions, so the list is
    // emptied before the marks and the note are worked out from it.
    if (c.HAxLT == kLabelTexts) c.Omissions = EmptyOmissions();
    model_->placesChanged();
    if (!blnLoading_) refreshOmissionNote();
}

void frmlabels::refreshOmissionNote() {
    // Hiding comes first so that each early return below leaves no note from an earlier selection
    // on show.
    lblomissions_->hide();
    const PointRows rows = selectedRows();
    if (!rows.single()) return;
    const std::string note = OmissionNote(workingChart(), rows.first);
    if (note.empty()) return;
    lblomissions_->setText(qs(note));
    lblomissions_->show();
}

// ---- The editor -------------------------------------------------------------------

// Opens the editor on the current place, for user labels of unlocked data with one place
// selected; the cell's text, with the typed character after it when asked.
bool frmlabels::openEditor(const QString& typed, bool appendTyped) {
    const WorkingChart& c = workingChart();
    const PointRows rows = selectedRows();
    // A false result tells gridKey() that the key was not used, and it then goes on to the grid.
    if (c.blnDataLocked || c.HAxLT != kLabelTexts || !rows.single()) return false;
    const QModelIndex cell = model_->index(int(rows.first - 1), 0);
    // The selected place is made current because storeEditorText() writes to currentRow(), which
    // need not be the selected one before this.
    fgLabels_->setCurrentIndex(cell);
    txtInput_->setGeometry(fgLabels_->visualRect(cell));
    // A typed character is added to the label and does not replace it: "d" typed on "Mon" opens
    // the editor with "Mond".
    txtInput_->setText(cell.data().toString() + (appendTyped ? typed : QString()));
    txtInput_->end(false);
    // OK stops being the default button while the editor is open; closeEditor() gives that back,
    // so the two must stay paired.
    cmdOK_->setDefault(false);
    txtInput_->show();
    txtInput_->setFocus();
    return true;
}

void frmlabels::storeEditorText() {
    // The text goes to the current place, so this has to run before moveEditor() makes another
    // place current.
    StoreTypedLabel(currentRow(), ss(txtInput_->text()));
    fillLabelColumn();
}

// The editor goes on to the row, when there is one; else it closes. Going down scrolls one row
// once the row would be the twelfth shown; going up, so that the row is not above the top one.
void frmlabels::moveEditor(Long row) {
    // Enter or Down on the last place, and Up on the first, end here: with 25 places, row 26 or
    // row 0 closes the editor and gives the grid the keyboard.
    if (row < 1 || row > model_->rowCount()) {
        closeEditor();
        fgLabels_->setFocus();
        return;
    }
    // Read before markRows() changes the current row, since the direction of the move decides how
    // to scroll.
    const Long from = currentRow();
    markRows(row, row);
    const Long top = topRow();
    if (row > from && row - top + 1 > kPointGridShownRows) setTopRow(top + 1);
    if (row < from && row < top) setTopRow(row);
    // Opened only after the scrolling, because the editor is placed at the rectangle the cell has
    // at that moment.
    openEditor({}, false);
}

void frmlabels::closeEditor() {
    // A second call does nothing, so callers need not know whether the editor is open. The text is
    // not stored here; a caller that wants it kept calls storeEditorText() first.
    if (!txtInput_ || txtInput_->isHidden()) return;
    txtInput_->hide();
    cmdOK_->setDefault(true);
}

bool frmlabels::editorKey(QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // A text not yet stored is dropped; a menu opened over the dialog leaves it alone.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) closeEditor();
        // False lets the line edit handle its own loss of focus as well.
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows with Shift, Ctrl or Alt are left to the line edit. Other modifiers, such as the
    // keypad's, do not count, so keypad arrows move the editor too.
    const bool plain = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        storeEditorText();
        moveEditor(currentRow() + 1);
        // Reporting the key as used keeps Enter from going on to the line edit and the dialog.
        return true;
    }
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && plain) {
        storeEditorText();
        moveEditor(currentRow() + (key->key() == Qt::Key_Up ? -1 : 1));
        return true;
    }
    return false;
}

// A character typed on the grid opens the editor with it; Enter opens it on the cell's text.
bool frmlabels::gridKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return openEditor({}, false);
    // Ctrl and Alt combinations are left for shortcuts; Shift passes, as capitals need it.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString text = key->text();
    // Arrow and function keys carry no text, and Escape, Tab and Backspace carry a control
    // character below the space, so none of them opens the editor.
    if (text.isEmpty() || text.at(0) < QLatin1Char(' ')) return false;
    return openEditor(text, true);
}

bool frmlabels::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInput_) return editorKey(event) || QDialog::eventFilter(watched, event);
    if (watched == fgLabels_) return gridKey(event) || QDialog::eventFilter(watched, event);
    if (watched == txtuser_) {
        // Enter makes a new line while the sequence is typed.
        if (event->type() == QEvent::FocusIn) cmdOK_->setDefault(false);
        if (event->type() == QEvent::FocusOut) {
            cmdOK_->setDefault(true);
            definitionChanged();
            readEntries();
        }
    } else if (watched->objectName() == QLatin1String("lblnosend") && event->type() == QEvent::MouseButtonPress) {
        // click() is used so that the box sends its clicked signal, as if pressed by the user. A
        // press on the caption only ever ticks the box and never clears it.
        if (!chknosend_->isChecked()) chknosend_->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Menus ------------------------------------------------------------------------

void frmlabels::editMenuShown() {
    const bool user = workingChart().HAxLT == kLabelTexts;
    for (QAction* action : mnuEdit_->actions()) {
        const QString name = action->objectName();
        // Copying and selecting leave the labels as they are, so they stay available for every
        // label type; the rest need user labels.
        if (name == QLatin1String("mnucopy") || name == QLatin1String("mnuselectall") || action->isSeparator())
            continue;
        action->setEnabled(user);
    }
}

void frmlabels::omissionsMenuShown() {
    for (QAction* action : mnuomissions_->actions())
        if (action->objectName() == QLatin1String("mnureinsert")) action->setEnabled(selectedRows().single());
}

void frmlabels::copyLabels() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(qs(CopyLabelsText(workingChart(), selectedRows())));
}

void frmlabels::cutLabels() {
    // The copy must come first, while the labels are still there to be read.
    copyLabels();
    deleteLabels();
}

void frmlabels::pasteLabels() {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // Left without a value when the clipboard holds no text, which PasteLabels() can tell apart
    // from an empty text. Pasting starts at the current place, not at the first one selected.
    std::optional<std::string> text;
    if (mime && mime->hasText()) text = ss(mime->text());
    if (PasteLabels(currentRow(), text)) fillLabelColumn();
}

void frmlabels::deleteLabels() {
    DeleteLabels(selectedRows());
    fillLabelColumn();
}

void frmlabels::selectAllLabels() { selectRows(1, model_->rowCount()); }

void frmlabels::insertLabel() {
    if (InsertLabelPlace(selectedRows())) fillLabelColumn();
}

void frmlabels::removeLabel() {
    if (RemoveLabelPlace(selectedRows())) fillLabelColumn();
}

void frmlabels::omitRange() {
    // The dialog's fields are read into entries_ first, because the omission is applied together
    // with the definition held there.
    readEntries();
    // Kept from before the change, so that the same range can be selected again at the end.
    const PointRows rows = selectedRows();
    const LabelApplyResult result = OmitLabelRange(entries_, rows.first, rows.last);
    // The marks are redrawn even when the omission was not applied; only the steps after the next
    // test depend on success.
    fillPlaceColumn();
    if (!result.applied) return;
    definitionApplied(result);
    // For a range such as 3 to 6, selectRows() leaves 6 current and scrolls towards 3. A single
    // place keeps its selection, so its note is refreshed directly.
    if (rows.single())
        refreshOmissionNote();
    else
        selectRows(rows.last, rows.first);
}

void frmlabels::reinsertLabels() {
    const PointRows rows = selectedRows();
    // The menu item is disabled for a range as well, but that is set only when the menu opens, so
    // the rule is kept here too.
    if (!rows.single()) return;
    readEntries();
    const LabelApplyResult result = ReinsertLabels(entries_, rows.first);
    fillPlaceColumn();
    if (result.applied) definitionApplied(result);
    refreshOmissionNote();
}

void frmlabels::reinsertAll() {
    // No place is needed here, as the call covers the whole chart; the selection matters only for
    // the note refreshed at the end.
    readEntries();
    const LabelApplyResult result = ReinsertAllLabels(entries_);
    fillPlaceColumn();
    if (result.applied) definitionApplied(result);
    refreshOmissionNote();
}

}  // namespace vg
