// The panes placed by code: the ribbon at the top, the grid panel and the side-graph panel in the
// two arrangements, the tab panel above the status bar; and the window's resize handling.
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/graphics/painter_drawing.h"
#include "shared/settings/window_placement.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_lock.h"
#include "varigram/mainwindow/frminput_sidegraph.h"
#include "varigram/mainwindow/frminput_splits.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/grid_host.h"
#include "varigram/mainwindow/side_graph_picture.h"
#include "varigram/mainwindow/split_grid.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"

namespace vg {

namespace {

// Takes a rectangle in twips and sets it in pixels. With a negative width or height the position
// is not changed either; a zero size is passed on.
void place(QWidget* widget, const PaneRect& r) {
    // A size the widget cannot take leaves it as it was.
    if (r.width < 0 || r.height < 0) return;
    widget->setGeometry(WindowPixels(r.left), WindowPixels(r.top), WindowPixels(r.width), WindowPixels(r.height));
}

// The ribbon's height: with the toolbar row, or the data-entry row alone.
Single ribbonHeight(bool viewToolbar) { return viewToolbar ? 1095 : 585; }

}  // namespace

// Collects what the layout functions need, with the widgets' pixel sizes turned into twips. The
// tab panel's height and the grid's column widths are read as they stand, so both must be settled
// before the call.
LayoutInput FrmInput::layoutInput() const {
    const WorkingChart& chart = workingChart();
    LayoutInput in;
    const QWidget* client = centralWidget();
    in.scaleWidth = Single(client->width()) * kScreenTwipsPerPixel;
    in.scaleHeight = Single(client->height()) * kScreenTwipsPerPixel;
    in.ribbonHeight = ribbonHeight(state_.options.ViewToolbar);
    in.statusBarHeight = 0;  // the status bar lies below the client area
    in.tabsHeight = Single(pictabs_->height()) * kScreenTwipsPerPixel;
    in.viewChartTabs = state_.options.ViewChartTabs;
    in.chartType = chart.CType;
    in.TNVal = chart.TNVal;
    in.NSam = chart.NSam;
    // An option of zero or less counts as 5 rows.
    in.subGroupGridRows = state_.options.SubGroupGridRows > 0 ? state_.options.SubGroupGridRows : Integer{5};
    in.gridCols = Integer(DataGridCols(dataEntry_));
    // When the grid reports no width, it is worked out from the metrics. The label column is one
    // of the columns, hence the minus 1: 6 columns with a label column of 1200 and data columns of
    // 900 give 1200 + 5 * 900 = 5700.
    const int hosted = DataGridColumnsWidth(dataEntry_);
    in.gridColumnsWidth = hosted > 0 ? Single(hosted) * kScreenTwipsPerPixel
                                     : metrics_.labelColWidth + Single(in.gridCols - 1) * metrics_.colWidth;
    return in;
}

// Must run before ArrangeSideGraph, which places its panel from the gridLayout_ stored here.
void FrmInput::ArrangePanels() {
    WindowBusy = true;
    // The label column is limited before layoutInput measures the columns; the other way round,
    // the panes would be laid out for the old width.
    LimitDataGridLabelColumn(dataEntry_,
                             WindowPixels(LabelColumnRoom(Single(centralWidget()->width()) * kScreenTwipsPerPixel)));
    const LayoutInput in = layoutInput();
    panribbon_->setGeometry(0, 0, centralWidget()->width(), WindowPixels(in.ribbonHeight));
    // The data-entry row starts 510 twips above the ribbon's foot in both cases: 1095 - 585 with
    // the toolbar and 585 - 75 without it.
    const Single t = state_.options.ViewToolbar ? 585 : 75;
    // The data-entry row: Data Missing and Query Data, then the edit box.
    PlaceEditBox(dataEntry_, WindowPixels(kEditPanelLeft), WindowPixels(t));
    cmdpareto_->move(WindowPixels(kEditPanelLeft + 3600), WindowPixels(t + 15));
    chkUserLabels_->move(WindowPixels(kEditPanelLeft + 5200), WindowPixels(t + 75));
    tools_->ribbonArranged(t, state_.options.ViewToolbar);
    splitButtons_->place(WindowPixels(t));
    lock_->place(state_.options.ViewToolbar);
    gridLayout_ = ArrangeGridPanel(in, metrics_);
    place(pangrid_, gridLayout_.pangrid);
    place(fgSplit_, gridLayout_.fgSplit);
    place(gridPlace_, gridLayout_.fgInput);
    WindowBusy = false;
    GridSelectionChanged();
    fgSplit_->show();
    gridPlace_->show();
    splitButtons_->alignSplitGrid();
}

void FrmInput::ArrangeSideGraph() {
    QPalette palette = picGraph_->palette();
    // The colour holds red in its lowest byte, then green, then blue: 0x804020 gives red 32, green
    // 64 and blue 128.
    palette.setColor(QPalette::Window, QColor(int(chartBackColour_ & 0xFF), int((chartBackColour_ >> 8) & 0xFF),
                                              int((chartBackColour_ >> 16) & 0xFF)));
    picGraph_->setPalette(palette);
    lblgraph_->clear();
    const LayoutInput in = layoutInput();

    // The buttons keep their own widths; their lefts are fixed along the panel's foot.
    int left = 8;
    // These steps are in pixels. Buttons 60 and 50 wide put the first three lefts at 8, 74 and
    // 130. Auto Scales comes last, so its right edge is the end of the row, which the layout needs
    // below.
    for (QPushButton* b : {cmdupdate_, cmdmax_, cmdPrint_, cmdautoscales_}) {
        b->resize(b->sizeHint());
        b->move(left, b->y());
        left += b->width() + 6;
    }
    // Resized before its width is measured for the layout.
    cmdchangechart_->resize(cmdchangechart_->sizeHint());
    SideGraphControls controls;
    controls.autoScalesRight = Single(cmdautoscales_->x() + cmdautoscales_->width()) * kScreenTwipsPerPixel;
    controls.changeChartWidth = Single(cmdchangechart_->width()) * kScreenTwipsPerPixel;
    controls.hasAddOnPicture = !workingChart().strDefaultPictureFromAddOn.empty();
    const SideGraphLayout s = ArrangeSideGraphPanel(in, gridLayout_, controls);

    place(pangraph_, s.pangraph);
    // When the layout gives no height, the picture keeps the one it has.
    const int pictureHeight = s.picGraphHeight ? WindowPixels(*s.picGraphHeight) : picGraph_->height();
    picGraph_->setGeometry(WindowPixels(120), WindowPixels(240), WindowPixels(s.picGraphWidth), pictureHeight);
    // The tops need a second pass, because buttonTop comes from a layout that is worked out from
    // the buttons' widths.
    for (QPushButton* b : {cmdupdate_, cmdmax_, cmdPrint_, cmdautoscales_}) b->move(b->x(), WindowPixels(s.buttonTop));
    cmdchangechart_->setVisible(s.changeChartShown);
    cmdchangechart_->move(WindowPixels(s.changeChartLeft), WindowPixels(s.buttonTop));
    chkDrawDefaultAddOnChart_->setVisible(s.addOnBoxShown);
    chkDrawDefaultAddOnChart_->move(WindowPixels(s.addOnBoxLeft), WindowPixels(s.buttonTop));
    hscrlgraph_->setGeometry(WindowPixels(120), WindowPixels(s.scrollBarTop), WindowPixels(s.scrollBarWidth),
                             WindowPixels(255));
    pangraph_->show();
}

void FrmInput::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void FrmInput::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A change of window state is handled as well as a resize, because FormResize arranges nothing
    // while the window is minimised.
    if (event->type() == QEvent::WindowStateChange) FormResize();
}

// Both ways out call SetNotBusy to match the SetBusyAll at the start; a new early return must do
// the same.
void FrmInput::FormResize() {
    SetBusyAll();
    // A minimised window is not arranged; the program stays idle, so that the autosave goes on
    // while the window is minimised.
    if (isMinimized()) {
        SetNotBusy();
        return;
    }
    if (WindowReady) {
        // The side graph is held while its panel is moved and resized, then repainted once when
        // everything is in place.
        SideGraphHold = true;
        ShowChartInfo(false);
        // The order matters: layoutInput reads the tab panel's height, and the side graph depends
        // on the grid panel's layout.
        fitTabsPanel();
        ArrangePanels();
        ArrangeSideGraph();
        // The label takes its final size first, so that it is centred by it: a label 200 wide in
        // an area of 1000 goes to 400.
        lblwait_->adjustSize();
        lblwait_->move((centralWidget()->width() - lblwait_->width()) / 2,
                       (centralWidget()->height() - lblwait_->height()) / 2);
        SideGraphHold = false;
        sideGraph_->repaint();
    }
    SetNotBusy();
    StampLastActivity();
}

}  // namespace vg
