// The main window saving one chart again and again, for the test that kills it part-way: with
// "save" through File > Save, with "autosave" through the autosave pass. Each round changes
// the chart's title to "Round N" and says "saved N" once its file is written; a count of 0
// goes on until the process is killed.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings/user_settings.h"
#include "tests/varigram/mainwindow/harness_host.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/files/autosave.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_files.h"
#include "varigram/mainwindow/logic/file_menu.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_options.h"
#include "varigram/options/program_state.h"
#include "varigram/startup/program_services.h"
#include "varigram/undo/undo_history.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s save|autosave CHART COUNT\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const std::string chart = argv[2];
    const long count = std::strtol(argv[3], nullptr, 10);
    QApplication app(argc, argv);
    vg::installUserSettings(std::make_shared<vg::MemoryUserSettings>());
    // No greeting, and no offer to register the chart-file extension on the desktop.
    vg::SaveSetting("Varigram", "StartUp", "RecentFile1", "none");
    vg::SaveSetting("Varigram", "StartUp", vg::ExtensionAskedKey(), "Yes");
    vg::InstallProgramServices();
    vg::HeadlessWindows base;
    vg::testing::HarnessHost host;
    vg::FrmInput window(vg::ProgramForMainWindow(host, vg::appState()), vg::appState(), base.ports());
    vg::ScopedWindowPorts ports(window.ports());
    window.shutDownProgram = [] {};
    if (window.FormLoad()) return 1;
    window.OpenChartFileByName(chart);
    if (vg::coreState().lngErrorCode != 0) return 1;
    for (long round = 1; count == 0 || round <= count; ++round) {
        vg::WorkingChart& c = vg::workingChart();
        c.Title[0] = "Round " + std::to_string(round);
        c.blnChartChanged = true;
        if (mode == "autosave") {
            vg::StoreChartInSlot(vg::coreState().intCurrentChartSlot);
            vg::RunAutosavePass(vg::LocalNow(), {});
        } else {
            window.files()->Click(vg::file_item::kSave);
        }
        if (vg::coreState().lngErrorCode != 0) return 1;
        std::printf("saved %ld\n", round);
        std::fflush(stdout);
    }
    vg::CloseAndDeleteUndoRedoFiles();
    vg::ResetProgramServices();
    return 0;
}
