// The symbols dialog's grids: the points with their labels, values and symbols (the point number
// in the row header), the sequence of up to ten symbols, and the keys typed into them.
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "runtime/cp1252.h"
#include "varigram/chartdialogs/point_grid_view.h"
#include "varigram/chartdialogs/symbols_dialog.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/symbols.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The column numbers must match the order of kHeaders in SymbolGridModel::headerData and the
// column count of 3 there.
constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kSymbolColumn = 2;
// At 96 pixels to the inch a pixel is 15 twips: 615 / 15 = 41.
constexpr int kSequenceCellWidth = 41;  // 615 twips

// A cell shows either a picture or text, never both. Pictures count from 1 with 0 for none, so
// picture 3 is pictures[2].
QVariant cellRole(const SymbolCell& cell, const std::array<QPixmap, 12>& pictures, int role) {
    if (role == Qt::DecorationRole && cell.picture > 0) return pictures[std::size_t(cell.picture - 1)];
    if (role == Qt::DisplayRole && cell.picture == 0) return qs(cell.text);
    return {};
}

}  // namespace

// One row per point: its label, its value on the chart part shown and its symbol.
class SymbolGridModel : public QAbstractTableModel {
public:
    // GVMax is the index of the last point, so a GVMax of 24 gives 25 rows, 0 to 24. The count is
    // taken once, here; a chart whose number of points changes needs a new model.
    SymbolGridModel(const std::array<QPixmap, 12>& pictures, QObject* parent)
        : QAbstractTableModel(parent), pictures_(pictures), points_(workingChart().GVMax + 1) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : points_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    // Values are read from the working chart at each call and nothing is cached, so after a change
    // to the chart the view only has to be told to ask again.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
        const WorkingChart& c = workingChart();
        const Long point = index.row();
        switch (index.column()) {
            case kLabelColumn: return role == Qt::DisplayRole ? QVariant(qs(c.HAxL[point])) : QVariant();
            case kValueColumn: return role == Qt::DisplayRole ? QVariant(qs(PointValueText(c, point))) : QVariant();
            default: return cellRole(SymbolCellFor(c.Symbol[point]), pictures_, role);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical) {
            if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
            return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
        }
        if (role != Qt::DisplayRole) return {};
        static const char* const kHeaders[] = {"Label", "Value on Graph", "Symbol"};
        return QString::fromLatin1(kHeaders[section]);
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }
    // Announces the symbol column alone, as labels and values are not edited through this grid.
    void symbolsChanged() { Q_EMIT dataChanged(index(0, kSymbolColumn), index(points_ - 1, kSymbolColumn)); }

private:
    // A reference, not a copy: the array handed to the constructor must outlive the model.
    const std::array<QPixmap, 12>& pictures_;
    int points_;
};

// The sequence's ten cells in one row, headed 1 to 10.
class SequenceGridModel : public QAbstractTableModel {
public:
    SequenceGridModel(const std::array<QPixmap, 12>& pictures, QObject* parent)
        : QAbstractTableModel(parent), pictures_(pictures) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kSequenceCells; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        const std::string& symb = workingChart().Symb;
        // Cells past the end of the sequence stay blank: a Symb of four bytes fills columns 0 to 3
        // and leaves 4 to 9 empty.
        if (!index.isValid() || std::size_t(index.column()) >= symb.size()) return {};
        return cellRole(SequenceCellFor(SymbolSequenceCode(symb, std::size_t(index.column()))), pictures_, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return section + 1;
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }
    void sequenceChanged() { Q_EMIT dataChanged(index(0, 0), index(0, kSequenceCells - 1)); }

private:
    const std::array<QPixmap, 12>& pictures_;
};

void frmsymbols::buildSymbolGrid() {
    fgSymbols_ = named(new QTableView, "fgSymbols");
    symbolModel_ = new SymbolGridModel(pictures_, fgSymbols_);
    fgSymbols_->setModel(symbolModel_);
    SetUpPointGrid(fgSymbols_, QStringLiteral("999"),
                   {QStringLiteral("XXXXXXXXXXXXXX"), QStringLiteral("Value on Graph"), QStringLiteral("Symbol")});
    // The dialog sees the grid's events before the view does, so typed characters can set symbols
    // instead of starting the view's own keyboard search.
    fgSymbols_->installEventFilter(this);
}

void frmsymbols::buildSequenceGrid() {
    fgSeqSymb_ = named(new QTableView, "fgSeqSymb");
    sequenceModel_ = new SequenceGridModel(pictures_, fgSeqSymb_);
    fgSeqSymb_->setModel(sequenceModel_);
    fgSeqSymb_->setSelectionMode(QAbstractItemView::SingleSelection);
    fgSeqSymb_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgSeqSymb_->verticalHeader()->hide();
    fgSeqSymb_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgSeqSymb_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowHeight = PointGridRowHeight(fgSeqSymb_);
    // The hidden vertical header still decides the row height.
    fgSeqSymb_->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* header = fgSeqSymb_->horizontalHeader();
    header->setFixedHeight(rowHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(kSequenceCellWidth);
    const int frame = 2 * fgSeqSymb_->frameWidth();
    // Fits the cells exactly, which is why the scroll bars can be off: ten cells of 41 make 410
    // pixels plus the frame, and the height is the header plus the one row.
    fgSeqSymb_->setFixedSize(kSequenceCells * kSequenceCellWidth + frame, 2 * rowHeight + frame);
    // A current cell from the start gives the first typed code its place.
    fgSeqSymb_->setCurrentIndex(sequenceModel_->index(0, 0));
    fgSeqSymb_->installEventFilter(this);
}

// The "Symbol" cells of the rows the data grid has selected; the first of them at the top, unless
// fewer than ten rows would follow it.
void frmsymbols::selectDataGridRows() {
    const PointRows rows = PointRowsFromDataGrid(workingChart(), dataGrid_);
    QItemSelectionModel* selection = fgSymbols_->selectionModel();
    // PointRows count from 1 and model rows from 0. The current cell moves without touching the
    // selection, which the next call replaces; it has to lie in the symbol column too, because
    // symbolGridKey tests it as well as the selection.
    selection->setCurrentIndex(symbolModel_->index(int(rows.first - 1), kSymbolColumn), QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(symbolModel_->index(int(rows.first - 1), kSymbolColumn),
                                     symbolModel_->index(int(rows.last - 1), kSymbolColumn)),
                      QItemSelectionModel::ClearAndSelect);
    // With GVMax 24 the top row is at most 15, so a selection starting at row 22 scrolls to row
    // 15, bar value 14. The inner max keeps the upper bound from falling below 1 on short charts,
    // as std::clamp requires. Using the value as a row number holds only while the view scrolls by
    // items.
    const Long top = std::clamp<Long>(rows.first, 1, std::max<Long>(1, workingChart().GVMax - 9));
    fgSymbols_->verticalScrollBar()->setValue(int(top - 1));
}

// Gives one unbroken range counted from 1, from the lowest to the highest selected row: model rows
// 2 and 5 give 3 to 6, with the rows between included. With nothing selected it is the current
// row, or row 1 if there is no current cell either.
PointRows frmsymbols::selectedRows() const {
    const QModelIndexList chosen = fgSymbols_->selectionModel()->selectedIndexes();
    const int current = std::max(fgSymbols_->currentIndex().row(), 0);
    if (chosen.isEmpty()) return {current + 1, current + 1};
    Long first = chosen.front().row(), last = first;
    for (const QModelIndex& index : chosen) {
        first = std::min<Long>(first, index.row());
        last = std::max<Long>(last, index.row());
    }
    return {first + 1, last + 1};
}

bool frmsymbols::selectionInSymbolColumn() const {
    const QModelIndexList chosen = fgSymbols_->selectionModel()->selectedIndexes();
    // With no selection the current cell decides; an invalid index has column -1 and so gives
    // false.
    if (chosen.isEmpty()) return fgSymbols_->currentIndex().column() == kSymbolColumn;
    return std::all_of(chosen.begin(), chosen.end(), [](const QModelIndex& i) { return i.column() == kSymbolColumn; });
}

void frmsymbols::refreshSymbols() { symbolModel_->symbolsChanged(); }

void frmsymbols::refreshSequence() { sequenceModel_->sequenceChanged(); }

// A code typed into the symbol grid: the symbol of the selected points, when the selection lies
// in the symbol column alone.
bool frmsymbols::symbolGridKey(int code) {
    if (workingChart().blnDataLocked) return false;
    const QModelIndexList chosen = fgSymbols_->selectionModel()->selectedIndexes();
    // Counts the distinct columns touched, each adding at most 1. A selection over the label and
    // symbol columns gives 2 and the key is left alone; one in the label column only gives 1 and
    // is swallowed by the test of the current cell.
    int columns = 0;
    for (int col = 0; col < 3; ++col)
        columns += std::any_of(chosen.begin(), chosen.end(), [col](const QModelIndex& i) { return i.column() == col; });
    if (columns > 1) return false;
    if (fgSymbols_->currentIndex().column() != kSymbolColumn) return true;  // swallowed
    if (TypeSymbol(selectedRows(), code)) refreshSymbols();
    return true;
}

// A code or Backspace typed into the sequence grid.
bool frmsymbols::sequenceGridKey(int code, bool backspace) {
    pending_ = true;
    const int cell = std::max(fgSeqSymb_->currentIndex().column(), 0);
    // Backspace works without the current cell, while a code goes into it, or into the first cell
    // when none is current. The result names the cell to be current next, applied after a refusal
    // too.
    const SequenceKey key = backspace ? TypeSequenceBackspace() : TypeSequenceCode(cell, code);
    if (key.refused) windows().messages.Beep();
    fgSeqSymb_->setCurrentIndex(sequenceModel_->index(0, key.current));
    refreshSequence();
    return true;
}

// Ctrl (and Shift for the filled shapes) with B, O, X, D, 6 of the main row, T, or the plus key:
// the special symbol, as a click on its picture.
bool frmsymbols::hotKey(QObject* grid, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    // Alt is excluded because AltGr arrives as Ctrl with Alt on Windows, and such a key is meant
    // as a character.
    if (!(mods & Qt::ControlModifier) || (mods & Qt::AltModifier)) return false;
    const bool keypad = mods & Qt::KeypadModifier;
    char letter = 0;
    switch (key->key()) {
        case Qt::Key_B: letter = 'B'; break;
        case Qt::Key_O: letter = 'O'; break;
        case Qt::Key_X: letter = 'X'; break;
        case Qt::Key_D: letter = 'D'; break;
        case Qt::Key_T: letter = 'T'; break;
        case Qt::Key_6:
        case Qt::Key_AsciiCircum: letter = keypad ? 0 : '6'; break;  // Shift+6 on many keyboards
        // On many keyboards plus is Shift with the equals key, so both key codes count; unlike 6,
        // plus is also taken from the keypad.
        case Qt::Key_Plus:
        case Qt::Key_Equal: letter = '+'; break;
        default: break;
    }
    const std::optional<int> code = letter ? HotKeySymbolCode(letter, mods & Qt::ShiftModifier) : std::nullopt;
    // No code means a key without a special symbol; the event goes on unaccepted, so that other
    // shortcuts still work.
    if (!code) return false;
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes Qt
    // deliver the combination as a normal key press, and the symbol is set only then, so one
    // stroke does not act twice.
    event->accept();
    if (event->type() == QEvent::ShortcutOverride) return true;  // the key comes as a key press
    if (grid == fgSymbols_)
        symbolGridKey(*code);
    else
        sequenceGridKey(*code, false);
    return true;
}

// A character typed into a grid, by its Windows-1252 code.
bool frmsymbols::typedKey(QObject* grid, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (grid == fgSeqSymb_ && workingChart().blnDataLocked) return false;
    // Has to come before the text test: Backspace carries a control character as its text, which
    // that test turns away. In the symbol grid Backspace is turned away there and stays unhandled.
    if (grid == fgSeqSymb_ && key->key() == Qt::Key_Backspace) return sequenceGridKey(0, true);
    // Enter, Tab and Escape are the dialog's.
    const QString text = key->text();
    if (text.isEmpty() || text.at(0) < QLatin1Char(' ')) return false;
    // toUcs4 joins a surrogate pair into one character; a negative code means Windows-1252 has no
    // byte for it. The symbol grid then passes 0 on, whereas the sequence grid beeps.
    const int code = UnicodeToCp1252(text.toUcs4().value(0));
    if (grid == fgSymbols_) return symbolGridKey(code < 0 ? 0 : code);
    if (code < 0) {
        windows().messages.Beep();  // no byte for the character
        return true;
    }
    return sequenceGridKey(code, false);
}

}  // namespace vg
