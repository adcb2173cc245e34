// Setup: the window brought into line with the chart in the working chart: the items that
// depend on the chart, the grid, the tabs and layout, the status bar and caption, the timers.
#include <QAction>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/addon_menu.h"
#include "varigram/mainwindow/chart_window_link.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_lock.h"
#include "varigram/mainwindow/frminput_sidegraph.h"
#include "varigram/mainwindow/frminput_splits.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/grid_host.h"
#include "varigram/mainwindow/logic/side_graph.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

void FrmInput::measureGrid() {
    const QFontMetricsF metrics(font());
    metrics_.rowHeight = Single(metrics.height() * kScreenTwipsPerPixel) + metrics_.gapY;
    metrics_.colWidth =
        Single(metrics.horizontalAdvance(QStringLiteral("XXXXXXXXXXXXX")) * kScreenTwipsPerPixel) + metrics_.gapX;
    // The label column is as wide as the grid made it for the chart's labels.
    metrics_.labelColWidth = Single(DataGridLabelColumnWidth(dataEntry_)) * kScreenTwipsPerPixel;
    qreal split = 0;
    for (const char* word : {"Split", "Manual", "RunSp", "NoLim", "Extra"})
        split = std::max(split, metrics.horizontalAdvance(QLatin1String(word)));
    metrics_.splitColWidth = NearestWhole(split * kScreenTwipsPerPixel) + metrics_.gapX;
    metrics_.splitRow0Height = metrics_.rowHeight;
    // The grid's own row and column sizes and its frame as this style draws it, so that a grid
    // shows whole rows and columns only.
    if (const QTableView* grid = dataEntry_ != nullptr ? dataEntry_->grid() : nullptr) {
        metrics_.rowHeight = Single(grid->verticalHeader()->defaultSectionSize()) * kScreenTwipsPerPixel;
        metrics_.colWidth = Single(grid->horizontalHeader()->defaultSectionSize()) * kScreenTwipsPerPixel;
        metrics_.borderX = Single(2 * grid->frameWidth()) * kScreenTwipsPerPixel;
        metrics_.borderY = metrics_.borderX;
    }
}

void FrmInput::applyChartItems(const ChartWindowItems& items) {
    mnuScaling_->setText(QString::fromStdString(items.scalingCaption));
    mnuScalingRange_->setText(QString::fromStdString(items.scalingRangeCaption));
    mnuScalingRange_->setVisible(items.scalingRangeShown);
    mnuPareto_->setVisible(items.paretoMenuShown);
    mnuParetoSeparator_->setVisible(items.paretoMenuShown);
    mnuimport_->setVisible(false);
    cmdpareto_->setVisible(items.paretoButtonShown);
    mnuParetoCategory_->setVisible(items.paretoCategoryShown);
    userLabelsSwitch_ = items.userLabelsSwitch;
    chkUserLabels_->setVisible(items.userLabelsShown);
    chkUserLabels_->setEnabled(items.userLabelsEnabled);
    chkUserLabels_->setChecked(userLabelsSwitch_);
    mnuTrend_->setVisible(items.trendShown);
    if (!workingChart().blnDataLocked) EnableDataEntry(dataEntry_, items.dataEntryEnabled);
}

void FrmInput::Setup(bool keepGridPosition) {
    ResumeNext steps;
    // 1: the grids wait and the side graph is not drawn half-built.
    SideGraphHold = true;
    WindowBusy = true;
    gridPlace_->setUpdatesEnabled(false);
    // 2 to 7: the items that depend on the chart. A Pareto chart keeps its categories whether
    // or not the Pareto add-on is here.
    steps.step([&] {
        const std::string allowTrend = GetSetting(kMainApplication, "StartUp", "AllowTrend", "0");
        applyChartItems(ChartWindowItemsFor(workingChart(), paretoAddOnPresent_, allowTrend, userLabelsSwitch_,
                                            ReadCyclicAddOnInfo(workingChart()) != 0));
    });
    // 6 and 7: the lock button shows the chart's lock; the trend button follows its menu item.
    steps.step([&] { lock_->showChartLock(); });
    steps.step([&] { splitButtons_->setUpForChart(); });
    // 9 to 12: the grid, its selection and the edit box.
    steps.step([&] { SetUpDataGrid(dataEntry_, keepGridPosition); });
    steps.step([&] { measureGrid(); });
    // 13: the side graph starts at the first point.
    ResetSideGraphView(workingChart());
    // 14: tabs and layout, unless the window is minimised.
    steps.step([&] { sortcharts(); });
    if (!isMinimized()) {
        steps.step([&] { fitTabsPanel(); });
        steps.step([&] { ArrangePanels(); });
        steps.step([&] { ArrangeSideGraph(); });
    }
    // 15: status bar and caption; the toolbar's faces and the label editor follow the chart.
    steps.step([&] { ShowChartInfo(false); });
    steps.step([&] { tools_->chartSetUp(); });
    // 17 and 18: everything shown again.
    WindowBusy = false;
    gridPlace_->setUpdatesEnabled(true);
    SideGraphHold = false;
    sideGraph_->repaint();
    GridSelectionChanged();
    // 19 and 20: the timers, the Add-On menu, and the grid takes the focus.
    steps.step([&] { runTimers(); });
    steps.step([&] { BuildAddOnMenu(); });
    gridPlace_->setFocus();
}

void FrmInput::BuildAddOnMenu() { RebuildAddOnMenu(*mnuAddOn_, InstalledAddOnMenuItems()); }

void FrmInput::runTimers() {
    // Autosave looks every 30 seconds whether its interval has passed and the user has paused.
    if (state_.options.AutoSaveMinutes != 0) {
        if (!timAutoSave_->isActive()) timAutoSave_->start(30000);
    } else {
        timAutoSave_->stop();
    }
    if (state_.options.UpdateOften && workingChart().ExDataFileType != 0) {
        if (!timAdd_->isActive()) timAdd_->start(30000);
    } else {
        timAdd_->stop();
    }
}

void FrmInput::Redraw() {
    RefreshDataGrid(dataEntry_);
    splitButtons_->refreshSplitGrid();
    sideGraph_->draw(-1, false);
    if (chartWindow_ != nullptr && chartWindow_->Loaded()) chartWindow_->Redraw();
}

void FrmInput::ShowSideGraph(bool shown) { pangraph_->setVisible(shown); }

bool FrmInput::SetMainWindowBusy(bool busy) { return std::exchange(SideGraphHold, busy); }

Long FrmInput::GridRows() const { return DataGridRows(dataEntry_); }
Long FrmInput::GridCols() const { return DataGridCols(dataEntry_); }

std::pair<Long, Long> FrmInput::SelectedGridLines() const {
    if (dataEntry_ == nullptr) return {0, 0};
    const GridSelection s = dataEntry_->selection();
    if (workingChart().CType == chart_type::kSubgroup) return {s.col, s.colSel};
    return {s.row, s.rowSel};
}

void FrmInput::SelectGridCell(std::optional<Long> row, std::optional<Long> col) {
    SelectDataGridCell(dataEntry_, row, col);
}

}  // namespace vg
