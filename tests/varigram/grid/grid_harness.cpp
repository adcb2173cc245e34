// A small window around the data-entry panel, to see the grid as a user would: a chart of many
// points (run, p or sub-group), the Edit menu's actions and the panel's side of the windows.
// "grid_harness [run|p|subgroup] [points] [--screenshot file.png]".
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <string>

#include "platform/shell/temp_files.h"
#include "varigram/dataentry/typed_cell_store.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_history.h"

namespace {

using namespace vg;

// Shows the data-entry panel on generated data, either until the window is closed or just long
// enough to save a picture of it. main puts the point limit, the undo files, the cell store and
// the chart in place before it builds the panel. Requests for a set-up or redraw arrive through
// the window ports, and HarnessWindows passes them on once main has filled in its panel pointer.
class HarnessWindows : public HeadlessWindows {
public:
    DataEntryPanel* panel = nullptr;
    void Setup(bool keep) override {
        if (panel) panel->setup(keep);
    }
    void Redraw() override {
        if (panel) panel->refreshCells();
    }
    void Beep() override { QApplication::beep(); }
};

void makeChart(const std::string& type, Integer points) {
    WorkingChart& c = workingChart();
    resetWorkingChart();
    c.CType = type == "p" ? chart_type::kP : type == "subgroup" ? kSubGroupChartType : chart_type::kRun;
    // NSam, TNVal and GVMax are highest indexes, not counts. Ten sub-groups of five values give
    // NSam 9, TNVal 49 and GVMax 9; a run chart of ten points gives 0, 9 and 9.
    c.NSam = c.CType == kSubGroupChartType ? Integer(points - 1) : Integer(0);
    c.TNVal = c.CType == kSubGroupChartType ? Integer(points * 5 - 1) : Integer(points - 1);
    c.GVMax = c.CType == kSubGroupChartType ? c.NSam : c.TNVal;
    ResizeChartArrays(c);
    for (Long i = 0; i <= c.TNVal; ++i) {
        // Values lie between 10 and 15.5: i = 1 gives 37 % 23 = 14, then 54 / 4 = 13.5.
        c.XData[i] = Single(40 + (i * 37) % 23) / 4;
        c.XDataI[i] = i % 17 == 5 ? 1 : i % 29 == 7 ? 0 : -1;
        if (c.CType == chart_type::kP) {
            c.XData[i] = 50;
            c.RData[i] = Single((i * 7) % 11);
            c.RDataI[i] = -1;
        }
    }
    for (Long p = 0; p <= c.GVMax; ++p) {
        // Days stop at 28, so no month gets a day it lacks; p = 28 starts month 2 and p = 336 is
        // back at month 1.
        c.HAxL[p] = std::to_string(p % 28 + 1) + "/" + std::to_string(p / 28 % 12 + 1) + "/2024";
        c.Comments[p] = p % 9 == 2 ? "operator change" : "";
    }
    c.HAxLT = 5;
    c.SplitP = 1;
    c.Split[1] = Integer(c.GVMax + 1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::string type = "run";
    Integer points = 32000;
    QString screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--screenshot" && i + 1 < argc)
            screenshot = QString::fromLocal8Bit(argv[++i]);
        else if (a == "run" || a == "p" || a == "subgroup")
            type = a;
        else
            points = Integer(std::stoi(a));
    }
    modelServices().maximumNumberOfPoints = [] { return Integer{32000}; };
    setUndoTempFileMaker([](Integer which) {
        return MakeUniqueTempFileIn({QDir::tempPath().toStdString()}, which == 1 ? "vgr" : "vgu");
    });
    OpenUndoRedoFiles(0);
    InstallTypedCellStore();
    makeChart(type, points);

    HarnessWindows windowsOfHarness;
    // Locals are destroyed in reverse order: the window with its panel first, then these ports,
    // then the object they lead to, so the order of the declarations matters.
    const ScopedWindowPorts ports(windowsOfHarness.ports());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Data entry"));
    auto* panel = new DataEntryPanel(&window);
    windowsOfHarness.panel = panel;
    window.setCentralWidget(panel);
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({panel->cutAction(), panel->copyAction(), panel->pasteAction(), panel->clearAction(),
                      panel->selectAllAction()});
    window.resize(460, 520);
    window.show();
    panel->setup(false);
    panel->selectCells({6, 1, 9, 1});
    if (!screenshot.isEmpty()) {
        // The 300 ms give the window time to be laid out and painted. The exit code, 0 when saved
        // and 1 when not, becomes the result of exec() and of the program.
        QTimer::singleShot(300, [&] {
            const bool saved = window.grab().save(screenshot);
            std::printf("%s %s\n", saved ? "wrote" : "could not write", screenshot.toLocal8Bit().constData());
            app.exit(saved ? 0 : 1);
        });
    }
    const int result = app.exec();
    CloseAndDeleteUndoRedoFiles();
    return result;
}
