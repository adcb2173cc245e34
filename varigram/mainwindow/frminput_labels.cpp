// The label editor over the data-entry grid: Enter and the arrow keys store the label and move on,
// Escape drops the edit, and leaving the editor stores it.
#include "varigram/mainwindow/frminput_labels.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include "varigram/dataentry/grid_mouse.h"
#include "varigram/dataentry/label_editor.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/grid/data_grid_model.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"

namespace vg {

FrmInputLabels::FrmInputLabels(FrmInput& window) : QObject(&window), w_(window) {}

// The editor is a child of pangrid_, so its geometry is given in that panel's coordinates, and it
// stays hidden until PositionLabelEditor opens it.
void FrmInputLabels::build() {
    txtLabel_ = new QLineEdit(w_.pangrid_);
    txtLabel_->setObjectName(QStringLiteral("txtLabel"));
    txtLabel_->setMaxLength(int(kLabelMaxLength));
    txtLabel_->setFrame(false);
    txtLabel_->hide();
    txtLabel_->installEventFilter(this);
    QCheckBox* box = w_.chkUserLabels_;
    // The clicked signal comes from a user's click and not from setChecked in code, so the switch
    // follows the user's choice alone.
    connect(box, &QCheckBox::clicked, this, [this, box] {
        if (!w_.WindowBusy) w_.userLabelsSwitch_ = box->isChecked();
    });
    box->installEventFilter(this);
}

void FrmInputLabels::chartSetUp() {
    // The index is cleared before the hide, so that a focus loss brought on by hiding finds no
    // label to store into the chart just set up.
    editedIndex_ = -1;
    txtLabel_->hide();
    markCurrentCell(true);
}

void FrmInputLabels::markCurrentCell(bool marked) {
    // The grid does not mark its current cell while the editor covers a label of its row.
    QTableView* grid = w_.dataEntry_->grid();
    QPalette palette = grid->palette();
    // The colours are read from the window, because an earlier call may have overwritten the
    // grid's own. Unmarked, the selected cell is painted in the plain base and text colours; the
    // selection itself does not change.
    const QPalette base = w_.palette();
    palette.setColor(QPalette::Highlight, marked ? base.color(QPalette::Highlight) : base.color(QPalette::Base));
    palette.setColor(QPalette::HighlightedText,
                     marked ? base.color(QPalette::HighlightedText) : base.color(QPalette::Text));
    grid->setPalette(palette);
}

// The old text is replaced here without being stored, so an open edit must be stored first, as
// keyPressed does.
void FrmInputLabels::PositionLabelEditor(Long index) {
    DataEntryPanel* panel = w_.dataEntry_;
    const GridMap& map = panel->model()->map();
    const GridSelection s = panel->selection();
    FrmInputGridMouse& mouse = w_.tools().gridMouse;
    const QRect viewport = panel->grid()->viewport()->geometry();
    const QRect current = mouse.cellRect(s.row, s.col);
    // Labels run along the columns in the subgroup layout and down the rows otherwise, so one
    // direction is tested. A partial overlap counts: with a viewport from 40 to 400, a cell from
    // 390 to 450 is in view and one from 400 to 460 is not.
    const bool inView = map.layout == GridLayout::subgroup
                            ? current.right() > viewport.left() && current.left() < viewport.right()
                            : current.bottom() > viewport.top() && current.top() < viewport.bottom();
    const std::optional<GridCell> cell = LabelEditorCell(workingChart(), map, s, index, inView);
    if (!cell) {
        if (txtLabel_->isVisible()) lostFocus();
        return;
    }
    const std::string label = index <= workingChart().HAxL.upper() ? workingChart().HAxL[index] : std::string();
    txtLabel_->clear();
    const QRect r = mouse.cellRectIn(cell->row, cell->col, w_.pangrid_);
    // The left and top edges move in while the right and bottom edges stay on the cell's: with a
    // margin of 2, a cell at 100 of width 60 gives an editor at 102 of width 58.
    const int marginX = WindowPixels(w_.metrics_.gapX) / 2;
    const int marginY = WindowPixels(w_.metrics_.gapY) / 2;
    txtLabel_->setGeometry(r.left() + marginX, r.top() + marginY, r.width() - marginX, r.height() - marginY);
    txtLabel_->setText(QString::fromStdString(label));
    txtLabel_->end(false);
    editedIndex_ = index;
    markCurrentCell(false);
    // An "esc" left over from an earlier edit would make lostFocus drop this one.
    tag_.clear();
    txtLabel_->show();
    txtLabel_->raise();
    txtLabel_->setFocus();
}

// Does nothing while no label is being edited, so a second call after the index is reset is
// harmless. The index itself is left for the callers to reset.
void FrmInputLabels::storeEdit() {
    if (editedIndex_ < 0) return;
    const std::string text = txtLabel_->text().toStdString();
    const GridSelection before = w_.dataEntry_->selection();
    if (!ApplyLabelEdit(editedIndex_, text)) return;
    // A label wider than its column makes the column wider through the window's set-up.
    QTableView* grid = w_.dataEntry_->grid();
    const int column = w_.dataEntry_->model()->map().layout == GridLayout::subgroup
                           ? grid->horizontalHeader()->defaultSectionSize()
                           : grid->verticalHeader()->width();
    // With a gap of 4 pixels and a column of 72, a text 70 wide needs 74 and brings on the set-up,
    // while one 68 wide just fits.
    if (WindowPixels(w_.metrics_.gapX) + QFontMetrics(grid->font()).horizontalAdvance(txtLabel_->text()) > column)
        w_.Setup(true);
    w_.WindowBusy = true;
    // The selection read before the edit is put back, because the set-up may have moved it.
    w_.dataEntry_->selectCells({before.row, before.col, before.row, before.col});
    w_.WindowBusy = false;
}

bool FrmInputLabels::eventFilter(QObject* watched, QEvent* event) {
    if (watched == w_.chkUserLabels_) {
        if (event->type() == QEvent::MouseButtonPress) SetBusyAll();
        if (event->type() == QEvent::MouseButtonRelease) {
            SetNotBusy();
            StampLastActivity();
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched != txtLabel_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) return keyPressed(static_cast<QKeyEvent*>(event)->key());
    // A hidden editor has been closed already, so its focus loss stores nothing here.
    if (event->type() == QEvent::FocusOut && txtLabel_->isVisible()) lostFocus();
    return QObject::eventFilter(watched, event);
}

bool FrmInputLabels::keyPressed(int key) {
    DataEntryPanel* panel = w_.dataEntry_;
    const GridMap& map = panel->model()->map();
    const GridSelection s = panel->selection();
    const bool subgroups = map.layout == GridLayout::subgroup;
    // The label cell that belongs to the selection: from row 4, column 2 it is row 0, column 2 for
    // subgroups, and row 4, column 0 otherwise.
    const GridCell current = subgroups ? GridCell{0, s.col} : GridCell{s.row, 0};
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        storeEdit();
        const GridCell data = LabelEditorEnterCell(map, current);
        // With the index reset and the tag empty, neither a focus loss nor close() stores the same
        // text again.
        editedIndex_ = -1;
        w_.SelectGridCell(data.row, data.col);
        close();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // The tag makes close() run lostFocus, which then skips the store and clears the tag.
        tag_ = QStringLiteral("esc");
        close();
        return true;
    }
    LabelEditorKey which = LabelEditorKey::other;
    switch (key) {
        case Qt::Key_Up: which = LabelEditorKey::up; break;
        case Qt::Key_Down: which = LabelEditorKey::down; break;
        case Qt::Key_Left: which = LabelEditorKey::left; break;
        case Qt::Key_Right: which = LabelEditorKey::right; break;
        default: return false;
    }
    const int caret = txtLabel_->cursorPosition();
    const LabelEditorMove move =
        MoveLabelEditor(map, current, which, caret == 0, caret == int(txtLabel_->text().size()));
    // The key goes on to the text box, which moves its caret within the text.
    if (move.kind == LabelEditorMove::none) return false;
    storeEdit();
    if (move.kind == LabelEditorMove::toLabel) {
        // The selection moves before the editor does, because PositionLabelEditor reads it for its
        // view check.
        if (subgroups)
            w_.SelectGridCell(std::nullopt, move.cell.col);
        else
            w_.SelectGridCell(move.cell.row, std::nullopt);
        editedIndex_ = -1;
        PositionLabelEditor(move.labelIndex);
        return true;
    }
    w_.SelectGridCell(move.cell.row, move.cell.col);
    editedIndex_ = -1;
    close();
    return true;
}

void FrmInputLabels::close() {
    txtLabel_->hide();
    if (editedIndex_ >= 0 || !tag_.isEmpty()) lostFocus();
    markCurrentCell(true);
    w_.dataEntry_->grid()->setFocus();
}

void FrmInputLabels::lostFocus() {
    // The edit is stored unless Escape set the tag. The index is reset before the hide, so that a
    // repeated focus loss has nothing to store.
    if (tag_.isEmpty()) storeEdit();
    tag_.clear();
    editedIndex_ = -1;
    txtLabel_->hide();
    const GridSelection s = w_.dataEntry_->selection();
    w_.SelectGridCell(s.row, s.col);
    markCurrentCell(true);
}

}  // namespace vg
