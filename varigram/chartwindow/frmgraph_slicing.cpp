// The chart window's slicing of a linked chart's data, the point it hands to the main window
// for a drill-down or for the data grid, and the hot spots of a sliced chart.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/frmgraph_overlays.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/chartwindow/logic/slicing_command.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The point at the place of the press, or -1.
Integer pressedPoint(const ContextMenuPlace& place) {
    // The region stored at the press is turned into a chart part for the search. Both callers take
    // a negative result as no point there and stop.
    return FindPointInEitherPart(place.x, place.y, ChartPartOfRegion(place.region)).point;
}

// The label starts hidden and without a geometry; cmdDrillDownInfoClick places it on each showing.
// The parent widget owns it.
QLabel* hotSpot(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: #ffffe1; border: 1px solid #808080;"));
    label->hide();
    return label;
}

}  // namespace

// Needs overlays_ and its context menu in place, with an action under each name used here, because
// the result of findChild is used directly.
void FrmGraph::connectSlicingCommands() {
    ChartOverlays& o = *overlays_;
    const auto on = [this, &o](const char* name, std::function<void()> command) {
        QAction* action = o.mnuRightClick->findChild<QAction*>(QLatin1String(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, command] { runMenuCommand(command); });
    };
    on("mnuSlicingGeneral", [this] { mnuSlicingGeneralClick(); });
    // Capturing o by reference is sound after this function returns, since it refers to the object
    // owned by overlays_ and not to a local.
    on("mnuSlicingDetails", [this, &o] {
        QAction* details = o.mnuRightClick->findChild<QAction*>(QStringLiteral("mnuSlicingDetails"));
        // The caption and the call are stored before the general command runs, because
        // mnuSlicingGeneralClick reads strSlicingCall from the overlays to decide what to do.
        o.strSlicingCaption = details->text().toStdString();
        o.strSlicingCall = "ShowDetails";
        mnuSlicingGeneralClick();
    });
    on("mnuDrillDown", [this] { handPointToMainWindow(true); });
    on("mnuHighlightPlaceInDataEntry", [this] { handPointToMainWindow(false); });
    connect(cmdDrillDownInfo_, &QPushButton::clicked, this, [this] { cmdDrillDownInfoClick(); });

    // The order is fixed: cmdDrillDownInfoClick addresses these labels by index, from 0 for the
    // main title to 4 for the vertical axis text.
    slicingHotSpots_ = {
        hotSpot(picbiggraph_, "lblSlicingTitle",
                "Click on the main title to drill down for the entire chart, and show 'slicing' information"),
        hotSpot(picbiggraph_, "lblSlicingHorizTitle",
                "Click on the horizontal axis title to change the date frequency, or select Pareto categories to "
                "show a Pareto Chart"),
        hotSpot(picbiggraph_, "lblSlicingVerticalBlank", ""),
        hotSpot(picbiggraph_, "shpSlicingVertArrow", "\u2190"),
        hotSpot(picbiggraph_, "lblSlicingVertText",
                " Click on the vertical axis title to change the way the numeric values are calculated "),
    };
}

// Runs the call stored in strSlicingCall for the place stored in the menu's tag. With no call, or
// a tag that doesn't parse, nothing happens.
void FrmGraph::mnuSlicingGeneralClick() {
    ChartOverlays& o = *overlays_;
    const std::optional<ContextMenuPlace> place = ParseContextMenuTag(o.plan.tag);
    const std::string call = o.strSlicingCall;
    if (call.empty() || !place) return;
    std::string label;
    // Only this call needs a point under the press; other calls go on with an empty label.
    if (call == "PointDrillDown") {
        const Integer point = pressedPoint(*place);
        if (point < 0) return;
        const WorkingChart& c = workingChart();
        // A point without an entry in HAxL still runs the command, with an empty label.
        label = c.HAxL.contains(point) ? c.HAxL[point] : std::string();
    }
    SlicingWindow window;
    window.holdInput = [this](bool held) {
        picbiggraph_->setVisible(!held);
        cmdOK_->setEnabled(!held);
        tabStrip_->setEnabled(!held);
    };
    window.processEvents = [] { QApplication::processEvents(); };
    // Override cursors form a stack in Qt, so each call with true needs one with false, or the
    // wait cursor stays.
    window.hourglass = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    window.refresh = [this] {
        host_.Setup(false);
        raise();
        activateWindow();
        QApplication::processEvents();
        CopyTabsTofrmGraph();
        FormResize(true);
        // Qt gives no focus to a disabled widget, so this takes effect only when holdInput has
        // released the tab strip.
        tabStrip_->setFocus();
    };
    RunSlicingCommand(call, label, window);
}

void FrmGraph::handPointToMainWindow(bool drillDown) {
    const std::optional<ContextMenuPlace> place = ParseContextMenuTag(overlays_->plan.tag);
    if (!place) return;
    if (drillDown) host_.LeaveWorkForReturn("drilldown");
    if (!IsPointRegion(place->region)) return;
    const Integer point = pressedPoint(*place);
    if (point < 0) return;
    // Despite its name the member receives the point's number, where 0 is a valid point. It is set
    // before cmdOKClick so that it is in place when that runs.
    coreState().blnNeedsRedraw = point;
    cmdOKClick();
}

void FrmGraph::cmdDrillDownInfoClick() {
    const ChartGeometry& g = chartGeometry();
    // The positions below come from the last drawing, so without one there is nothing to place.
    if (!g.blnGeometryReady) return;
    const Single plotTop = g.sngPartTop.at(0), plotBottom = g.sngChartBottom;
    const Single unit = g.sngHalfCharWidth, unitHeight = static_cast<Single>(g.intHalfCharHeight);
    // Sizes are cut to whole pixels and kept at 1 or more. Raising each label in turn puts the
    // later ones on top where they overlap.
    const auto place = [](QWidget* w, Single left, Single top, Single width, Single height) {
        w->setGeometry(int(left), int(top), std::max(1, int(width)), std::max(1, int(height)));
        w->show();
        w->raise();
    };
    QWidget* title = slicingHotSpots_[0];
    // The title's label ends one pixel above the line that is unitHeight over the plot, but is at
    // least 16 high. With a frame top of 0 and unitHeight 6, a plotTop of 40 gives 32, while 20
    // gives 12 and so 16.
    place(title, g.sngFrameLeft + 1, g.sngFrameTop + 1, g.sngFrameRight - g.sngFrameLeft - 2,
          std::max<Single>(16, (plotTop - unitHeight - 1) - (g.sngFrameTop + 1)));
    // Starts half a spacing left of the first point, but never on or left of the axis: first point
    // 60, spacing 30 and axis 50 give 51, not 45.
    const Single horizLeft = std::max(g.sngFirstPointX - g.sngPointSpacing / 2, g.sngAxisX + 1);
    place(slicingHotSpots_[1], horizLeft, g.sngHAxisTitleTop + 1, g.sngDataRight - horizLeft,
          std::max<Single>(16, g.sngBelowHAxisTitle - (g.sngHAxisTitleTop + 1)));
    place(slicingHotSpots_[2], g.sngFrameLeft + 1, plotTop - unitHeight, g.sngScaleColumnLeft - (g.sngFrameLeft + 1),
          (plotBottom + 1) - (plotTop - unitHeight));
    const Single arrowLeft = g.sngScaleColumnLeft + unit, arrowTop = plotTop + 5 * unitHeight;
    place(slicingHotSpots_[3], arrowLeft, arrowTop, 40, 24);
    // The offset of 48 is the arrow's width of 40 plus a gap of 8.
    place(slicingHotSpots_[4], arrowLeft + 48, arrowTop, 260, 60);
    // The labels stay up for as long as this call lasts and are hidden as soon as it returns.
    windows().messages.ShowMessage(
        "The main title, vertical axis title, and horizontal axis title can be clicked on to change various data "
        "slicing/drill down features as shown.\r\n\r\nAlternatively, any point (or bar of a Pareto Chart) can be "
        "clicked on to drill down for that particular point/bar.",
        kBoxInformation, "Data Slicing and Drill Down 'hot spots'");
    for (QWidget* w : slicingHotSpots_) w->hide();
}

}  // namespace vg
