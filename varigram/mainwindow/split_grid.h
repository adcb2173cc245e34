// The split grid fgSplit: one narrow cell beside each point of the data grid (a row of cells above
// the sub-group columns of a sub-group chart) that shows where each split segment starts. It is a
// view over the working chart and takes no input: the focus goes on to the data grid.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "varigram/model/working_chart_watch.h"

namespace vg {

class SplitGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

    // The chart's size or layout changed: every cell anew. The model follows by itself the moment
    // the working chart takes another shape.
    void rebuild();
    // The split table changed: the shown cells are asked again.
    void refreshCells();
    bool across() const { return across_; }

private:
    void followChart();

    bool across_ = false;  // one row of cells across (a sub-group chart)
    int points_ = 0;
    WorkingChartWatch watch_{[this] { followChart(); }};
};

class SplitGridView : public QTableView {
    Q_OBJECT
public:
    explicit SplitGridView(QWidget* parent);
    SplitGridModel* cells() const { return model_; }
    // Follows the data grid: the same row heights or column widths, and its scroll position.
    void follow(QTableView* dataGrid);

private:
    SplitGridModel* model_;
};

}  // namespace vg
