// The option, chart-type, chart, add-on and help commands on the window.
#include "varigram/mainwindow/frminput_options.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/shell/program_start.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/addons/addon_classes.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/addons/call/symbols_from_addon.h"
#include "varigram/chartdialogs/chart_dialog_openers.h"
#include "varigram/chartdialogs/graph_text_openers.h"
#include "varigram/chartdialogs/point_dialog_openers.h"
#include "varigram/chartdialogs/reference_lines_dialog.h"
#include "varigram/chartdialogs/tolerances_dialog.h"
#include "varigram/commands/chart_command.h"
#include "varigram/customise/customise_dialog.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_sidegraph.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/logic/open_files.h"
#include "varigram/mainwindow/logic/side_graph.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/options/system_services.h"
#include "varigram/ports/window_ports.h"
#include "varigram/scatter/scatter_window_opener.h"
#include "varigram/stats/chart_types.h"
#include "varigram/updates/update_schedule.h"
#include "varigram/windowframe/logic/chart_tabs.h"
#include "varigram/windowframe/main_window_placement.h"

namespace vg {

namespace {

// A question's second button (No) is its default.
constexpr int kSecondButtonDefault = 256;

}  // namespace

// Ties the window's menu items to their commands and runs these on the working chart. build()
// finds actions by object name and connects them. Each opening of the Options menu refreshes its
// ticks, enabled states and Pareto tag from the chart, and mnuPareto_Click later reads that tag to
// choose between starting and cancelling. Add-on runs, Pareto included, go through RunAddOn, which
// holds the side graph, keeps the undo history with the current chart and sets the window up
// again. Opening documents and starting programs go through two replaceable functions, given their
// defaults here.
FrmInputOptions::FrmInputOptions(FrmInput& window) : QObject(&window), w_(window) {
    documentOpener = [](const std::string& path) { return OpenWithDesktop(path); };
    programStarter = [](const std::string& program, const std::vector<std::string>& arguments) {
        return StartDetachedProgram(program, arguments);
    };
}

// Searches the window's whole tree of children, so an action is found whichever menu owns it; null
// when there is none. mnuOptions_Click and parts of build() use the result directly, so the names
// they pass have to match the object names exactly.
QAction* FrmInputOptions::item(const char* name) const { return w_.findChild<QAction*>(QLatin1String(name)); }

// A name without an action is passed over, so one absent item does not stop the rest from being
// connected. Each call adds a connection: a second call for the same item would run its command
// twice per click.
void FrmInputOptions::connectItem(const char* name, void (FrmInputOptions::*command)()) {
    QAction* action = item(name);
    if (action == nullptr) return;
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, command);
}

void FrmInputOptions::build() {
    connectItem("mnutitles", &FrmInputOptions::mnutitles_Click);
    connectItem("mnuLabels", &FrmInputOptions::mnuLabels_Click);
    connectItem("mnusymbols", &FrmInputOptions::mnusymbols_Click);
    connectItem("mnuScaling", &FrmInputOptions::mnuScaling_Click);
    connectItem("mnuScalingRange", &FrmInputOptions::mnuScalingRange_Click);
    connectItem("mnuOptionsReverseScale", &FrmInputOptions::mnuOptionsReverseScale_Click);
    connectItem("mnuDotPlot", &FrmInputOptions::mnuDotPlot_Click);
    connectItem("mnulclneg", &FrmInputOptions::mnulclneg_Click);
    connectItem("mnuNumberFormat", &FrmInputOptions::mnuNumberFormat_Click);
    connectItem("mnucolsfonts", &FrmInputOptions::mnucolsfonts_Click);
    connectItem("mnuservicelines", &FrmInputOptions::mnuservicelines_Click);
    connectItem("mnuOptionsToleranceLines", &FrmInputOptions::mnuOptionsToleranceLines_Click);
    connectItem("mnugraphtext", &FrmInputOptions::mnugraphtext_Click);
    connectItem("mnuscatterplot", &FrmInputOptions::mnuscatterplot_Click);
    connectItem("mnuPareto", &FrmInputOptions::mnuPareto_Click);
    connectItem("mnuParetoCategory", &FrmInputOptions::mnuParetoCategory_Click);
    connectItem("mnucustomise", &FrmInputOptions::mnucustomise_Click);
    connectItem("mnuChartTypeChange", &FrmInputOptions::mnuChartTypeChange_Click);
    connectItem("mnuChartHarmonise", &FrmInputOptions::mnuChartHarmonise_Click);
    connect(w_.cmdpareto_, &QPushButton::clicked, this, &FrmInputOptions::cmdpareto_Click);
    // Qt flips the tick of a checkable action by itself when it is chosen. The tick is therefore
    // only a display: the commands change the chart, and mnuOptions_Click sets the ticks from the
    // chart at the next opening.
    for (const char* name : {"mnuOptionsReverseScale", "mnuDotPlot", "mnulclneg"}) item(name)->setCheckable(true);

    // The decimal places, a sub-menu that the menu keeps hidden.
    if (auto* options = w_.findChild<QMenu*>(QStringLiteral("mnuOptions"))) {
        auto* places = new QMenu(tr("D&ecimal Places"), options);
        places->setObjectName(QStringLiteral("mnuoptdecMenu"));
        // k is captured by value, so each item keeps its own number: choosing "3" calls
        // mnuoptdec_Click(3). The object names mnuoptdec_0 to mnuoptdec_7 are how mnuOptions_Click
        // finds the items again, so both loops must cover the same range.
        for (int k = 0; k <= 7; ++k) {
            QAction* place = places->addAction(QString::number(k));
            place->setObjectName(QStringLiteral("mnuoptdec_%1").arg(k));
            place->setCheckable(true);
            connect(place, &QAction::triggered, this, [this, k] { mnuoptdec_Click(k); });
        }
        // insertMenu returns the action that stands for the sub-menu, and hiding that action hides
        // the entry. The items inside still exist and are kept up to date.
        options->insertMenu(item("mnucolsfonts"), places)->setVisible(false);
        // aboutToShow comes before the menu is drawn, so the user sees the state of the chart as
        // it is now, not as it was when the menu was built.
        connect(options, &QMenu::aboutToShow, this, [this] { mnuOptions_Click(); });
    }

    const std::pair<const char*, HelpDocument> documents[] = {
        {"mnuHelpGettingStartedGuide", HelpDocument::gettingStarted},
        {"mnuHelpVarigramManual", HelpDocument::manual},
        {"mnuHelpTaplinemanual", HelpDocument::taplineManual},
        {"mnuHelpAddonsFolder", HelpDocument::addOnsFolder},
        {"mnuHelpMultimakeDicingSlicing", HelpDocument::multimakePresentation},
        {"mnuHelpDicingSlicing", HelpDocument::slicingPresentation},
    };
    // These items share one command and differ only in the document, so they need a lambda rather
    // than connectItem. The document is copied into a capture of its own because the loop's
    // binding is gone by the time the item is chosen.
    for (const auto& [name, document] : documents) {
        QAction* action = item(name);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, document = document] { openHelpDocument(document); });
    }
    connectItem("mnuHelpUpdateWeb", &FrmInputOptions::mnuHelpUpdateWeb_Click);

    // The Add-On menu's items are made afresh by Setup; each carries its add-on's name.
    if (auto* addOns = w_.findChild<QMenu*>(QStringLiteral("mnuAddOn")))
        connect(addOns, &QMenu::triggered, this, [this](QAction* chosen) {
            // The connection is to the menu and so outlives its items when they are replaced. It
            // hears every action of the menu; the name prefix lets only add-on items through.
            if (chosen->objectName().startsWith(QLatin1String("mnuAddOnsList_")))
                mnuAddOnsList_Click(chosen->data().toString().toStdString());
        });
}

void FrmInputOptions::notHereYet(const std::string& window) {
    ShowMessageBox("The " + window + " window is not part of this version of Varigram yet.", kBoxInformation);
}

void FrmInputOptions::refuseForTooLittleData(Integer kind) {
    // Lets pending paint events run first, so the window is drawn up to date before the modal box
    // stops the command. The kind picks the wording: graph text passes 4 and the scatter plot 5.
    QCoreApplication::processEvents();
    ShowMessageBox(InsufficientDataText(kind), kBoxExclamation);
}

void FrmInputOptions::mnuOptions_Click() {
    StampLastActivity();
    const OptionsMenuState s = OptionsMenuFor(workingChart());
    item("mnuDotPlot")->setChecked(s.dotPlotChecked);
    item("mnulclneg")->setChecked(s.lclNegativeChecked);
    item("mnuOptionsReverseScale")->setChecked(s.reverseScaleChecked);
    for (int k = 0; k <= 7; ++k) {
        QAction* place = item(QStringLiteral("mnuoptdec_%1").arg(k).toLatin1().constData());
        place->setEnabled(s.decimalPlacesEnabled);
        // At most one place is ticked: a value of 2 ticks mnuoptdec_2 and clears the others, and a
        // value outside 0 to 7 leaves them all clear.
        place->setChecked(k == s.decimalPlacesChecked);
    }
    item("mnuDotPlot")->setEnabled(s.dotPlotEnabled);
    item("mnulclneg")->setEnabled(s.lclNegativeEnabled);
    QAction* pareto = item("mnuPareto");
    pareto->setEnabled(s.paretoEnabled);
    pareto->setText(QString::fromStdString(s.paretoCaption));
    // The tag is the state that mnuPareto_Click acts on, so caption and tag must be set together
    // or the item would do something other than it says.
    pareto->setData(QString::fromStdString(s.paretoTag));
}

void FrmInputOptions::mnutitles_Click() { OpenTitlesDialog(&w_); }

void FrmInputOptions::mnuLabels_Click() { OpenLabelsFromMainWindow(&w_, w_.dataEntry()->selection()); }

void FrmInputOptions::mnusymbols_Click() { OpenSymbolsDialog(&w_, w_.dataEntry()->selection()); }

// The side graph's drawing after the dialog writes the numbers of the scale set in it.
void FrmInputOptions::mnuScaling_Click() {
    AskForSideGraphScale(workingChart());
    OpenScalingFromMainWindow(&w_, 0);
}

// Differs from mnuScaling_Click only in the last argument, 1 instead of 0.
void FrmInputOptions::mnuScalingRange_Click() {
    AskForSideGraphScale(workingChart());
    OpenScalingFromMainWindow(&w_, 1);
}

void FrmInputOptions::mnuOptionsReverseScale_Click() {
    ToggleReverseScale();
    StampLastActivity();
}

void FrmInputOptions::mnuDotPlot_Click() {
    ToggleDotPlot();
    StampLastActivity();
}

void FrmInputOptions::mnulclneg_Click() {
    ToggleNegativeLcl();
    StampLastActivity();
}

void FrmInputOptions::mnuoptdec_Click(int index) {
    SetDecimalPlaces(Integer(index));
    StampLastActivity();
}

void FrmInputOptions::mnuNumberFormat_Click() {
    const WorkingChart& chart = workingChart();
    Single sample = 0;
    // Takes the first point whose XDataI entry is not 0 as the dialog's sample. With entries 0, 0,
    // 1 that is XData[2]; with none the sample stays 0. The second bound keeps the index inside
    // the array when TNVal is larger.
    for (Long i = 0; i <= chart.TNVal && i <= chart.XDataI.upper(); ++i)
        if (chart.XDataI[i] != 0) {
            sample = chart.XData[i];
            break;
        }
    if (OpenNumberFormatDialog(&w_, 1, sample)) StampLastActivity();
}

void FrmInputOptions::mnucolsfonts_Click() { OpenColoursDialog(&w_); }

void FrmInputOptions::mnuservicelines_Click() {
    OpenReferenceLinesDialog(&w_, [this] { w_.sideGraph_->repaint(); });
}

void FrmInputOptions::mnuOptionsToleranceLines_Click() {
    // The check comes before the dialog, so a chart that is refused gets the message and its
    // tolerances are never opened. The busy scope covers this branch only.
    if (!IsCapabilityAllowed(workingChart())) {
        BusyScope busy;
        ShowMessageBox(CapabilityRefusalText(), kBoxExclamation);
        StampLastActivity();
        return;
    }
    OpenTolerancesDialog(&w_, [this] { w_.sideGraph_->repaint(); });
}

void FrmInputOptions::mnugraphtext_Click() {
    BusyScope busy;
    if (!CheckSplits(workingChart())) {
        refuseForTooLittleData(4);
        return;
    }
    OpenGraphTextDialog(&w_);
}

void FrmInputOptions::mnuscatterplot_Click() {
    BusyScope busy;
    // Checked before the partner is made or any window opens, so a refusal leaves the chart as it
    // was.
    if (!CheckSplits(workingChart())) {
        refuseForTooLittleData(5);
        return;
    }
    MakeOwnScatterPartner(workingChart(), coreState().intCurrentChartSlot);
    // The open charts in tab order, under their tab captions.
    std::vector<ScatterChartTab> tabs;
    const std::vector<Integer>& order = chartOfTab();
    TabStripRenameOpt* strip = w_.tabStrip();
    // Tabs count from 1 and the order list from 0, so tab 3 takes order[2]. The loop ends at the
    // shorter of the two.
    for (Integer p = 1; p <= strip->Tabs().Count() && p <= static_cast<int>(order.size()); ++p)
        tabs.push_back({strip->Tabs().Item(p).Caption().toStdString(), order[std::size_t(p - 1)]});
    const std::optional<tabrail::RailTab> selected = strip->SelectedItem();
    // The selected tab's index is turned into a position in the list: tab 3 becomes 2, and -1
    // stands for no selection. The list is moved away here and must not be read afterwards.
    OpenScatterWindow(&w_, std::move(tabs), selected ? selected->Index() - 1 : -1);
    // The scatter window may make another chart current; the undo history follows the chart shown.
    KeepUndoHistoryWithCurrentChart();
    w_.Setup(true);
}

void FrmInputOptions::CallPareto() { RunAddOn(kParetoAddOn, false); }

void FrmInputOptions::RunAddOn(const std::string& name, bool recordUndo) {
    // Leaves before the hold is taken, because mnuscatterplot_Click makes its own checks and its
    // own Setup call. recordUndo plays no part on this path.
    if (LCase(name) == LCase(kScatterAddOnName)) {
        mnuscatterplot_Click();
        return;
    }
    // No side-graph drawing while the add-on's window is open.
    const bool held = w_.SetMainWindowBusy(true);
    {
        // What the add-on did may call for other symbols, or name the add-on that sets them (the
        // symbols add-on's options do): the symbols are set before the side graph shows the
        // chart again, as the chart window sets them before it draws. Both are one step.
        ChartCommand command({.description = "Calling " + name,
                              .recording = recordUndo ? UndoRecording::step : UndoRecording::none,
                              .update = WindowUpdate::redrawOnly,
                              .namedByFirstChange = true});
        command.NothingChanged();
        // Symbols are set only when CallAddOn reports true. The block then ends the command before
        // the undo history is matched to the current chart and the hold is put back.
        if (CallAddOn(name, recordUndo)) ResumeNext().step([] { SetSymbolsFromAddOn(); });
    }
    // A chart that the add-on made has an undo history of its own.
    KeepUndoHistoryWithCurrentChart();
    // Puts back the earlier value instead of false, so a hold that mnuPareto_Click took lasts
    // through the event processing below. Setup clears it at its end.
    w_.SetMainWindowBusy(held);
    if (w_.isMinimized()) {
        PlacedMainWindow placed(w_, "frminput");
        ResumeNext().step([&] { RestoreWindowPlacement(placed, kWindowMaximised, ""); });
    }
    QCoreApplication::processEvents();
    w_.Setup(true);
}

// The Pareto add-on's work is one undo step of the command that runs it, recorded only when the
// add-on changed the chart; a chart that the add-on made has an undo history of its own.
void FrmInputOptions::runParetoAsCommand(const char* description) {
    {
        // The inner block matters: the command has to be finished before the undo history is
        // matched to the chart that is now current.
        ChartCommand command({.description = description});
        command.NothingChanged();
        CallPareto();
    }
    KeepUndoHistoryWithCurrentChart();
}

void FrmInputOptions::cmdpareto_Click() {
    BusyScope busy;
    runParetoAsCommand("Pareto");
    // RunAddOn has already set the window up, but while the command was still open; this pass
    // shows the state after it has ended.
    w_.Setup(true);
    StampLastActivity();
}

void FrmInputOptions::mnuPareto_Click() {
    BusyScope busy;
    StampLastActivity();
    // A tag of "no", in any letter case, means that choosing the item cancels Pareto; any other
    // tag starts it.
    const bool paretoOn = item("mnuPareto")->data().toString().compare(QLatin1String("no"), Qt::CaseInsensitive) == 0;
    if (!paretoOn) {
        // The question appears only when ParetoStartAsks says so; otherwise the add-on starts at
        // once. Any answer but Yes leaves the chart alone.
        if (ParetoStartAsks(workingChart()) &&
            ShowMessageBox(kParetoStartQuestion, kBoxYesNo + kSecondButtonDefault) != kAnswerYes)
            return;
        w_.SideGraphHold = true;
        runParetoAsCommand("Pareto changes");
        w_.SideGraphHold = false;
        if (w_.isMinimized()) w_.showNormal();
        QCoreApplication::processEvents();
        w_.Setup(false);
        return;
    }
    if (ShowMessageBox(kParetoCancelQuestion, kBoxYesNo + kSecondButtonDefault) != kAnswerYes) return;
    CancelPareto();
    // This branch makes no Setup call of its own, so the button is hidden directly.
    w_.cmdpareto_->hide();
}

void FrmInputOptions::mnuParetoCategory_Click() {
    StampLastActivity();
    const std::optional<Integer> category = OpenParetoCategoryDialog(&w_);
    // No value means that no category was chosen, and nothing is made. The test is for presence,
    // so category 0 would count as a choice. The busy scope starts only after the dialog has
    // closed.
    if (!category) return;
    BusyScope busy;
    // The new chart's undo history is its own (the command opens it afresh).
    MakeParetoCategoryChart(*category);
}

void FrmInputOptions::mnucustomise_Click() {
    ShowCustomiseDialog(&w_, -1, [this] { w_.ArrangePanels(); });
    w_.ShowChartInfo(false);
}

void FrmInputOptions::mnuChartTypeChange_Click() {
    OpenChartTypeDialog(&w_, [this] {
        // The update is part of the change of chart type: the scale it sets for a chart left
        // without values is no step of its own above the change, and undoing the change takes
        // it back too.
        ChartCommand update(
            {.description = "Chart Type", .recording = UndoRecording::none, .update = WindowUpdate::redrawOnly});
        w_.SideGraphHold = true;
        // click() runs the connected update before it returns, so the work falls inside both the
        // hold and the command above.
        w_.cmdupdate_->click();
        w_.SideGraphHold = false;
    });
}

void FrmInputOptions::mnuChartHarmonise_Click() {
    BusyScope busy;
    // The window is opened through a function that may be unset; calling an empty std::function
    // would throw.
    if (!w_.openHarmoniseWindow) {
        notHereYet("Harmonise Charts");
        return;
    }
    w_.openHarmoniseWindow(&w_);
}

// Asks for an undo step because, unlike the Pareto commands, no command is already open around the
// run.
void FrmInputOptions::mnuAddOnsList_Click(const std::string& addOn) { RunAddOn(addOn, true); }

void FrmInputOptions::openHelpDocument(HelpDocument document) {
    // The opener is read at each choice, so one put in place after build() is used too.
    OpenWithAssociatedProgram(HelpDocumentPath(w_.state_.ProgramFolder, document), documentOpener);
}

void FrmInputOptions::mnuHelpUpdateWeb_Click() {
    // repaint() draws at once instead of queuing, so the window is redrawn before the other
    // program starts.
    w_.repaint();
    // A checker that cannot be started is not reported.
    programStarter(UpdaterProgramPath(w_.state_.ProgramFolder), {});
}

}  // namespace vg
