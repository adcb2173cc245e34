// Shows the main window on the chart files named, as the program does, with settings in memory,
// and opens the chart window with F9. With "--screenshots DIR" it writes pictures of the chart
// window as it opens, after each press of the change-chart button and with three partitions,
// as a histogram with its normal curve, with tolerances and the capability panel, with the
// Statistics menu open and the trend report, then of the main window after Close, and ends.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "tests/varigram/chartwindow/harness_support.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

using vg::testing::runSteps;
using vg::testing::save;

int main(int argc, char** argv) {
    vg::testing::WindowHarness harness(argc, argv);
    if (!harness.loaded()) return 1;
    vg::FrmInput& window = harness.window();
    vg::ChartWindow& chartWindow = harness.chartWindow();
    const QString& folder = harness.folder();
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
    return harness.exec();
}
