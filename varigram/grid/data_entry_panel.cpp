/*
 * Shows the working chart's data in a table with an edit box above it and hands what the user
 * types, pastes or deletes to the data-entry functions. A key pressed in the grid passes through
 * the event filter to the key handler, which stores a value, moves on or starts an entry in the
 * edit box; Enter there processes the text and acts on the outcome. One pending entry, tied to a
 * cell, is the state that selection changes, refreshes and focus all consult. When the model
 * resets, the selection and scroll position are taken beforehand and put back if the grid has the
 * same shape, or left for the next set-up or refresh to settle.
 */
#include "varigram/grid/data_entry_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "runtime/flag_scope.h"
#include "runtime/strings.h"
#include "shared/messages/msg_input_boxes.h"
#include "varigram/dataentry/selection_refresh.h"
#include "varigram/dataentry/typed_entry.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/grid/data_grid_model.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The edit box shows a cell's text without its flag blank, and nothing for "X".
QString editBoxTextOf(const std::string& cellText) { return cellText == "X" ? QString() : qs(LTrim(cellText)); }

// Widest label: the few longest labels by characters stand for all of them, so that a chart of
// 32,000 points is not measured label by label at every set-up.
int widestLabel(const QFontMetrics& metrics, const WorkingChart& chart, const GridMap& map) {
    // Each pair is a label's length and its point. The loop stops at the end of the label array as
    // well as at the last point, since the two need not agree.
    std::vector<std::pair<std::size_t, Long>> lengths;
    for (Long p = 0; p <= map.lastPoint && p <= chart.HAxL.upper(); ++p) lengths.emplace_back(chart.HAxL[p].size(), p);
    // With 3 labels all 3 are kept, with 32,000 only 20; the sort's middle position therefore
    // never passes the end of the list.
    const std::size_t kept = std::min<std::size_t>(lengths.size(), 20);
    std::partial_sort(lengths.begin(), lengths.begin() + long(kept), lengths.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    // The least width, which also serves a chart whose labels are all empty or missing.
    int widest = metrics.horizontalAdvance(QStringLiteral("LabelX"));
    // The kept labels are still measured one by one, because in a proportional font the longest
    // text need not be the widest.
    for (std::size_t i = 0; i < kept; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(qs(chart.HAxL[lengths[i].second])));
    return widest;
}

// Cells draw their comment mark at the right, after the text. The current cell shows the grid's
// own colours while the grid has the focus, and the selection's colours while the focus is
// elsewhere, so that it stays visible when the user types into the edit box or uses a menu.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Without a view, or for a cell that is not the current one, the standard painting does. The
    // current cell gets its background here and then goes through the same standard painting with
    // a changed state.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view == nullptr || index != view->currentIndex()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The view has filled a selected cell's row panel already; the current cell is painted
        // over it in its own colours.
        QStyleOptionViewItem cell = option;
        if (view->hasFocus()) {
            // With the selected flag off, the style draws the text in its ordinary colour; the
            // fill covers the highlight that lies beneath it.
            cell.state &= ~QStyle::State_Selected;
            painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
        } else {
            // The active flag goes with the brush of the active colour group: without it the style
            // would take the inactive colours for a grid that has lost the focus.
            cell.state |= QStyle::State_Selected | QStyle::State_Active;
            painter->fillRect(option.rect, option.palette.brush(QPalette::Active, QPalette::Highlight));
        }
        QStyledItemDelegate::paint(painter, cell, index);
    }

protected:
    // The standard painting calls this for each cell it draws, so the current cell and the others
    // place their mark alike.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Right;
    }
};

// Pixels added to measured text: kGapX to column widths, kGapY to row heights.
constexpr int kGapX = 6;
constexpr int kGapY = 4;

}  // namespace

// The order matters: the table gets its model before anything connects to its selection model,
// which setModel creates, and the columns are fitted last, when the grid, its model and its font
// exist. The child widgets belong to the panel and go with it.
DataEntryPanel::DataEntryPanel(QWidget* parent) : QWidget(parent) {
    // The column headings, shiftData and numberOfData all put their questions through this member,
    // read at the moment of the command, so a replacement takes effect at once.
    ask = [](const std::string& prompt, const std::string& title, const std::string& defaultText) {
        return ShowInput(prompt, title, defaultText);
    };

    editBox_ = new QLineEdit(this);
    editBox_->setObjectName(QStringLiteral("txtInput"));
    minutesBox_ = new QCheckBox(tr("M&inutes && Seconds"), this);
    minutesBox_->setObjectName(QStringLiteral("chkmins"));
    minutesBox_->setVisible(false);

    model_ = new DataGridModel(this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("fgInput"));
    grid_->setModel(model_);
    // A view does not own its delegate; the grid as parent is what deletes it.
    grid_->setItemDelegate(new CellDelegate(grid_));
    // One contiguous block at most, which selection() relies on when it describes the selection by
    // two corners.
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The table opens no editor of its own, so typed values reach the chart by way of the edit box
    // and the key handler alone.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->setCornerButtonEnabled(false);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The panel's focus is the grid's, whose keys start an entry in the edit box: a window that
    // gives the panel the focus gives it to the grid, or to the edit box while an entry is typed.
    setFocusProxy(grid_);
    grid_->installEventFilter(this);
    editBox_->installEventFilter(this);
    // Kept before any colouring, so that markRefused can return to it.
    editBoxPalette_ = editBox_->palette();
    // textEdited is not sent for setText, so showing a cell's value in the box does not begin an
    // entry; the user's first change does.
    connect(editBox_, &QLineEdit::textEdited, this, [this] {
        if (!entryPending_) beginEntry();
    });
    // Scrolling the grid is the user's activity too.
    for (QScrollBar* bar : {grid_->verticalScrollBar(), grid_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [] { StampLastActivity(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editBox_);
    layout->addWidget(minutesBox_);
    layout->addWidget(grid_, 1);

    // The position has to be read before the reset, which clears the table's current cell and
    // selection. The table connected its own reset handling in setModel, and slots run in the
    // order of connection, so the position is put back after that clearing.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { holdPosition(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { resumeHeldPosition(); });
    // Both signals are needed: extending a block changes the selection but not the current cell. A
    // click may therefore run selectionChanged twice, which does no harm because it only shows the
    // same state again.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { selectionChanged(); });
    connect(grid_, &QTableView::doubleClicked, this, [this] {
        // Locked data, a Pareto chart and a block of several cells leave the focus in the grid.
        // The entry itself begins only with the first change of the text.
        if (workingChart().blnDataLocked || workingChart().ParetoNumber > 0 || !selection().oneCell()) return;
        editBox_->setFocus();
        editBox_->end(false);
    });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { ColumnDescriptionCommand(section, ask); });
    buildActions();
    fitColumns();
}

// The actions are added to the grid, and their shortcuts work only while the focus is in it; in
// the edit box the same keys keep the line edit's own meaning.
void DataEntryPanel::buildActions() {
    const auto add = [this](const QString& caption, QKeySequence keys, void (DataEntryPanel::*run)()) {
        auto* action = new QAction(caption, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, run);
        grid_->addAction(action);
        return action;
    };
    cutAction_ = add(tr("Cu&t"), QKeySequence::Cut, &DataEntryPanel::cut);
    copyAction_ = add(tr("&Copy"), QKeySequence::Copy, &DataEntryPanel::copy);
    pasteAction_ = add(tr("&Paste Data (with labels if applicable)"), QKeySequence::Paste, &DataEntryPanel::paste);
    clearAction_ = add(tr("C&lear"), QKeySequence::Delete, &DataEntryPanel::clear);
    selectAllAction_ = add(tr("Select &All"), QKeySequence::SelectAll, &DataEntryPanel::selectAll);
}

// Two enabled actions with the same shortcut in reach make the key ambiguous, and Qt then triggers
// neither. Delete is not in the list, so clearing keeps its key in the grid.
void DataEntryPanel::leaveShortcutsToMenus() {
    for (QAction* action : {cutAction_, copyAction_, pasteAction_, selectAllAction_}) action->setShortcut({});
}

void DataEntryPanel::fitColumns() {
    const QFontMetrics metrics(grid_->font());
    const GridMap& map = model_->map();
    grid_->horizontalHeader()->setDefaultSectionSize(metrics.horizontalAdvance(QString(13, QLatin1Char('X'))) + kGapX);
    grid_->verticalHeader()->setDefaultSectionSize(metrics.height() + kGapY);
    // In the subgroup layout the row headings need room only for a number of two digits; otherwise
    // they are the point labels. A label of 60 pixels gives a wanted width of 60 + 6 + 2 = 68.
    const int labelWidth = map.layout == GridLayout::subgroup ? metrics.horizontalAdvance(QStringLiteral("10"))
                                                              : widestLabel(metrics, workingChart(), map);
    labelColumnWanted_ = labelWidth + kGapX + 2;
    applyLabelColumnWidth();
}

void DataEntryPanel::limitLabelColumn(int pixels) {
    // Zero or less lifts the limit. The wanted width is kept apart from the room: 68 wanted in a
    // room of 50 shows 50, and 68 again once the room allows it.
    labelColumnRoom_ = std::max(pixels, 0);
    applyLabelColumnWidth();
}

void DataEntryPanel::applyLabelColumnWidth() {
    const int width = labelColumnRoom_ > 0 ? std::min(labelColumnWanted_, labelColumnRoom_) : labelColumnWanted_;
    // The minimum is tested too, because a header may happen to have the right width without being
    // fixed at it.
    if (grid_->verticalHeader()->width() != width || grid_->verticalHeader()->minimumWidth() != width)
        grid_->verticalHeader()->setFixedWidth(width);
}

DataEntryPanel::Position DataEntryPanel::position() const {
    return {model_->map(), selection(), grid_->verticalScrollBar()->value(), grid_->horizontalScrollBar()->value()};
}

void DataEntryPanel::holdPosition() {
    // The first position held stays until it is used: after several resets in a row it is still
    // the one that belongs to the grid the user last saw. During a set-up nothing is held, as
    // setup has taken the position itself.
    if (!settingUp_ && !held_) held_ = position();
}

void DataEntryPanel::resumeHeldPosition() {
    // On another shape the position stays held; that is the sign by which refreshCells knows that
    // the grid has changed, and setup takes its old position from it.
    if (settingUp_ || !held_ || held_->map != model_->map()) return;
    const Position back = *held_;
    held_.reset();
    // The selection goes first because placing it scrolls to the current cell; the scroll bars are
    // then set to their old values. No selection signal is sent, so an entry being typed survives
    // the reset.
    placeSelection(back.selection);
    grid_->verticalScrollBar()->setValue(back.top);
    grid_->horizontalScrollBar()->setValue(back.left);
}

void DataEntryPanel::setup(bool keepGridPosition) {
    // A chart that took another shape since the last set-up: the position is the one it had then.
    const Position before = held_ ? *held_ : position();
    held_.reset();
    {
        // While the flag is up, the reset handlers and selectionChanged do nothing. The block ends
        // before selectCells, whose call of selectionChanged must take effect.
        const FlagScope settingUp(settingUp_);
        model_->rebuild();
        fitColumns();
    }
    // Both dimensions must match: a grid of 20 by 5 that becomes 25 by 5 starts again at the top.
    const bool keep =
        keepGridPosition && model_->map().rows == before.map.rows && model_->map().cols == before.map.cols;
    // Ended explicitly, since selectionChanged would keep an entry whose cell happens to be the
    // one selected next.
    if (!keep) endEntry();
    selectCells(keep ? before.selection : GridSelection{});
    if (keep) {
        grid_->verticalScrollBar()->setValue(before.top);
        grid_->horizontalScrollBar()->setValue(before.left);
    } else {
        grid_->scrollToTop();
    }
}

void DataEntryPanel::refreshCells() {
    model_->refreshCells();
    // The chart took another shape (its number of data, a paste past its end): the grid starts
    // again at its first value.
    if (held_) {
        held_.reset();
        fitColumns();
        selectCells({});
        return;
    }
    // Text being typed is not overwritten by the refresh.
    if (!entryPending_) editBox_->setText(editBoxTextOf(currentCellText()));
}

// The current cell is one corner and rowSel, colSel the opposite one, counted from 1. For rows 3
// to 6 with the current cell in row 6, row is 6 and rowSel is 3. Without a current cell the
// default selection is returned.
GridSelection DataEntryPanel::selection() const {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) return {};
    GridSelection s{DataGridModel::gridRow(current), DataGridModel::gridCol(current), DataGridModel::gridRow(current),
                    DataGridModel::gridCol(current)};
    for (const QItemSelectionRange& range : grid_->selectionModel()->selection()) {
        if (!range.contains(current)) continue;
        s.rowSel = Long(current.row() == range.top() ? range.bottom() : range.top()) + 1;
        s.colSel = Long(current.column() == range.left() ? range.right() : range.left()) + 1;
        break;
    }
    return s;
}

void DataEntryPanel::placeSelection(const GridSelection& s) {
    const QModelIndex current = model_->indexOfCell(s.row, s.col);
    if (!current.isValid()) return;
    QItemSelectionModel* selectionModel = grid_->selectionModel();
    // Blocking the selection model silences it for the table as well, so the repaint and the
    // scrolling have to be asked for below.
    const QSignalBlocker blocker(selectionModel);
    selectionModel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel->select(QItemSelection(current, model_->indexOfCell(s.rowSel, s.colSel)),
                           QItemSelectionModel::ClearAndSelect);
    grid_->viewport()->update();
    grid_->scrollTo(current);
}

void DataEntryPanel::selectCells(const GridSelection& s) {
    // A cell outside the grid changes nothing, not even the edit box. Otherwise selectionChanged
    // runs exactly once, by hand, in place of the blocked signals.
    if (!model_->indexOfCell(s.row, s.col).isValid()) return;
    placeSelection(s);
    selectionChanged();
}

std::string DataEntryPanel::currentCellText() const {
    const GridSelection s = selection();
    return GridCellText(workingChart(), model_->map(), s.row, s.col);
}

void DataEntryPanel::selectionChanged() {
    if (settingUp_) return;
    // A refresh that leaves the cell where an entry is being typed keeps the entry.
    const GridSelection s = selection();
    // Moving to another cell drops the entry unstored and shows the new cell's text.
    if (!entryPending_ || entryCell_ != std::pair<Long, Long>(s.row, s.col)) {
        endEntry();
        editBox_->setText(editBoxTextOf(currentCellText()));
    }
    const std::optional<Long> point = SelectedPoint(model_->map(), selection());
    // -1 tells the listeners that the selection stands for no single point.
    Q_EMIT pointSelected(point ? long(*point) : -1L);
}

void DataEntryPanel::advance() {
    const GridSelection s = selection();
    const NextCell next = AdvanceToNextCell(model_->map(), s.row, s.col);
    if (next.beep) windows().messages.Beep();
    // The notice below must follow this call: selectCells reaches endEntry, which would take a
    // notice down again at once.
    selectCells({next.row, next.col, next.row, next.col});
    // Typing adds no values: past the end the next entry would take the place of this one.
    if (next.beep) notify(qs(EndOfChartNotice(model_->map())));
    // The point is counted from 0 and the grid from 1, along the columns in the subgroup layout
    // and along the rows otherwise: column 4 there is point 3.
    if (next.beginsPoint && workingChart().HAxLT == 5)
        Q_EMIT labelEditorWanted(long(model_->map().layout == GridLayout::subgroup ? next.col - 1 : next.row - 1));
}

void DataEntryPanel::storeTyped(const CellEntry& entry) {
    const GridSelection s = selection();
    const StoreOutcome outcome = StoreEditedValue(s.row, s.col, entry, StoreMode::typed);
    // A value that was not stored leaves the entry, the cell and the edit box as they were.
    if (!outcome.stored) return;
    endEntry();
    model_->refreshRow(s.row);
    editBox_->setText(qs(outcome.editBoxText));
}

// Reduces the key to one character and lets GridKey decide by the chart and the cell's text. False
// hands the key back to the table, as for the arrow keys.
bool DataEntryPanel::handleGridKey(const QString& text, int key) {
    char32_t ch = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ch = 13;
    else if (key == Qt::Key_Backspace)
        ch = 8;
    else if (text.size() == 1 && text[0].isPrint())
        ch = text[0].unicode();
    if (ch == 0) return false;
    const GridKeyAction action = GridKey(workingChart(), ch, currentCellText());
    switch (action.kind) {
        case GridKeyAction::nothing: break;
        case GridKeyAction::advance: advance(); break;
        case GridKeyAction::crossOut: storeTyped(CrossOutEntry()); break;
        case GridKeyAction::toggleQuestion: storeTyped(QuestionToggleEntry()); break;
        case GridKeyAction::startEditing:
            // Ending first takes down the mark and notice of an earlier refused entry. The new one
            // is begun by hand, because setText does not do it, and before the focus moves.
            endEntry();
            editBox_->setText(qs(action.editText));
            beginEntry();
            editBox_->setFocus();
            editBox_->end(false);
            break;
    }
    // True even when the key did nothing; otherwise the table would use the character for its own
    // keyboard search and move the current cell.
    return true;
}

void DataEntryPanel::processEditBoxEntry() {
    // The cell is noted before the processing, so that the refresh below concerns the row the
    // value went to.
    const GridSelection s = selection();
    const std::string text = editBox_->text().toStdString();
    const EntryOutcome outcome = ProcessEditBoxEntry(text, s.row, s.col, minutesBox_->isChecked());
    // Done before the outcome is acted on, so that a notice raised by advance is not taken down.
    // Only a refused entry stays pending.
    if (outcome.result != EntryResult::refused) endEntry();
    switch (outcome.result) {
        case EntryResult::serviceWord:
            if (outcome.effects.minutesEntryOffered) setMinutesEntryOffered(*outcome.effects.minutesEntryOffered);
            if (outcome.effects.clearEditBox) editBox_->clear();
            if (serviceWordDone) serviceWordDone(outcome.effects);
            return;
        case EntryResult::refused:
            // Enter on unchanged text has no pending entry yet. Begun here, the refused text is
            // kept for its cell through refreshes.
            if (!entryPending_) beginEntry();
            markRefused(true);
            notify(qs(outcome.refusal));
            editBox_->setFocus();
            return;
        case EntryResult::declined: editBox_->setFocus(); return;
        case EntryResult::cellTextBack:
            grid_->setFocus();
            editBox_->setText(editBoxTextOf(currentCellText()));
            return;
        case EntryResult::stayed:
            grid_->setFocus();
            model_->refreshRow(s.row);
            editBox_->setText(editBoxTextOf(currentCellText()));
            return;
        case EntryResult::advance:
            grid_->setFocus();
            // The row is refreshed before advance moves the current cell away.
            model_->refreshRow(s.row);
            advance();
            return;
    }
}

// True means the key is used up and does not reach the line edit.
bool DataEntryPanel::handleEditBoxKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        processEditBoxEntry();
        return true;
    }
    // The line edit's own undo and redo are kept from running.
    if ((modifiers & Qt::ControlModifier) && (key == Qt::Key_Z || key == Qt::Key_Y)) {
        windows().messages.Beep();
        return true;
    }
    // Esc is used up even when nothing was refused; text being typed then stays in the box.
    if (key == Qt::Key_Escape) {
        // Esc gives up a refused entry: the cell's value is shown again.
        if (refused_) {
            endEntry();
            editBox_->setText(editBoxTextOf(currentCellText()));
            grid_->setFocus();
        }
        return true;
    }
    if (text == QStringLiteral(".") && minutesBox_->isChecked() &&
        PeriodBecomesColon(editBox_->text().toStdString(), std::size_t(editBox_->cursorPosition()))) {
        editBox_->insert(QStringLiteral(":"));
        return true;
    }
    return false;
}

bool DataEntryPanel::eventFilter(QObject* watched, QEvent* event) {
    // While the user selects text in the edit box with the mouse, timed work waits.
    if (watched == editBox_ && event->type() == QEvent::MouseButtonPress) SetBusyAll();
    if (watched == editBox_ && event->type() == QEvent::MouseButtonRelease) {
        SetNotBusy();
        StampLastActivity();
    }
    // Locked data take no entry: one being typed gives way to the cell's value.
    if (watched == editBox_ && event->type() == QEvent::EnabledChange && !editBox_->isEnabled() && entryPending_) {
        endEntry();
        editBox_->setText(editBoxTextOf(currentCellText()));
    }
    // The current cell changes its colours with the grid's focus.
    if (watched == grid_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        grid_->viewport()->update(grid_->visualRect(grid_->currentIndex()));
    // From here on only key presses matter; the events above were observed and still reach their
    // widget.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == editBox_) return handleEditBoxKey(key->key(), key->modifiers(), key->text());
    // Combinations with Ctrl or Alt are left to the shortcuts and the table. Shift passes, as
    // capitals and many signs need it.
    if (watched == grid_ && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return handleGridKey(key->text(), key->key());
    return QWidget::eventFilter(watched, event);
}

void DataEntryPanel::markRefused(bool refused) {
    if (refused == refused_) return;
    refused_ = refused;
    QPalette palette = editBoxPalette_;
    if (refused) palette.setColor(QPalette::Base, QColor(255, 214, 214));
    editBox_->setPalette(palette);
    editBox_->setProperty("refused", refused);
}

void DataEntryPanel::notify(const QString& text) {
    // Remembered so that endEntry sends the empty text, which clears the notice, only when one is
    // showing.
    noticeShown_ = true;
    Q_EMIT entryNotice(text);
}

void DataEntryPanel::beginEntry() {
    const GridSelection s = selection();
    entryPending_ = true;
    entryCell_ = {s.row, s.col};
    // Whatever gives the panel the focus meanwhile (a set-up of the window) leaves it with the entry.
    setFocusProxy(editBox_);
}

// May be called with no entry pending. It leaves the text in the edit box alone, so callers set
// that themselves.
void DataEntryPanel::endEntry() {
    entryPending_ = false;
    setFocusProxy(grid_);
    markRefused(false);
    if (!noticeShown_) return;
    noticeShown_ = false;
    Q_EMIT entryNotice(QString());
}

void DataEntryPanel::setMinutesEntryOffered(bool offered) {
    minutesBox_->setVisible(offered);
    // The tick is read when an entry is processed even while the box is hidden, so it must not
    // outlive the offer.
    if (!offered) minutesBox_->setChecked(false);
}

void DataEntryPanel::copy() {
    if (commentBoxShown_) return;
    QApplication::clipboard()->setText(qs(CopyCommand(selection())));
}

void DataEntryPanel::cut() {
    StampLastActivity();
    // Tested before copying, so that a cut that cannot clear the cells leaves the clipboard alone.
    if (!GridDataEditable(workingChart(), commentBoxShown_)) return;
    copy();
    clear();
}

void DataEntryPanel::clear() {
    if (ClearCommand(selection(), commentBoxShown_)) refreshCells();
}

void DataEntryPanel::paste() {
    const PasteOutcome outcome =
        PasteCommand(QApplication::clipboard()->text().toStdString(), selection(), commentBoxShown_);
    if (outcome.result != PasteResult::pasted) return;
    // The refresh comes first: a paste may have lengthened the grid, and its cells can be selected
    // only once the model has them.
    refreshCells();
    selectCells(outcome.selection);
    grid_->setFocus();
}

void DataEntryPanel::selectAll() { selectCells(SelectAllCells(model_->map())); }

void DataEntryPanel::selectAllAndCopy() {
    selectAll();
    copy();
}

void DataEntryPanel::shiftData() {
    ShiftDataCommand(ask);
    // Refreshed whatever the user answered, as the command reports no result here.
    refreshCells();
}

void DataEntryPanel::numberOfData() {
    NumberOfDataCommand(ask);
    refreshCells();
}

double DataEntryPanel::graphTextWidth(const std::string& text) const {
    const WorkingChart& chart = workingChart();
    QFont font(qs(chart.GTextFName.empty() ? std::string("Liberation Sans") : chart.GTextFName));
    // A size of zero or less is not valid for a font, so 8.25 points stand in for it, as a default
    // name does for an empty one.
    font.setPointSizeF(chart.GTextFSize > 0 ? chart.GTextFSize : 8.25);
    font.setBold(chart.GTextFBold != 0);
    font.setItalic(chart.GTextFItalic != 0);
    return QFontMetricsF(font).horizontalAdvance(qs(text));
}

void DataEntryPanel::advancedCopyCutDelete(const std::string& action, const AdvancedParts& parts) {
    const std::optional<std::string> text =
        AdvancedCopyCutDelete(action, parts, selection(), [this](const std::string& t) { return graphTextWidth(t); });
    // Without a text the clipboard keeps what it holds.
    if (text) QApplication::clipboard()->setText(qs(*text));
    refreshCells();
}

EditMenuState DataEntryPanel::editMenuState() const {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // The clipboard may give no data object at all, which counts as having no text to paste.
    return EditMenuFor(workingChart(), selection(), mime != nullptr && mime->hasText());
}

}  // namespace vg
