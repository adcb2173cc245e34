// The menu bar with the names the window's parts find their items by, the Control Limits and
// Statistics menus, the Help menu and the chart's hyperlink button. Items whose commands come
// with later parts are shown disabled.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "promptkit/frm_dont_show_again.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "shared/windows/typed_captions.h"
#include "varigram/chartwindow/chart_window_dialogs_qt.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/chart_window_services.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/diagnose.h"
#include "varigram/chartwindow/logic/hyperlink.h"
#include "varigram/commands/chart_command.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/options/system_services.h"
#include "varigram/panels/logic/control_limits_menu.h"
#include "varigram/panels/logic/statistics_menu.h"
#include "varigram/ports/window_ports.h"
#include "varigram/windowframe/logic/help_documents.h"
#include "varigram/windowframe/named_menus.h"

namespace vg {

namespace {

// The installed opener is looked up on every call, so one that is set after the window was built
// still takes effect. The hyperlink button and the Help menu both open their documents through it.
DocumentOpener documentOpener() {
    const DocumentOpener& installed = chartWindowServices().openDocument;
    return installed ? installed : DocumentOpener(OpenWithDesktop);
}

// The items of the two menus whose commands the panels carry out, by name.
struct LimitsItem {
    const char* name;
    ControlLimitsMenuItem item;
    // Names the field of the opened menu's state that belongs to this item, so that one loop can
    // bring all the items up to date.
    MenuItemState ControlLimitsMenuState::*state;
};
// Every name here must be one that buildControlLimitsMenu adds, in the same spelling: the lookup
// is case sensitive ("mnuClWavyAdvisable" has a small l in both places), and the loop that
// connects the commands uses the action it finds without a test for null.
const LimitsItem kLimitsItems[] = {
    {"mnuCLLCLNeg", ControlLimitsMenuItem::LclNegative, &ControlLimitsMenuState::lclNegative},
    {"mnuCLHideLCL0", ControlLimitsMenuItem::HideLcl0, &ControlLimitsMenuState::hideLcl0},
    {"mnuCLHideUCL100", ControlLimitsMenuItem::HideUcl100, &ControlLimitsMenuState::hideUcl100},
    {"mnuCLTrend", ControlLimitsMenuItem::Trend, &ControlLimitsMenuState::trend},
    {"mnuCLAlignToDP", ControlLimitsMenuItem::AlignToDecimals, &ControlLimitsMenuState::alignToDecimals},
    {"mnuCLWavyAll", ControlLimitsMenuItem::WavyAll, &ControlLimitsMenuState::wavyAll},
    {"mnuClWavyAdvisable", ControlLimitsMenuItem::WavyAdvisable, &ControlLimitsMenuState::wavyAdvisable},
    {"mnuCLWavyToleranceChange", ControlLimitsMenuItem::WavyToleranceChange,
     &ControlLimitsMenuState::wavyToleranceChange},
    {"mnuCLDefaultsHideLCL0", ControlLimitsMenuItem::DefaultsHideLcl0, &ControlLimitsMenuState::defaultsHideLcl0},
    {"mnuCLDefaultsHideUCL100", ControlLimitsMenuItem::DefaultsHideUcl100, &ControlLimitsMenuState::defaultsHideUcl100},
    {"mnuCLDefaultsWavyAll", ControlLimitsMenuItem::DefaultsWavyAll, &ControlLimitsMenuState::defaultsWavyAll},
    {"mnuCLDefaultsWavyAdvisable", ControlLimitsMenuItem::DefaultsWavyAdvisable,
     &ControlLimitsMenuState::defaultsWavyAdvisable},
};

struct StatsItem {
    const char* name;
    StatisticsMenuItem item;
    MenuItemState StatisticsMenuState::*state;
};
// The same rule holds here for buildStatisticsMenu. The item and the state field of an entry must
// also belong together: all the fields have one type, so the compiler accepts a mixed-up pair, and
// the menu would then show one item's state on another.
const StatsItem kStatsItems[] = {
    {"mnuStatsGtype0Bottom", StatisticsMenuItem::UpperAtBottom, &StatisticsMenuState::upperAtBottom},
    {"mnuStatsGtype0Lines", StatisticsMenuItem::UpperOnLines, &StatisticsMenuState::upperOnLines},
    {"mnuStatsGtype1Bottom", StatisticsMenuItem::LowerAtBottom, &StatisticsMenuState::lowerAtBottom},
    {"mnuStatsGtype1Lines", StatisticsMenuItem::LowerOnLines, &StatisticsMenuState::lowerOnLines},
    {"mnuStatsCapability", StatisticsMenuItem::Capability, &StatisticsMenuState::capability},
    {"mnuStatsAuto", StatisticsMenuItem::Automatic, &StatisticsMenuState::automatic},
    {"mnuStatsAlwaysDescriptiveText", StatisticsMenuItem::AlwaysDescriptiveText,
     &StatisticsMenuState::alwaysDescriptiveText},
    {"mnuStatsOnlyNeededDescriptiveText", StatisticsMenuItem::OnlyNeededDescriptiveText,
     &StatisticsMenuState::onlyNeededDescriptiveText},
    {"mnuStatsNeverDescriptiveText", StatisticsMenuItem::NeverDescriptiveText,
     &StatisticsMenuState::neverDescriptiveText},
    {"mnuStatsDefaults", StatisticsMenuItem::SetDefaults, &StatisticsMenuState::setDefaults},
    {"mnuStatsRestoreDefaults", StatisticsMenuItem::RestoreDefaults, &StatisticsMenuState::restoreDefaults},
};

}  // namespace

QMenu* FrmGraph::addMenu(const char* objectName, const QString& caption) {
    return AddNamedMenu(menuBar(), objectName, caption);
}

// The limits and statistics items are added without the last argument and get their
// setEnabled(true) from the loop that connects their commands, so an item missing from those
// tables is not enabled there.
QAction* FrmGraph::addItem(QMenu* menu, const char* objectName, const QString& caption, bool built) {
    return AddNamedItem(menu, objectName, caption, built);
}

// Reaches every action of that name at any depth below the window, submenus and named separators
// included. A name that matches nothing changes nothing.
void FrmGraph::setItemVisible(const char* objectName, bool visible) {
    const QString name = QLatin1String(objectName);
    for (QAction* item : findChildren<QAction*>(name)) item->setVisible(visible);
}

// Opening a menu marks the program busy. A command that shows a report or a question, or changes
// only a setting, ends without setting the window idle again, and the menu's own check ran while
// the command's window was open: the window is set idle here once the command has ended, so that
// autosave and a second start do not wait for ever.
void FrmGraph::runMenuCommand(const std::function<void()>& command) {
    // Commands can nest. An inner one finds the flag already set and leaves the return to idle to
    // the outermost, so the program does not turn idle while the outer command is still at work.
    const bool before = menuCommandRunning_;
    {
        // The braces end the flag's scope before the idle check, so the command no longer counts
        // as running when the window is set idle.
        const FlagScope running(menuCommandRunning_);
        command();
    }
    // A command may have unloaded the window, and the busy state is then no longer this window's
    // to change. A state other than 7, left by the command itself, is kept as well.
    if (!before && !unloaded_ && coreState().BusyState == 7) SetBusyPartly();
}

// A menu closed without a command would leave the program busy, holding off autosave: the window
// is set idle once the menu has gone and no command of it runs.
void FrmGraph::holdBusyWhileMenuOpen(QMenu* menu) {
    // Call this before connecting the menu's own aboutToShow handler: Qt runs the slots in the
    // order they were connected, so the program is already busy when the items are brought up to
    // date.
    connect(menu, &QMenu::aboutToShow, this, [] { SetBusyAll(); });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        // A menu hides before the chosen item's triggered signal arrives. The zero timer puts the
        // check off to the next turn of the event loop. If the command is then still running, for
        // instance with a dialog open whose own loop delivers the timer, the flag is set and
        // runMenuCommand does the return to idle instead.
        QTimer::singleShot(0, this, [this] {
            if (!menuCommandRunning_ && coreState().BusyState == 7) SetBusyPartly();
        });
    });
}

// The order of the calls is the order of the menus on the bar. The controls must exist already,
// since the hyperlink button is connected here; the constructor therefore calls buildControls
// first.
void FrmGraph::buildMenus() {
    QMenu* edit = addMenu("mnutopcopy", QStringLiteral("&Edit"));
    QAction* copy = addItem(edit, "mnucopy", QStringLiteral("&Copy 100x100 %"), true);
    QAction* sized = addItem(edit, "mnucpsized", QStringLiteral("Copy &Sized ..."), true);
    mnuusesized_ = addItem(edit, "mnuusesized", QStringLiteral("Copy a&t 80x80 %"), true);
    holdBusyWhileMenuOpen(edit);
    connect(edit, &QMenu::aboutToShow, this, [this] { mnutopcopyOpened(); });
    connect(copy, &QAction::triggered, this, [this] { runMenuCommand([this] { mnucopyClick(); }); });
    connect(sized, &QAction::triggered, this, [this] { runMenuCommand([this] { mnucpsizedClick(); }); });
    connect(mnuusesized_, &QAction::triggered, this, [this] { runMenuCommand([this] { mnuusesizedClick(); }); });
    // Print sits on the bar as a plain action without a menu, so there is no opening or closing to
    // watch; its command still goes through runMenuCommand.
    QAction* print = menuBar()->addAction(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    connect(print, &QAction::triggered, this, [this] { runMenuCommand([this] { mnuPrintClick(); }); });

    QMenu* diagnose = addMenu("mnuDiagnose", QStringLiteral("&Diagnose"));
    QAction* diagnoseAll = addItem(diagnose, "mnuDiagAll", QStringLiteral("&All"), true);
    QAction* diagnoseFrom = addItem(diagnose, "mnuDiagFrom", QStringLiteral("&From "), true);
    holdBusyWhileMenuOpen(diagnose);
    // The item's state is worked out afresh at each opening. The caption given above stays only
    // while that state brings an empty one.
    connect(diagnose, &QMenu::aboutToShow, this, [this] { applyItemState("mnuDiagFrom", DiagnoseFromItem()); });
    // The two actions differ only in this argument: true for All, false for From. They capture the
    // lambda by value because this local is gone once buildMenus returns, long before a click. The
    // main window is told to set itself up on return only if RunDiagnosis answers true.
    const auto diagnoseChart = [this](bool fromStart) {
        runMenuCommand([this, fromStart] {
            if (RunDiagnosis(fromStart)) host_.LeaveWorkForReturn("setup");
        });
    };
    connect(diagnoseAll, &QAction::triggered, this, [diagnoseChart] { diagnoseChart(true); });
    connect(diagnoseFrom, &QAction::triggered, this, [diagnoseChart] { diagnoseChart(false); });

    buildHistogramsMenu();
    buildControlLimitsMenu();
    buildStatisticsMenu();

    buildViewMenu();
    connect(cmdHyperLink_, &QPushButton::clicked, this, [this] { cmdHyperLinkClick(); });

    QMenu* help = addMenu("mnuHelp", QStringLiteral("&Help"));
    QAction* manual = addItem(help, "mnuHelpVarigramManual", QStringLiteral("&Varigram Manual ..."), true);
    manual->setShortcut(QKeySequence(Qt::Key_F1));
    // A heading within the menu: no command is connected to it.
    addItem(help, "mnuHelpPresentations", QStringLiteral("-----------(Presentations)-----------"));
    QAction* slicing = addItem(help, "mnuHelpDicingSlicing", QStringLiteral("Dicing && &Slicing ..."), true);
    connect(manual, &QAction::triggered, this, [this] { openHelpDocument(0); });
    connect(slicing, &QAction::triggered, this, [this] { openHelpDocument(1); });
}

// ---- Control Limits and Statistics -------------------------------------------------------

void FrmGraph::buildControlLimitsMenu() {
    mnuControlLimits_ = addMenu("mnuControlLimits", QStringLiteral("Control &Limits"));
    QMenu* limits = mnuControlLimits_;
    addItem(limits, "mnuCLLCLNeg", QStringLiteral("Allow LCL to be &Negative"));
    limits->addSeparator();
    addItem(limits, "mnuCLHideLCL0", QStringLiteral("Hide &LCL if forced to be 0 or user-defined minimum"));
    addItem(limits, "mnuCLHideUCL100", QStringLiteral("Hide &UCL if forced to an upper limit"));
    limits->addSeparator();
    addItem(limits, "mnuCLTrend", QStringLiteral("&Trend Analysis ..."));
    // A separator is an action too, so with a name it can be found and hidden like an item.
    limits->addSeparator()->setObjectName(QStringLiteral("mnuCLDash3"));
    addItem(limits, "mnuCLAlignToDP", QStringLiteral("Ali&gn UCL,mean,LCL to decimal places"));
    limits->addSeparator()->setObjectName(QStringLiteral("mnuCLDash5"));
    addItem(limits, "mnuCLWavyAll", QStringLiteral("Show '&wavy' limits (for each point)"));
    addItem(limits, "mnuClWavyAdvisable", QStringLiteral("Show 'wavy' limits only when &advisable"));
    addItem(limits, "mnuCLWavyToleranceChange",
            QStringLiteral("Advisable Tolerance from mean sample size=20%, change ..."));
    limits->addSeparator();
    // The submenu needs no opening handler of its own: its items stand in kLimitsItems too and are
    // brought up to date when the parent menu opens.
    QMenu* defaults = limits->addMenu(QStringLiteral("&Defaults"));
    defaults->setObjectName(QStringLiteral("mnuCLDefaults"));
    addItem(defaults, "mnuCLDefaultsHideLCL0",
            QStringLiteral("Hide &LCL if forced 0 or user-defined minimum for new charts"));
    addItem(defaults, "mnuCLDefaultsHideUCL100",
            QStringLiteral("Hide &UCL if forced to an upper limit for new charts"));
    addItem(defaults, "mnuCLDefaultsWavyAll", QStringLiteral("Show '&wavy' limits for new charts"));
    addItem(defaults, "mnuCLDefaultsWavyAdvisable",
            QStringLiteral("Show 'wavy' limits only when &advisable for new charts"));
    holdBusyWhileMenuOpen(limits);
    connect(limits, &QMenu::aboutToShow, this, [this] { controlLimitsMenuOpened(); });
    // Runs after all the items are added, because it finds them by name.
    for (const LimitsItem& entry : kLimitsItems) {
        QAction* action = item(entry.name);
        action->setEnabled(true);
        // The two exceptions carry out something instead of standing for an on or off choice, so
        // they take no check mark. On the others Qt flips the mark by itself at a click, before
        // the command runs; the next opening of the menu sets it again from the chart.
        action->setCheckable(entry.item != ControlLimitsMenuItem::Trend &&
                             entry.item != ControlLimitsMenuItem::WavyToleranceChange);
        const ControlLimitsMenuItem which = entry.item;
        connect(action, &QAction::triggered, this,
                [this, which] { runMenuCommand([which] { RunControlLimitsMenuItem(which); }); });
    }
}

void FrmGraph::buildStatisticsMenu() {
    QMenu* stats = addMenu("mnuStats", QStringLiteral("&Statistics"));
    // The captions with "gtype" are placeholders until the menu opens, when any caption in the
    // item's state replaces them.
    addItem(stats, "mnuStatsGtype0Bottom", QStringLiteral("Show Stats gtype0 at bottom"));
    addItem(stats, "mnuStatsGtype0Lines", QStringLiteral("Show stats gtype0 lines"));
    addItem(stats, "mnuStatsGtype1Bottom", QStringLiteral("Show stats gtype 1 at bottom"));
    addItem(stats, "mnuStatsGtype1Lines", QStringLiteral("Show stats gtype1 lines"));
    addItem(stats, "mnuStatsCapability", QStringLiteral("Show &Capability Indices"));
    addItem(stats, "mnuStatsAuto", QStringLiteral("A&utomatically Select"));
    stats->addSeparator();
    addItem(stats, "mnuStatsAlwaysDescriptiveText",
            QStringLiteral("&Always Show Descriptive Text on Lines (e.g. \"UCL\")"));
    addItem(stats, "mnuStatsOnlyNeededDescriptiveText",
            QStringLiteral("&Only Show Descriptive Text on Lines When Needed"));
    addItem(stats, "mnuStatsNeverDescriptiveText", QStringLiteral("&Never Show Descriptive Text on Lines"));
    stats->addSeparator();
    addItem(stats, "mnuStatsDefaults", QStringLiteral("Set Above as &Defaults ..."));
    addItem(stats, "mnuStatsRestoreDefaults", QStringLiteral("&Restore Defaults ..."));
    holdBusyWhileMenuOpen(stats);
    connect(stats, &QMenu::aboutToShow, this, [this] { statisticsMenuOpened(); });
    for (const StatsItem& entry : kStatsItems) {
        QAction* action = item(entry.name);
        action->setEnabled(true);
        // Setting and restoring the defaults are single actions, not choices, and so carry no
        // check mark.
        action->setCheckable(entry.item != StatisticsMenuItem::SetDefaults &&
                             entry.item != StatisticsMenuItem::RestoreDefaults);
        const StatisticsMenuItem which = entry.item;
        connect(action, &QAction::triggered, this,
                [this, which] { runMenuCommand([which] { RunStatisticsMenuItem(which); }); });
    }
}

// Searches the whole window and returns the first action of that name, or null if there is none. A
// submenu such as mnuCLDefaults carries its name as a QMenu, not as a QAction, so its name does
// not find it here.
QAction* FrmGraph::item(const char* objectName) const { return findChild<QAction*>(QLatin1String(objectName)); }

// Called as a menu opens, for one item at a time. An unknown name is passed over, so a state may
// be applied to an item that was not added.
void FrmGraph::applyItemState(const char* objectName, const MenuItemState& state) {
    QAction* action = item(objectName);
    if (action == nullptr) return;
    if (!state.caption.empty()) action->setText(qs(state.caption));
    // Setting the mark from code emits toggled but not triggered, so bringing the menu up to date
    // does not run the item's command.
    action->setChecked(state.checked);
    action->setEnabled(state.enabled);
    // This only hides. An item that setItemVisible has hidden therefore stays hidden when its menu
    // opens, even if its state says visible, and one hidden here has to be shown again from
    // elsewhere.
    if (!state.visible) action->setVisible(false);
}

void FrmGraph::controlLimitsMenuOpened() {
    const ControlLimitsMenuState state = ControlLimitsMenuOnOpen(workingChart(), false);
    // The member pointer picks the field: for the entry "mnuCLTrend" the expression yields
    // state.trend.
    for (const LimitsItem& entry : kLimitsItems) applyItemState(entry.name, state.*entry.state);
}

void FrmGraph::statisticsMenuOpened() {
    const StatisticsMenuState state = StatisticsMenuOnOpen(workingChart());
    for (const StatsItem& entry : kStatsItems) applyItemState(entry.name, state.*entry.state);
}

void FrmGraph::installDialogs() {
    // A second load keeps the dialogs already in place. Installing twice would record this
    // window's own dialogs as the earlier ones, and removeDialogs would then put back a pointer to
    // an object it is about to destroy.
    if (dialogs_) return;
    dialogs_ = std::make_unique<QtChartWindowDialogs>(this);
    dialogsBefore_ = installChartWindowDialogs(dialogs_.get());
}

void FrmGraph::removeDialogs() {
    if (!dialogs_) return;
    // The earlier dialogs go back in before this window's are destroyed, so the installed pointer
    // does not outlive its object. Both the unload and the destructor come here; the second call
    // finds nothing left to do.
    installChartWindowDialogs(dialogsBefore_);
    dialogs_.reset();
    dialogsBefore_ = nullptr;
}

// ---- The hyperlink button -------------------------------------------------------------

void FrmGraph::HyperLinkButton_ShowOrHide() {
    // Hidden first, so that a chart without a hyperlink leaves no button behind from the chart
    // before it.
    cmdHyperLink_->hide();
    const HyperlinkButton button = HyperlinkButtonFor(workingChart(), ShowHyperlinkSetting());
    if (!button.exists) return;
    // The user's caption as it stands: "&" is not an access key on the hyperlink button.
    const QString caption = TypedCaption(button.caption);
    cmdHyperLink_->setText(caption);
    const QFontMetrics metrics(cmdHyperLink_->font());
    // The size hint less the width of the set caption is what the style adds around the text; the
    // width of the user's own caption and 8 pixels go on top. If both captions measure 50 and the
    // hint is 74, the result is 50 + 8 + 24 = 82. The hint depends on the text, so setText has to
    // come first.
    const int width = metrics.horizontalAdvance(qs(button.caption)) + 8 +
                      (cmdHyperLink_->sizeHint().width() - metrics.horizontalAdvance(caption));
    cmdHyperLink_->resize(std::max(width, 24), cmdHyperLink_->sizeHint().height());
    // The same corner that FormResize uses. It is repeated here because a new caption changes the
    // button's width without any resize of the window.
    cmdHyperLink_->move(fragraph_->width() - cmdHyperLink_->width(), fragraph_->height() - cmdHyperLink_->height());
    cmdHyperLink_->setToolTip(qs(button.toolTip));
    // The button may exist and still not be shown; it is then fully prepared but stays hidden.
    cmdHyperLink_->setVisible(button.shown);
    cmdHyperLink_->raise();
}

void FrmGraph::cmdHyperLinkClick() {
    const std::string address = HyperlinkAddress(workingChart());
    if (address.empty()) return;
    const HyperlinkTarget target = ClassifyHyperlink(address);
    // The question comes up only for a target of the kind askFirst, and any answer but Yes gives
    // up. The other kinds are opened without asking.
    if (target.kind == HyperlinkKind::askFirst &&
        ShowMessageBox(HyperlinkQuestion(target.target), kBoxQuestionYesNo, "Hyperlink") != kAnswerYes)
        return;
    OpenWithAssociatedProgram(target.target, documentOpener());
}

void FrmGraph::mnuViewShowHyperLinkButtonClick() {
    switch (HyperlinkViewCommand(workingChart(), ShowHyperlinkSetting())) {
        case HyperlinkViewStep::edit: editHyperlink(); return;
        case HyperlinkViewStep::showButtonAgain:
            // Save first: HyperLinkButton_ShowOrHide reads this setting to decide whether the
            // button appears.
            SaveShowHyperlinkSetting(true);
            HyperLinkButton_ShowOrHide();
            return;
        case HyperlinkViewStep::ask: break;
    }
    promptkit::FrmDontShowAgain question(this);
    question.intImageToUse = 3;
    question.intButtonsToUse = 4;
    question.intDefaultButton = 1;
    question.intCancelButtonForOthers = kHyperlinkCancel;
    // Entry 0 is ignored, so the numbering starts with "&Hide Button" at 1 and ends with "Cancel"
    // at 4. The constants in the switch below have to keep to the order of these texts.
    question.vArrayTextForOthers_0Ignored = {"", "&Hide Button", "&Clear Hyperlink", "&Edit", "Cancel"};
    question.strMessage = kHyperlinkQuestionMessage;
    question.strCaption = kHyperlinkQuestionCaption;
    switch (question.ShowMessageBoxForGeneral()) {
        case kHyperlinkHide:
            // Hiding changes the setting alone. The chart keeps its hyperlink and no chart command
            // is made.
            SaveShowHyperlinkSetting(false);
            cmdHyperLink_->hide();
            return;
        case kHyperlinkClear: {
            cmdHyperLink_->hide();
            // The command object is made before the text is cleared and lives to the end of this
            // block, so the change falls within its lifetime.
            ChartCommand command({.description = "Hyperlink", .update = WindowUpdate::redrawOnly});
            workingChart().strUserHyperlink.clear();
            return;
        }
        case kHyperlinkEdit: editHyperlink(); return;
        // Cancel, like any answer not listed, changes nothing.
        default: return;
    }
}

void FrmGraph::editHyperlink() {
    const auto& installed = chartWindowServices().hyperlinkDialog;
    const auto dialog = installed ? installed : std::function<void(QWidget*, HyperlinkEdit&)>(ShowHyperlinkDialog);
    // The dialog works on this separate edit, not on the chart, so a cancelled dialog needs
    // nothing put back.
    HyperlinkEdit edit = HyperlinkEditOf(workingChart());
    {
        // While the dialog is open the picture counts as busy: closeEvent puts off the unload, and
        // a settled resize waits with its redraw. The braces lift this before the chart is
        // changed.
        PictureBusy busy(*this);
        dialog(this, edit);
    }
    if (edit.cancelled) return;
    {
        // The inner block ends the command before the button is set up again from the changed
        // chart.
        ChartCommand command({.description = "Hyperlink", .update = WindowUpdate::redrawOnly});
        ApplyHyperlinkEdit(workingChart(), edit);
    }
    // An accepted edit also brings back a button that was hidden earlier. The setting must be
    // saved before the next call, which reads it.
    SaveShowHyperlinkSetting(true);
    HyperLinkButton_ShowOrHide();
}

// ---- Help -------------------------------------------------------------------------------

void FrmGraph::openHelpDocument(int which) {
    // 0 is the manual; any other number gives the slicing presentation. The Help items in
    // buildMenus pass 0 and 1.
    const HelpDocument document = which == 0 ? HelpDocument::manual : HelpDocument::slicingPresentation;
    OpenWithAssociatedProgram(HelpDocumentPath(appState().ProgramFolder, document), documentOpener());
}

}  // namespace vg
