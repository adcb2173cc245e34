// The controls under the chart: Back, the chart tabs, the change-chart cycle, Close, the
// Partitions button and the partition buttons, and the mean and median options.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/setting_readers.h"
#include "runtime/errors.h"
#include "runtime/twips.h"
#include "varigram/chartdialogs/graph_text_openers.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/chart_window_services.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/back_chart.h"
#include "varigram/chartwindow/logic/screen_setup.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/multiview/tool_box_hosting.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"

namespace vg {

using tabrail::RailTab;
using tabrail::RailTabs;

namespace {

// Refused presses end here too, so a click that changes nothing still leaves the partly busy state
// and counts as the last activity.
void endOfNavigationCommand() {
    SetBusyPartly();
    coreState().datLastActivity = LocalNow();
}

// Paint and layout events run in the middle of a command, while clicks and keys wait in Qt's
// queue. Without the exclusion a second navigation command could start before the first has
// finished.
void letMessagesRun() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

// The options are connected to clicked, which Qt does not emit for setChecked. The redraw and the
// screen set-up can therefore set the partition, mean and median options without starting another
// command.
void FrmGraph::connectNavigation() {
    connect(cmdBack_, &QPushButton::clicked, this, [this] { cmdBackClick(); });
    connect(tabStrip_, &TabStripRenameOpt::Click, this, [this] { tabStripClick(); });
    connect(tabStrip_, &TabStripRenameOpt::ReNameTabs, this, [this] { tabStripReNameTabs(); });
    connect(tabStrip_, &TabStripRenameOpt::NewHeight, this, [this] { tabStripNewHeight(); });
    connectTabStripDrags();
    connect(cmdchangechart_, &QPushButton::clicked, this, [this] { cmdchangechartClick(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdpart_, &QPushButton::clicked, this, [this] { cmdpartClick(); });
    for (int i = 0; i < kPartitionButtons; ++i) {
        connect(optpart_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { optpartClick(i); });
    }
    connect(optMean_, &QRadioButton::clicked, this, [this] { meanMedianClick(false); });
    connect(optMedian_, &QRadioButton::clicked, this, [this] { meanMedianClick(true); });
    // The busy bracket of a press on the buttons under the chart.
    for (QPushButton* b : {cmdOK_, cmdchangechart_, cmdpart_}) {
        connect(b, &QPushButton::pressed, this, [this] { buttonPressed(); });
        // Qt emits released before clicked, so buttonReleased runs ahead of the click's own
        // command. Dragging the pointer off a held button emits released with no click after it.
        connect(b, &QPushButton::released, this, [this, b] { buttonReleased(b == cmdchangechart_); });
    }
}

void FrmGraph::cmdBackClick() {
    const BackChart back = FindBackChart();
    if (back.state == BackChart::State::none) return;
    if (back.state == BackChart::State::closed) {
        ShowMessageBox("Previous chart has been closed.", kBoxExclamation + kBoxOk);
        windows().messages.Beep();
        return;
    }
    ResumeNext steps;
    // The working chart goes into its own slot while intCurrentChartSlot still names it. After the
    // assignment below, the same call would write the chart being left over the one about to be
    // loaded.
    steps.step([] { StoreChartInSlot(coreState().intCurrentChartSlot); });
    coreState().intCurrentChartSlot = back.slot;
    // The undo history always belongs to the current chart.
    steps.step([&] {
        if (undoHistory().intUndoChartSlot != back.slot) CallOpenUndoRedoFiles(0);
    });
    steps.step([&] { LoadChartFromSlot(back.slot); });
    letMessagesRun();
    steps.step([&] { host_.Setup(false); });
    raise();
    activateWindow();
    tabStrip_->setFocus();
    letMessagesRun();
    steps.step([&] { CopyTabsTofrmGraph(); });
    FormResize(true);
}

void FrmGraph::tabStripClick() {
    // CopyTabsTofrmGraph holds this tag while it rebuilds the strip and selects a tab. A Click
    // raised by that copy must not be taken for the user's and change the chart again.
    if (tabStrip_->tag.compare(QLatin1String("setting"), Qt::CaseInsensitive) == 0) return;
    const std::optional<RailTab> selected = tabStrip_->SelectedItem();
    if (!selected) return;
    const int position = selected->Index();
    ResumeNext steps;
    // The strip stays disabled while the host changes the chart, so no other tab can be clicked in
    // the meantime.
    tabStrip_->setEnabled(false);
    steps.step([&] { host_.ChangeChart(position); });
    tabStrip_->setEnabled(true);
    // The selection is copied back from the main window's strip, so this strip shows the tab that
    // is selected there after the change.
    steps.step([&] { CopyTabsTofrmGraph(); });
    // The several-charts view only scrolls to the chart, redrawing when it does.
    if (MultiChartsShow().blnInUse()) {
        steps.step([&] { SetMultiShowChartPosition(Integer(position)); });
        return;
    }
    FormResize(true);
}

void FrmGraph::tabStripReNameTabs() {
    if (!tabStrip_->tag.isEmpty()) return;
    // The new names and trimming go to the main strip first, because CopyTabsTofrmGraph overwrites
    // this strip from it. Copying back before these lines would lose the rename.
    TabStripRenameOpt& main = host_.MainTabStrip();
    main.setAbbreviateNumber(tabStrip_->AbbreviateNumber());
    main.setAbbreviate(tabStrip_->Abbreviate());
    main.setToTrim(tabStrip_->ToTrim());
    main.setChartNames(tabStrip_->ChartNames());
    host_.SortCharts();
    CopyTabsTofrmGraph();
}

void FrmGraph::tabStripNewHeight() {
    // Adding 0.5 before the cut to int rounds to the nearest pixel: 23.4 becomes 23 and 23.5
    // becomes 24.
    const int height = int(tabStrip_->SuggestedHeight() / kScreenTwipsPerPixel + 0.5);
    // A repeated report of the same height stops here, so the resize below cannot keep setting
    // itself off.
    if (height == pictabs_->height()) return;
    pictabs_->setFixedHeight(height);
    FormResize(true);
}

void FrmGraph::cmdchangechartClick() {
    endOfNavigationCommand();
    if (pictureBusy_) {
        windows().messages.Beep();
        return;
    }
    WorkingChart& chart = workingChart();
    clsMultiChartsShow& view = MultiChartsShow();
    // The several-charts view keeps its own part and together flag, and the chart's GType is left
    // alone. The flag is copied to mblnShowChartsTogether, which is the one that is saved. In the
    // single view a chart type with no next part beeps and returns before anything is changed or
    // saved.
    if (view.blnInUse()) {
        // The same cycle for the part every cell shows, whatever the charts' types.
        const ChartPartsShown next =
            NextMultipleChartPartsShown({view.blnChartsTogether, view.intThisGtype_MightBeMinus1IfNotSet()});
        view.blnChartsTogether = next.together;
        view.setintThisGtype_MightBeMinus1IfNotSet(next.part);
        mblnShowChartsTogether = view.blnChartsTogether;
    } else {
        const std::optional<ChartPartsShown> next =
            NextChartPartsShown(chart.CType, ChartPartsShown{mblnShowChartsTogether, chart.GType});
        if (!next) {
            windows().messages.Beep();
            return;
        }
        mblnShowChartsTogether = next->together;
        chart.GType = next->part;
    }
    ResumeNext steps;
    // Saving comes before dograph because SetUpScreenPerChart reads this setting again and sets
    // mblnShowChartsTogether from the result. Saved later, the redraw would work from the previous
    // choice.
    steps.step([&] { SaveFlagSetting(kMainApplication, "Graphs", "ShowChartsTogether", mblnShowChartsTogether); });
    steps.step([&] { setFrameCaption(GetBackButtonPadding() + GetChangeChartCaption(false).caption); });
    steps.step([&] { setChangeChartButton(GetChangeChartCaption(true)); });
    dograph();
}

void FrmGraph::cmdOKClick() {
    // Nothing closes the window in the middle of a drawing.
    if (pictureBusy_) return;
    // The tool box of the views, when shown, is hidden first and the window stays.
    if (toolBoxHosting_->blnToolBoxCurrentlyVisible) {
        HideToolBox(false);
        return;
    }
    close();
}

void FrmGraph::cmdpartClick() {
    SetBusyAll();
    Integer before = 0;
    ResumeNext steps;
    {
        // While this object lives, dograph returns at once, so nothing is redrawn behind the open
        // dialog. The block must close before the dograph call below, or that redraw would be
        // skipped as well.
        PictureBusy busy(*this);
        // Cleared before the dialog and read after it, the flag tells whether the dialog asked for
        // a redraw. Only then are the buttons worked out anew, from the partition counts before
        // and after.
        coreState().blnNeedsRedraw = 0;
        before = workingChart().NumPartitions;
        const auto& installed = chartWindowServices().partitionDialog;
        const auto dialog = installed ? installed : std::function<void(QWidget*)>(ShowPartitionsDialog);
        steps.step([&] { dialog(this); });
        if (coreState().blnNeedsRedraw != 0) {
            applyPartitionButtons(
                PartitionButtonsAfterDialog(before, workingChart().NumPartitions, selectedPartition()));
        }
    }
    dograph();
    coreState().blnNeedsRedraw = kTrue;
    endOfNavigationCommand();
}

// The button is checked here because a click on its label arrives without checking it. dograph
// then reads the choice through selectedPartition, so the selection has to come first.
void FrmGraph::optpartClick(int index) {
    selectPartition(Integer(index));
    dograph();
    endOfNavigationCommand();
}

void FrmGraph::lblpartClick(int index) {
    // A disabled partition's label only looks grey, since setLabelEnabledLook changes its palette
    // and nothing else. It can still be clicked, so the button is asked instead.
    if (pictureBusy_ || !optpart_[std::size_t(index)]->isEnabled()) return;
    optpartClick(index);
}

void FrmGraph::meanMedianClick(bool median) {
    WorkingChart& chart = workingChart();
    switch (MeanMedianClicked(pictureBusy_, chart.CType, median, chart.SubGpSd != 0)) {
        case MeanMedianAction::idleOnly: endOfNavigationCommand(); return;
        case MeanMedianAction::beep:
            endOfNavigationCommand();
            windows().messages.Beep();
            return;
        case MeanMedianAction::refuseMedianWithStandardDeviations:
            ShowMessageBox(kMedianNeedsRangesMessage, kBoxExclamation + kBoxOk);
            return;
        case MeanMedianAction::change: break;
    }
    {
        // The command redraws the chart window once at its end, through the chart's view.
        ChartCommand command({.description = median ? "Median Chart" : "Mean Chart",
                              .undoKind = kUndoWholeChart,
                              .update = WindowUpdate::redrawOnly});
        // A median chart leaves here with SubGpSd at 0, while choosing the mean keeps the field as
        // it was.
        if (median) chart.SubGpSd = 0;
        chart.MedFlag = median ? kTrue : kFalse;
    }
    endOfNavigationCommand();
}

// The result counts from 0, and -1 means that no button is checked, so callers must allow for it.
// The drawing counts partitions from 1: when PartitionShown gives 2, the chart is drawn with
// partition number 3.
Integer FrmGraph::selectedPartition() const {
    for (int i = 0; i < kPartitionButtons; ++i)
        if (optpart_[std::size_t(i)]->isChecked()) return Integer(i);
    return -1;
}

void FrmGraph::selectPartition(Integer index) {
    for (int i = 0; i < kPartitionButtons; ++i) optpart_[std::size_t(i)]->setChecked(i == index);
}

// Label and button change together for each partition, because lblpartClick trusts the button's
// enabled state and the user sees the label's colour.
void FrmGraph::applyPartitionButtons(const PartitionButtons& buttons) {
    selectPartition(buttons.selected);
    for (int i = 0; i < kPartitionButtons; ++i) {
        const bool enabled = buttons.enabled[std::size_t(i)];
        setLabelEnabledLook(lblpart_[std::size_t(i)], enabled);
        optpart_[std::size_t(i)]->setEnabled(enabled);
    }
}

}  // namespace vg
