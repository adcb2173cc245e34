/*
 * Shows the split table of the working chart as a strip of cells beside the data grid. The model
 * keeps just the strip's direction and length and reads each text from the chart when the view
 * asks for it. A changed shape therefore needs a model reset, while a changed split table needs no
 * more than a repaint of the cells. The view takes its sizes and scroll position from the data
 * grid through follow().
 */
#include "varigram/mainwindow/split_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "varigram/mainwindow/logic/split_buttons.h"
#include "varigram/stats/chart_types.h"

namespace vg {

int SplitGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : across_ ? 1 : points_; }
int SplitGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : across_ ? points_ : 1;
}

QVariant SplitGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Long point = across_ ? index.column() : index.row();
    if (role == Qt::DisplayRole) return QString::fromStdString(SplitGridText(workingChart(), point));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (across_ ? Qt::AlignLeft : Qt::AlignRight));
    return {};
}

namespace {

struct SplitGridShape {
    bool across = false;
    int points = 0;
};

SplitGridShape shapeOf(const WorkingChart& c) {
    const bool across = c.CType == chart_type::kSubgroup;
    // One cell more than NSam or TNVal says: 24 gives 25 cells and -1 none. The max keeps a still
    // lower value from becoming a negative count.
    return {across, std::max(0, (across ? c.NSam : c.TNVal) + 1)};
}

}  // namespace

void SplitGridModel::rebuild() {
    beginResetModel();
    const SplitGridShape shape = shapeOf(workingChart());
    across_ = shape.across;
    points_ = shape.points;
    endResetModel();
}

void SplitGridModel::followChart() {
    const SplitGridShape shape = shapeOf(workingChart());
    // An unchanged shape causes no reset, so the view keeps its state.
    if (shape.across != across_ || shape.points != points_) rebuild();
}

void SplitGridModel::refreshCells() {
    // An empty strip has no first or last cell to name in the signal.
    if (rowCount() == 0 || columnCount() == 0) return;
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

SplitGridView::SplitGridView(QWidget* parent) : QTableView(parent), model_(new SplitGridModel(this)) {
    setObjectName(QStringLiteral("fgSplit"));
    setModel(model_);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The hidden bars still hold the scroll position, which follow() sets.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setWordWrap(false);
    // The skin's button face behind the cells.
    setBackgroundRole(QPalette::Button);
    QPalette p = palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    setPalette(p);
}

void SplitGridView::follow(QTableView* dataGrid) {
    if (dataGrid == nullptr) return;
    if (model_->across()) {
        // The single row is as high as the data grid's column header; the widths are copied column
        // by column, as they may differ.
        verticalHeader()->setDefaultSectionSize(dataGrid->horizontalHeader()->height());
        for (int c = 0; c < model_->columnCount(); ++c) setColumnWidth(c, dataGrid->columnWidth(c));
        horizontalScrollBar()->setValue(dataGrid->horizontalScrollBar()->value());
    } else {
        verticalHeader()->setDefaultSectionSize(dataGrid->verticalHeader()->defaultSectionSize());
        verticalScrollBar()->setValue(dataGrid->verticalScrollBar()->value());
    }
}

}  // namespace vg
