// The chart window's own handling of its tab strip: both windows keep the same display of the
// names, the bar that follows a drag of the list's line slider, and a chart's tab dragged up
// onto the chart, which joins the superimposed charts.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <algorithm>
#include <optional>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "runtime/twips.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/model/busy_state.h"
#include "varigram/ports/wait.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg {

namespace {

constexpr Single kTpp = kScreenTwipsPerPixel;

// Whether the chart of the slot is shown already: the current chart, or one of the view's.
bool alreadySuperimposed(const SuperimposeChartsView& view, Integer slot) {
    for (Integer k = 0; k <= view.intNumCharts; ++k)
        if (view.intWaiChartsToCompare.contains(k) && view.intWaiChartsToCompare[k] == slot) return true;
    return false;
}

}  // namespace

void FrmGraph::connectTabStripDrags() {
    lblDragging_ = new QLabel(pictabs_->parentWidget());
    lblDragging_->setObjectName(QStringLiteral("lblDragging"));
    lblDragging_->setAutoFillBackground(true);
    lblDragging_->setBackgroundRole(QPalette::Dark);
    lblDragging_->hide();
    connect(tabStrip_, &TabStripRenameOpt::DisplayTypeChanges, this, [this] {
        TabStripRenameOpt& main = host_.MainTabStrip();
        main.setDisplayType(tabStrip_->DisplayType());
        main.setNumberOfLinesForList(tabStrip_->NumberOfLinesForList());
        main.UpdateTabs();
    });
    connect(tabStrip_, &TabStripRenameOpt::StartDraggingVerticalSlider, this, [this](Single top, Single height) {
        const Single middle = Single(std::floor(double(height) / 2 + 0.5));
        lblDragging_->setGeometry(0, pictabs_->y() + qRound((top + middle) / kTpp), pictabs_->width(), 4);
        tabStrip_->VerticalSliderDragStarted(lblDragging_);
    });
    connect(tabStrip_, &TabStripRenameOpt::MouseMove, this,
            [this](Integer& button, Integer&, Single& x, Single& y) { tabStripMouseMove(button, x, y); });
}

void FrmGraph::tabStripMouseMove(Integer button, Single x, Single y) {
    const SuperimposeChartsView& view = superimposeCharts();
    if (!view.blnInUse || button != 1 || tabStrip_->tag == QLatin1String("dragging")) return;
    // The tab: in tabs once the pointer has left the strip upwards, in the list once it leaves
    // the pressed line upwards.
    Integer dragged = -1;
    if (tabStrip_->DisplayType() != tabrail::dt_List) {
        if (y >= 0) return;
        const std::optional<tabrail::RailTab> selected = tabStrip_->SelectedItem();
        if (!selected) return;
        dragged = selected->Index();
    } else {
        dragged = tabStrip_->NodeIndexForMouseDown();
        if (dragged < 0 || !tabStrip_->ShouldDraggingStartForNode(x, y)) return;
    }
    const std::vector<Integer>& order = chartOfTab();
    if (dragged < 1 || dragged > Integer(order.size())) return;
    if (alreadySuperimposed(view, order[std::size_t(dragged - 1)])) return;

    tabStrip_->tag = QStringLiteral("dragging");
    // The press selected the tab: that is taken back, the chart window keeps its chart.
    tabStrip_->RestoreBeforeClickTab();
    const QPoint start = QCursor::pos();
    QApplication::setOverrideCursor(QCursor(windowIcon().pixmap(32, 32)));
    // The pointer carries the tab up onto the bottom of the chart.
    const QPoint bottom = picbiggraph_->mapToGlobal(QPoint(0, std::max(picbiggraph_->height() - 1, 0)));
    const int inside = std::clamp(picbiggraph_->mapFromGlobal(start).x(), 1, std::max(picbiggraph_->width() - 1, 1));
    const int across = picbiggraph_->mapToGlobal(QPoint(inside, 0)).x();
    const int stripTop = tabStrip_->mapToGlobal(QPoint(0, 0)).y();
    for (int i = 0; i <= 10; ++i) {
        QCursor::setPos(across, stripTop - (stripTop - bottom.y()) * i / 10);
        Wait(0.015f);
    }
    QCursor::setPos(across, bottom.y());
    QApplication::restoreOverrideCursor();
    picbiggraphTabDrop(dragged);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (tabStrip_->DisplayType() == tabrail::dt_List) tabStrip_->RestoreBeforeClickTab();
    QCursor::setPos(start);
    tabStrip_->tag.clear();
}

void FrmGraph::picbiggraphTabDrop(Integer tabPosition) {
    const std::vector<Integer>& order = chartOfTab();
    if (tabPosition < 1 || tabPosition > Integer(order.size())) return;
    if (onChartTabDropped) onChartTabDropped(order[std::size_t(tabPosition - 1)]);
    dograph();
    SetBusyPartly();
    StampLastActivity();
}

}  // namespace vg
