// The data-entry grid's model: a view over the working chart, so that a chart of any size opens at
// once. Headings are the header sections; every cell's text is asked of the chart when shown. The
// grid's rows and columns follow the chart the moment it takes another shape (another chart
// loaded or read, a new number of data or chart type), through the model's reset, so that no
// repaint ever reads past the chart.
#pragma once

#include <QAbstractTableModel>
#include <QPixmap>

#include "varigram/dataentry/grid_map.h"
#include "varigram/model/working_chart_watch.h"

namespace vg {

class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The chart's layout or size may have changed: the grid is built anew.
    void rebuild();
    // The grid's shape for the working chart as it is now (an empty grid for a chart whose shape
    // cannot be worked out).
    static GridMap mapOfWorkingChart();
    // Values, flags, labels or comments changed: the shown cells are asked again.
    void refreshCells();
    // One grid row changed (p and u charts: both of its cells).
    void refreshRow(Long gridRow);

    const GridMap& map() const { return map_; }
    // The grid's cell (row and column from 1) of a model index, and back.
    static Long gridRow(const QModelIndex& index) { return Long(index.row()) + 1; }
    static Long gridCol(const QModelIndex& index) { return Long(index.column()) + 1; }
    QModelIndex indexOfCell(Long row, Long col) const { return index(int(row - 1), int(col - 1)); }
    // The width of the comment mark that commented cells show at their right.
    int commentMarkWidth() const { return commentMark_.width(); }
    // The cell whose comment is being written shows the mark while it is written, even while its
    // comment is still empty; row 0 for none.
    void markCommentCell(Long row, Long col);

private:
    // The working chart took another shape: the grid follows when its own shape differs.
    void followChart();

    GridMap map_;
    QPixmap commentMark_;
    Long markedRow_ = 0, markedCol_ = 0;
    WorkingChartWatch watch_{[this] { followChart(); }};
};

}  // namespace vg
