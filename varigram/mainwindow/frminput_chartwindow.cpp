// The chart window's opener: the Maximize button and F9 show the chart window on the current
// chart and hide the main window; when the chart window unloads, the main window comes back
// where the chart window was and runs the work the chart window left for it.
#include <QApplication>
#include <QCheckBox>
#include <QWidget>

#include "platform/components/component_registry.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/addons/addon_classes.h"
#include "varigram/externaldata/drill_down.h"
#include "varigram/mainwindow/chart_window_link.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/undo/undo_history.h"
#include "varigram/windowframe/main_window_placement.h"

namespace vg {

// F9 reaches the Maximize button through the window's keys.
void FrmInput::setChartWindow(ChartWindowLink* link) { chartWindow_ = link; }

void FrmInput::cmdmaxClick() {
    // With Draw Add-On Chart ticked the side graph shows the picture of the add-on that the chart
    // names, and that add-on shows it large: the built-in scatter plot in its window, an outside
    // add-on run as from the Add-On menu. An add-on that is not installed drew nothing, and the
    // chart window opens.
    const std::string pictureAddOn = workingChart().strDefaultPictureFromAddOn;
    const bool addOnShowsIt = LCase(pictureAddOn) == LCase(kScatterAddOnName) ||
                              (!pictureAddOn.empty() && IsClassRegistered(pictureAddOn + ".clsData"));
    if (addOnShowsIt && chkDrawDefaultAddOnChart_->isChecked()) {
        tools().options.RunAddOn(pictureAddOn, true);
        return;
    }
    openChartWindow();
}

void FrmInput::openChartWindow() {
    SetBusyPartly();
    coreState().datLastActivity = LocalNow();
    coreState().blnNeedsRedraw = -1;
    cmdmaxTag_.clear();
    if (chartWindow_ == nullptr) {
        SetNotBusy();
        return;
    }
    if (chartWindow_->Loaded()) return;
    SideGraphHold = true;
    ResumeNext steps;
    steps.step([&] {
        PlacedMainWindow placed(*this, "frminput");
        SaveWindowPlacement(placed);
    });
    steps.step([&] { chartWindow_->Show(); });
    hide();
    // A chart the start opened in the chart window gives its notices over it.
    showStartNotices();
}

void FrmInput::OnReShowEventFromfrmgraph() {
    QApplication::processEvents();
    show();
    ResumeNext steps;
    // The main window comes back where the chart window was.
    steps.step([&] {
        PlacedMainWindow placed(*this, "frminput");
        RestoreWindowPlacement(placed, kWindowMaximised, "frmgraph");
    });
    if (cmdmaxTag_.compare(QLatin1String("ddeopen"), Qt::CaseInsensitive) == 0) return;
    SideGraphHold = false;
    SetBusyAll();
    if (cmdmaxTag_.compare(QLatin1String("setup"), Qt::CaseInsensitive) == 0) {
        steps.step([&] { Setup(true); });
        QApplication::processEvents();
    } else {
        SideGraphHold = true;
        repaint();
        if (gridPlace_ != nullptr) gridPlace_->setFocus();
        SideGraphHold = false;
    }
    // The point handed back: a drill-down makes its chart and opens the chart window on it; else
    // the point is selected in the data grid.
    const Integer point = coreState().blnNeedsRedraw;
    if (point >= 0 && point <= workingChart().GVMax) {
        if (cmdmaxTag_.compare(QLatin1String("drilldown"), Qt::CaseInsensitive) == 0) {
            SideGraphHold = true;
            steps.step([&] { DrillDown(point); });
            steps.step([&] {
                if (undoHistory().intUndoChartSlot != coreState().intCurrentChartSlot) OpenUndoRedoFiles(0);
            });
            SideGraphHold = false;
            steps.step([&] { Setup(false); });
            QApplication::processEvents();
            openChartWindow();
            return;
        }
        const bool subgroups = workingChart().CType == -3;
        steps.step([&] { SelectGridCell(subgroups ? 1 : point + 1, subgroups ? point + 1 : 1); });
    }
    SetNotBusy();
    coreState().datLastActivity = LocalNow();
}

}  // namespace vg
