// Shows the main window on the chart files named, as the program does, with settings in memory.
// With "--screenshot file.png" it writes a picture of the window and ends; "--show comment",
// "--show view", "--show info" and "--show popup" first open the comment box on the second point,
// its read-only view, the pop-up of the Save button, or the grid's pop-up menu (the picture is
// then of the whole screen).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/settings/user_settings.h"
#include "tests/varigram/app/mainwindow/harness_host.h"
#include "varigram/app/logic/program_services.h"
#include "varigram/app/logic/startup.h"
#include "varigram/app/mainwindow/frminput.h"
#include "varigram/app/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/grid/data_entry_panel.h"
#include "varigram/mainwindow/grid/data_grid_model.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace {

// Opens what "--show" names once the window stands; true when the picture is of the whole screen.
bool showTool(vg::FrmInput& window, const QString& what) {
    vg::FrmInputTools& tools = window.tools();
    vg::WorkingChart& chart = vg::workingChart();
    // Set ahead of the branches, so these options hold for whichever tool is opened below.
    vg::appState().options.AddUserName = true;
    vg::appState().options.CommentsUserName = "J. Ray";
    if (what == QLatin1String("comment")) {
        // Grid rows count points from 1 while Comments counts from 0: the second point is row 2
        // here and Comments[1] in the next branch.
        window.SelectGridCell(2, 1);
        window.findChild<QAction*>(QStringLiteral("mnuComment"))->trigger();
        tools.comments.textBox()->insertPlainText(QStringLiteral("Seal replaced on the\nfeed pump"));
    } else if (what == QLatin1String("view")) {
        // The literal is split after the second \x7f because a hex escape takes in every hex digit
        // that follows: joined up, the "feed" of "feed pump" would become part of the escape.
        // "Seal" needs no split, as S is no hex digit.
        chart.Comments[1] =
            "J. Ray:\x7fSeal replaced on the\x7f"
            "feed pump";
        window.Redraw();
        const QRect cell = tools.gridMouse.cellRectIn(2, 1, window.centralWidget());
        // The function stays in the ribbon after this call returns, so it holds the cell by value;
        // the window it refers to lives in main.
        tools.ribbon.pointerSource = [&window, cell] {
            return window.centralWidget()->mapToGlobal(QPoint(cell.right() - 4, cell.center().y()));
        };
        // QRect::right() is the last pixel inside, so this strip is the cell's rightmost 16
        // pixels. For a cell from 100 to 179 it covers 164 to 179, and the pointer given above, at
        // 175, lies within it.
        tools.comments.ViewComment(2, 1, chart.Comments[1], QRect(cell.right() - 15, cell.top(), 16, cell.height()));
    } else if (what == QLatin1String("info")) {
        vg::RibbonPicture* save = tools.toolbar.button(2);
        tools.ribbon.pointerSource = [save] { return save->mapToGlobal(QPoint(12, 14)); };
        tools.ribbon.showButtonInfo(2, 12, 14);
        tools.ribbon.timinfo_Timer();
    } else if (what == QLatin1String("popup")) {
        QTableView* grid = window.dataEntry()->grid();
        // visualRect answers in the viewport's coordinates, which is why the press is sent to the
        // viewport and not to the grid.
        const QRect cell = grid->visualRect(window.dataEntry()->model()->indexOfCell(2, 1));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell.center()),
                          QPointF(grid->viewport()->mapToGlobal(cell.center())), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        // sendEvent delivers before it returns, so the event may live on the stack and its
        // handling is over when the menu is used next.
        QApplication::sendEvent(grid->viewport(), &press);
        tools.gridMouse.popupMenu()
            ->findChild<QMenu*>(QStringLiteral("mnuGESymbMenu"))
            ->popup(tools.gridMouse.popupMenu()->geometry().topRight());
        // Menus are windows of their own, which a grab of the main window would leave out.
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vg::installUserSettings(std::make_shared<vg::MemoryUserSettings>());
    // No greeting in the picture.
    vg::SaveSetting("Varigram", "StartUp", "RecentFile1", "none");
    QString screenshot;
    QString show;
    bool subGroups = false;
    vg::AppState& state = vg::appState();
    // An option that takes a value counts only when an argument follows it; as the last argument
    // it is passed on to the program like a chart name.
    for (int i = 1; i < argc; ++i) {
        if (QLatin1String(argv[i]) == QLatin1String("--subgroups"))
            subGroups = true;
        else if (QLatin1String(argv[i]) == QLatin1String("--screenshot") && i + 1 < argc)
            screenshot = QString::fromLocal8Bit(argv[++i]);
        else if (QLatin1String(argv[i]) == QLatin1String("--show") && i + 1 < argc)
            show = QString::fromLocal8Bit(argv[++i]);
        else
            state.arguments.emplace_back(argv[i]);
    }
    vg::InstallProgramServices();
    vg::HeadlessWindows base;
    vg::testing::HarnessHost host;
    vg::FrmInput window(host, state, base.ports());
    // Declared after the window, so it is destroyed first, while the window whose ports it was
    // given still stands.
    vg::ScopedWindowPorts ports(window.ports());
    window.shutDownProgram = [] { QCoreApplication::exit(0); };
    if (window.FormLoad()) return 1;
    // "--subgroups": the chart becomes one of 8 sub-groups of 5 values.
    if (subGroups) {
        vg::WorkingChart& chart = vg::workingChart();
        chart.CType = -3;
        // TNVal and NSam are last indexes, not counts: 0 to 39 is 40 values and 0 to 7 is 8
        // groups, so 5 values each. They are set before the arrays are resized for the chart.
        chart.TNVal = 39;
        chart.NSam = 7;
        vg::ResizeChartArrays(chart);
        // The values repeat every five points as 10, 12, 14, 11, 13, so each sub-group has the
        // same mean, 12, and the same range, 4.
        for (vg::Long i = 0; i <= chart.TNVal; ++i) {
            chart.XData[i] = vg::Single(10 + (i * 7) % 5);
            chart.XDataI[i] = -1;
        }
        for (vg::Long g = 0; g <= chart.NSam; ++g) chart.HAxL[g] = "Batch " + std::to_string(g + 1);
        vg::StoreChartInSlot(vg::coreState().intCurrentChartSlot);
        window.Setup(false);
    }
    // Clears a maximised state left by the load, so that the size set next is the one shown.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1100, 680);
    window.show();
    // Both timers below refer to this variable, which outlives them because main stays in exec()
    // meanwhile. The tool opens at 300 ms and the picture follows at 600 ms, which leaves time for
    // painting.
    bool wholeScreen = false;
    if (!show.isEmpty()) QTimer::singleShot(300, &app, [&] { wholeScreen = showTool(window, show); });
    if (!screenshot.isEmpty())
        QTimer::singleShot(600, &app, [&] {
            const QPixmap picture = wholeScreen ? window.screen()->grabWindow(0) : window.grab();
            const bool saved = picture.save(screenshot);
            std::printf("%s %s\n", saved ? "wrote" : "could not write", screenshot.toLocal8Bit().constData());
            QCoreApplication::exit(saved ? 0 : 1);
        });
    const int code = app.exec();
    vg::ResetProgramServices();
    return code;
}
