// The main window's print button, File > Print Setup and File > Print Data.
#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/setting_readers.h"
#include "runtime/errors.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_sidegraph.h"
#include "varigram/mainwindow/logic/side_graph_commands.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/printing/frm_multi_print.h"
#include "varigram/printing/frmcanprint.h"
#include "varigram/printing/frmpdatopt.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg {

// Runs the window's print commands, each handing its work to a printing dialog. The print button
// works in two stages joined by shared state: the options dialog fills in the job, blnNeedsRedraw
// tells whether to go on, and the job runner follows while the side graph is held. The busy mark
// has to be cleared on each way out.
void FrmInput::cmdPrintClick() {
    SetBusyAll();
    StampLastActivity();
    WorkingChart& chart = workingChart();
    if (!CheckSplits(chart)) {
        CheckEnoughData(kNotEnoughDataToPrint);
        SetNotBusy();
        return;
    }
    // Cleared first because the flag serves as the dialog's answer: still 0 after
    // ShowPrintOptions, it ends the command without printing.
    coreState().blnNeedsRedraw = 0;
    PrintSettings& job = printSettings();
    job.PrintJobType = kPrintJobChart;
    job.intPrintChartPart = chart.GType;
    if (!job.blnPrintBothCharts && !job.blnPrintChartsTogether)
        job.blnPrintChartsTogether = SettingAsBoolean(ReadSetting("Graphs", "ShowChartsTogether", "0"), false);
    ResumeNext steps;
    steps.step([&] { ShowPrintOptions(this); });
    sideGraph_->repaint();
    if (coreState().blnNeedsRedraw == 0) {
        SetNotBusy();
        return;
    }
    coreState().lngErrorCode = 0;
    SideGraphHold = true;
    // GType is kept across the job runner and put back before the hold ends, so the side graph is
    // redrawn for the same chart part as before.
    const Integer part = chart.GType;
    steps.step([&] { ShowPrintJobRunner(this); });
    chart.GType = part;
    SideGraphHold = false;
    sideGraph_->repaint();
    drawingState().blnPrinting = 0;
    SetNotBusy();
    StampLastActivity();
}

void FrmInput::PrintSetup() {
    StampLastActivity();
    ShowPrinterSetup(this);
}

void FrmInput::PrintData() {
    SetBusyAll();
    StampLastActivity();
    ResumeNext steps;
    steps.step([&] { ShowPrintDataOptions(this); });
    SetNotBusy();
    StampLastActivity();
}

void FrmInput::PrintMultiple() {
    StampLastActivity();
    std::vector<OpenChartTab> tabs;
    const std::vector<Integer>& slots = chartOfTab();
    tabrail::RailTabs& shown = tabStrip_->Tabs();
    // Tabs count from 1 and slots from 0, so tab 2 takes slots[1]; the shorter list ends the loop.
    for (Integer i = 1; i <= shown.Count() && std::size_t(i) <= slots.size(); ++i)
        tabs.push_back({slots[std::size_t(i - 1)], shown.Item(i).Caption().toStdString()});
    ResumeNext steps;
    steps.step([&] { ShowMultiplePages(this, std::move(tabs)); });
    StampLastActivity();
}

}  // namespace vg
