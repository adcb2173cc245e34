// The window's life: its controls, the load, the first activation, the layout at every resize
// (the redraw waits until the size has settled), the unload that hands the main window back its
// view, and the keys.
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/setting_readers.h"
#include "runtime/errors.h"
#include "runtime/twips.h"
#include "shared/settings/window_placement.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/chart_window_dialogs_qt.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/chart_window_pictures.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/frmgraph_overlays.h"
#include "varigram/chartwindow/logic/chart_window_state.h"
#include "varigram/chartwindow/logic/screen_setup.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/multiview/tool_box_hosting.h"
#include "varigram/options/program_state.h"
#include "varigram/stats/chart_types.h"
#include "varigram/windowframe/main_window_placement.h"
#include "varigram/windowframe/program_icon.h"

namespace vg {

namespace {

// The layout's distances in pixels (the design's 8, 16, 24 and 32 screen pixels, 120, 240 and
// 360 twips).
constexpr int kEdge = 8;
constexpr int kStatusBarHeight = 16;
constexpr int kPartitionSpacing = 22;

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QToolButton* pictureCheckBox(QWidget* parent, const char* name, const QIcon& picture, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCheckable(true);
    b->setIcon(picture);
    b->setIconSize(QSize(20, 20));
    b->setToolTip(tip);
    b->setAutoRaise(false);
    return b;
}

QTimer* timer(QObject* parent, const char* name, int milliseconds) {
    auto* t = new QTimer(parent);
    t->setObjectName(QLatin1String(name));
    t->setInterval(milliseconds);
    return t;
}

bool hasLowerChart(Integer chartType) {
    return chartType == chart_type::kSingleMeasurements || chartType == chart_type::kSubgroup;
}

}  // namespace

FrmGraph::FrmGraph(ChartWindowHost& host, QWidget* parent) : QMainWindow(parent), host_(host) {
    setObjectName(QStringLiteral("frmgraph"));
    setWindowTitle(QStringLiteral("Graph"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The main window is hidden while this one is open: closing this one does not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildControls();
    buildMenus();
    buildOverlays();
    buildMultipleChartControls();
    buildContextMenus();
    buildSuperimposedView();
    setUpChartTextCommands();
    connectNavigation();
    // The window sees the keys before its controls do.
    qApp->installEventFilter(this);
    resize(1024, 700);
}

FrmGraph::~FrmGraph() {
    qApp->removeEventFilter(this);
    if (textDrag_) CancelDragText();
    removeDialogs();
}

const QImage& FrmGraph::picture() const { return picbiggraph_->picture(); }

void FrmGraph::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmgraphClient"));
    setCentralWidget(client);

    fragraph_ = new QGroupBox(QStringLiteral("Range Chart"), client);
    fragraph_->setObjectName(QStringLiteral("fragraph"));
    picbiggraph_ = new ChartPicture(fragraph_);
    hsbMultiCharts_ = new QScrollBar(Qt::Horizontal, fragraph_);
    hsbMultiCharts_->setObjectName(QStringLiteral("hsbMultiCharts"));
    hsbMultiCharts_->hide();
    lblwait_ = new QLabel(QStringLiteral("Please Wait ..."), fragraph_);
    lblwait_->setObjectName(QStringLiteral("lblwait"));
    lblwait_->adjustSize();
    lblwait_->hide();
    cmdHyperLink_ = button(fragraph_, "cmdHyperLink", QStringLiteral("hyperlinkTg"));
    cmdHyperLink_->hide();

    picBar_ = new QWidget(client);
    picBar_->setObjectName(QStringLiteral("picBar"));
    lblBar_ = new QLabel(picBar_);
    lblBar_->setObjectName(QStringLiteral("lblBar"));

    pictabs_ = new QWidget(client);
    pictabs_->setObjectName(QStringLiteral("pictabs"));
    tabStrip_ = new TabStripRenameOpt(pictabs_);

    cmdBack_ = button(client, "cmdBack", QStringLiteral("&Back"));
    cmdBack_->hide();
    cmdDrillDownInfo_ = button(client, "cmdDrillDownInfo",
                               QStringLiteral(" Where to Mouse Click for Data D&rill Down && Slicing  ..."));
    cmdDrillDownInfo_->hide();
    buildBottomRow(client);

    timDoNow_ = timer(this, "timDoNow", 25);
    timToolBox_ = timer(this, "timToolBox", 100);
    timStopDragging_ = timer(this, "timStopDragging", 50);
    resizeSettle_ = timer(this, "timResizeSettle", kResizeSettleMilliseconds);
    resizeSettle_->setSingleShot(true);
    connect(resizeSettle_, &QTimer::timeout, this, [this] { settledResize(); });
}

void FrmGraph::buildBottomRow(QWidget* client) {
    cmdOK_ = button(client, "cmdOK", QStringLiteral("Close"));
    cmdchangechart_ = button(client, "cmdchangechart", QStringLiteral("Moving Range &Chart"));
    cmdchangechart_->setIconSize(QSize(20, 16));
    // The boxes are connected with the views.
    chkMultiShow_ =
        pictureCheckBox(client, "chkMultiShow", MultipleChartsPicture(), QStringLiteral("Show Multiple Charts (F9)"));
    chkSuperimpose_ = pictureCheckBox(client, "chkSuperimpose", SuperimposedChartsPicture(),
                                      QStringLiteral("Superimpose Charts (CTRL + F9)"));
    chkToolBoxShowing_ =
        pictureCheckBox(client, "chkToolBoxShowing", ToolBoxPicture(), QStringLiteral("Show or Hide Toolbox"));
    chkToolBoxShowing_->hide();
    cmdpart_ = button(client, "cmdpart", QStringLiteral("Par&titions..."));

    lblpartno_ = new QLabel(QStringLiteral("Partition number:"), client);
    lblpartno_->setObjectName(QStringLiteral("lblpartno"));
    for (int i = 0; i < kPartitionButtons; ++i) {
        lblpart_[std::size_t(i)] = new QLabel(QString::number(i + 1), client);
        lblpart_[std::size_t(i)]->setObjectName(QStringLiteral("lblpart_%1").arg(i));
        lblpart_[std::size_t(i)]->setAlignment(Qt::AlignHCenter);
        optpart_[std::size_t(i)] = new QRadioButton(client);
        optpart_[std::size_t(i)]->setObjectName(QStringLiteral("optpart_%1").arg(i));
        // The window keeps one of them chosen, or none.
        optpart_[std::size_t(i)]->setAutoExclusive(false);
    }

    fraMeanMedian_ = new QGroupBox(QStringLiteral("Limits based on:"), client);
    fraMeanMedian_->setObjectName(QStringLiteral("fraMeanMedian"));
    optMean_ = new QRadioButton(QStringLiteral("&Mean"), fraMeanMedian_);
    optMean_->setObjectName(QStringLiteral("optMean"));
    optMedian_ = new QRadioButton(QStringLiteral("&Median"), fraMeanMedian_);
    optMedian_->setObjectName(QStringLiteral("optMedian"));
    auto* row = new QHBoxLayout(fraMeanMedian_);
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(optMean_);
    row->addWidget(optMedian_);
    fraMeanMedian_->hide();
    // The window is never narrower than the row under the chart.
    int rowWidth = kEdge + lblpartno_->sizeHint().width() + kEdge + kPartitionButtons * kPartitionSpacing + kEdge;
    rowWidth += cmdpart_->sizeHint().width() + 16 + std::max(fraMeanMedian_->sizeHint().width(), 150) + 16;
    rowWidth += 3 * cmdOK_->sizeHint().height() + kEdge + std::max(cmdchangechart_->sizeHint().width(), 150);
    rowWidth += std::max(cmdOK_->sizeHint().width(), 75) + 24;
    setMinimumSize(rowWidth, 400);
}

void FrmGraph::FormLoad() {
    ResumeNext steps;
    {
        // 1: no drawing until the load has placed everything.
        PictureBusy busy(*this);
        mblnActivated = false;
        installDialogs();
        chartGeometry().blnGeometryReady = false;
        histogramMode_.ShowControlChart();
        chartWindowState().blnGraphWindowOpen = true;
        // 2: the tabs, and their strip as high as it asks to be with them.
        steps.step([&] { CopyTabsTofrmGraph(); });
        steps.step([&] {
            pictabs_->setFixedHeight(int(tabStrip_->SuggestedHeight() / kScreenTwipsPerPixel + 0.5));
            layOutTabStrip();
        });
        // 3: the view check boxes.
        chkMultiShow_->show();
        chkSuperimpose_->show();
        // 4: the current chart is in its slot.
        steps.step([] { StoreChartInSlot(coreState().intCurrentChartSlot); });
        // 5: the window takes the main window's place.
        steps.step([&] {
            PlacedMainWindow placed(*this, "frmgraph");
            RestoreWindowPlacement(placed, kWindowMaximised, "frminput");
        });
        // 6 and 7: the picture's background, the last point.
        steps.step([&] { picbiggraph_->setBackgroundColour(drawingState().lngBackgroundColour); });
        steps.step([] {
            WorkingChart& c = workingChart();
            c.GVMax = LastPointOf(c);
        });
    }
    // 8 to 13: the context menus' lists come with the context menus; the set-up, the icon.
    toolBoxHosting_->blnToolBoxCurrentlyVisible = false;
    steps.step([&] { SetUpScreenPerChart(); });
    steps.step([&] { setWindowIcon(ProgramIcon()); });
}

// The show event comes before the window is put on the screen: the first activation lays the
// window out then, and the chart is drawn when the window is first exposed, before it is painted,
// so that the window comes up with its picture instead of empty for the drawing's time.
void FrmGraph::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!mblnActivated) FormActivate();
}

void FrmGraph::FormActivate() {
    if (mblnActivated || unloaded_) return;
    ResumeNext steps;
    steps.step([&] {
        layOutTabStrip();
        tabStrip_->show();
        tabStrip_->update();
    });
    steps.step([&] { FormResize(false); });
    // The several-charts view brings the chosen tab's chart into view, redrawing when it must.
    bool redrawn = false;
    steps.step([&] {
        if (MultiChartsShow().blnInUse()) redrawn = SetMultiShowChartPosition(SelectedTabPosition());
    });
    if (!redrawn) steps.step([&] { drawAtFirstExposure(); });
    mblnActivated = true;
    pictabs_->show();
    tabStrip_->setFocus();
}

void FrmGraph::drawAtFirstExposure() {
    const QWindow* shown = windowHandle();
    if (shown == nullptr || shown->isExposed()) {
        dograph();
        return;
    }
    drawingWaitsForExposure_ = true;
}

bool FrmGraph::firstDrawingAtExposure(QEvent* event) {
    if (event->type() != QEvent::Expose) return false;
    // Exposures that come while the first drawing runs (it lets window messages through) are
    // left to the one that asked for it, which paints the whole window once the chart is there.
    if (drawingAtExposure_) return true;
    if (!drawingWaitsForExposure_ || !windowHandle()->isExposed()) return false;
    drawingWaitsForExposure_ = false;
    drawingAtExposure_ = true;
    ResumeNext().step([&] { dograph(); });
    drawingAtExposure_ = false;
    return false;
}

void FrmGraph::layOutTabStrip() { tabStrip_->setGeometry(0, 0, pictabs_->width(), pictabs_->height()); }

void FrmGraph::layOutButtonRow() {
    const int rowTop = fragraph_->y() + fragraph_->height() + 16;
    const int okWidth = std::max(cmdOK_->sizeHint().width(), 75);
    cmdOK_->setGeometry(centralWidget()->width() - okWidth - 24, rowTop, okWidth, cmdOK_->sizeHint().height());
    const int changeWidth = std::max(cmdchangechart_->sizeHint().width(), 150);
    cmdchangechart_->setGeometry(cmdOK_->x() - changeWidth, rowTop, changeWidth, cmdOK_->height());
    int x = cmdchangechart_->x() - kEdge;
    for (QToolButton* box : {chkMultiShow_, chkSuperimpose_, chkToolBoxShowing_}) {
        const QSize size(cmdOK_->height(), cmdOK_->height());
        x -= size.width();
        box->setGeometry(QRect(QPoint(x, rowTop), size));
    }
}

void FrmGraph::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize(false);
}

void FrmGraph::FormResize(bool redrawNow) {
    QWidget* client = centralWidget();
    if (client == nullptr) return;
    ResumeNext steps;
    {
        // 2: the picture is busy while it moves; the placement is saved once the size settles.
        PictureBusy busy(*this);
        const int width = client->width();
        const int height = client->height();
        // 4: the tabs along the bottom.
        steps.step([&] {
            pictabs_->setGeometry(0, height - pictabs_->height(), width, pictabs_->height());
            layOutTabStrip();
        });
        // 5 to 8: the frame, the picture in it, the scroll bar of the several-charts view, the
        // wait label.
        const int optHeight = optpart_[0]->sizeHint().height();
        const int lblHeight = lblpart_[0]->sizeHint().height();
        const int frameHeight = std::max(80, height - pictabs_->height() - 32 - optHeight - lblHeight);
        const int frameWidth = std::max(80, width - 2 * kEdge);
        steps.step([&] { fragraph_->setGeometry(kEdge, kEdge, frameWidth, frameHeight); });
        steps.step([&] {
            int pictureHeight = frameHeight - kPictureHeightLoss;
            if (hsbMultiCharts_->isVisibleTo(fragraph_)) {
                pictureHeight -= hsbMultiCharts_->sizeHint().height();
                hsbMultiCharts_->setGeometry(kPictureLeft, kPictureTop + pictureHeight, frameWidth - kPictureWidthLoss,
                                             hsbMultiCharts_->sizeHint().height());
            }
            picbiggraph_->setGeometry(kPictureLeft, kPictureTop, frameWidth - kPictureWidthLoss, pictureHeight);
        });
        steps.step([&] {
            lblwait_->move((frameWidth - lblwait_->width()) / 2,
                           picbiggraph_->y() + (picbiggraph_->height() - lblwait_->height()) / 2);
        });
        // 9: the status bar under the picture.
        const int frameBottom = kEdge + frameHeight;
        steps.step([&] {
            picBar_->setGeometry(kEdge + kPictureLeft, frameBottom - 8, frameWidth - kPictureWidthLoss,
                                 kStatusBarHeight);
            lblBar_->setGeometry(0, 0, picBar_->width(), picBar_->height());
            // The tip shown before, again at its place for the new size.
            ShowStatusBarText(std::string(1, '\x7f'), overlays_->statusBarCode);
        });
        // 10: the bottom row, right to left.
        const int rowTop = frameBottom + 16;
        steps.step([&] { layOutButtonRow(); });
        // 11: the partition row.
        steps.step([&] {
            const int y = rowTop - 4;
            lblpartno_->adjustSize();
            lblpartno_->move(kEdge, y + lblHeight);
            int x = lblpartno_->x() + lblpartno_->width() + kEdge;
            for (int i = 0; i < kPartitionButtons; ++i) {
                QLabel* label = lblpart_[std::size_t(i)];
                QRadioButton* option = optpart_[std::size_t(i)];
                const QSize optionSize = option->sizeHint();
                label->setGeometry(x, y, optionSize.width(), lblHeight);
                option->setGeometry(x, y + lblHeight + 3, optionSize.width(), optionSize.height());
                x += std::max(kPartitionSpacing, optionSize.width() + 4);
            }
            cmdpart_->setGeometry(x + kEdge, rowTop, cmdpart_->sizeHint().width(), cmdOK_->height());
        });
        // 13: the mean and median frame beside the Partitions button.
        steps.step([&] {
            const int top = picBar_->y() + picBar_->height();
            const int left = cmdpart_->x() + cmdpart_->width() + 16;
            const int room = std::max(24, height - pictabs_->height() - top - 2);
            fraMeanMedian_->setGeometry(left, top, std::max(fraMeanMedian_->sizeHint().width(), 150),
                                        std::min(room, fraMeanMedian_->sizeHint().height() + 4));
            fraMeanMedian_->setVisible(mblnShowMeanMedian);
        });
        // 14: the hyperlink button in the frame's bottom right corner.
        steps.step(
            [&] { cmdHyperLink_->move(frameWidth - cmdHyperLink_->width(), frameHeight - cmdHyperLink_->height()); });
        steps.step([&] { cmdDrillDownInfo_->move(kEdge + frameWidth - cmdDrillDownInfo_->width() - 8, 0); });
    }
    // 15: drawn again at once when asked; a resize redraws once its size has settled.
    if (!mblnActivated) return;
    if (redrawNow) {
        resizeSettle_->stop();
        dograph();
    } else {
        resizeSettle_->start();
    }
}

void FrmGraph::settledResize() {
    // A drawing under way lets the settled size wait for its end.
    if (pictureBusy_) {
        resizeSettle_->start();
        return;
    }
    ResumeNext steps;
    steps.step([&] {
        PlacedMainWindow placed(*this, "frmgraph");
        SaveWindowPlacement(placed);
    });
    if (picture().size() != picbiggraph_->size()) dograph();
}

void FrmGraph::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A minimised window hides the tool box of the views.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) HideToolBox(false);
}

void FrmGraph::closeEvent(QCloseEvent* event) {
    // No unload in the middle of a drawing or of a command's dialog: the close waits for its end.
    if (pictureBusy_) {
        event->ignore();
        QTimer::singleShot(50, this, [this] { close(); });
        return;
    }
    FormUnload();
    event->accept();
}

void FrmGraph::FormUnload() {
    if (unloaded_) return;
    unloaded_ = true;
    resizeSettle_->stop();
    if (textDrag_) CancelDragText();
    ResumeNext steps;
    steps.step([&] {
        PlacedMainWindow placed(*this, "frmgraph");
        SaveWindowPlacement(placed);
    });
    steps.step([&] {
        if (hasLowerChart(workingChart().CType))
            SaveFlagSetting(kMainApplication, "Graphs", "ShowChartsTogether", mblnShowChartsTogether);
    });
    chartWindowState().blnGraphWindowOpen = false;
    const bool toolBoxShown = toolBoxHosting_->blnToolBoxCurrentlyVisible;
    steps.step([&] { SaveFlagSetting(PlacementApplication(), "Defaults", "ToolBoxShown", toolBoxShown); });
    if (toolBoxShown) HideToolBox(false);
    steps.step([&] { host_.DoNow("OnReShowEventFromfrmgraph"); });
    removeDialogs();
    if (onUnloaded) onUnloaded();
}

// ---- Keys ----------------------------------------------------------------------------

bool FrmGraph::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && (drawingWaitsForExposure_ || drawingAtExposure_))
        return firstDrawingAtExposure(event);
    if (textDrag_ && followTextDrag(watched, event)) return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kPartitionButtons; ++i)
            if (watched == lblpart_[std::size_t(i)]) lblpartClick(i);
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    coreState().datLastActivity = LocalNow();
    if (keyDown(key) || keyPress(key)) return true;
    return QMainWindow::eventFilter(watched, event);
}

bool FrmGraph::keyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Left && modifiers == Qt::AltModifier) {
        if (!cmdBack_->isVisible()) return false;
        cmdBack_->click();
        return true;
    }
    // F7 shows or hides the tool box of the view in use.
    if (event->key() == Qt::Key_F7) {
        if (IsToolBoxUsedForDisplayType()) chkToolBoxShowing_->setChecked(!chkToolBoxShowing_->isChecked());
        return true;
    }
    return multiChartKeyDown(event);
}

void FrmGraph::keyPressEvent(QKeyEvent* event) {
    // A drag of a graph text keeps every key, Esc its own cancel, before it comes here.
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        cmdOK_->isVisible() && cmdOK_->isEnabled()) {
        cmdOK_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool FrmGraph::keyPress(QKeyEvent* event) {
    if (pictureBusy_) return false;
    const QString text = event->text();
    if (text.size() != 1 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const std::optional<Integer> partition =
        PartitionForKey(char(text.at(0).toLatin1()), workingChart().NumPartitions, MultiChartsShow().blnInUse());
    if (!partition) return false;
    optpartClick(*partition);
    return true;
}

void FrmGraph::buttonPressed() { SetBusyAll(); }

void FrmGraph::buttonReleased(bool giveTabsFocus) {
    SetBusyPartly();
    coreState().datLastActivity = LocalNow();
    if (giveTabsFocus) tabStrip_->setFocus();
}

}  // namespace vg
