/*
 * Serves the grid's headings and cell texts from the working chart, keeping a copy of the chart's
 * shape in map_. Views ask through data() and headerData(), which turn Qt's sections counted from
 * 0 into grid cells counted from 1. A new shape leads followChart() or refreshCells() to
 * rebuild(); when only contents change, signals make the views ask again.
 */
#include "varigram/grid/data_grid_model.h"

#include <QPainter>

#include "varigram/model/working_chart.h"

namespace vg {

namespace {

// The comment mark drawn at the right of a commented cell: a small note with a folded corner.
QPixmap makeCommentMark() {
    QPixmap mark(10, 10);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    p.setPen(QColor(120, 90, 0));
    p.setBrush(QColor(255, 230, 120));
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(6, 0), QPoint(9, 3), QPoint(9, 9), QPoint(0, 9)}));
    p.drawLine(6, 0, 6, 3);
    p.drawLine(6, 3, 9, 3);
    return mark;
}

}  // namespace

// The watch is declared last in the class, so map_ already holds a shape before followChart() can
// be called.
DataGridModel::DataGridModel(QObject* parent)
    : QAbstractTableModel(parent), map_(mapOfWorkingChart()), commentMark_(makeCommentMark()) {}

GridMap DataGridModel::mapOfWorkingChart() {
    try {
        return GridMapFor(workingChart());
    } catch (const std::exception&) {
        // A sub-group chart read half-way, with no sub-groups yet, has no sub-group size.
        return GridMap{};
    }
}

// The map's row count includes the heading row: 5 map rows give 4 model rows. A valid parent gets
// 0, as table cells have no children.
int DataGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(map_.rows - 1); }

int DataGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(map_.cols - 1); }

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const WorkingChart& chart = workingChart();
    switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(GridCellText(chart, map_, gridRow(index), gridCol(index)));
        case Qt::DecorationRole:
            if ((gridRow(index) == markedRow_ && gridCol(index) == markedCol_) ||
                CellHasComment(chart, map_, gridRow(index), gridCol(index)))
                return commentMark_;
            return {};
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
    }
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    const WorkingChart& chart = workingChart();
    if (orientation == Qt::Horizontal) return QString::fromStdString(ColumnHeading(chart, map_, Long(section) + 1));
    return QString::fromStdString(RowHeading(chart, map_, Long(section) + 1));
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void DataGridModel::rebuild() {
    // The map changes only between the two reset calls, so that views drop their indexes of the
    // old shape before asking for new cells.
    beginResetModel();
    map_ = mapOfWorkingChart();
    endResetModel();
}

void DataGridModel::followChart() {
    if (mapOfWorkingChart() != map_) rebuild();
}

void DataGridModel::refreshCells() {
    const GridMap now = mapOfWorkingChart();
    if (now.rows != map_.rows || now.cols != map_.cols || now.layout != map_.layout) {
        rebuild();
        return;
    }
    // On an empty grid the last row or column would be -1, which gives no valid index or section
    // range.
    if (rowCount() == 0 || columnCount() == 0) return;
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void DataGridModel::refreshRow(Long gridRow) {
    if (gridRow < 1 || gridRow >= map_.rows) return;
    Q_EMIT dataChanged(index(int(gridRow - 1), 0), index(int(gridRow - 1), columnCount() - 1));
}

void DataGridModel::markCommentCell(Long row, Long col) {
    // Both rows need a repaint, as one loses the mark and the other gains it; row 0 is dropped by
    // refreshRow()'s range check.
    const Long before = markedRow_;
    markedRow_ = row;
    markedCol_ = col;
    refreshRow(before);
    refreshRow(row);
}

}  // namespace vg
