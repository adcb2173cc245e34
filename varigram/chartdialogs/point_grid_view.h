// The point grids of the labels and symbols dialogs: a table view over the chart's places with a
// fixed row for each, numbered in a fixed row header, whose columns are as wide as their sample
// texts, and which shows eleven rows at a time, scrolling when there are more.
#pragma once

#include <QStringList>

class QTableView;

namespace vg {

// The rows a point grid shows at a time under its header.
inline constexpr int kPointGridShownRows = 11;

// Sets the grid up once its model is set: blocks of cells selected, nothing edited by the view,
// the highlight kept while another control has the focus, the row header as wide as
// rowNumberSample, one column for each sample, and the grid's size fixed to show them.
void SetUpPointGrid(QTableView* grid, const QString& rowNumberSample, const QStringList& columnSamples);

// The height of a grid's rows: the font's height and a margin.
int PointGridRowHeight(const QTableView* grid);

}  // namespace vg
