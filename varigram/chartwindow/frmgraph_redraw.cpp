// dograph, the window's one redraw: the screen set-up for the chart, then the chart drawn into an
// off-screen image of the picture's size and shown at once. A redraw asked for while a drawing,
// a layout or a command's dialog runs does nothing.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/graphics/image_target.h"
#include "runtime/errors.h"
#include "varigram/app/mainwindow/chart_tab_strip.h"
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
#include "varigram/stats/chart_types.h"

namespace vg {

void FrmGraph::dograph() {
    if (pictureBusy_ || unloaded_) return;
    ResumeNext steps;
    {
        // 1: busy, the picture marked, no points placed, and no frame or box left standing over
        // the picture that is drawn anew.
        SetBusyAll();
        PictureBusy busy(*this);
        picbiggraph_->setCursor(Qt::WaitCursor);
        chartGeometry().blnGeometryReady = false;
        TurnOffOtherHighlighting(false);
        // 2: the single view on a grid of one cell. The several-charts view, with its grid of
        // open charts, its temporary slot and its common title, comes with the views' part.
        DrawingState& state = drawingState();
        state.intMultiRows = state.intMultiCols = 1;
        steps.step([&] { SetUpScreenPerChart(); });
        // 4: the mean or median option as the chart has it.
        WorkingChart& chart = workingChart();
        const Integer type = chart.CType;
        if (type == chart_type::kRun || type == chart_type::kSingleMeasurements || type == chart_type::kSubgroup) {
            (chart.MedFlag == 0 ? optMean_ : optMedian_)->setChecked(true);
        }
        // 5: the partition shown.
        const Integer partition = PartitionShown(selectedPartition(), chart.NumPartitions);
        PartitionRange range;
        steps.step([&] { range = GetPartitionStartEnd(partition, -1, -1); });
        // 7: the window takes the main window's caption; the picture starts on the background.
        steps.step([&] { setWindowTitle(host_.Caption()); });
        state.intMultiRow = 1;
        state.intMultiCol = 0;
        // 8 and 9: one chart. The superimposed charts are prepared by the views' part.
        steps.step([&] { DrawChartCell(false, range.startPoint, range.endPoint, Integer(partition + 1)); });
        // 12: the picture shown, the window idle.
        picbiggraph_->unsetCursor();
    }
    SetBusyPartly();
    // 13: the open request of a second start waits in the hand-over's queue, not here.
    if (!pictabs_->isVisible() && mblnActivated) pictabs_->show();
    tabStrip_->setFocus();
}

void FrmGraph::DrawChartCell(bool severalCells, Integer firstPoint, Integer lastPoint, Integer partitionNumber) {
    const QSize size = picbiggraph_->size();
    if (size.width() < 2 || size.height() < 2) return;
    if (histogramMode_.blnHistogramShown) {
        DrawHistogramCell(severalCells);
        return;
    }
    ImageTarget target(size.width(), size.height());
    target.SetScaleMode(kScalePixels);
    DrawChartRequest request;
    request.partitionNumber = partitionNumber;
    request.areaPart = severalCells ? kAreaGridCell : kAreaWhole;
    request.bothChartParts = mblnShowChartsTogether;
    request.drawGraphTexts = true;
    Integer first = firstPoint, last = lastPoint;
    DrawChart(target, first, last, request);
    ++drawingsMade_;
    picbiggraph_->setPicture(target.image());
    cmdDrillDownInfo_->move(fragraph_->x() + fragraph_->width() - cmdDrillDownInfo_->width() - 8,
                            cmdDrillDownInfo_->y());
    cmdDrillDownInfo_->setVisible(mblnSlicingUsed);
}

}  // namespace vg
