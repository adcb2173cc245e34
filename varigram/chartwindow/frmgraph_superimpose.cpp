// The superimposed view in the chart window: its tool box, the View menu's switch, the legend's
// commands that hide a chart or open it alone, a chart's tab dropped onto the chart, and the data
// prepared before each drawing of the view.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "runtime/errors.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/frmgraph_overlays.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/frm_tool_box_superimpose.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/multiview/logic/superimposed_data.h"
#include "varigram/multiview/tool_box_hosting.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg {

void FrmGraph::buildSuperimposedView() {
    toolBoxHosting_->makeSuperimposeToolBox = [] { return new frmToolBoxSuperimpose(); };
    chkSuperimpose_->setEnabled(true);
    if (QAction* item = findChild<QAction*>(QStringLiteral("mnuViewSuperimoseCharts"))) {
        item->setEnabled(true);
        // The check box's own handler switches the view and redraws.
        connect(item, &QAction::triggered, this,
                [this] { runMenuCommand([this] { chkSuperimpose_->setChecked(!chkSuperimpose_->isChecked()); }); });
    }
    const auto legendCommand = [this](const char* name, void (FrmGraph::*command)(Integer)) {
        QAction* action = overlays_->mnuRightClick->findChild<QAction*>(QLatin1String(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, command] {
            runMenuCommand([this, command] {
                const std::optional<ContextMenuPlace> place = ParseContextMenuTag(overlays_->plan.tag);
                if (!place || place->region != kRegionLegend) return;
                const Integer entry = FindSuperimposedChartAt(place->x, place->y);
                if (entry >= 0) (this->*command)(entry);
            });
        });
    };
    legendCommand("mnuRemove", &FrmGraph::mnuRemoveLegendEntry);
    legendCommand("mnuViewChart", &FrmGraph::mnuViewChartOfLegendEntry);
    onChartTabDropped = [](Integer slot) { SuperimposeCharts().AddChart(slot); };
}

void FrmGraph::mnuRemoveLegendEntry(Integer entry) {
    clsSuperimposeCharts& view = SuperimposeCharts();
    const Integer slot = view.intWaiChartsToCompare(entry);
    if (slot >= 0) view.setintWaiChartsToCompare(entry, Integer(-(slot + 1)));
    dograph();
    SetBusyPartly();
    StampLastActivity();
}

void FrmGraph::mnuViewChartOfLegendEntry(Integer entry) {
    const Integer slot = SuperimposeCharts().intWaiChartsToCompare(entry);
    {
        // The view goes off without a redraw of its own: the chart's tab redraws.
        PictureBusy busy(*this);
        chkSuperimpose_->setChecked(false);
        HideToolBox(false);
    }
    const std::vector<Integer>& order = chartOfTab();
    for (std::size_t t = 0; t < order.size(); ++t) {
        if (order[t] != slot) continue;
        tabrail::RailTab tab = tabStrip_->Tabs().Item(Integer(t + 1));
        if (tab.Selected())
            tabStripClick();
        else
            tab.setSelected(true);
        return;
    }
    dograph();
}

void FrmGraph::prepareSuperimposedCharts(Integer firstPoint, Integer lastPoint) {
    const Integer part = workingChart().GType;
    const Integer from = mblnShowChartsTogether ? Integer(0) : part;
    const Integer to = mblnShowChartsTogether ? Integer(1) : part;
    ResumeNext step;
    step.step([&] { DrawSuperimposedCharts(firstPoint, lastPoint, from, to); });
}

}  // namespace vg
