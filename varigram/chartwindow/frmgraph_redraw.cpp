// dograph, the window's one redraw: the symbols that the symbols add-on sets on the chart, the
// screen set-up for the chart, then the chart (or, in the several-charts view, the grid of open
// charts) drawn into an off-screen image of the picture's size and shown at once. A redraw asked
// for while a drawing, a layout or a command's dialog runs does nothing.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/graphics/image_target.h"
#include "runtime/errors.h"
#include "varigram/addons/call/symbols_from_addon.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/partitions.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/stats/chart_types.h"

namespace vg {

void FrmGraph::dograph() {
    if (pictureBusy_ || unloaded_ || settingSymbols_) return;
    setSymbolsFromAddOn();
    ResumeNext steps;
    {
        // 1: busy, the picture marked, no points placed, and no frame or box left standing over
        // the picture that is drawn anew.
        SetBusyAll();
        PictureBusy busy(*this);
        picbiggraph_->setCursor(Qt::WaitCursor);
        chartGeometry().blnGeometryReady = false;
        TurnOffOtherHighlighting(false);
        if (MultiChartsShow().blnInUse()) {
            // 2 to 11: the grid of open charts.
            steps.step([&] { drawSeveralCharts(); });
        } else {
            // 2: the single view on a grid of one cell.
            DrawingState& state = drawingState();
            state.intMultiRows = state.intMultiCols = 1;
            steps.step([&] { SetUpScreenPerChart(); });
            // 4: the mean or median option as the chart has it.
            chooseMeanMedianOption();
            // 5: the partition shown.
            const Integer partition = PartitionShown(selectedPartition(), workingChart().NumPartitions);
            PartitionRange range{};
            steps.step([&] { range = GetPartitionStartEnd(partition, -1, -1); });
            // 7: the window takes the main window's caption; the picture starts on the background.
            steps.step([&] { setWindowTitle(host_.Caption()); });
            state.intMultiRow = 1;
            state.intMultiCol = 0;
            // 8 and 9: one chart, with the superimposed charts prepared for the points shown.
            if (SuperimposeCharts().blnInUse()) prepareSuperimposedCharts(range.startPoint, range.endPoint);
            steps.step([&] {
                const QSize size = picbiggraph_->size();
                if (size.width() < 2 || size.height() < 2) return;
                ImageTarget target(size.width(), size.height());
                target.SetScaleMode(kScalePixels);
                DrawChartCell(target, false, std::nullopt, range.startPoint, range.endPoint, Integer(partition + 1));
                picbiggraph_->setPicture(target.image());
            });
        }
        // 12: the picture shown, the window idle.
        picbiggraph_->unsetCursor();
    }
    SetBusyPartly();
    // 13: the open request of a second start waits in the hand-over's queue, not here.
    if (!pictabs_->isVisible() && mblnActivated) pictabs_->show();
    tabStrip_->setFocus();
}

// The chart shown takes the symbols add-on's symbols as its own before it is drawn, so that every
// window shows them. When they change, the command's redraw of the windows comes back to dograph
// while the flag is up, and the drawing that follows serves it.
void FrmGraph::setSymbolsFromAddOn() {
    if (MultiChartsShow().blnInUse() || histogramMode_.blnHistogramShown) return;
    settingSymbols_ = true;
    ResumeNext().step([] { SetSymbolsFromAddOn(); });
    settingSymbols_ = false;
}

void FrmGraph::chooseMeanMedianOption() {
    const WorkingChart& chart = workingChart();
    const Integer type = chart.CType;
    if (type == chart_type::kRun || type == chart_type::kSingleMeasurements || type == chart_type::kSubgroup) {
        (chart.MedFlag == 0 ? optMean_ : optMedian_)->setChecked(true);
    }
}

void FrmGraph::DrawChartCell(ImageTarget& target, bool severalCells, const ChartMargins& margins, Integer firstPoint,
                             Integer lastPoint, Integer partitionNumber) {
    if (histogramMode_.blnHistogramShown) {
        DrawHistogramCell(target, severalCells);
        return;
    }
    DrawChartRequest request;
    request.partitionNumber = partitionNumber;
    request.areaPart = severalCells ? kAreaGridCell : kAreaWhole;
    request.bothChartParts = mblnShowChartsTogether;
    request.drawGraphTexts = true;
    request.margins = margins;
    Integer first = firstPoint, last = lastPoint;
    DrawChart(target, first, last, request);
    ++drawingsMade_;
    cmdDrillDownInfo_->move(fragraph_->x() + fragraph_->width() - cmdDrillDownInfo_->width() - 8,
                            cmdDrillDownInfo_->y());
    cmdDrillDownInfo_->setVisible(mblnSlicingUsed);
}

}  // namespace vg
