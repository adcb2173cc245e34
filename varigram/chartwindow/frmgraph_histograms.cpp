// The histogram display mode: the menu "&Histograms", whose items switch the window from the
// control chart to the distribution of the chart, their captions as the menu opens, the
// histogram drawn in place of the control chart, and the way back to the control chart. The
// mode belongs to the window: it is not stored with the chart, and a switch of tabs keeps it.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "platform/graphics/image_target.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/histogram/draw_histogram.h"

namespace vg {

namespace {

// The items of the values the chart plots, then (after mnuBCDash) those of the individual data.
constexpr HistogramMenuItem kOfPlottedValues[] = {HistogramMenuItem::FrequencyDiagram, HistogramMenuItem::Histogram,
                                                  HistogramMenuItem::HistogramNormal};
constexpr HistogramMenuItem kOfData[] = {HistogramMenuItem::FrequencyDiagramOfData, HistogramMenuItem::HistogramOfData,
                                         HistogramMenuItem::HistogramOfDataNormal};

}  // namespace

void FrmGraph::buildHistogramsMenu() {
    QMenu* histograms = addMenu("mnuBarCharts", QStringLiteral("&Histograms"));
    const auto add = [this, histograms](HistogramMenuItem which) {
        QAction* action = addItem(histograms, HistogramMenuItemName(which),
                                  QString::fromLatin1(HistogramMenuItemDesignCaption(which)), true);
        connect(action, &QAction::triggered, this,
                [this, which] { runMenuCommand([this, which] { histogramMenuItemClick(which); }); });
    };
    for (HistogramMenuItem which : kOfPlottedValues) add(which);
    histograms->addSeparator()->setObjectName(QStringLiteral("mnuBCDash"));
    for (HistogramMenuItem which : kOfData) add(which);
    connect(histograms, &QMenu::aboutToShow, this, [this] { mnuBarChartsOpened(); });
}

void FrmGraph::mnuBarChartsOpened() {
    const HistogramMenuState state = HistogramMenuOnOpen(workingChart());
    applyItemState(HistogramMenuItemName(HistogramMenuItem::FrequencyDiagram), state.frequencyDiagram);
    applyItemState(HistogramMenuItemName(HistogramMenuItem::Histogram), state.histogram);
    applyItemState(HistogramMenuItemName(HistogramMenuItem::HistogramNormal), state.histogramNormal);
}

// The choice is the window's alone: no undo step, and the chart is not changed.
void FrmGraph::histogramMenuItemClick(HistogramMenuItem item) {
    ChooseHistogramMenuItem(histogramMode_, item);
    dograph();
}

bool FrmGraph::ShowControlChartAgain() {
    if (!histogramMode_.blnHistogramShown) return false;
    histogramMode_.ShowControlChart();
    dograph();
    return true;
}

void FrmGraph::DrawHistogramCell(ImageTarget& target, bool severalCells) {
    cmdDrillDownInfo_->hide();
    DrawHistogram(target, HistogramRequestFor(histogramMode_, severalCells));
    ++drawingsMade_;
}

}  // namespace vg
