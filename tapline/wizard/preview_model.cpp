/*
 * Presents the wizard's grid to a Qt view, with grid row 0 and column 0 served as headers and the
 * rest as cells. Nothing is copied: each request reads the grid through the reference, so the grid
 * must outlive the model, and whoever changes it must call contentsChanged or coloursChanged for
 * the view to notice.
 */
#include "tapline/wizard/preview_model.h"

#include <algorithm>

namespace vg::tapline {

QColor ClassicPaletteColour(int number) {
    static const QColor palette[16] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                       {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                       {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                       {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    // Numbers outside the palette take its nearest end: 20 gives white, -3 black.
    return palette[std::clamp(number, 0, 15)];
}

// A reset makes the view ask for the counts again, at the price of its selection; coloursChanged
// spares that.
void PreviewModel::contentsChanged() {
    beginResetModel();
    endResetModel();
}

void PreviewModel::coloursChanged() {
    // An empty grid has no last cell to name. The headers need signals of their own, as
    // dataChanged covers cells only.
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
    if (columnCount() > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

// A table has no child rows, so a valid parent gets 0.
int PreviewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.rows() - 1; }

int PreviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.cols() - 1; }

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1, col = index.column() + 1;
    if (role == Qt::DisplayRole) return QString::fromStdString(grid_.text(row, col));
    if (role == Qt::BackgroundRole) return colourOf(grid_.colourAt(row, col), neutral_);
    return {};
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    if (section < 0 || section >= (horizontal ? columnCount() : rowCount())) return {};
    // Horizontal section 2 reads grid cell (0, 3), vertical section 2 cell (3, 0).
    const int row = horizontal ? 0 : section + 1, col = horizontal ? section + 1 : 0;
    if (role == Qt::DisplayRole) return QString::fromStdString(grid_.text(row, col));
    if (role == Qt::BackgroundRole) return colourOf(grid_.colourAt(row, col), fixed_);
    return {};
}

}  // namespace vg::tapline
