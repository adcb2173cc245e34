// Shows the main window on the chart files named, as the program does, with settings in memory,
// and opens the chart window with F9. With "--screenshots DIR" it writes pictures of the chart
// window as it opens, after each press of the change-chart button and with three partitions,
// as a histogram with its normal curve, with tolerances and the capability panel, with the
// Statistics menu open and the trend report, then of the main window after Close, and ends.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "platform/settings/user_settings.h"
#include "shared/settings/window_placement.h"
#include "varigram/app/logic/app_host.h"
#include "varigram/app/logic/program_services.h"
#include "varigram/app/logic/startup.h"
#include "varigram/app/mainwindow/frminput.h"
#include "varigram/chartwindow/chart_window.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace {

class HarnessHost : public vg::AppHost {
public:
    bool MakeWeb(bool, const std::string&) override { return true; }
    std::optional<std::string> ClipboardText(std::string&) override { return std::string(); }
    bool SetClipboardText(const std::string&, std::string&) override { return true; }
};

// Runs the steps one after another, each after the window had the time to show the last.
void runSteps(std::vector<std::function<void()>> steps, std::size_t at = 0) {
    if (at >= steps.size()) return;
    QTimer::singleShot(700, qApp, [steps = std::move(steps), at]() mutable {
        steps[at]();
        runSteps(std::move(steps), at + 1);
    });
}

bool save(QWidget& window, const QString& folder, const char* name) {
    const QString file = folder + QStringLiteral("/") + QLatin1String(name);
    const bool saved = window.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", file.toLocal8Bit().constData());
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vg::installUserSettings(std::make_shared<vg::MemoryUserSettings>());
    // No greeting in the picture; the windows in their normal state at a known size.
    vg::SaveSetting("Varigram", "StartUp", "RecentFile1", "none");
    vg::SetPlacementApplication("varigram");
    QString folder;
    vg::AppState& state = vg::appState();
    for (int i = 1; i < argc; ++i) {
        if (QLatin1String(argv[i]) == QLatin1String("--screenshots") && i + 1 < argc)
            folder = QString::fromLocal8Bit(argv[++i]);
        else
            state.arguments.emplace_back(argv[i]);
    }
    vg::InstallProgramServices();
    vg::HeadlessWindows base;
    HarnessHost host;
    vg::FrmInput window(host, state, base.ports());
    vg::ChartWindow chartWindow(window);
    vg::ScopedWindowPorts ports(window.ports());
    window.shutDownProgram = [] { QCoreApplication::exit(0); };
    if (window.FormLoad()) return 1;
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(40, 40, 1100, 720);
    window.show();
    window.DoNow("cmdmax");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        const auto graph = [&]() -> vg::FrmGraph& { return *chartWindow.window(); };
        const auto click = [&](const char* name) {
            if (auto* b = graph().findChild<QPushButton*>(QLatin1String(name))) b->click();
        };
        bool ok = true;
        runSteps({
            [&] { ok = save(graph(), folder, "chart-window.png") && ok; },
            [&] { click("cmdchangechart"); },
            [&] { ok = save(graph(), folder, "chart-window-lower-part.png") && ok; },
            [&] { click("cmdchangechart"); },
            [&] { ok = save(graph(), folder, "chart-window-together.png") && ok; },
            [&] {
                click("cmdchangechart");
                vg::workingChart().NumPartitions = 3;
                graph().dograph();
            },
            [&] { ok = save(graph(), folder, "chart-window-partitions.png") && ok; },
            [&] { graph().findChild<QAction*>(QStringLiteral("mnuBCHistogramNormal"))->trigger(); },
            [&] {
                ok = save(graph(), folder, "chart-window-histogram.png") && ok;
                graph().ShowControlChartAgain();
            },
            [&] {
                // Tolerances for the capability panel, which the Statistics menu then shows.
                vg::WorkingChart& chart = vg::workingChart();
                chart.intNumberTolerancePairs1Based = 1;
                chart.blnUppTolSet[1] = chart.blnLowTolSet[1] = true;
                chart.sngUppTol[1] = 15;
                chart.sngLowTol[1] = 7;
                chart.intTolUntilHaxL[1] = -1;
                graph().findChild<QAction*>(QStringLiteral("mnuStatsCapability"))->trigger();
            },
            [&] { ok = save(graph(), folder, "chart-window-capability.png") && ok; },
            [&] {
                auto* menu = graph().findChild<QMenu*>(QStringLiteral("mnuStats"));
                menu->popup(graph().mapToGlobal(QPoint(330, 20)));
            },
            [&] {
                auto* menu = graph().findChild<QMenu*>(QStringLiteral("mnuStats"));
                ok = save(*menu, folder, "chart-window-statistics-menu.png") && ok;
                menu->close();
                // The report window is modal: it opens after this step, and the next one closes it.
                QTimer::singleShot(0, [&] { graph().findChild<QAction*>(QStringLiteral("mnuCLTrend"))->trigger(); });
            },
            [&] {
                if (QWidget* report = QApplication::activeModalWidget()) {
                    ok = save(*report, folder, "trend-report.png") && ok;
                    report->close();
                }
            },
            [&] { graph().resize(700, 480); },
            [&] { ok = save(graph(), folder, "chart-window-small.png") && ok; },
            [&] { click("cmdOK"); },
            [&] {
                ok = save(window, folder, "main-window-after-close.png") && ok;
                QCoreApplication::exit(ok ? 0 : 1);
            },
        });
    }
    const int code = app.exec();
    vg::ResetProgramServices();
    return code;
}
