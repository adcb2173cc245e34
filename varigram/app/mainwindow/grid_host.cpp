// The data-entry grid is built beside this window; until it is part of the program a framed
// stand-in named after it holds its place, so that the layout can be seen and tested.
#include "varigram/app/mainwindow/grid_host.h"

#include <QFrame>

#include "runtime/conversions.h"
#include "varigram/model/working_chart.h"

namespace vg {

QWidget* MakeDataGrid(QWidget* gridPanel, QWidget*, DataEntryPanel*& panel) {
    panel = nullptr;
    auto* standIn = new QFrame(gridPanel);
    standIn->setObjectName(QStringLiteral("fgInput"));
    standIn->setFrameShape(QFrame::StyledPanel);
    standIn->setFocusPolicy(Qt::StrongFocus);
    return standIn;
}

void SetUpDataGrid(DataEntryPanel*, bool) {}
void RefreshDataGrid(DataEntryPanel*) {}

// The sizes the grid has for the chart: a row per point or per value of a sub-group.
Long DataGridRows(DataEntryPanel*) {
    const WorkingChart& chart = workingChart();
    if (chart.CType == -3) return Long(CInt((double(chart.TNVal) + 1) / (double(chart.NSam) + 1))) + 1;
    return Long{chart.TNVal} + 2;
}

Long DataGridCols(DataEntryPanel*) {
    const WorkingChart& chart = workingChart();
    if (chart.CType == -3) return Long{chart.NSam} + 2;
    return chart.CType == -4 || chart.CType == -5 ? 3 : 2;
}

int DataGridColumnsWidth(DataEntryPanel*) { return 0; }
void SelectDataGridCell(DataEntryPanel*, std::optional<Long>, std::optional<Long>) {}
void EnableDataEntry(DataEntryPanel*, bool) {}

}  // namespace vg
