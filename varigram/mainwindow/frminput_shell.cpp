// The window's life: its panes, Form_Load around InitialiseProgram, the first activation, the
// close request that becomes the deferred File > Exit, and the unload that writes the settings
// and ends the program.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <utility>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/temp_files.h"
#include "promptkit/frm_dont_show_again.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "shared/messages/msg_input_boxes.h"
#include "shared/settings/window_placement.h"
#include "varigram/addons/addon_classes.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/files/autosave.h"
#include "varigram/files/notices_until_shown.h"
#include "varigram/files/recent_files.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_files.h"
#include "varigram/mainwindow/frminput_lock.h"
#include "varigram/mainwindow/frminput_sidegraph.h"
#include "varigram/mainwindow/frminput_splits.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/grid_host.h"
#include "varigram/mainwindow/logic/open_files.h"
#include "varigram/mainwindow/logic/web_quality_question.h"
#include "varigram/mainwindow/side_graph_picture.h"
#include "varigram/mainwindow/split_grid.h"
#include "varigram/mainwindow/undo_redo_list.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_options.h"
#include "varigram/options/program_state.h"
#include "varigram/splash/splash_window.h"
#include "varigram/updates/update_schedule.h"
#include "varigram/windowframe/main_window_placement.h"

namespace vg {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

FrmInput::FrmInput(MainWindowProgram program, AppState& state, const WindowPorts& base, QWidget* parent)
    : QMainWindow(parent), program_(std::move(program)), state_(state), base_(base) {
    setObjectName(QStringLiteral("frminput"));
    setWindowTitle(QStringLiteral("Varigram"));
    files_ = new FrmInputFiles(*this, state_.options);
    closeAllCharts = [this] { return files_->closeAllCharts(); };
    buildPanes();
    buildMenus();
    buildStatusBar();
    buildTabs();
    wireDataEntry();
    new PlacementKeeper(*this, "frminput");
    timDoNow_ = new QTimer(this);
    timDoNow_->setObjectName(QStringLiteral("timDoNow"));
    // A deferred command runs once the event that asked for it has returned, at the next turn of
    // the event loop: a wait of its own (the 25 ms a timer control ticked at) only delays it,
    // the chart window that a start opens among them.
    timDoNow_->setInterval(0);
    timDoNow_->setSingleShot(true);
    connect(timDoNow_, &QTimer::timeout, this, [this] { timDoNowTimer(); });
    timAutoSave_ = new QTimer(this);
    timAutoSave_->setObjectName(QStringLiteral("timAutoSave"));
    timAdd_ = new QTimer(this);
    timAdd_->setObjectName(QStringLiteral("timAdd"));
    connectExternalDataUpdates();
    files_->connectWindow();
    undoRedo_ = new UndoRedoControls(*this, panribbon_);
    tools_ = std::make_unique<FrmInputTools>(*this);
    tools_->build();
    // The panels show their buttons' texts in the tools' info ribbon.
    splitButtons_ = new SplitButtonsPanel(*this);
    lock_ = new DataLockPanel(*this);
    sideGraph_ = new SideGraphPanel(*this);
    resize(1024, 700);
}

FrmInput::~FrmInput() {
    StopServingHandOver();
    // The undo controls and the panels watch the window's widgets: they go before the widgets do.
    delete undoRedo_;
    undoRedo_ = nullptr;
    delete sideGraph_;
    sideGraph_ = nullptr;
    delete lock_;
    lock_ = nullptr;
    delete splitButtons_;
    splitButtons_ = nullptr;
}

WindowPorts FrmInput::ports() const {
    WindowPorts p = base_;
    p.view = const_cast<FrmInput*>(this);
    p.menus = const_cast<FrmInput*>(this);
    return p;
}

void FrmInput::buildPanes() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frminputClient"));
    setCentralWidget(client);

    panribbon_ = new QWidget(client);
    panribbon_->setObjectName(QStringLiteral("panribbon"));
    panribbon_->setAutoFillBackground(true);

    pangrid_ = new QWidget(client);
    pangrid_->setObjectName(QStringLiteral("pangrid"));
    fgSplit_ = new SplitGridView(pangrid_);
    gridPlace_ = MakeDataGrid(pangrid_, panribbon_, dataEntry_);

    chkUserLabels_ = new QCheckBox(tr("Modif&y User Labels"), panribbon_);
    chkUserLabels_->setObjectName(QStringLiteral("chkUserLabels"));
    chkUserLabels_->hide();
    cmdpareto_ = button(panribbon_, "cmdpareto", tr("&Pareto ..."));
    cmdpareto_->hide();

    pangraph_ = new QFrame(client);
    pangraph_->setObjectName(QStringLiteral("pangraph"));
    pangraph_->setFrameShape(QFrame::Box);
    picGraph_ = new SideGraphPicture(pangraph_);
    lblgraph_ = new QLabel(pangraph_);
    lblgraph_->setObjectName(QStringLiteral("lblgraph"));
    cmdupdate_ = button(pangraph_, "cmdupdate", tr("&Update"));
    cmdmax_ = button(pangraph_, "cmdmax", tr("&Maximize (F9)"));
    cmdPrint_ = button(pangraph_, "cmdPrint", tr("&Print**"));
    cmdautoscales_ = button(pangraph_, "cmdautoscales", tr("Auto &Scales"));
    cmdchangechart_ = button(pangraph_, "cmdchangechart", tr("Show Range &Chart"));
    chkDrawDefaultAddOnChart_ = new QCheckBox(tr("Dra&w Add-On Chart"), pangraph_);
    chkDrawDefaultAddOnChart_->setObjectName(QStringLiteral("chkDrawDefaultAddOnChart"));
    hscrlgraph_ = new QScrollBar(Qt::Horizontal, pangraph_);
    hscrlgraph_->setObjectName(QStringLiteral("hscrlgraph"));
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { cmdPrintClick(); });
    connect(cmdmax_, &QPushButton::clicked, this, [this] { cmdmaxClick(); });

    pictabs_ = new QWidget(client);
    pictabs_->setObjectName(QStringLiteral("pictabs"));

    lblwait_ = new QLabel(tr("Please Wait ..."), client);
    lblwait_->setObjectName(QStringLiteral("lblwait"));
    lblwait_->hide();
}

bool FrmInput::FormLoad() {
    // The program ends through this window's unload, never because no window is left that the
    // platform counts: while the chart window stands in for this one, closing a box that has no
    // owner would otherwise quit, and the quit closes the chart window on its way.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // 1 and 2: message boxes speak again; the batch flags are clear.
    SetEndCalledForDebug(false);
    SetMsgBoxTestFlag(0);
    EndingAfterBatch = BatchRun = false;
    // 3 and 4: placement (maximised by default), the scroll-bar size, not ready yet.
    RestorePlacement(kWindowMaximised);
    ChartWindowAtStart = FirstActivationDone = false;
    metrics_.scrollBarSize = Single(style()->pixelMetric(QStyle::PM_ScrollBarExtent)) * kScreenTwipsPerPixel;
    WindowReady = false;
    // 5 to 8: the chart background, the add-on chart box, idle, the activity times.
    ResumeNext steps;
    steps.step(
        [&] { chartBackColour_ = Long(CDbl(GetSetting(kMainApplication, "Graphs", "BackgroundColour", "12648447"))); });
    drawingState().lngBackgroundColour = chartBackColour_;
    settings_ = ReadMainWindowSettings();
    chkDrawDefaultAddOnChart_->setChecked(settings_.drawDefaultAddOnChart);
    SetNotBusy();
    StampLastActivity();
    LastAutoSaveTime() = coreState().datLastActivity;  // the first autosave comes an interval later
    // 10: the question about the web pages' image quality, at most once.
    steps.step([] { AskForFullWebQualityOnce(); });
    // 14: the side graph may draw once the window is set up.
    SideGraphHold = false;

    // 16: the program's start-up work, with the Pareto add-on looked for once.
    paretoAddOnPresent_ = IsParetoAddOnPresent();
    startNotices_ = std::make_unique<NoticesUntilShown>();
    const bool ended = program_.initialise();
    if (ended || state_.request.blnEndingAfterCommandLine) {
        // No window will show the charts of a start that ends here: its notices come now.
        startNotices_.reset();
        EndingAfterBatch = true;
        return true;
    }
    // Without notices kept, the opens that follow show theirs as their own.
    if (!startNotices_->Kept()) startNotices_.reset();
    ChartWindowAtStart = state_.request.blnMaximiseChartWindow;
    // 17: the icon, the side-graph panel waits for the layout, ready.
    // Every other window takes the program's icon from the application (SetFormIcon).
    setWindowIcon(ProgramIcon());
    QApplication::setWindowIcon(ProgramIcon());
    pangraph_->hide();
    WindowReady = true;
    Setup(false);
    // Last: a second start's requests are taken from now on.
    ServeHandOver();
    return false;
}

void FrmInput::RestorePlacement(Integer defaultState) {
    PlacedMainWindow placed(*this, "frminput");
    RestoreWindowPlacement(placed, defaultState);
}

void FrmInput::ShowAtStart() {
    if (!ChartWindowAtStart) {
        show();
        return;
    }
    // Shown only to be hidden again as the chart window opens, the window would be laid out,
    // painted and put on the screen for nothing, and come and go before the user's eyes.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void FrmInput::showStartNotices() {
    if (startNotices_ == nullptr) return;
    startNotices_->ShowNow();
    startNotices_.reset();
}

void FrmInput::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FirstActivationDone) QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void FrmInput::FormActivate() {
    if (FirstActivationDone) return;
    FirstActivationDone = true;
    CloseStartupSplash();
    // The chart is on the screen now, unless the chart window is to show it.
    if (!ChartWindowAtStart) showStartNotices();
    ResumeNext steps;
    steps.step(
        [] { StartAutoUpdateIfDue(appState().ProgramFolder, LocalNow(), [] { QCoreApplication::processEvents(); }); });
    // What a run that an add-on took down kept is offered to the user who sees this one.
    if (!state_.unattended) steps.step([] { OfferKeptCharts(); });
    if (ChartWindowAtStart) {
        ChartWindowAtStart = false;
        DoNow("cmdmaxwait");
    } else if (GetSetting(kMainApplication, "StartUp", "RecentFile1", "").empty()) {
        steps.step([&] {
            promptkit::FrmDontShowAgain greeting(this);
            greeting.intImageToUse = 2;
            greeting.intButtonsToUse = 4;
            greeting.intDefaultButton = 1;
            greeting.intCancelButtonForOthers = 2;
            greeting.vArrayTextForOthers_0Ignored = {"", "Show &Guide", "Use &Varigram!"};
            greeting.strCaption = "Welcome";
            greeting.strRegistryIDString = "WelcomeStartUpGuide";
            greeting.strMessage =
                "Welcome to Varigram!\r\n\r\nWe have prepared a 'Getting Started Guide' to help you.\r\n"
                "Do you want to view it now?\r\n\r\n(If not, then please note that it is available via the Help "
                "menu. To hide this window please click on the 'Don't Show This Screen Again' box below.)";
            const int answer = greeting.ShowMessageBoxForGeneral();
            // A box that the program's end took down (the desktop session ending) was not
            // answered: no guide opens, and the next start welcomes again.
            if (answer == 1 && !unloaded_) {
                SaveSetting(kMainApplication, "DontShowAgain", "WelcomeStartUpGuide", "2");
                // A run that nobody watches opens no document for its default answer.
                auto* guide = findChild<QAction*>(QStringLiteral("mnuHelpGettingStartedGuide"));
                if (guide != nullptr && !state_.unattended) guide->trigger();
            }
        });
    }
    if (gridPlace_ != nullptr) gridPlace_->setFocus();
}

void FrmInput::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    // A close from the window's box becomes File > Exit, run once the event has returned.
    if (!FormQueryUnload(false)) {
        event->ignore();
        return;
    }
    FormUnload();
    event->accept();
}

bool FrmInput::FormQueryUnload(bool fromCode) {
    if (EndingAfterBatch) return true;
    if (!fromCode) {
        Integer redirect = -1;
        ResumeNext guard;
        guard.step([&] {
            redirect = SettingWholeNumber(GetSetting(kMainApplication, "Defaults", "UnloadModeRedirect", "-1"));
        });
        if (redirect != 0) {
            if (GetMsgBoxTestFlag()) ShowMessageBox("frminput Form_QueryUnload redirecting for UnloadMode =0", 0);
            DoNow("exit");
            return false;
        }
    }
    SetBusyAll();
    coreState().lngErrorCode = 0;
    const bool closed = !closeAllCharts || closeAllCharts();
    if (!closed) {
        Setup(true);
        coreState().lngErrorCode = 0;
        SetNotBusy();
        StampLastActivity();
        return false;
    }
    return true;
}

void FrmInput::Exit() {
    if (!FormQueryUnload(true)) return;
    FormUnload();
    unloaded_ = true;
    close();
}

void FrmInput::FormUnload() {
    if (unloaded_) return;
    unloaded_ = true;
    StopServingHandOver();
    if (GetMsgBoxTestFlag()) ShowMessageBox("frminput: tabStripRenameOpt1.EndSkinning", 0);
    if (GetMsgBoxTestFlag()) ShowMessageBox("frminput: SkinCtrl1(0).EndSkinning", 0);
    if (GetMsgBoxTestFlag()) ShowMessageBox("frminput: continuing", 0);
    if (!EndingAfterBatch) {
        ResumeNext steps;
        steps.step([&] {
            PlacedMainWindow placed(*this, "frminput");
            SaveWindowPlacement(placed);
        });
        coreState().lngErrorCode = 0;
        settings_.drawDefaultAddOnChart = chkDrawDefaultAddOnChart_->isChecked();
        settings_.tabs.ToTrim = tabStrip_->ToTrim() != 0;
        settings_.tabs.Abbreviate = tabStrip_->Abbreviate() != 0;
        settings_.tabs.AbbreviateNumber = tabStrip_->AbbreviateNumber();
        settings_.tabs.ChartNames = static_cast<Integer>(tabStrip_->ChartNames());
        settings_.tabs.DisplayType = static_cast<Integer>(tabStrip_->DisplayType());
        settings_.tabs.NumberOfLinesForList = tabStrip_->NumberOfLinesForList();
        // A setting that cannot be written is reported; the others are written all the same
        // and the program still ends through its clean-up, which removes the undo files.
        const std::vector<std::string> failed =
            WriteSettingsAtExit(settings_, state_.options, chartFileSettings(), state_.programPath, CurrentUserName());
        if (!failed.empty()) ShowMessageBox(SettingsNotSavedMessage(failed), kBoxExclamation);
        if (GetMsgBoxTestFlag()) ShowMessageBox("frminput: quitting", 0);
    }
    if (shutDownProgram) shutDownProgram();
}

void FrmInput::keyPressEvent(QKeyEvent* event) {
    StampLastActivity();
    QMainWindow::keyPressEvent(event);
}

void FrmInput::mousePressEvent(QMouseEvent* event) {
    SetBusyAll();
    QMainWindow::mousePressEvent(event);
}

void FrmInput::mouseReleaseEvent(QMouseEvent* event) {
    SetNotBusy();
    StampLastActivity();
    QMainWindow::mouseReleaseEvent(event);
}

}  // namespace vg
