// A running copy for the hand-over tests: the server of the real program with a main window of
// its own that opens charts through the chart-file commands and reports on its output stream
// what it did ("serving", "opened <slot> <path>", "switched <slot> <path>", "failed <path>",
// "maximise", "activate", "idle"). With "--busy <seconds>" it starts busy, as a command that runs.
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/settings/user_settings.h"
#include "varigram/files/open_chart.h"
#include "varigram/handover/handover_server.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace {

void report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

class ReportingMainWindow : public vg::HandOverMainWindow {
public:
    bool ChartWindowOpen() override { return false; }
    void CloseChartWindowForOpen() override {}
    void OpenChartFile(const std::string& fileName) override {
        vg::Integer warnings = 0;
        vg::OpenChartFile(fileName, warnings, false, false, true);
        opening_ = fileName;
    }
    void EnableChartTabs() override {}
    void RecordUserAction() override {}
    void DoNow(const std::string& word) override { report(word == "cmdmax" ? "maximise" : "do " + word); }
    void ActivateMainWindow() override { report("activate"); }
    std::string opening_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    vg::installUserSettings(std::make_shared<vg::MemoryUserSettings>());
    vg::SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "0");
    vg::SetNewChartDefaults();
    vg::StoreChartInSlot(0);

    double busySeconds = 0;
    if (argc == 3 && std::string(argv[1]) == "--busy") busySeconds = std::atof(argv[2]);

    std::string why;
    std::optional<std::string> folder = vg::HandOverFolder(why);
    vg::HandOverServer server;
    if (!folder || !server.Claim(vg::HandOverSocketPath(*folder), why)) {
        report("no server: " + why);
        return 2;
    }
    ReportingMainWindow window;
    if (busySeconds > 0) {
        vg::SetBusyAll();
        QTimer::singleShot(static_cast<int>(busySeconds * 1000), [] {
            vg::SetNotBusy();
            report("idle");
        });
    }
    // Each handed file is reported once it has been opened or switched to.
    QObject::connect(&server, &vg::HandOverServer::handedFileDone, [&] {
        const vg::DdeOpenResult& r = server.lastOpen();
        using O = vg::DdeOpenResult::Outcome;
        const std::string name = vg::workingChart().strVarigramFileName;
        if (r.outcome == O::opened) report("opened " + std::to_string(r.slot) + " " + name);
        if (r.outcome == O::switched) report("switched " + std::to_string(r.slot) + " " + name);
        if (r.outcome == O::failed) report("failed " + window.opening_);
    });
    server.Serve(window);
    report("serving");
    return app.exec();
}
