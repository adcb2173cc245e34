// Shows the main window on the chart file named, as the program does, with settings in memory,
// and with "--screenshots DIR" switches on the chart window's capability panel, sets tolerances 14
// and 8 through the Tolerance & Capability dialog, pictures the dialog, the main window and the
// chart window with its capability panel (whose figures it also prints), undoes the step and
// pictures the chart window again, then sets a reference line through its dialog and pictures
// the chart window once more, and ends.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "tests/varigram/chartwindow/harness_support.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/capability_table.h"
#include "varigram/panels/logic/panel_context.h"

namespace {

using vg::testing::runSteps;
using vg::testing::save;

// Types into an entry of the modal dialog and moves the focus on, as a user does.
void type(QWidget* dialog, const char* entry, const char* text) {
    auto* box = dialog->findChild<QLineEdit*>(QLatin1String(entry));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QLatin1String(text));
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

void printCapability() {
    const vg::WorkingChart& c = vg::workingChart();
    const vg::CapabilityTable t = vg::BuildCapabilityTable(c, vg::MakePanelContext(c, 1, -1));
    for (vg::Integer row = 0; row <= t.lastRow; ++row)
        std::printf("%-10s %s\n", t.cells(row, 0).c_str(), t.lastColumn >= 1 ? t.cells(row, 1).c_str() : "");
    std::printf("mean %g, mean moving range %g\n", double(c.mx[1]), double(c.Mr[1]));
}

}  // namespace

int main(int argc, char** argv) {
    vg::testing::WindowHarness harness(argc, argv);
    if (!harness.loaded()) return 1;
    vg::FrmInput& window = harness.window();
    vg::ChartWindow& chartWindow = harness.chartWindow();
    const QString& folder = harness.folder();
    // The chart window opens when asked, not when the main window is first activated.
    vg::SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "0");
    // The steps below live as long as the program's loop that runs them.
    if (folder.isEmpty()) return harness.exec();
    QDir().mkpath(folder);
    const auto item = [&](const char* name) { return window.findChild<QAction*>(QLatin1String(name)); };
    const auto graph = [&]() -> vg::FrmGraph& { return *chartWindow.window(); };
    // The chart window opens after the step that asks for it; the capability panel is then
    // switched on unless the chart shows it.
    const auto openChartWindow = [&] { window.DoNow("cmdmax"); };
    const auto showCapability = [&] {
        if ((vg::workingChart().intShowStats & 16) == 0)
            graph().findChild<QAction*>(QStringLiteral("mnuStatsCapability"))->trigger();
    };
    const auto closeChartWindow = [&] {
        if (auto* b = graph().findChild<QPushButton*>(QStringLiteral("cmdOK"))) b->click();
    };
    // A modal dialog opens after its step, so that the next steps run while it is open.
    const auto openModal = [&](const char* name) { QTimer::singleShot(0, [=] { item(name)->trigger(); }); };
    bool ok = true;
    runSteps({
        // The capability panel is asked for first (its own undo step), then the tolerances set.
        [&] { openChartWindow(); },
        [&] { showCapability(); },
        [&] {
            ok = save(graph(), folder, "chart-window-before.png") && ok;
            closeChartWindow();
        },
        [&] { openModal("mnuOptionsToleranceLines"); },
        [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            type(dialog, "txtUppTol", "14");
            type(dialog, "txtLowTol", "8");
            ok = save(*dialog, folder, "tolerances-dialog.png") && ok;
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        },
        [&] { ok = save(window, folder, "main-window-with-tolerances.png") && ok; },
        [&] { openChartWindow(); },
        [&] {
            ok = save(graph(), folder, "chart-window-with-tolerances.png") && ok;
            printCapability();
            closeChartWindow();
        },
        [&] { item("mnuundo")->trigger(); },
        [&] { openChartWindow(); },
        [&] {
            ok = save(graph(), folder, "chart-window-after-undo.png") && ok;
            closeChartWindow();
        },
        [&] { openModal("mnuservicelines"); },
        [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            type(dialog, "txtRefText", "Nominal");
            type(dialog, "txtStartValue", "11");
            ok = save(*dialog, folder, "reference-lines-dialog.png") && ok;
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        },
        [&] { openChartWindow(); },
        [&] {
            ok = save(graph(), folder, "chart-window-with-reference-line.png") && ok;
            closeChartWindow();
            QCoreApplication::exit(ok ? 0 : 1);
        },
    });
    return harness.exec();
}
