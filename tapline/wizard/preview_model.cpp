#include "tapline/wizard/preview_model.h"

#include <algorithm>

namespace vg::tapline {

QColor ClassicPaletteColour(int number) {
    static const QColor palette[16] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                       {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                       {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                       {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    return palette[std::clamp(number, 0, 15)];
}

void PreviewModel::setContents(QStringList columnHeaders, QStringList rowHeaders, std::vector<QString> cells) {
    beginResetModel();
    columnHeaders_ = std::move(columnHeaders);
    rowHeaders_ = std::move(rowHeaders);
    cells_ = std::move(cells);
    cells_.resize(static_cast<std::size_t>(columnHeaders_.size()) * static_cast<std::size_t>(rowHeaders_.size()));
    colours_.assign(cells_.size(), 0);
    columnHeaderColours_.assign(static_cast<std::size_t>(columnHeaders_.size()), 0);
    rowHeaderColours_.assign(static_cast<std::size_t>(rowHeaders_.size()), 0);
    endResetModel();
}

QString PreviewModel::text(int row, int col) const {
    if (row < 0 || col < 0 || row >= gridRows() || col >= gridCols() || (row == 0 && col == 0)) return {};
    if (row == 0) return columnHeaders_[col - 1];
    if (col == 0) return rowHeaders_[row - 1];
    return cells_[at(row, col)];
}

void PreviewModel::changedColumns(int first, int last) {
    if (rowCount() == 0 || last < first) return;
    Q_EMIT dataChanged(index(0, first), index(rowCount() - 1, last), {Qt::BackgroundRole});
}

void PreviewModel::paintColumn(int col, int colour, bool headerToo) {
    if (col < 1 || col >= gridCols()) return;
    if (headerToo) {
        columnHeaderColours_[static_cast<std::size_t>(col - 1)] = static_cast<std::uint8_t>(colour);
        Q_EMIT headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    }
    const auto first = colours_.begin() + static_cast<std::ptrdiff_t>(at(1, col));
    std::fill(first, first + rowHeaders_.size(), static_cast<std::uint8_t>(colour));
    changedColumns(col - 1, col - 1);
}

void PreviewModel::paintRow(int row, int colour, bool headerToo) {
    if (row < 1 || row >= gridRows()) return;
    if (headerToo) {
        rowHeaderColours_[static_cast<std::size_t>(row - 1)] = static_cast<std::uint8_t>(colour);
        Q_EMIT headerDataChanged(Qt::Vertical, row - 1, row - 1);
    }
    for (int col = 1; col < gridCols(); ++col) colours_[at(row, col)] = static_cast<std::uint8_t>(colour);
    if (gridCols() > 1) Q_EMIT dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void PreviewModel::paintCell(int row, int col, int colour) {
    if (row < 1 || col < 1 || row >= gridRows() || col >= gridCols()) return;
    colours_[at(row, col)] = static_cast<std::uint8_t>(colour);
    Q_EMIT dataChanged(index(row - 1, col - 1), index(row - 1, col - 1), {Qt::BackgroundRole});
}

void PreviewModel::clearColours() {
    std::fill(colours_.begin(), colours_.end(), 0);
    std::fill(columnHeaderColours_.begin(), columnHeaderColours_.end(), 0);
    std::fill(rowHeaderColours_.begin(), rowHeaderColours_.end(), 0);
    changedColumns(0, columnCount() - 1);
    if (columnCount() > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

int PreviewModel::colourAt(int row, int col) const {
    if (row < 0 || col < 0 || row >= gridRows() || col >= gridCols() || (row == 0 && col == 0)) return 0;
    if (row == 0) return columnHeaderColours_[static_cast<std::size_t>(col - 1)];
    if (col == 0) return rowHeaderColours_[static_cast<std::size_t>(row - 1)];
    return colours_[at(row, col)];
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rowHeaders_.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columnHeaders_.size());
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1, col = index.column() + 1;
    if (role == Qt::DisplayRole) return cells_[at(row, col)];
    if (role == Qt::BackgroundRole) return colourOf(colours_[at(row, col)], neutral_);
    return {};
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    if (section < 0 || section >= (horizontal ? columnCount() : rowCount())) return {};
    const std::size_t s = static_cast<std::size_t>(section);
    if (role == Qt::DisplayRole) return horizontal ? columnHeaders_[section] : rowHeaders_[section];
    if (role == Qt::BackgroundRole)
        return colourOf(horizontal ? columnHeaderColours_[s] : rowHeaderColours_[s], fixed_);
    return {};
}

}  // namespace vg::tapline
