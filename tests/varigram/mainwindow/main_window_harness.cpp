// Shows the main window on the chart files named, as the program does, with settings in memory.
// With "--screenshot file.png" it writes a picture of the window and ends; "--split-demo" shows
// twenty single measurements split at point 10 with their limits, point 11 selected; "--locked"
// locks its data. "--open file" (again and again) opens more charts after the first;
// "--tabs-list" shows the chart names as a list, "--tab-options" the tab strip's options panel;
// "--skin" draws the windows in the skin, as the program does.
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/lacquer/skin.h"
#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/mainwindow/harness_host.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/point_values.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/startup/program_services.h"

// Reads the options, installs the services, loads the window and then reshapes the working chart
// for a demo if asked. What needs a window on screen is left to timers that fire inside
// app.exec(), and the code given to exit() there becomes the program's exit status.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Installed before the first SaveSetting, so that the value written below lands in memory and
    // not in the user's stored settings.
    vg::installUserSettings(std::make_shared<vg::MemoryUserSettings>());
    // No greeting in the picture.
    vg::SaveSetting("Varigram", "StartUp", "RecentFile1", "none");
    QString screenshot;
    bool subGroups = false;
    bool splitDemo = false;
    bool locked = false;
    bool tabsList = false;
    bool tabOptions = false;
    bool skin = false;
    std::vector<std::string> opened;
    vg::AppState& state = vg::appState();
    // An argument that matches no option goes to the program as its own. "--open" or
    // "--screenshot" as the last argument has no value to take, so it ends up there too.
    for (int i = 1; i < argc; ++i) {
        if (QLatin1String(argv[i]) == QLatin1String("--subgroups"))
            subGroups = true;
        else if (QLatin1String(argv[i]) == QLatin1String("--split-demo"))
            splitDemo = true;
        else if (QLatin1String(argv[i]) == QLatin1String("--locked"))
            locked = true;
        else if (QLatin1String(argv[i]) == QLatin1String("--tabs-list"))
            tabsList = true;
        else if (QLatin1String(argv[i]) == QLatin1String("--tab-options"))
            tabOptions = true;
        else if (QLatin1String(argv[i]) == QLatin1String("--skin"))
            skin = true;
        else if (QLatin1String(argv[i]) == QLatin1String("--open") && i + 1 < argc)
            opened.emplace_back(argv[++i]);
        else if (QLatin1String(argv[i]) == QLatin1String("--screenshot") && i + 1 < argc)
            screenshot = QString::fromLocal8Bit(argv[++i]);
        else
            state.arguments.emplace_back(argv[i]);
    }
    if (skin) vg::lacquer::StartSkinning(app);
    vg::InstallProgramServices();
    vg::HeadlessWindows base;
    vg::testing::HarnessHost host;
    // Declared after host and base and so destroyed before them, as it is built on both. The
    // scoped ports that follow are released before the window goes.
    vg::FrmInput window(vg::ProgramForMainWindow(host, state), state, base.ports());
    vg::ScopedWindowPorts ports(window.ports());
    // Ending the event loop, instead of the process, lets main go on to reset the services.
    window.shutDownProgram = [] { QCoreApplication::exit(0); };
    if (window.FormLoad()) return 1;
    // After FormLoad, so these charts follow the ones it opened from the arguments.
    for (const std::string& file : opened) window.OpenChartFileByName(file);
    vg::tabrail::TabStripRenameOpt& tabs = *window.tabStrip();
    if (tabOptions) tabs.setLineSliderShowingButtons(1);
    if (tabsList) {
        tabs.setDisplayType(vg::tabrail::dt_List);
        tabs.UpdateTabs();
    }
    // "--subgroups": the chart becomes one of 8 sub-groups of 5 values.
    if (subGroups) {
        vg::WorkingChart& chart = vg::workingChart();
        chart.CType = -3;
        // TNVal and NSam are last indexes: 40 values in 8 sub-groups. They are set before
        // ResizeChartArrays so that the loops below have room for every value.
        chart.TNVal = 39;
        chart.NSam = 7;
        vg::ResizeChartArrays(chart);
        for (vg::Long i = 0; i <= chart.TNVal; ++i) {
            // A fixed pattern, so each run draws the same picture: value 3 is 10 + 1 + 1 = 12.
            chart.XData[i] = vg::Single(10 + (i * 7) % 5 + (i * 3) % 4);
            chart.XDataI[i] = -1;
        }
        for (vg::Long g = 0; g <= chart.NSam; ++g) {
            chart.HAxL[g] = "Batch " + std::to_string(g + 1);
            // Takes the sub-group's index and runs once all values are in place.
            vg::DerivePointValues(chart, vg::Integer(g));
        }
        // The working chart was edited directly, so its slot is brought up to date before the
        // window is set up again.
        vg::StoreChartInSlot(vg::coreState().intCurrentChartSlot);
        window.Setup(false);
    }
    if (splitDemo) {
        vg::WorkingChart& chart = vg::workingChart();
        chart.CType = -1;
        chart.TNVal = 19;
        vg::ResizeChartArrays(chart);
        for (vg::Long i = 0; i <= chart.TNVal; ++i) {
            // The remainders run through 0, 2, 4, 1, 3, which average 2, so the two halves centre
            // on exactly 10 and 16. Point 3 gets 10 + 1 - 2 = 9.
            chart.XData[i] = vg::Single((i < 10 ? 10 : 16) + (i * 7) % 5 - 2);
            chart.XDataI[i] = -1;
            chart.HAxL[i] = std::to_string(i + 1);
        }
        chart.SplitP = 2;
        // Each entry is the index just past its segment: points 0 to 9, then 10 to 19. The last
        // one equals TNVal + 1.
        chart.Split[1] = 10;
        chart.Split[2] = 20;
        vg::StoreChartInSlot(vg::coreState().intCurrentChartSlot);
        window.Setup(false);
    }
    window.setWindowState(Qt::WindowNoState);
    window.resize(1100, 680);
    window.show();
    if (splitDemo)
        QTimer::singleShot(300, &app, [&] {
            // Update is clicked before the lock is set, because locking disables this button and a
            // click on a disabled button does nothing.
            window.findChild<QPushButton*>(QStringLiteral("cmdupdate"))->click();
            // Grid row 11 holds the point with index 10, labelled "11", where the second segment
            // starts.
            window.SelectGridCell(11, 1);
            if (locked) window.findChild<QAction*>(QStringLiteral("mnulocked"))->trigger();
        });
    if (!screenshot.isEmpty())
        QTimer::singleShot(600, &app, [&] {
            const bool saved = window.grab().save(screenshot);
            std::printf("%s %s\n", saved ? "wrote" : "could not write", screenshot.toLocal8Bit().constData());
            QCoreApplication::exit(saved ? 0 : 1);
        });
    const int code = app.exec();
    vg::ResetProgramServices();
    return code;
}
